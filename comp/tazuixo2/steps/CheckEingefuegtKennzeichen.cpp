#include "tazuixo2/steps/CheckEingefuegtKennzeichen.h"

#include "ruleruntime/formats/NamesInMessages.h"
#include "ruleruntime/meta/IDatenIterator.h"
#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/validator/MetaAccess.h"
#include "tazuixo2/steps/ResultCodes.h"

#include <memory>
#include <optional>
#include <string>

namespace tazu::ixo2 {

CheckEingefuegtKennzeichen::CheckEingefuegtKennzeichen(const morvelrules_48_0::IMetaDatenartVZApp& meta)
    : meta(meta) {}

int CheckEingefuegtKennzeichen::run(const plugin2::iface::IProcessingParameters&, IXODaten& block,
                                    const ProcessingContext&, plugin2::iface::IResultCollector&) {
    const std::unique_ptr<morvelrules_48_0::IDatenIterator> it(block.createIterator());
    bool gefunden = false;
    // The values come ordered by path, so the field is looked up once for
    // each run of values of one path and its answer kept for the run, and
    // so is the path as the messages quote it once one needs it.
    const std::string* letzterPfad = nullptr;
    const morvelrules_48_0::IMetaFeld* feld = nullptr;
    bool markiert = false;
    std::optional<std::string> pfadImText;
    const auto zitiert = [&](const std::string& path) -> const std::string& {
        if (!pfadImText) pfadImText = morvelrules_48_0::cutPathNames(path);
        return *pfadImText;
    };
    for (; it->hasNext(); it->next()) {
        const morvelrules_48_0::IIdentifier* id = it->getIdentifier();
        if (!id) {
            logLine(4, "Daten-Iterator liefert einen ungueltigen Identifier");
            return rc::INTERN;
        }
        const std::string& path = id->getPath();
        try {
            if (!letzterPfad || (&path != letzterPfad && path != *letzterPfad)) {
                feld = findMetaFeld(meta, path);
                const std::string kennzeichen = feld ? eingefuegtKennzeichenOf(*feld) : std::string();
                markiert = kennzeichen == "J" || kennzeichen == "P";
                letzterPfad = &path;
                pfadImText.reset();
            }
            if (!feld) {
                logLine(3, "Unbekanntes Feld \"", zitiert(path),
                        "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
                continue;
            }
            if (markiert) {
                logLine(4, "Nutzdaten enthalten das Feld \"", zitiert(path),
                        "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
                gefunden = true;
            }
        } catch (const std::exception& e) {
            logLine(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"",
                    morvelrules_48_0::cutPathNames(path), "\" : ", e.what());
            return rc::INTERN;
        }
    }
    return gefunden ? rc::EINGEFUEGT : rc::OK;
}

} // namespace tazu::ixo2
