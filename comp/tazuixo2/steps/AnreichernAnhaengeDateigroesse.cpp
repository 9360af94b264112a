#include "tazuixo2/steps/AnreichernAnhaengeDateigroesse.h"

#include "ruleruntime/meta/IDatenIterator.h"
#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

#include <memory>
#include <vector>

namespace tazu::ixo2 {

namespace {

bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

AnreichernAnhaengeDateigroesse::AnreichernAnhaengeDateigroesse(std::string prefix) : prefix(std::move(prefix)) {}

int AnreichernAnhaengeDateigroesse::run(const plugin2::iface::IProcessingParameters&, IXODaten& block,
                                        const ProcessingContext&, plugin2::iface::IResultCollector&) {
    if (prefix.empty())
        return rc::OK;
    const std::string inhaltPfad = prefix + "Dateiinhalt";
    // Collected first and stored afterwards: the walk must not see the map
    // change under it.
    std::vector<std::pair<IXOIdentifier, std::string>> groessen;
    {
        const std::unique_ptr<morvelrules_48_0::IDatenIterator> it(block.createIterator());
        for (; it->hasNext(); it->next()) {
            const morvelrules_48_0::IIdentifier* id = it->getIdentifier();
            if (!id) {
                logLine(4, "Daten-Iterator liefert einen ungueltigen Identifier");
                return rc::INTERN;
            }
            if (id->getPath() != inhaltPfad)
                continue;
            std::uint64_t n = 0;
            for (const char c : it->getWert())
                if (isBase64Char(c))
                    ++n;
            groessen.emplace_back(IXOIdentifier(prefix + "Dateigroesse", id->getIndices()),
                                  std::to_string((n * 3) / 4));
        }
    }
    for (const auto& groesse : groessen)
        block.addWert(&groesse.first, groesse.second);
    return rc::OK;
}

} // namespace tazu::ixo2
