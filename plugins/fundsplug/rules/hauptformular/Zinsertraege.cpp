// Interest income of the fiscal year on Anlage FB.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of this file's rules, in the order of the bodies below.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_Zinsertrag/Regel_78", kFehlerRegel, Raum::anleger, "Zinsertraege", "10078",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"Zinsertraege"}},
      {Test::oder, {}, {},
       {{Test::und, {}, {},
         {{Test::gegeben, {"Zinsertrag_P46Abs1S1"}},
          {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"Zinsertrag_P46Abs1S1"}}, {Betrag::zahl, {"0"}}},
          {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"Zinsertraege"}}, {Betrag::zahl, {"0"}}}}},
        {Test::und, {}, {},
         {{Test::gegeben, {"Zinsertrag_P46Abs1S1"}},
          {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"Zinsertrag_P46Abs1S1"}}, {Betrag::zahl, {"0"}}},
          {Test::zahl, {}, {}, {}, NotEqual,
           {Betrag::feld, {"Zinsertraege"}},
           {Betrag::eigen, {"Zinsertrag_P46Abs1S1"}, betragOhneVorzeichen}}}}}}}},
    {"/FB/GJF/Festst_Zinsertrag/Regel_78ab", kFehlerRegel, Raum::anlegerTief, "Zinsertrag_P46Abs1S1", "10078ab",
     "Die Zeilen 34, 35 und 37 müssen gemeinsam angegeben werden ($#0$. Anleger).",
     {{Test::teilweise, {"Zinsertraege", "Zinsertrag_P46Abs1S1", "Zwischensumme"}},
      {Test::anlegerDa, {"/FB"}}}},
    {"/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_79", kFehlerRegel, Raum::anlegerTief,
     "Zinsertrag_P46Abs1S1", "10079",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"Zinsertrag_P46Abs1S1"}},
      {Test::gegeben, {"Zwischensumme"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Zinsertrag_P46Abs1S1"}}, {Betrag::saldo, {"Zwischensumme", "-Neg_ZinsertragVJ_1"}}}}},
    {"/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_258", kFehlerRegel, Raum::anlegerTief,
     "Neg_ZinsertragVJ_1", "10258",
     "Die Angabe des negativen Zinsertrags nach § 46 Absatz 3 Halbsatz 2 InvStG kann nur im Falle der Ermittlung "
     "und Feststellung des Zinsertrags im Sinne des § 46 Absatz 1 Satz 1 InvStG angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"Neg_ZinsertragVJ_1"}},
      {Test::einesFehlt, {"Zinsertrag_P46Abs1S1", "Zwischensumme", "Zinsertraege"}}}},
    {"/FB/GJF/Festst_Zinsertrag/Regel_296", kFehlerRegel, Raum::anleger, "Zinsertraege", "10296",
     "Der kumulierte Betrag aller Zeilen 145 der Anlagen ATV darf nicht größer sein als der Betrag in "
     "Zeile 34 ($#0$. Anleger).",
     {{Test::gegeben, {"Zinsertraege"}},
      {Test::einesGegeben, {"ZinsertraegeZuordnung*"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::summe, {"ZinsertraegeZuordnung*"}}, {Betrag::feld, {"Zinsertraege"}}}}},
    {"/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_259", kFehlerRegel, Raum::anlegerTief, "Zwischensumme", "10259",
     "Der nach § 46 Absatz 2 InvStG ermittelte anzusetzende Zinsertrag (Zeile 35) muss angegeben "
     "werden ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::fehlt, {"Zwischensumme"}},
      {Test::gegeben, {"Schlussausschuettung"}}}},
    {"/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_263ab", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragVJ_1", "10263ab",
     "Bei einem Übertragsfeld muss das Ziel und das Quellfeld stets gemeinsam angegeben werden "
     "($#0$. Anleger).",
     {{Test::teilweise, {"Neg_ZinsertragVJ_1", "Minderung"}}}},
    {"/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_263", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragVJ_1", "10263",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"Neg_ZinsertragVJ_1"}},
      {Test::gegeben, {"Minderung"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Neg_ZinsertragVJ_1"}}, {Betrag::feld, {"Minderung"}}}}},
};
// clang-format on

}  // namespace

// A negative Zinsertrag_P46Abs1S1 demands 0 in Zinsertraege, any other value demands the same
// amount: -50 calls for 0, and 120 calls for 120. The two arms split at zero with Less and
// GreaterEqual, so exactly one applies to a given value. If the source field is missing neither
// applies, and rule 78ab reports the gap.
void R_tazu_invstg51feststellung_4::mvk_Regel_78(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Catches the gaps that rules 78 and 79 pass over, since both are silent when one of their
// required fields is missing. Zinsertraege and Zwischensumme without Zinsertrag_P46Abs1S1 is an
// error here; none of the three is not.
void R_tazu_invstg51feststellung_4::mvk_Regel_78ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Expects Zwischensumme less Neg_ZinsertragVJ_1: 100 less 250 gives -150, for which rule 78 then
// wants 0 in Zinsertraege. Only the result and Zwischensumme must be given, so the check also runs
// without a negative amount from Neg_ZinsertragVJ_1.
void R_tazu_invstg51feststellung_4::mvk_Regel_79(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// One missing field out of the three is enough for the error. If all three are missing, rule 78ab
// sees no partial entry and stays silent, so this rule is the one that reports a lone
// Neg_ZinsertragVJ_1.
void R_tazu_invstg51feststellung_4::mvk_Regel_258(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Adds up the allocations over the investor's Anlagen ATV and compares the total with
// Zinsertraege: 400 and 700 make 1100 and break a limit of 1000, while a total of 600 is accepted,
// as the allocation need not be complete. At least one allocation must be given before anything is
// compared.
void R_tazu_invstg51feststellung_4::mvk_Regel_296(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// The missing field alone could not tell an investor who left it empty from an index without an
// investor, which is why the row tests for the investor first. Schlussausschuettung only has to be
// given; its value plays no part.
void R_tazu_invstg51feststellung_4::mvk_Regel_259(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// With two fields, a partial entry means that exactly one is given. Rule 263 needs both, so the
// two rules cannot report the same investor at once: 80 without Minderung fails here, 80 against
// 70 fails there.
void R_tazu_invstg51feststellung_4::mvk_Regel_263ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

// Compares the transferred amount with its source for plain equality, without rounding or
// tolerance in the row. Rule 79 subtracts the same Neg_ZinsertragVJ_1, so a wrong transfer would
// also carry into the interest result.
void R_tazu_invstg51feststellung_4::mvk_Regel_263(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

}  // namespace tazu_invstg51feststellung_4
