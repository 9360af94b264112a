/*
 * Checks the display settings once in the constructor and then converts dates between an XML
 * pattern and the display pattern that displayPattern derives from it. Both directions end in
 * convert, which fills unknown parts, parses, formats and takes the filled parts out again. Ranges
 * are split first, get a year for each end, and then send both halves down the same single-date
 * path. The length methods measure the same display pattern, so they follow the conversions when
 * that method changes.
 */
#include "ruleruntime/formats/DatumDarstellung.h"

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>

#include "ruleruntime/formats/Utf8Text.h"
#include "ruleruntime/formats/DatumBereichTeilung.h"
#include "ruleruntime/formats/DatumMuster.h"
#include "ruleruntime/formats/DatumOperationen.h"
#include "ruleruntime/formats/DatumToken.h"
#include "ruleruntime/formats/RtStrings.h"
#include "ruleruntime/formats/TeilbekanntesDatum.h"
#include "ruleruntime/meta/DarstellungsInformation.h"
#include "ruleruntime/meta/UngueltigeDarstellungsInformationException.h"

namespace morvelrules_48_0 {

namespace {

// The text "null" marks a setting as absent. An empty string counts as set, which is how
// DatumTrenner can ask for dates without a separator.
bool gesetzt(const std::string& s) { return s != "null"; }

void ungueltig(const std::string& text) { throw UngueltigeDarstellungsInformationException(text); }

}  // namespace

DatumDarstellung::DatumDarstellung(int jahr, const DarstellungsInformation& information)
    : DatumTrenner(information.getWert("DatumTrenner")),
      DatumBereichTrenner(information.getWert("DatumBereichTrenner")),
      defaultJahr(jahr) {
    const std::string& reihenfolge = information.getWert("DatumReihenfolge");
    if (gesetzt(reihenfolge)) {
        static const char* const erlaubt[] = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};
        bool bekannt = false;
        for (const char* e : erlaubt) bekannt = bekannt || reihenfolge == e;
        // Later code relies on this list: once it has passed, the order holds day, month and year
        // exactly once.
        if (!bekannt) ungueltig("Ungueltige Reihenfolge '" + reihenfolge + "' fuer Datumsbestandteile.");
        for (const char c : reihenfolge) DatumReihenfolge.push_back(&DatumToken::ausDeutschemBuchstaben(c));
    }
    const std::string& nullen = information.getWert("DatumNullenOptional");
    if (gesetzt(nullen) && nullen != "j" && nullen != "n") {
        ungueltig("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullen + "'");
    }
    DatumNullenOptional = nullen == "j";
    if (DatumTrenner == " ") ungueltig("Datumstrenner darf nicht das Leerzeichen sein");
    // Length is counted in characters, not bytes, so a single non-ASCII separator is allowed.
    // Empty is accepted here, whereas the range separator below needs exactly one character.
    if (gesetzt(DatumTrenner) && utf8Length(DatumTrenner) >= 2) {
        ungueltig("Datumstrenner darf nur ein Zeichen umfassen ('" + DatumTrenner + "')");
    }
    if (gesetzt(DatumBereichTrenner) && utf8Length(DatumBereichTrenner) != 1) {
        ungueltig("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    const int anzahl = (gesetzt(DatumTrenner) ? 1 : 0) + (gesetzt(DatumBereichTrenner) ? 1 : 0) +
                       (DatumReihenfolge.empty() ? 0 : 1);
    if (anzahl != 0 && anzahl != 3) {
        ungueltig(std::string("Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' ") +
                  "oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein "
                  "Wert spezifiziert werden.");
    }
    // Without a separator, parts of varying length cannot be told apart: 1112023 could be
    // 1.11.2023 or 11.1.2023.
    if (DatumNullenOptional && (!gesetzt(DatumTrenner) || DatumTrenner.empty())) {
        ungueltig("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // splitBereich cuts at the first separator it finds, so with equal ones a range would be cut
    // inside its first date.
    if (gesetzt(DatumTrenner) && DatumTrenner == DatumBereichTrenner) {
        ungueltig("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

// Keeps the parts that the XML pattern contains and puts them in the caller's order. Under TMJ and
// ".", a pattern of year and month becomes the month token, a dot and yyyy. Patterns with hours
// are returned unchanged.
std::string DatumDarstellung::displayPattern(const std::string& muster) const {
    if (muster.find("HH") != std::string::npos) return muster;
    if (DatumReihenfolge.empty() && !DatumNullenOptional) return muster;
    const std::string trenner = gesetzt(DatumTrenner) ? DatumTrenner : getMusterTrenner(muster);
    if (DatumReihenfolge.empty()) return kurzesMuster(muster);
    std::vector<std::string> teile;
    for (const DatumToken* t : DatumReihenfolge) {
        if (!t->istIn(muster)) continue;
        if (*t == DatumToken::jahr()) {
            teile.push_back("yyyy");
        } else if (*t == DatumToken::monat()) {
            teile.push_back(monatsToken(DatumNullenOptional));
        } else {
            teile.push_back(tagesToken(DatumNullenOptional));
        }
    }
    return RtStrings::joinStrings(teile, trenner);
}

// Front day or back month holds for TMJ, TJM and JTM, the orders that put the day before the
// month, so a date without a year reads like "24.12.". The test for an empty order must stay ahead
// of front() and back(), which are undefined on an empty vector.
bool DatumDarstellung::appendsTrailingDot(const std::string& muster) const {
    if (DatumTrenner != "." || !hatTagMonatOhneJahr(muster) || DatumReihenfolge.empty()) return false;
    return *DatumReihenfolge.front() == DatumToken::tag() || *DatumReihenfolge.back() == DatumToken::monat();
}

// Takes datum by value, so the completion works on a copy. The year matters even if the target
// pattern shows none, since 29 February exists only in leap years.
std::string DatumDarstellung::formatParts(TeilbekanntesDatum datum, const std::string& zielMuster, int jahr) const {
    const std::string quelle = datum.getMuster();
    datum.gleicheSchlusstrennerAn();
    if (hatTagMonatOhneJahr(quelle)) datum.ergaenzeJahr(jahr);
    return formatDatum(parseTeilbekanntesDatum(datum), zielMuster);
}

std::string DatumDarstellung::convert(const std::string& wert, const std::string& quelle, const std::string& ziel,
                                      bool teilbekannt, int jahr) const {
    TeilbekanntesDatum datum(wert, quelle);
    // Remembers which parts were filled with defaults. The same list is applied to the formatted
    // result, otherwise an invented day or month would look like a known one.
    std::vector<const DatumToken*> ersetzt;
    if (teilbekannt) datum.setzeStandardwerte(ersetzt);
    TeilbekanntesDatum ergebnis(formatParts(datum, ziel, jahr), ziel);
    ergebnis.setzeTeileZurueck(ersetzt);
    return ergebnis.getWert();
}

// In both directions muster is the XML pattern; here it is the target, in convertToDisplay the
// source.
std::string DatumDarstellung::convertToInternal(const std::string& wert, const std::string& muster, bool teilbekannt,
                                                int jahr) const {
    return convert(wert, displayPattern(muster), muster, teilbekannt, jahr);
}

std::string DatumDarstellung::convertToDisplay(const std::string& wert, const std::string& muster, bool teilbekannt,
                                               int jahr) const {
    return convert(wert, muster, displayPattern(muster), teilbekannt, jahr);
}

std::string DatumDarstellung::toInternal(const std::string& wert, const std::string& muster, bool teilbekannt) const {
    return convertToInternal(wert, muster, teilbekannt, defaultJahr);
}

std::string DatumDarstellung::toDisplay(const std::string& wert, const std::string& muster, bool teilbekannt) const {
    return convertToDisplay(wert, muster, teilbekannt, defaultJahr);
}

// Follows the same year rule as splitDatumBereich, so a change to one has to be made in the other.
// Variants other than 1 and 2 leave both years at defaultJahr.
void DatumDarstellung::jahreFuerBereich(const std::string& a, const std::string& b, const std::string& muster,
                                        bool schlusspunkt, int variante, int& jahrBeginn, int& jahrEnde) const {
    jahrBeginn = defaultJahr;
    jahrEnde = defaultJahr;
    if (variante != 0 && endeVorBeginn(a, b, muster, schlusspunkt)) {
        if (variante == 2) --jahrBeginn;
        if (variante == 1) ++jahrEnde;
    }
}

std::string DatumDarstellung::rangeToInternal(const std::string& wert, const std::string& muster,
                                              const std::string& trenner, int variante) const {
    // The input is in display form, so it is split at the caller's separator, while the result is
    // joined with trenner, the XML one. If the separator is missing, splitBereich returns the
    // whole text twice and a single date becomes a range from that date to itself.
    const auto teile = splitBereich(wert, rangeSeparatorOr(trenner));
    const std::string anzeige = displayPattern(muster);
    int beginn = 0;
    int ende = 0;
    jahreFuerBereich(teile.first, teile.second, anzeige, appendsTrailingDot(anzeige), variante, beginn, ende);
    return convertToInternal(teile.first, muster, false, beginn) + trenner +
           convertToInternal(teile.second, muster, false, ende);
}

std::string DatumDarstellung::rangeToDisplay(const std::string& wert, const std::string& muster,
                                             const std::string& trenner, int variante) const {
    // The separators swap roles compared with rangeToInternal: split at trenner, join with the
    // caller's.
    const auto teile = splitBereich(wert, trenner);
    int beginn = 0;
    int ende = 0;
    jahreFuerBereich(teile.first, teile.second, muster, appendsTrailingDot(muster), variante, beginn, ende);
    return convertToDisplay(teile.first, muster, false, beginn) + rangeSeparatorOr(trenner) +
           convertToDisplay(teile.second, muster, false, ende);
}

std::string DatumDarstellung::rangeSeparatorOr(const std::string& standard) const {
    return gesetzt(DatumBereichTrenner) ? DatumBereichTrenner : standard;
}

// The dot is added before langesMuster so that it is part of the measured pattern. Quotes only
// enclose literal text in a pattern and take no room in the output, so they are not counted.
int DatumDarstellung::displayLength(const std::string& muster) const {
    std::string d = displayPattern(muster);
    if (appendsTrailingDot(d)) d += ".";
    d = langesMuster(d);
    boost::algorithm::erase_all(d, "'");
    return static_cast<int>(utf8Length(d));
}

// Leaves out both the trailing dot and the langesMuster step, so it counts the display pattern as
// it stands.
int DatumDarstellung::displayLengthPlain(const std::string& muster) const {
    std::string d = displayPattern(muster);
    boost::algorithm::erase_all(d, "'");
    return static_cast<int>(utf8Length(d));
}

// Both ends count with the same length: 10 characters per date and a one-character separator give
// 21.
int DatumDarstellung::rangeDisplayLength(const std::string& muster, const std::string& trenner) const {
    return 2 * displayLength(muster) + static_cast<int>(utf8Length(rangeSeparatorOr(trenner)));
}

int DatumDarstellung::rangeDisplayLengthPlain(const std::string& muster, const std::string& trenner) const {
    return 2 * displayLengthPlain(muster) + static_cast<int>(utf8Length(rangeSeparatorOr(trenner)));
}

}  // namespace morvelrules_48_0
