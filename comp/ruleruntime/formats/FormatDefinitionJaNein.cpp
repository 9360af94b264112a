#include "ruleruntime/formats/FormatDefinitionJaNein.h"

#include <algorithm>

#include <boost/algorithm/string/replace.hpp>

#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/formats/MeldeFormalenFehler.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"

namespace morvelrules_48_0 {

using boost::algorithm::replace_all;

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinParameter& p)
    : WertWahr(p.WertWahr != nullptr ? p.WertWahr : ""),
      WertFalsch(p.WertFalsch != nullptr ? p.WertFalsch : ""),
      feldtypWert(std::string("JaNein")),
      wertWahrWert(WertWahr),
      wertFalschWert(WertFalsch),
      minLaengeWert(static_cast<int>(std::min(WertWahr.size(), WertFalsch.size()))),
      maxLaengeWert(static_cast<int>(std::max(WertWahr.size(), WertFalsch.size()))) {}

const boost::any& FormatDefinitionJaNein::getParameter(const std::string& key) const {
    if (key == "Feldtyp") return feldtypWert;
    if (key == "WertWahr") return wertWahrWert;
    if (key == "WertFalsch") return wertFalschWert;
    if (key == "MinLaenge") return minLaengeWert;
    if (key == "MaxLaenge") return maxLaengeWert;
    return keinWert;
}

int FormatDefinitionJaNein::check(const FeldWertPruefung& pruefung, const IMetaDataValidierung&) const {
    const DarstellungsEinstellungen* e = pruefung.einstellungen;
    const std::string ja = e != nullptr && e->getWertWahr() != "null" ? e->getWertWahr() : WertWahr;
    const std::string nein = e != nullptr && e->getWertFalsch() != "null" ? e->getWertFalsch() : WertFalsch;
    if (pruefung.wert == ja || pruefung.wert == nein) return 0;
    std::string text = getRuntimeFehlertext(49);
    replace_all(text, "<trueValue>", ja);
    replace_all(text, "<falseValue>", nein);
    return meldeFormalenFehlerMitFeldname(IFormaleFehlerConstants::feldJaNeinFalsch, text, pruefung);
}

std::string FormatDefinitionJaNein::convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                                            bool zurAnzeige, const IDefdatenSteuernummer*) const {
    if (wert.empty()) return wert;
    const std::string& ja = einstellungen.getWertWahr();
    const std::string& nein = einstellungen.getWertFalsch();
    std::string ergebnis = wert;
    if (zurAnzeige) {
        if (ja != "null" && wert == WertWahr) ergebnis = ja;
        if (nein != "null" && wert == WertFalsch) ergebnis = nein;
        return ergebnis;
    }
    if (ja != "null" && ja == wert) replace_all(ergebnis, ja, WertWahr);
    if (nein != "null" && nein == wert) replace_all(ergebnis, nein, WertFalsch);
    return ergebnis;
}

int FormatDefinitionJaNein::compare(const std::string& a, const std::string& b) const {
    return (b == WertWahr ? 1 : 0) - (a == WertWahr ? 1 : 0);
}

}  // namespace morvelrules_48_0
