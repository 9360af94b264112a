/*
 * Reads and writes the Vorsatz values of a declaration block through the value store of IXODaten,
 * and keeps the private Kennnummern in a map of its own. Vorsatz access turns an enumerator into
 * an identifier and passes that to getWert or addWert. Look-ups by a null identifier give empty
 * text.
 */
#include "tazuixo2/model/IXOErklDaten.h"

#include "tazuixo2/model/IdentifierText.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/model/PrivateKennnummerFehler.h"

namespace tazu::ixo2 {

namespace {

// Indexed by VorsatzFeld, so the order must match the enum. The spelling becomes part of the path,
// and paths compare case-sensitively.
const char* const kVorsatzNamen[] = {"unterfallart", "ordNrArt",     "vorgang",     "StNr",    "ID",
                                     "IDEhefrau",    "Zeitraum",     "Erstelldatum", "Erstellzeit", "AbsName",
                                     "AbsStr",       "AbsPlz",       "AbsOrt"};

} // namespace

std::string IXOErklDaten::getXPath(const morvelrules_48_0::IIdentifier* identifier) const {
    return identifier ? toErklXPath(*identifier) : std::string();
}

void IXOErklDaten::dump() const {
    logLine(2, "IXOErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    dumpWerte();
}

std::string IXOErklDaten::getPrivateKennnummer(const morvelrules_48_0::IIdentifier* identifier) const {
    if (!identifier)
        return std::string();
    // The map needs an IXOIdentifier as key, so a copy is made; an identifier with an empty index
    // list throws std::invalid_argument here.
    const auto it = privateKennnummern.find(IXOIdentifier(*identifier));
    return it == privateKennnummern.end() ? std::string() : it->second;
}

void IXOErklDaten::addPrivateKennnummer(const morvelrules_48_0::IIdentifier& identifier,
                                        const std::string& kennnummer) {
    // emplace leaves an existing entry untouched, so the first Kennnummer is still stored after
    // the throw.
    if (!privateKennnummern.emplace(IXOIdentifier(identifier), kennnummer).second)
        throw PrivateKennnummerFehler("Unter " + identifier.getPath() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
}

IXOIdentifier IXOErklDaten::vorsatzIdentifier(VorsatzFeld feld) const {
    return IXOIdentifier(std::string("/Vorsatzdat/Vorsatzdaten/") + kVorsatzNamen[feld], {1, 1});
}

std::string IXOErklDaten::getVorsatz(VorsatzFeld feld) const {
    const IXOIdentifier id = vorsatzIdentifier(feld);
    return getWert(&id);
}

void IXOErklDaten::setVorsatz(VorsatzFeld feld, const std::string& wert) {
    const IXOIdentifier id = vorsatzIdentifier(feld);
    addWert(&id, wert);
}

} // namespace tazu::ixo2
