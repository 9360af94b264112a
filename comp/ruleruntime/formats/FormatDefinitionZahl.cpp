/*
 * Validates, converts and compares decimal numbers and money amounts under one set of parameters.
 * The constructor turns the parameters into patterns, limits and a text column, which the const
 * methods afterwards only read. A check first tries passesAtOnce, which can only accept; whatever
 * it does not accept goes to checkStepByStep, where the first failing test decides the finding.
 * That finding runs through melde, which gets its number from textNummer and its wording from
 * erzeugeFehlertext. A rule changed in one of the two checks has to be changed in the other, or
 * valid and invalid values will be judged differently.
 */
#include "ruleruntime/formats/FormatDefinitionZahl.h"

#include <algorithm>

#include <boost/algorithm/string/replace.hpp>

#include "ruleruntime/formats/Utf8Text.h"
#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/formats/MeldeFormalenFehler.h"
#include "ruleruntime/formats/NumberShape.h"
#include "ruleruntime/formats/RtStrings.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {

using K = IFormaleFehlerConstants;
using boost::algorithm::replace_all;

namespace {

using Sign = NumberShape::Sign;
const NumberShape kPlusKomma = NumberShape::withOptionalFraction(Sign::Plus, ',');
const NumberShape kPlusPunkt = NumberShape::withOptionalFraction(Sign::Plus, '.');
const NumberShape kZahlKomma = NumberShape::withOptionalFraction(Sign::OptionalMinus, ',');
const NumberShape kZahlPunkt = NumberShape::withOptionalFraction(Sign::OptionalMinus, '.');

// A null limit becomes an empty text, which the rest of the class reads as "no limit".
std::string text(const char* t) { return t != nullptr ? std::string(t) : std::string(); }

// A plain range test, so bytes of multi-byte UTF-8 characters, which may be negative as char, are
// simply not digits.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A value read once: whether it has the shape "[-]?[0-9]+(T[0-9]+)?" for
// the separator T, and if so its sign, its digits before and after the
// separator, whether every digit is a zero and whether the first one is.
struct Zahlbild {
    bool wohlgeformt = false;
    bool minus = false;
    bool trenner = false;
    std::size_t vorkomma = 0;
    std::size_t nachkomma = 0;
    // Starts true and is only ever narrowed, so it means something only when wohlgeformt is set.
    bool nurNullen = true;
    bool fuehrendeNull = false;
};

// For "-0,50" and the separator ',' this gives minus, one digit before and two after the
// separator, fuehrendeNull true and nurNullen false. An early return leaves wohlgeformt false and
// the other fields half filled, so callers must test wohlgeformt first.
Zahlbild liesZahlbild(std::string_view v, char trenner) {
    Zahlbild b;
    const std::size_t n = v.size();
    std::size_t i = 0;
    if (i < n && v[i] == '-') {
        b.minus = true;
        ++i;
    }
    const std::size_t vorkommaAnfang = i;
    b.fuehrendeNull = i < n && v[i] == '0';
    for (; i < n && isDigit(v[i]); ++i) b.nurNullen = b.nurNullen && v[i] == '0';
    b.vorkomma = i - vorkommaAnfang;
    if (b.vorkomma == 0) return b;
    if (i < n) {
        if (v[i] != trenner) return b;
        b.trenner = true;
        const std::size_t nachkommaAnfang = ++i;
        for (; i < n && isDigit(v[i]); ++i) b.nurNullen = b.nurNullen && v[i] == '0';
        b.nachkomma = i - nachkommaAnfang;
        // Rejects a separator with no digit after it, as in "5,", and anything left behind the
        // digits, as in "5,1x".
        if (i != n || b.nachkomma == 0) return b;
    }
    b.wohlgeformt = true;
    return b;
}

// Counts of digits the shapes scan rather than hand to the regex library.
bool scannbar(int count) {
    return count >= -1 && count <= NumberShape::kMaxScannedCount;
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlParameter& p)
    : NurMinusVorzeichen(p.NurMinusVorzeichen),
      NullErlaubt(p.NullErlaubt),
      FuehrendeNullenErlaubt(p.FuehrendeNullenErlaubt),
      Vorkommastellen(p.Vorkommastellen),
      Nachkommastellen(p.Nachkommastellen),
      NachkommastellenBis(p.NachkommastellenBis),
      MinLaengeVorgabe(p.MinLaengeVorgabe),
      MaxLaengeVorgabe(p.MaxLaengeVorgabe),
      IstGeldBetrag(p.IstGeldBetrag),
      MinWertText(text(p.MinWert)),
      MaxWertText(text(p.MaxWert)) {
    // An upper bound without a lower one makes the fraction optional: -1 with a bound of 2 becomes
    // 0, so "5", "5,2" and "5,25" all have an admitted number of places.
    if (NachkommastellenBis > 0 && (Nachkommastellen == 0 || Nachkommastellen == -1)) Nachkommastellen = 0;
    const int n = Nachkommastellen;
    const int m = NachkommastellenBis;
    // With a count beyond the scan limit or a lower bound above the upper one, passesAtOnce
    // declines every value and the patterns decide alone.
    einfacheStellen = scannbar(n) && scannbar(m) && (m <= 0 || n <= m) && scannbar(Vorkommastellen);
    if (!IstGeldBetrag) {
        art = "Zahl";
        spalte = Spalte::Zahl;
    } else {
        art = n == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
        spalte = n == 2 ? Spalte::MitCent : Spalte::OhneCent;
    }
    // Which patterns are built depends on the places n and the bound m: n=2, m=-1 gives only the
    // exact one, n=0, m=2 the optional one, n=1, m=3 the range. For n=m=2 both the exact and the
    // range pattern exist, and checkStepByStep uses the range. Patterns that are not built must
    // not be asked.
    for (int i = 0; i < 2; ++i) {
        const char trenner = i == 0 ? '.' : ',';
        if (n > 0 && (m == n || m == -1)) genauMuster[i] = NumberShape::exactFraction(trenner, n);
        if (m > 0) {
            if (n == 0) optionalMuster[i] = NumberShape::fractionUpTo(trenner, m);
            if (n > 0) bereichMuster[i] = NumberShape::fractionBetween(trenner, n, m);
        }
    }
    // Two fixed places give "00", used in message texts and in the default value. It stays empty
    // when the number of places is not fixed.
    if (n > 0 && (m == n || m == -1)) nullen = std::string(static_cast<std::size_t>(n), '0');
    if (Vorkommastellen > 0) vorkommaMuster = NumberShape::integerUpTo(Vorkommastellen);
    // The texts are kept beside the numbers because an empty text is what marks a limit as absent,
    // and because messages quote them.
    if (!MinWertText.empty()) MinWert = RationalNumber(MinWertText);
    if (!MaxWertText.empty()) MaxWert = RationalNumber(MaxWertText);
    feldtypWert = art;
    // Callers see 0 instead of the internal -1.
    nachkommastellenWert = Nachkommastellen == -1 ? 0 : Nachkommastellen;
    // The published lengths come from MinLaenge and MaxLaenge; the checks use MinLaengeVorgabe and
    // MaxLaengeVorgabe instead.
    minLaengeWert = static_cast<int>(p.MinLaenge);
    maxLaengeWert = static_cast<int>(p.MaxLaenge);
}

const boost::any& FormatDefinitionZahl::getParameter(const std::string& key) const {
    if (key == "Feldtyp") return feldtypWert;
    if (key == "Nachkommastellen") return nachkommastellenWert;
    if (key == "MinLaenge") return minLaengeWert;
    if (key == "MaxLaenge") return maxLaengeWert;
    return keinWert;
}

// Maps an error key to a text number in two steps: the sign and decimal settings choose a variant,
// then wahl picks the column for plain numbers, OhneCent or MitCent. For example, zahlZuKurz gives
// 18, 30 or 42.
int FormatDefinitionZahl::textNummer(const std::string& key) const {
    const bool s = NurMinusVorzeichen;
    const int n = Nachkommastellen;
    const int m = NachkommastellenBis;
    const bool zahl = spalte == Spalte::Zahl;
    const bool ohne = spalte == Spalte::OhneCent;
    auto wahl = [&](int z, int o, int c) { return zahl ? z : (ohne ? o : c); };
    if (key == K::zahlMitPlus) return wahl(s ? 8 : 7, s ? 25 : 24, s ? 37 : 36);
    if (key == K::zahlHatUngueltigeZeichen || key == K::zahlOhneDezimalTrenner ||
        key == K::zahlFalscheAnzahlNachkommastellen) {
        // The plain-number variant follows the decimal places: n=0, m=-1 gives 1, n=0, m=2 gives
        // 4, and n=2, m=-1 gives 2, or 3 if only a minus is admitted. 5 remains when neither count
        // is given.
        int d = 5;
        if (n == 0 && (m == 0 || m == -1)) {
            d = 1;
        } else if (m > 0 && m != n) {
            d = 4;
        } else if (n > 0 && (m == n || m == -1)) {
            d = s ? 3 : 2;
        }
        return wahl(d, s ? 23 : 22, s ? 35 : 34);
    }
    if (key == K::zahlNullEnthaeltVorzeichen) return wahl(10, 26, 38);
    if (key == K::zahlIstNull) return s ? 16 : 15;
    if (key == K::zahlMitVorzeichen) return wahl(7, 24, 36);
    if (key == K::zahlHatDezimalTrenner) return wahl(9, s ? 23 : 22, 34);
    if (key == K::zahlZuvieleVorkommastellen) {
        const int z = (n != 0 || m >= 1) ? (s ? 12 : 11) : (s ? 14 : 13);
        return wahl(z, s ? 28 : 27, s ? 40 : 39);
    }
    if (key == K::zahlHatFuehrendeNullen) return wahl(17, 29, 41);
    if (key == K::zahlZuKurz) return wahl(18, 30, 42);
    if (key == K::zahlZuLang) return wahl(19, 31, 43);
    if (key == K::zahlZuKlein) return wahl(20, 32, 44);
    // There is no test for the key here, so every key not handled above also ends in this line.
    return wahl(21, 33, 45);  // zahlZuGross
}

std::string FormatDefinitionZahl::erzeugeFehlertext(int nummer, char trenner, const FeldWertPruefung& pruefung) const {
    std::string t = getRuntimeFehlertext(nummer);
    const std::string sep(1, trenner);
    // The closing bracket belongs to the search text, so this replacement leaves
    // <decimalSeparatorInvalid> alone.
    replace_all(t, "<decimalSeparator>", sep);
    // Names the separator that is not admitted: with a decimal point the text speaks of "Kommata".
    replace_all(t, "<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte");
    replace_all(t, "<zeros>", nullen);
    replace_all(t, "<numberOfDecimalPlaces>", intToString(Nachkommastellen));
    replace_all(t, "<maxNumberOfDecimalPlaces>", intToString(NachkommastellenBis));
    replace_all(t, "<numberOfDigitsBeforeDecimalPoint>", intToString(Vorkommastellen));
    replace_all(t, "<minLength>", intToString(MinLaengeVorgabe));
    replace_all(t, "<maxLength>", intToString(MaxLaengeVorgabe));
    // Limits are written with a point in the parameters and shown with the separator of the input,
    // so "0.01" appears as "0,01" under a decimal comma.
    replace_all(t, "<minValue>", trenner != '.' ? RtStrings::replaceChar(MinWertText, '.', trenner) : MinWertText);
    replace_all(t, "<maxValue>", trenner != '.' ? RtStrings::replaceChar(MaxWertText, '.', trenner) : MaxWertText);
    return ersetzeFeldname(t, pruefung);
}

int FormatDefinitionZahl::melde(const std::string& key, char trenner, const FeldWertPruefung& pruefung) const {
    return meldeFormalenFehlerMitFeldname(key, erzeugeFehlertext(textNummer(key), trenner, pruefung), pruefung);
}

// The tests of checkStepByStep in its order, each asked of the counts of
// one pass: a well-formed value carries one sign at most, in front, and
// at most one separator, and with at most 15 digits its number is exact,
// zero exactly when every digit is.
bool FormatDefinitionZahl::passesAtOnce(const std::string& v, char trenner) const {
    if (!einfacheStellen) return false;
    const Zahlbild b = liesZahlbild(v, trenner);
    if (!b.wohlgeformt || b.vorkomma + b.nachkomma > 15) return false;
    // A minus fails unless only the minus sign is admitted, and on a zero
    // it fails either way.
    if (b.minus && (!NurMinusVorzeichen || b.nurNullen)) return false;
    const int n = Nachkommastellen;
    const int m = NachkommastellenBis;
    const auto nachkomma = static_cast<long long>(b.nachkomma);
    if (n == 0 && m <= 0 && b.trenner) return false;
    if (n > 0 && !b.trenner) return false;
    if (n > 0 && m == -1 && nachkomma != n) return false;
    if (m > 0) {
        // With n=0 and m=2 a missing fraction passes and "5,255" fails; with n=1 and m=3 there
        // must be one to three places.
        if (n == 0 ? (b.trenner && nachkomma > m) : (n < 0 || nachkomma < n || nachkomma > m)) return false;
    }
    if (Vorkommastellen >= 0 && static_cast<long long>(b.vorkomma) > Vorkommastellen) return false;
    if (b.nurNullen && !NullErlaubt) return false;
    // A single zero before the separator is no leading zero: "0" and "0,5" pass, "05" does not.
    if (!FuehrendeNullenErlaubt && b.fuehrendeNull && b.vorkomma > 1) return false;
    if (MinLaengeVorgabe != -1 && static_cast<long long>(v.size()) < MinLaengeVorgabe) return false;
    if (MaxLaengeVorgabe != -1 && static_cast<long long>(v.size()) > MaxLaengeVorgabe) return false;
    // Without limits the value need not be parsed into a number at all.
    if (MinWertText.empty() && MaxWertText.empty()) return true;
    const RationalNumber z(v);
    return !(!MinWertText.empty() && MinWert > z) && !(!MaxWertText.empty() && MaxWert < z);
}

// Without display settings the decimal point is the separator. A false from passesAtOnce is not
// yet a finding, as it also covers values it cannot judge.
int FormatDefinitionZahl::check(const FeldWertPruefung& pruefung, const IMetaDataValidierung&) const {
    const bool komma = pruefung.einstellungen != nullptr && pruefung.einstellungen->isDezimalKomma();
    if (passesAtOnce(pruefung.wert, komma ? ',' : '.')) return 0;
    return checkStepByStep(pruefung);
}

int FormatDefinitionZahl::checkStepByStep(const FeldWertPruefung& pruefung) const {
    const std::string& v = pruefung.wert;
    const bool komma = pruefung.einstellungen != nullptr && pruefung.einstellungen->isDezimalKomma();
    const char trenner = komma ? ',' : '.';
    const int idx = komma ? 1 : 0;
    const int n = Nachkommastellen;
    const int m = NachkommastellenBis;
    // The number is built before the shape is tested, so it may be invalid here; null therefore
    // asks for validity before it looks at the numerator.
    const RationalNumber z(v);
    const bool null = !z.isInvalid() && z.getZaehler() == 0;
    const bool minus = v.find('-') != std::string::npos;
    const bool hatTrenner = v.find(trenner) != std::string::npos;

    // Comes before the general shape test, which admits no plus; otherwise "+5" would be reported
    // as having invalid characters.
    if ((komma ? kPlusKomma : kPlusPunkt).matches(v)) {
        return meldeFormalenFehler(pruefung.ergebnis, K::zahlMitPlus,
                                   pruefung.identifier, erzeugeFehlertext(textNummer(K::zahlMitPlus), trenner, pruefung),
                                   pruefung.ohneMeldung);
    }
    if (!(komma ? kZahlKomma : kZahlPunkt).matches(v)) return melde(K::zahlHatUngueltigeZeichen, trenner, pruefung);
    // The digits: every character but the signs and separators, counted
    // without a copy of the value.
    const auto stellen = v.size() - static_cast<std::size_t>(std::count(v.begin(), v.end(), '-')) -
                         static_cast<std::size_t>(std::count(v.begin(), v.end(), trenner));
    // This limit holds whatever the parameters say. It counts digits only, so "-1234567890123,45"
    // with its 15 digits passes although it has 17 characters.
    if (stellen > 15) {
        std::string t = getRuntimeFehlertext(6);
        replace_all(t, "<maxLength>", "15");
        return meldeFormalenFehlerMitFeldname(K::stelligkeitZuLang, t, pruefung);
    }
    // "-0" gets its own finding only where both zero and minus are admitted; where zero is not
    // admitted, the zero test further down reports it.
    if (null && NullErlaubt && NurMinusVorzeichen && minus) return melde(K::zahlNullEnthaeltVorzeichen, trenner, pruefung);
    if (!NurMinusVorzeichen && minus) {
        // Where neither zero nor minus is admitted, "-0" is reported as zero for a money amount
        // but as a sign error for a plain number.
        if (null && !NullErlaubt && IstGeldBetrag) return melde(K::zahlIstNull, trenner, pruefung);
        return melde(K::zahlMitVorzeichen, trenner, pruefung);
    }
    if (n == 0 && m <= 0 && hatTrenner) return melde(K::zahlHatDezimalTrenner, trenner, pruefung);
    if (n > 0 && !hatTrenner) return melde(K::zahlOhneDezimalTrenner, trenner, pruefung);
    if (n > 0 && m == -1 && !genauMuster[idx].matches(v)) {
        return melde(K::zahlFalscheAnzahlNachkommastellen, trenner, pruefung);
    }
    if (m > 0 && !(n == 0 ? optionalMuster[idx] : bereichMuster[idx]).matches(v)) {
        return melde(K::zahlFalscheAnzahlNachkommastellen, trenner, pruefung);
    }
    if (Vorkommastellen >= 0) {
        // Without a separator find returns npos and the whole value is taken. A leading minus
        // stays in this part.
        const std::string_view vorkomma = std::string_view(v).substr(0, v.find(trenner));
        // With no digit admitted before the separator no pattern exists and every value fails.
        if (!vorkommaMuster.isSet() || !vorkommaMuster.matches(vorkomma)) {
            return melde(K::zahlZuvieleVorkommastellen, trenner, pruefung);
        }
    }
    if (null && !NullErlaubt) return melde(K::zahlIstNull, trenner, pruefung);
    if (!FuehrendeNullenErlaubt) {
        // Steps over a sign, so "-05" is reported. "-0,5" passes because the separator follows the
        // zero, and a lone "0" because nothing follows it.
        const std::size_t s = (!v.empty() && (v[0] == '+' || v[0] == '-')) ? 1 : 0;
        if (v.size() > s + 1 && v[s] == '0' && v[s + 1] != trenner) {
            return melde(K::zahlHatFuehrendeNullen, trenner, pruefung);
        }
    }
    // The length counts every character, sign and separator included: "-1,50" has length 5.
    if (MinLaengeVorgabe != -1 && static_cast<int>(v.size()) < MinLaengeVorgabe) {
        return melde(K::zahlZuKurz, trenner, pruefung);
    }
    if (MaxLaengeVorgabe != -1 && static_cast<int>(v.size()) > MaxLaengeVorgabe) {
        return melde(K::zahlZuLang, trenner, pruefung);
    }
    // Both limits are inclusive; a value equal to MinWert or MaxWert passes.
    if (!MinWertText.empty() && MinWert > z) return melde(K::zahlZuKlein, trenner, pruefung);
    if (!MaxWertText.empty() && MaxWert < z) return melde(K::zahlZuGross, trenner, pruefung);
    return 0;
}

// Two fixed places give "0,00" or "0.00", depending on the separator from the metadata; without
// fixed places it is a bare "0".
std::string FormatDefinitionZahl::getDefaultValue(const IMetaDataValidierung& meta,
                                                  const DarstellungsInformation& information) const {
    if (nullen.empty()) return "0";
    const DarstellungsEinstellungen einstellungen(meta.getDezimalTrenner(), information,
                                                  static_cast<int>(meta.getVZJahr()));
    return "0" + std::string(1, einstellungen.getDezimalTrenner()) + nullen;
}

// Swaps the standard separator for the configured one for display, and back again otherwise. The
// value is not validated, so other characters pass through unchanged.
std::string FormatDefinitionZahl::convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                                          bool zurAnzeige, const IDefdatenSteuernummer*) const {
    if (wert.empty() || !einstellungen.hasDezimalTrenner()) return wert;
    return zurAnzeige ? RtStrings::replaceChar(wert, einstellungen.getStandardDezimalTrenner(),
                                               einstellungen.getDezimalTrenner())
                      : RtStrings::replaceChar(wert, einstellungen.getDezimalTrenner(),
                                               einstellungen.getStandardDezimalTrenner());
}

// Compares by numeric value, so "1.50" and "1.5" give 0. A 0 also comes back when either text is
// not a readable number, so it does not prove equality.
int FormatDefinitionZahl::compare(const std::string& a, const std::string& b) const {
    const RationalNumber x(a);
    const RationalNumber y(b);
    if (x.isInvalid() || y.isInvalid()) return 0;
    if (x < y) return -1;
    if (y < x) return 1;
    return 0;
}

}  // namespace morvelrules_48_0
