/*
 * Maps the Vorsatz fields of an eXML block to paths under "/Vorsatz/". The accessors inherited
 * from IXOErklDaten call vorsatzIdentifier, which picks from a list shared by the blocks, so their
 * reads and writes land on these paths. getStNr departs from that scheme and chooses between two
 * identifiers by the stored OrdNrArt.
 */
#include "tazuixo2/model/IXOEErklDaten.h"

#include "tazuixo2/model/IdentifierText.h"
#include "tazuixo2/logging/Logging.h"

namespace tazu::ixo2 {

namespace {

// The Vorsatz identifiers are the same for every block: built once and
// shared, not held by each block.
const std::vector<IXOIdentifier>& vorsatzIdentifiers() {
    static const std::vector<IXOIdentifier> ids = [] {
        // In the order of IXOErklDaten::VorsatzFeld.
        static const char* const namen[] = {"Unterfallart", "OrdNrArt", "Vorgang",      "StNr",        "ID",
                                            "IDEhefrau",    "Zeitraum", "Erstelldatum", "Erstellzeit", "AbsName",
                                            "AbsStr",       "AbsPlz",   "AbsOrt"};
        std::vector<IXOIdentifier> list;
        list.reserve(13);
        for (const char* name : namen)
            list.emplace_back(std::string("/Vorsatz/") + name, std::vector<int>{1, 1});
        return list;
    }();
    return ids;
}

const IXOIdentifier& ordnungsbegriff() {
    static const IXOIdentifier id("/Vorsatz/Ordnungsbegriff", {1, 1});
    return id;
}

} // namespace

IXOEErklDaten::IXOEErklDaten() = default;

std::string IXOEErklDaten::getXPath(const morvelrules_48_0::IIdentifier* identifier) const {
    return identifier ? toXPath(*identifier) : std::string();
}

void IXOEErklDaten::dump() const {
    logLine(2, "IXOEErklDaten  Nutzdaten eines eXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    dumpWerte();
}

// The comparison is exact: an empty OrdNrArt or a lower-case "s" also leads to the
// Ordnungsbegriff.
std::string IXOEErklDaten::getStNr() const {
    if (getVorsatz(OrdNrArt) == "S")
        return getVorsatz(StNr);
    return getWert(&ordnungsbegriff());
}

// The enumerator is the list index, without a range check: StNr is 3 and gives "/Vorsatz/StNr".
// The caller gets a copy that owns its parts.
IXOIdentifier IXOEErklDaten::vorsatzIdentifier(VorsatzFeld feld) const {
    return vorsatzIdentifiers()[feld];
}

} // namespace tazu::ixo2
