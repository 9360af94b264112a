/*
 * Maps the format name of a field to the formatter that handles it. The constructor fills the
 * table once, and lookups through instance() then hand out references to the shared formatters,
 * with the string formatter as the fallback.
 */
#include "tazuixo2/print/formatter/FormatterRegistry.h"

#include "tazuixo2/print/PrintLog.h"
#include "tazuixo2/print/formatter/DatumBereichFormatter.h"
#include "tazuixo2/print/formatter/DatumFormatter.h"
#include "tazuixo2/print/formatter/EnumerationFormatter.h"
#include "tazuixo2/print/formatter/GeldMitCentFormatter.h"
#include "tazuixo2/print/formatter/GeldOhneCentFormatter.h"
#include "tazuixo2/print/formatter/JaFormatter.h"
#include "tazuixo2/print/formatter/JaNeinFormatter.h"
#include "tazuixo2/print/formatter/StringFormatter.h"
#include "tazuixo2/print/formatter/VordefiniertFormatter.h"
#include "tazuixo2/print/formatter/ZahlFormatter.h"

namespace tazu::print2::businesslogic::formatter {

// The fallback is created before the table, as the first names share it. A name missing here is
// still printed, as a string, but logged on each lookup.
FormatterRegistry::FormatterRegistry() : default_(new StringFormatter()) {
    for (const char* name : {"String", "NichtAbgeschlosseneEnumeration", "Bundessteuernummer"}) {
        formatters_[name] = default_;
    }
    formatters_["Zahl"] = new ZahlFormatter();
    formatters_["Datum"] = new DatumFormatter();
    formatters_["DatumBereich"] = new DatumBereichFormatter();
    formatters_["GeldBetragMitCent"] = new GeldMitCentFormatter();
    formatters_["GeldBetragOhneCent"] = new GeldOhneCentFormatter();
    formatters_["Ja"] = new JaFormatter();
    formatters_["JaNein"] = new JaNeinFormatter();
    const Ptr<Formatter> predefined(new VordefiniertFormatter());
    // All these names share one formatter. Names match byte for byte, so both spellings of
    // "Länderkürzel" need an entry.
    for (const char* name : {"EMail", "IDNr", "EinheitswertAktenzeichen", "IBAN", "BIC", "Steuernummer",
                             "Bundesfinanzamtsnummer", "Länderkürzel", "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ",
                             "DATUM_TTMMJJ"}) {
        formatters_[name] = predefined;
    }
    formatters_["Enumeration"] = new EnumerationFormatter();
}

const FormatterRegistry& FormatterRegistry::instance() {
    // A local static is built on the first call, and the language guarantees that concurrent first
    // calls build it once.
    static const FormatterRegistry registry;
    return registry;
}

const Formatter& FormatterRegistry::getFormatter(const std::string& fieldFormat) const {
    // find() leaves the table unchanged for unknown names, which operator[] would add with an
    // empty pointer.
    const auto it = formatters_.find(fieldFormat);
    if (it == formatters_.end()) {
        printLog(4, "Unbekanntes Feldformat: " + fieldFormat + ". Es wird das Feldformat 'String' verwendet.");
        return *default_;
    }
    return *it->second;
}

} // namespace tazu::print2::businesslogic::formatter
