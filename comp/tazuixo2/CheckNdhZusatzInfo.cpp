/*
 * Rejects a block with rc::UNLESBAR at the first Zusatz/Info text that starts with "#!" and logs
 * why; a block without such a text, or without any texts, gets rc::OK.
 */
#include "tazuixo2/CheckNdhZusatzInfo.h"

#include "tazuixo2/IXODaten.h"
#include "tazuixo2/Logging.h"
#include "tazuixo2/ResultCodes.h"

namespace tazu::ixo2 {

int CheckNdhZusatzInfo::run(const plugin2::iface::IProcessingParameters&, IXODaten& block, const ProcessingContext&,
                            plugin2::iface::IResultCollector&) {
    for (const std::string& info : block.getZusatzInfos()) {
        // Only the very start counts: "#!x" is rejected, " #!x" passes.
        if (info.size() >= 2 && info[0] == '#' && info[1] == '!') {
            logLine(4, "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der "
                       "Zeichenfolge \"#!\".");
            return rc::UNLESBAR;
        }
    }
    return rc::OK;
}

} // namespace tazu::ixo2
