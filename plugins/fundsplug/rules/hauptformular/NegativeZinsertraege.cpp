// Negative interest income of the fiscal year on Anlage FB: carry-forward,
// reduction and the amounts that lapse on sales.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The reduction of the previous year's negative interest income the year
// allows: min(Zwischensumme, Neg_ZinsertragVJ_0 - Untergehende_Zins), of
// the fields its row names.
IXORationalNumber moeglicheMinderung(const RuntimeController& ctrl, const IterationState& s, const ReferenceList& f) {
    // The names are read by position, so the row of Regel_267 must list Zwischensumme,
    // Neg_ZinsertragVJ_0 and Untergehende_Zins in this order. With 50, 80 and 10 the result is
    // min(50, 70) = 50; with a Zwischensumme of 90 it is 70, as no more can be used up than is
    // left after the lapsed part.
    return ctrl.minWert(
        NumberValueSet{ctrl.getNumber(s, f[0]), ctrl.getNumber(s, f[1]).subtract(ctrl.getNumber(s, f[2]))});
}

// The rows of this file's rules, in the order of the bodies below.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_260a", kFehlerRegel, Raum::anlegerTief, "Neg_Zinsertrag_P46Abs3", "10260a",
     "Eine Eintragung in den Zeilen 38 bis 43 ist nur möglich, wenn der Zinsertrag im Sinne des § 46 Absatz 1 Satz "
     "1 InvStG (Zeile 37) negativ ist oder ein negativer Zinsertrag zum Ende des vorangegangenen Geschäftsjahres "
     "(Zeile 39) festgestellt wurde ($#0$. Anleger).",
     {{Test::einesGegeben, {"NegZinsertraege", "Neg_ZinsertragVJ_0", "Untergehende_Zins", "Minderung",
                            "Neg_ZinsertragGJ", "Neg_Zinsertrag_P46Abs3"}},
      {Test::gegeben, {"Zinsertrag_P46Abs1S1"}},
      {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"Zinsertrag_P46Abs1S1"}}, {Betrag::zahl, {"0"}}},
      {Test::oder, {}, {},
       {{Test::fehlt, {"Neg_ZinsertragVJ_0"}},
        {Test::zahl, {}, {}, {}, Equal, {Betrag::feld, {"Neg_ZinsertragVJ_0"}}, {Betrag::zahl, {"0"}}}}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_261", kFehlerRegel, Raum::anlegerTief, "Neg_Zinsertrag_P46Abs3", "10261",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"Neg_Zinsertrag_P46Abs3"}},
      {Test::einesGegeben, {"Neg_ZinsertragVJ_0", "Untergehende_Zins", "Minderung", "Neg_ZinsertragGJ"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Neg_Zinsertrag_P46Abs3"}},
       {Betrag::saldo, {"Neg_ZinsertragVJ_0", "-Untergehende_Zins", "-Minderung", "+Neg_ZinsertragGJ"}}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_265", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragGJ", "10265",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"Neg_ZinsertragGJ"}},
      {Test::gegeben, {"Zinsertrag_P46Abs1S1"}},
      {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"Zinsertrag_P46Abs1S1"}}, {Betrag::zahl, {"0"}}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Neg_ZinsertragGJ"}}, {Betrag::eigen, {"Zinsertrag_P46Abs1S1"}, betragOhneVorzeichen}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_267", kFehlerRegel, Raum::anlegerTief, "Minderung", "10267",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"Minderung"}},
      {Test::gegeben, {"Zwischensumme"}},
      {Test::gegeben, {"Neg_ZinsertragVJ_0"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"Neg_ZinsertragVJ_0"}}, {Betrag::zahl, {"0"}}},
      {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"Zwischensumme"}}, {Betrag::zahl, {"0"}}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Minderung"}},
       {Betrag::eigen, {"Zwischensumme", "Neg_ZinsertragVJ_0", "Untergehende_Zins"}, moeglicheMinderung}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_264", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragVJ_0", "10264",
     "Bei der Ermittlung des negativen Zinsertrags im Sinne des § 46 Absatz 3 InvStG zum Ende des "
     "Geschäftsjahres fehlt eine Angabe in der Zeile 39 und/oder in der Zeile 43 ($#0$. Anleger).",
     {{Test::einesGegeben, {"Untergehende_Zins", "Minderung"}},
      {Test::einesFehlt, {"Neg_ZinsertragVJ_0", "Neg_Zinsertrag_P46Abs3"}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_265a", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragGJ", "10265a",
     "Das Feld muss im Falle eines negativen Zinsertrags im Sinne des § 46 Absatz 1 Satz 1 InvStG "
     "des Geschäftsjahres angegeben werden ($#0$. Anleger).",
     {{Test::fehlt, {"Neg_ZinsertragGJ"}},
      {Test::gegeben, {"Zinsertrag_P46Abs1S1"}},
      {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"Zinsertrag_P46Abs1S1"}}, {Betrag::zahl, {"0"}}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_266", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragGJ", "10266",
     "Die Angabe ist nur im Falle eines negativen Zinsertrags im Sinne des § 46 Absatz 1 Satz 1 "
     "InvStG des Geschäftsjahres zulässig ($#0$. Anleger).",
     {{Test::gegeben, {"Neg_ZinsertragGJ"}},
      {Test::gegeben, {"Zinsertrag_P46Abs1S1"}},
      {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"Zinsertrag_P46Abs1S1"}}, {Betrag::zahl, {"0"}}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_267a", kFehlerRegel, Raum::anlegerTief, "Minderung", "10267a",
     "Das Feld muss angegeben werden ($#0$. Anleger).",
     {{Test::fehlt, {"Minderung"}},
      {Test::gegeben, {"Neg_ZinsertragVJ_0"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"Neg_ZinsertragVJ_0"}}, {Betrag::zahl, {"0"}}},
      {Test::gegeben, {"Zwischensumme"}},
      {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"Zwischensumme"}}, {Betrag::zahl, {"0"}}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_267b", kFehlerRegel, Raum::anlegerTief, "Minderung", "10267b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"Minderung"}},
      {Test::gegeben, {"Zwischensumme"}},
      {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"Zwischensumme"}}, {Betrag::zahl, {"0"}}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_667", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragVJ_0", "10667",
     "Der negative Zinsertrag zum Ende des vorangegangenen Geschäftsjahres (Zeile 39) wurde "
     "angegeben, eine Angabe des negativen Zinsertrags im Sinne des § 46 Absatz 3 InvStG zum Ende "
     "des Geschäftsjahres (Zeile 43) fehlt jedoch ($#0$. Anleger).",
     {{Test::gegeben, {"Neg_ZinsertragVJ_0"}},
      {Test::fehlt, {"Neg_Zinsertrag_P46Abs3"}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_676", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragGJ", "10676",
     "Bei der Ermittlung des negativen Zinsertrags im Sinne des § 46 Absatz 3 InvStG zum Ende des "
     "Geschäftsjahres fehlt eine Angabe in der Zeile 43 ($#0$. Anleger).",
     {{Test::gegeben, {"Neg_ZinsertragGJ"}},
      {Test::fehlt, {"Neg_Zinsertrag_P46Abs3"}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_302", kFehlerRegel, Raum::anlegerTief, "Untergehende_Zins", "10302",
     "Aufgrund einer Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr ist der "
     "untergegangene Teil des negativen Zinsertrags anzugeben ($#0$. Anleger).",
     {{Test::fehlt, {"Untergehende_Zins"}},
      kAnteileVeraeussert,
      {Test::gegeben, {"Neg_ZinsertragVJ_0"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"Neg_ZinsertragVJ_0"}}, {Betrag::zahl, {"0"}}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Regel_262", kFehlerRegel, Raum::anleger, "NegZinsertraege", "10262",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"NegZinsertraege"}},
      {Test::gegeben, {"Neg_Zinsertrag_P46Abs3"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NegZinsertraege"}}, {Betrag::feld, {"Neg_Zinsertrag_P46Abs3"}}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Regel_260", kFehlerRegel, Raum::anleger, "NegZinsertraege", "10260",
     "Es wurde eine Angabe zur Feststellung des negativen Zinsertrags im Sinne des § 46 Absatz 3 InvStG zum Ende des "
     "Geschäftsjahres vorgenommen. Angaben zur Ermittlung dieses negativen Zinsertrags fehlen jedoch ($#0$. Anleger).",
     {{Test::gegeben, {"NegZinsertraege"}},
      {Test::teilweise, {"NegZinsertraege", "Neg_Zinsertrag_P46Abs3"}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Regel_668", kFehlerRegel, Raum::anleger, "NegZinsertraege", "10668",
     "Es wurde ein negativer Zinsertrag im Sinne des § 46 Absatz 3 InvStG zum Ende des Geschäftsjahres ermittelt. Eine "
     "Angabe zur Feststellung dieses negativen Zinsertrags in Zeile 38 fehlt jedoch ($#0$. Anleger).",
     {{Test::gegeben, {"Neg_Zinsertrag_P46Abs3"}},
      {Test::teilweise, {"NegZinsertraege", "Neg_Zinsertrag_P46Abs3"}}}},
    {"/FB/GJF/Festst_NegZinsertrag/Neg_Zinsertrag/Regel_301", kFehlerRegel, Raum::anlegerTief, "Untergehende_Zins", "10301",
     "Der untergegangene Teil des negativen Zinsertrags aufgrund der Veräußerung von Spezial-Investmentanteilen (Zeile "
     "40 der Anlage FB) darf nur angegeben werden, sofern im Geschäftsjahr eine Veräußerung von "
     "Spezial-Investmentanteilen erfolgt ist ($#0$. Anleger).",
     {{Test::gegeben, {"Untergehende_Zins"}},
      kKeineVeraeusserung},
     true, kVeraeusserungsfilter},
};
// clang-format on

}  // namespace

// Reports when any of the six amounts is given although there is nothing to carry: interest income
// is 0 or more, and the previous year's amount is absent or 0. An entered 0 in Neg_ZinsertragVJ_0
// is itself one of the six, so it is enough for a hit when the income is 5. Without
// Zinsertrag_P46Abs1S1 the rule stays silent. The bodies find their rows by position, so the order
// of the table and these numbers must change together.
void R_tazu_invstg51feststellung_4::mvk_Regel_260a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// The closing amount is the previous year's, less the lapsed part and the reduction, plus the
// year's own: 100 - 10 - 30 + 25 gives 85, and any other entry is reported. At least one of the
// four inputs must be given, so a closing amount standing alone is not compared with an empty sum.
void R_tazu_invstg51feststellung_4::mvk_Regel_261(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// The year's negative income is entered without its sign: for an interest income of -40 the field
// must be 40, and -40 is reported. The row asks for an income below 0 first; an entry beside an
// income of 0 or more belongs to Regel_266.
void R_tazu_invstg51feststellung_4::mvk_Regel_265(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// Compares the entry with moeglicheMinderung, but only where a reduction is possible: the previous
// year's amount is above 0 and Zwischensumme is not negative. Untergehende_Zins enters the sum
// without being required by a step of its own. The same two limits stand in Regel_267a and must be
// kept in step with it.
void R_tazu_invstg51feststellung_4::mvk_Regel_267(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Either of the two deductions needs both the opening and the closing amount, and one missing is
// enough for a hit. The hit is placed on Neg_ZinsertragVJ_0 even if only the closing amount is
// absent, which is why the message names both lines.
void R_tazu_invstg51feststellung_4::mvk_Regel_264(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// Regel_265, 265a and 266 divide the cases by the sign of the income and the presence of the
// field. Below 0, a given field is checked by 265 and an absent one is reported here; from 0
// upwards, a given one is reported by 266.
void R_tazu_invstg51feststellung_4::mvk_Regel_265a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// Zero belongs to this side of the division: with an interest income of 0 even an entered 0 in
// Neg_ZinsertragGJ is reported, since the step asks whether the field is given and not what it
// holds.
void R_tazu_invstg51feststellung_4::mvk_Regel_266(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

// Has the same conditions as Regel_267 but for an absent field, so the two never report together.
// A Zwischensumme of 0 still requires an entry: with a previous amount of 100 and 20 lapsed,
// Regel_267 then expects min(0, 80) = 0, to be written out as 0.
void R_tazu_invstg51feststellung_4::mvk_Regel_267a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

// Covers a Zwischensumme below 0, which the other two Minderung rules leave out. The previous
// year's amount plays no part here, so an entry is reported whether or not there is one to reduce.
void R_tazu_invstg51feststellung_4::mvk_Regel_267b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[8]);
}

// Looks at presence only, so a previous year's amount of 0 also calls for a closing amount. If
// Untergehende_Zins or Minderung is given as well, the conditions of Regel_264 hold too, for the
// same field.
void R_tazu_invstg51feststellung_4::mvk_Regel_667(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[9]);
}

// Does for the year's own negative income what Regel_667 does for the previous year's. If both
// amounts are given without a closing one, both rules hold, each on its own field.
void R_tazu_invstg51feststellung_4::mvk_Regel_676(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[10]);
}

// Requires the lapsed part only if shares were sold in the year and the previous year's amount is
// above 0, as otherwise nothing could lapse. With one sale and none after the year, 0 < 1 holds.
// Unlike Regel_301 the row names no filter; the sale step does its own counting.
void R_tazu_invstg51feststellung_4::mvk_Regel_302(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[11]);
}

// Both amounts must be given and equal. If just one is there, Regel_260 or Regel_668 reports it
// instead, so a gap is not also shown as a wrong calculation.
void R_tazu_invstg51feststellung_4::mvk_Regel_262(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[12]);
}

// The first step settles which of the pair is missing: with NegZinsertraege given, the pair can
// only be incomplete because Neg_Zinsertrag_P46Abs3 is absent. Without that step the row would
// also hold in the case of Regel_668.
void R_tazu_invstg51feststellung_4::mvk_Regel_260(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[13]);
}

// Same incomplete pair as in Regel_260, seen from the other side: the closing amount is given and
// the determined one is absent. The hit falls on the absent NegZinsertraege, where the entry has
// to be made.
void R_tazu_invstg51feststellung_4::mvk_Regel_668(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[14]);
}

// Counterpart of Regel_302, without its condition on the previous year's amount: a lapsed part is
// reported if there is no sale or if as many sales fall after the year as are declared, such as 1
// and 1. The shared step relies on kVeraeusserungsfilter being the row's first filter.
void R_tazu_invstg51feststellung_4::mvk_Regel_301(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[15]);
}

}  // namespace tazu_invstg51feststellung_4
