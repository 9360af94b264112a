/*
 * Checks 13-digit tax numbers and converts them between the internal and the display form, driven
 * by layouts and rules from the definition data. Both conversions find the layout through the Land
 * number; convertToInternal matches the display pattern, while convertToDisplay first runs the
 * complete check and then cuts the value by position. verify() tests the form and looks up the
 * office, then pruefeSteuernummer() goes on to district, negative patterns and check digit. The
 * one state that changes is the cache of compiled display patterns, guarded by a mutex.
 */
#include "ruleruntime/formats/SteuernummerVerifier.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <boost/thread/locks.hpp>

#include "ruleruntime/formats/IDefdatenSteuernummer.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"
#include "ruleruntime/formats/RtRegexCache.h"
#include "ruleruntime/formats/RtRegexMatcher.h"

namespace morvelrules_48_0 {

// Handed out with the placeholder still in it; nothing in this class fills in the field name.
const std::string SteuernummerVerifier::kKonvertierungsmeldung =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// Groups 1 and 2 together are the four-digit office number, and the fifth digit must be 0. Eight
// more digits bring the value to 13.
const RtRegex& interneForm() {
    static const RtRegex r("([0-9]{2})([0-9]{2})0[0-9]{8}");
    return r;
}

const RtRegex& dreizehnZiffern() {
    static const RtRegex r("([0-9]{2})[0-9]{11}");
    return r;
}

// Reads a decimal number the way a classic-locale stream does: an empty
// text leaves the preset, a text that does not begin with a number gives 0.
int leseZahl(const std::string& text, int preset) {
    if (text.empty()) return preset;
    std::istringstream in(text);
    // The classic locale keeps a global locale with digit grouping from changing what is read.
    in.imbue(std::locale::classic());
    int wert = preset;
    in >> wert;
    // A number beyond the int range also fails and gives 0. Trailing text is ignored, so "12ab"
    // gives 12.
    return in.fail() ? 0 : wert;
}

// The whole text must be an optional sign and digits within the int range.
bool strengeZahl(const std::string& text, int& out) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // Refuses the empty text as well as a lone sign.
    if (pos == text.size()) return false;
    long long wert = 0;
    for (std::size_t i = pos; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        wert = wert * 10 + (text[i] - '0');
        // Testing after each digit keeps wert far below the long long limit, however long the text
        // is. 2147483647 passes and 2147483648 does not; the same limit holds for the magnitude of
        // negative numbers.
        if (wert > std::numeric_limits<int>::max()) return false;
    }
    out = static_cast<int>(text[0] == '-' ? -wert : wert);
    return true;
}

int ziffer(const std::string& wert, std::size_t i) { return wert[i] - '0'; }

// Converting without definition data is a program error, not a bad value.
void brauchtDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
            "(IMetafeld::convert)");
    }
}

}  // namespace

std::string SteuernummerVerifier::bildeBundesfinanzamtsnummer(int landnummer, const std::string& finanzamtsziffern,
                                                             int stellenFinanzamt) {
    const std::string land = std::to_string(landnummer);
    // The display form carries only the last digits of the four-digit office number, so the
    // missing front ones come from the Land number. With four or more office digits nothing is
    // taken from it.
    const int vorne = 4 - stellenFinanzamt;
    return land.substr(0, vorne > 0 ? static_cast<std::size_t>(vorne) : 0) + finanzamtsziffern;
}

// Groups 1 to 4 are office, district, distinguishing number and check digit, and group 5 is the
// Land. convertToInternal reads them by number, so a prefix or separator must not add a capturing
// group of its own.
const RtRegex& SteuernummerVerifier::getAnzeigeMuster(const IFormatierung& f) const {
    // Prefix and separators go in as they are: the host's layouts may use
    // pattern characters on purpose.
    const std::string text = f.getPraefix() + "([0-9]{" + std::to_string(f.getStellenFinanzamt()) + "})" +
                             f.getTrenner1() + "([0-9]{" + std::to_string(f.getStellenBezirk()) + "})" +
                             f.getTrenner2() + "([0-9]{" + std::to_string(f.getStellenUnterscheidung()) + "})" +
                             f.getTrenner3() + "([0-9]{1})@([0-9]{2})";
    // The lock covers lookup, compilation and insertion, so two threads cannot change the map at
    // the same time.
    boost::lock_guard<boost::mutex> lock(mutex);
    auto it = anzeigeMuster.find(text);
    if (it == anzeigeMuster.end()) {
        // Compiled before the insertion, so a pattern whose constructor throws leaves no entry
        // behind.
        RtRegex compiled(text);
        it = anzeigeMuster.emplace(text, std::move(compiled)).first;
    }
    // The reference stays valid after the lock is released: map nodes do not move, and no entry is
    // erased or replaced here.
    return it->second;
}

// With office digits 2, district 3 and distinguishing digits 4, "93/123/45678@28" becomes "2893" +
// "0" + "123" + "4567" + "8", that is "2893012345678". Only layout and Land are tested here; the
// check digit is left to verify().
KonvertierungsErgebnis SteuernummerVerifier::convertToInternal(const std::string& wert,
                                                               const IDefdatenSteuernummer* defdaten) const {
    brauchtDefdaten(defdaten);
    const KonvertierungsErgebnis ungueltig{wert, kKonvertierungsmeldung};
    // A value without "@" lacks the Land number: that is a bad value like any
    // other, so it is answered with the conversion message, not an exception.
    const std::size_t at = wert.find('@');
    if (at == std::string::npos || at + 1 == wert.size()) return ungueltig;
    const std::string landText = wert.substr(at + 1);
    int land = 0;
    // A signed text such as "+28" passes this step but fails at the pattern, which wants exactly
    // two digits after "@".
    if (!strengeZahl(landText, land)) return ungueltig;
    const IFormatierung* formatierung = defdaten->getFormatierung(land);
    if (formatierung == nullptr) return ungueltig;
    const int stellenFinanzamt = formatierung->getStellenFinanzamt();
    RtRegexMatcher m(getAnzeigeMuster(*formatierung), wert);
    if (!m.matchesWhole()) return ungueltig;
    const std::string bufa = bildeBundesfinanzamtsnummer(land, m.group(1), stellenFinanzamt);
    // With three office digits only the first Land digit goes into the number, so the second must
    // agree with the office. Land 91 with "143" gives "9143" and passes; with "243" it gives
    // "9243" and is refused.
    if (bufa.size() < 2 || bufa.compare(0, 2, landText) != 0) return ungueltig;
    return {bufa + "0" + m.group(2) + m.group(3) + m.group(4), std::string()};
}

KonvertierungsErgebnis SteuernummerVerifier::convertToDisplay(const std::string& wert,
                                                              const IDefdatenSteuernummer* defdaten) const {
    brauchtDefdaten(defdaten);
    const KonvertierungsErgebnis ungueltig{wert, "Konvertiere nur gültige Steuernummmern."};
    // Runs the full verification including the check digit, so a value of the right shape alone is
    // not converted.
    if (!getFehlertextZuPruefung(wert, defdaten).empty()) return ungueltig;
    RtRegexMatcher m(interneForm(), wert);
    if (!m.matchesWhole()) return ungueltig;
    const std::string landText = m.group(1);
    const IFormatierung* f = defdaten->getFormatierung(leseZahl(landText, -1));
    if (f == nullptr) return ungueltig;
    const int b = f->getStellenBezirk();
    const int u = f->getStellenUnterscheidung();
    const int fa = f->getStellenFinanzamt();
    // Layouts that do not fit the 13 digits would read past the value.
    if (fa < 0 || fa > 4 || b < 0 || u < 0 || 5 + b + u > static_cast<int>(wert.size())) {
        return ungueltig;
    }
    // The office digits end just before index 4, and the fixed 0 at index 4 is dropped. For
    // "2893012345678" with digits 2, 3 and 4 the pieces are "93", "123", "4567" and the remaining
    // "8".
    const std::string anzeige = f->getPraefix() + wert.substr(4 - fa, fa) + f->getTrenner1() + wert.substr(5, b) +
                                f->getTrenner2() + wert.substr(5 + b, u) + f->getTrenner3() +
                                wert.substr(5 + b + u) + "@" + landText;
    return {anzeige, std::string()};
}

int SteuernummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    RtRegexMatcher m(interneForm(), wert);
    if (!m.matchesWhole()) return Ids::STNR_FORMAT;
    const int bufa = leseZahl(m.group(1) + m.group(2), -1);
    // Without definition data the form alone decides, whereas the conversions throw in that case.
    if (defdaten == nullptr) return Ids::GUELTIG;
    // The office lookup happens here because pruefeSteuernummer takes its outcome as a flag and
    // does no lookup of its own.
    return pruefeSteuernummer(wert, defdaten, interneForm(), defdaten->getZahlwert(bufa));
}

// The order of the tests decides which error id a value with several errors gets: form, office,
// district, negative pattern, check digit. The form must supply two groups that together give the
// office number.
int SteuernummerVerifier::pruefeSteuernummer(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                                             const RtRegex& form, bool finanzamtBekannt) const {
    if (defdaten == nullptr) return Ids::GUELTIG;
    RtRegexMatcher m(form, wert);
    if (!m.matchesWhole()) return Ids::STNR_FORMAT;
    const int bufa = leseZahl(m.group(1) + m.group(2), -1);
    if (!finanzamtBekannt) return Ids::STNR_FINANZAMT;
    // The caller's form may allow other shapes. From here on the value has 13 digits, which the
    // fixed positions below depend on.
    RtRegexMatcher m13(dreizehnZiffern(), wert);
    if (!m13.matchesWhole()) return Ids::STNR_FINANZAMT;
    const int land = leseZahl(m13.group(1), -1);
    const IFormatierung* formatierung = defdaten->getFormatierung(land);
    int bezirk = -1;
    if (formatierung != nullptr && formatierung->getStellenBezirk() > 0) {
        bezirk = leseZahl(wert.substr(5, static_cast<std::size_t>(formatierung->getStellenBezirk())), -1);
    }
    // Only a district that was really read as 0 is an error, such as "000" in "2893000045678".
    // Without a layout or district digits the value stays -1 and is passed on to the lookup of the
    // method.
    if (bezirk == 0) return Ids::STNR_BEZIRK;
    // Copied: the next call of the definition data may replace the list.
    const NegativmusterListe negativ = defdaten->getNegativmuster(land);
    for (const NegativmusterEintrag& eintrag : negativ) {
        const RtRegex* muster = nullptr;
        try {
            // Only the pattern lookup is inside the try block, so an exception from matches() is
            // not reported as a syntax error. A broken pattern ends the check with an exception
            // rather than an error id.
            muster = &getCachedRegex(eintrag.first);
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + eintrag.first + "\" hat eine ungueltige Syntax.");
        }
        if (muster->matches(wert)) return Ids::STNR_NEGATIVMUSTER;
    }
    const IPruefziffernverfahrenDefinition* verfahren = defdaten->getPruefziffernverfahren(land, bufa, bezirk);
    if (verfahren == nullptr) return Ids::STNR_PRUEFZIFFER;
    const std::string name = verfahren->getBezeichnung();
    const std::vector<int> faktoren = verfahren->getFaktoren();
    // One factor for each digit before the check digit; the methods below index the list up to 11
    // without testing its size.
    if (faktoren.size() != 12) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    const std::vector<int> summanden = verfahren->getSummanden();
    const int pruefziffer = leseZahl(wert.substr(12, 1), 0);
    bool gueltig = false;
    // The method is chosen by its exact name; an unknown name is answered like a wrong check
    // digit.
    if (name == "11er-Verfahren") {
        gueltig = pruefe11erVerfahren(wert, pruefziffer, faktoren);
    } else if (name == "2er-Verfahren") {
        gueltig = pruefe2erVerfahren(wert, pruefziffer, faktoren, summanden);
    } else if (name == "modifiziertes 11er-Verfahren") {
        gueltig = pruefeModifiziertes11erVerfahren(wert, pruefziffer, faktoren);
    } else if (name == "11er-Verfahren-NRW") {
        gueltig = pruefe11erVerfahrenNRW(wert, pruefziffer, faktoren);
    } else {
        return Ids::STNR_PRUEFZIFFER;
    }
    return gueltig ? Ids::GUELTIG : Ids::STNR_PRUEFZIFFER;
}

// Folds every error id into one text. An empty result means valid, which convertToDisplay relies
// on.
std::string SteuernummerVerifier::getFehlertextZuPruefung(const std::string& wert,
                                                         const IDefdatenSteuernummer* defdaten) const {
    return verify(wert, defdaten) != Ids::GUELTIG ? kKonvertierungsmeldung : std::string();
}

bool SteuernummerVerifier::pruefe11erVerfahren(const std::string& wert, int pruefziffer,
                                              const std::vector<int>& faktoren) {
    int summe = 0;
    for (std::size_t i = 0; i < 12; ++i) summe += ziffer(wert, i) * faktoren[i];
    // A sum of 150 leaves 7, so the check digit must be 4.
    const int rest = summe % 11;
    // A remainder of 1 asks for the check digit 10, which no digit is.
    const int erwartet = rest == 0 ? 0 : 11 - rest;
    return pruefziffer == erwartet;
}

bool SteuernummerVerifier::pruefe2erVerfahren(const std::string& wert, int pruefziffer,
                                             const std::vector<int>& faktoren, const std::vector<int>& summanden) {
    int summe = 0;
    // The summand list has at most one entry per weighted position.
    const std::size_t n = std::min<std::size_t>(summanden.size(), 12);
    for (std::size_t i = 0; i < n; ++i) {
        // Digit 7 with summand 9 gives 16, hence 6; times factor 8 that is 48, whose repeated
        // digit sum goes from 12 to 3. A negative intermediate value raises std::domain_error.
        const int p = letzteZiffer(summanden[i] + ziffer(wert, i));
        summe += einstelligeQuersumme(p * faktoren[i]);
    }
    // A sum of 47 asks for 3, and a multiple of 10 asks for 0.
    const int erwartet = summe % 10 == 0 ? 0 : 10 - summe % 10;
    return pruefziffer == erwartet;
}

bool SteuernummerVerifier::pruefeModifiziertes11erVerfahren(const std::string& wert, int pruefziffer,
                                                           const std::vector<int>& faktoren) {
    int summe = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        int p = faktoren[i] * ziffer(wert, i);
        // A product of 16 counts as 7. This equals the digit sum only up to 19; 24 counts as 5.
        if (p >= 10) p = p % 10 + 1;
        summe += p;
    }
    // The final step works modulo 10, not modulo 11.
    const int erwartet = summe % 10 == 0 ? 0 : 10 - summe % 10;
    return pruefziffer == erwartet;
}

bool SteuernummerVerifier::pruefe11erVerfahrenNRW(const std::string& wert, int pruefziffer,
                                                 const std::vector<int>& faktoren) {
    int summe = 0;
    for (std::size_t i = 0; i < 12; ++i) summe += faktoren[i] * ziffer(wert, i);
    // The remainder itself is the check digit: 150 leaves 7. A remainder of 10 matches no digit.
    return summe % 11 == pruefziffer;
}

int SteuernummerVerifier::letzteZiffer(int n) {
    // The % operator keeps the sign in C++, so a negative number would give a negative digit.
    if (n < 0) throw std::domain_error("Parameter ist negativ.");
    return n % 10;
}

int SteuernummerVerifier::quersumme(int n) {
    if (n < 0) throw std::domain_error("Parameter ist negativ.");
    int summe = 0;
    for (; n > 0; n /= 10) summe += n % 10;
    return summe;
}

int SteuernummerVerifier::einstelligeQuersumme(int n) {
    if (n < 0) throw std::domain_error("Parameter ist negativ.");
    while (n >= 10) n = quersumme(n);
    return n;
}

const SteuernummerVerifier& getSteuernummerVerifier() {
    // Created on first use, with thread-safe initialisation; all callers share its pattern cache.
    static const SteuernummerVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
