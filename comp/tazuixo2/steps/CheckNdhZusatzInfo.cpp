#include "tazuixo2/steps/CheckNdhZusatzInfo.h"

#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

namespace tazu::ixo2 {

int CheckNdhZusatzInfo::run(const plugin2::iface::IProcessingParameters&, IXODaten& block, const ProcessingContext&,
                            plugin2::iface::IResultCollector&) {
    for (const std::string& info : block.getZusatzInfos()) {
        if (info.size() >= 2 && info[0] == '#' && info[1] == '!') {
            logLine(4, "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der "
                       "Zeichenfolge \"#!\".");
            return rc::UNLESBAR;
        }
    }
    return rc::OK;
}

} // namespace tazu::ixo2
