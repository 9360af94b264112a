#include "ruleruntime/formats/FormatDefinitionJa.h"

#include <boost/algorithm/string/replace.hpp>

#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/formats/MeldeFormalenFehler.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"

namespace morvelrules_48_0 {

FormatDefinitionJa::FormatDefinitionJa(const JaParameter& p)
    : WertWahr(p.WertWahr != nullptr ? p.WertWahr : ""),
      feldtypWert(std::string("Ja")),
      wertWahrWert(WertWahr),
      laengeWert(static_cast<int>(WertWahr.size())) {}

const boost::any& FormatDefinitionJa::getParameter(const std::string& key) const {
    if (key == "Feldtyp") return feldtypWert;
    if (key == "WertWahr") return wertWahrWert;
    if (key == "MinLaenge" || key == "MaxLaenge") return laengeWert;
    return keinWert;
}

int FormatDefinitionJa::check(const FeldWertPruefung& pruefung, const IMetaDataValidierung&) const {
    const std::string anzeige = pruefung.einstellungen != nullptr ? pruefung.einstellungen->getWertWahr() : "null";
    const std::string erwartet = anzeige != "null" ? anzeige : WertWahr;
    if (pruefung.wert == erwartet) return 0;
    const std::string text =
        boost::algorithm::replace_all_copy(getRuntimeFehlertext(50), "<trueValue>", erwartet);
    return meldeFormalenFehlerMitFeldname(IFormaleFehlerConstants::feldJaFalsch, text, pruefung);
}

std::string FormatDefinitionJa::convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                                        bool zurAnzeige, const IDefdatenSteuernummer*) const {
    if (wert.empty() || einstellungen.getWertWahr() == "null") return wert;
    return zurAnzeige ? einstellungen.getWertWahr() : WertWahr;
}

}  // namespace morvelrules_48_0
