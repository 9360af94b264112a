/*
 * Checks, converts and compares date values against one pattern. check splits the value by the
 * display pattern, completes it, settles partly known dates where the field allows them and then
 * parses strictly; any failure is reported through meldeDatumFehler with the format in its German
 * spelling. convert leaves the work to the display settings, while compare uses the field's own
 * pattern without any settings.
 */
#include "ruleruntime/formats/FormatDefinitionDatum.h"

#include <stdexcept>

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "ruleruntime/formats/DatumMuster.h"
#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/formats/MeldeFormalenFehler.h"
#include "ruleruntime/formats/TeilbekanntesDatum.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/ValidationLogger.h"

namespace morvelrules_48_0 {

using K = IFormaleFehlerConstants;

namespace {

// Gives the pattern its German letters: "dd.MM.yyyy" becomes "TT.MM.JJJJ", the M being the same in
// both.
std::string formatText(const std::string& muster) {
    std::string f = boost::algorithm::replace_all_copy(muster, "d", "T");
    boost::algorithm::replace_all(f, "y", "J");
    return f;
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const std::string& m, bool jahr1900, int teilbekannt)
    : muster(m),
      pruefeJahr1900(jahr1900),
      teilbekanntheit(teilbekannt),
      feldtypWert(std::string("Datum")),
      formatWert(formatText(m)),
      laengeWert(static_cast<int>(boost::algorithm::erase_all_copy(m, "'").size())) {}

FormatDefinitionDatum::FormatDefinitionDatum(const DatumParameter& p)
    : FormatDefinitionDatum(p.muster != nullptr ? p.muster : "", p.pruefeJahr1900, p.teilbekanntheit) {}

const boost::any& FormatDefinitionDatum::getParameter(const std::string& key) const {
    // One length serves as both minimum and maximum, as it comes from the pattern alone.
    if (key == "MinLaenge" || key == "MaxLaenge") return laengeWert;
    if (key == "Feldtyp") return feldtypWert;
    if (key == "Format") return formatWert;
    return keinWert;
}

int FormatDefinitionDatum::meldeDatumFehler(const FeldWertPruefung& pruefung, const std::string& format, int nummer,
                                            const std::string& errorKey) const {
    // The format is put into the text first; the field name is left to the reporting call.
    const std::string text =
        boost::algorithm::replace_all_copy(getRuntimeFehlertext(nummer), getFormatPlaceholder(), format);
    return meldeFormalenFehlerMitFeldname(errorKey, text, pruefung);
}

int FormatDefinitionDatum::check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const {
    if (pruefung.logger != nullptr && pruefung.logger->isTraceEnabled()) {
        // The value itself stays out of the log.
        pruefung.logger->debug("Validiere Datum <###> .");
    }
    const DarstellungsEinstellungen* e = pruefung.einstellungen;
    // Without settings the field's own pattern also serves as the display pattern.
    const std::string anzeigeMuster = e != nullptr ? e->dateDisplayPattern(muster) : muster;
    const std::string format = deutschesDatumsformat(anzeigeMuster);
    TeilbekanntesDatum td(pruefung.wert, anzeigeMuster);
    const bool schlusspunkt = e != nullptr && e->dateAppendsTrailingDot(muster);
    // Must run before the tests below, which work on the completed date; the assessment year from
    // the metadata is handed in for this.
    TeilbekanntesDatum::ergaenzeFuerMuster(td, muster, schlusspunkt, static_cast<int>(meta.getVZJahr()));
    // 0 means that the field allows no partly known date, so the value goes straight to the strict
    // parse.
    if (teilbekanntheit != 0) {
        if (!hasParsableParts(td)) return meldeDatumFehler(pruefung, format, 51, K::datumFormatFalsch);
        int nummer = 0;
        try {
            nummer = td.pruefeTeilbekanntheit(teilbekanntheit);
        } catch (const std::runtime_error&) {
            // A kind of partial knowledge no description carries: the value
            // cannot be judged, so it is refused rather than let through.
            return meldeDatumFehler(pruefung, format, 51, K::datumFormatFalsch);
        }
        // Here the number returned by the test selects the text, and the key is datumFalsch; a
        // value that cannot be read gets 51 with datumFormatFalsch.
        if (nummer != 0) return meldeDatumFehler(pruefung, format, nummer, K::datumFalsch);
        std::vector<const DatumToken*> ersetzt;
        // Comes after the test of partial knowledge, which has to see the date as entered, and
        // before the strict parse, which needs complete parts.
        td.setzeStandardwerte(ersetzt);
    }
    boost::posix_time::ptime datum;
    try {
        datum = parseDatumStreng(td);
    } catch (const std::exception&) {
        // The parser's runtime error as well as the calendar's range error
        // (31.02.) and a pattern piece the value lacks end here.
        return meldeDatumFehler(pruefung, format, 51, K::datumFormatFalsch);
    }
    // The year is available only after a successful parse. With the check switched on, 31.12.1899
    // is refused with 52 and 01.01.1900 passes.
    if (pruefeJahr1900 && datum.date().year() <= 1899) return meldeDatumFehler(pruefung, format, 52, K::datumFalsch);
    return 0;
}

std::string FormatDefinitionDatum::convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                                           bool zurAnzeige, const IDefdatenSteuernummer*) const {
    // An empty value stays empty in both directions and does not reach the settings.
    if (wert.empty()) return wert;
    return zurAnzeige ? einstellungen.dateToDisplay(wert, muster, teilbekanntheit != 0)
                      : einstellungen.dateToInternal(wert, muster, teilbekanntheit != 0);
}

int FormatDefinitionDatum::compare(const std::string& a, const std::string& b) const {
    // Orders by points in time and not by characters; as text, 02.01.2020 would come before
    // 31.12.2019. Differently written values with the same key therefore compare as equal.
    const boost::posix_time::ptime x = vergleichsschluessel(TeilbekanntesDatum(a, muster));
    const boost::posix_time::ptime y = vergleichsschluessel(TeilbekanntesDatum(b, muster));
    if (x < y) return -1;
    if (y < x) return 1;
    return 0;
}

}  // namespace morvelrules_48_0
