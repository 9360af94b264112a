#include "ruleruntime/formats/FormatDefinitionDatumBereich.h"

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "ruleruntime/formats/DatumBereichTeilung.h"
#include "ruleruntime/formats/DatumMuster.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {

using K = IFormaleFehlerConstants;

namespace {
std::string text(const char* t) { return t != nullptr ? std::string(t) : std::string(); }
}  // namespace

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichParameter& p)
    : FormatDefinitionDatum(text(p.muster), p.pruefeJahr1900, 0), trenner(text(p.trenner)), variante(p.variante) {
    const std::string ganz = muster + trenner + muster;
    std::string format = boost::algorithm::replace_all_copy(ganz, "d", "T");
    boost::algorithm::replace_all(format, "y", "J");
    feldtypWert = std::string("DatumBereich");
    formatWert = format;
    laengeWert = static_cast<int>(ganz.size());
}

int FormatDefinitionDatumBereich::check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const {
    const DarstellungsEinstellungen* e = pruefung.einstellungen;
    const std::string anzeigeMuster = e != nullptr ? e->dateDisplayPattern(muster) : muster;
    const std::string anzeigeTrenner = e != nullptr ? e->dateRangeSeparatorOr(trenner) : trenner;
    const std::string format = deutschesDatumsformat(anzeigeMuster + anzeigeTrenner + anzeigeMuster);
    const std::string& wert = pruefung.wert;
    if (wert.find(anzeigeTrenner) == std::string::npos) {
        return meldeDatumFehler(pruefung, format, 63, K::datumBereichTrennerFehlt);
    }
    const auto teile = splitBereich(wert, anzeigeTrenner);
    if (teile.first.empty() || teile.second.empty()) {
        return meldeDatumFehler(pruefung, format, 63, K::datumBereichFormatFalsch);
    }
    const bool schlusspunkt = e != nullptr && e->dateAppendsTrailingDot(muster);
    const auto bereich = splitDatumBereich(wert, anzeigeTrenner, anzeigeMuster, schlusspunkt,
                                           static_cast<int>(meta.getVZJahr()), variante);
    boost::posix_time::ptime beginn;
    boost::posix_time::ptime ende;
    try {
        beginn = parseDatumStreng(bereich.first);
        ende = parseDatumStreng(bereich.second);
    } catch (const std::exception&) {
        return meldeDatumFehler(pruefung, format, 63, K::datumBereichFormatFalsch);
    }
    if (ende < beginn) return meldeDatumFehler(pruefung, format, 64, K::datumBereichNichtGueltig);
    if (pruefeJahr1900 && beginn.date().year() < 1900) {
        return meldeDatumFehler(pruefung, format, 65, K::datumBereichDatumFalsch);
    }
    return 0;
}

std::string FormatDefinitionDatumBereich::convert(const std::string& wert,
                                                  const DarstellungsEinstellungen& einstellungen, bool zurAnzeige,
                                                  const IDefdatenSteuernummer*) const {
    if (wert.empty()) return wert;
    return zurAnzeige ? einstellungen.dateRangeToDisplay(wert, getDatumFormat(), trenner, variante)
                      : einstellungen.dateRangeToInternal(wert, getDatumFormat(), trenner, variante);
}

int FormatDefinitionDatumBereich::compare(const std::string& a, const std::string& b) const {
    return FormatDefinitionDatum::compare(splitBereich(a, trenner).first, splitBereich(b, trenner).first);
}

}  // namespace morvelrules_48_0
