// Amounts of Anlage FB under § 31 (3) sentence 1 no. 1 InvStG: upper bounds
// and the two derived amounts.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// A derived amount of the determination: the whole less the part taken
// off it, at least 0 (max(f[0] - f[1], 0) of the fields its row names).
IXORationalNumber restNichtNegativ(const RuntimeController& ctrl, const IterationState& s, const ReferenceList& f) {
    // The order of f matters: f[0] is the whole, f[1] the part. 100 and 30 give 70; 30 and 100
    // give -70, which the second entry of the set, 0, lifts to 0. The rows that use it ask for at
    // least one of the two fields, so getNumber is also called for a field that is not given.
    return ctrl.maxWert(
        NumberValueSet{ctrl.getNumber(s, f[0]).subtract(ctrl.getNumber(s, f[1])), IXORationalNumber("0")});
}

// The rows of this file's rules, in the order of the bodies below: the parts
// not above their wholes, and the derived amounts with their presence.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_664", kFehlerRegel, Raum::anlegerTief, "P31Abs3S3Nr1", "10664",
     "Der Betrag darf nicht größer sein als die in Zeile 27 enthaltenen Kapitalerträge ($#0$. Anleger).",
     {{Test::gegeben, {"P31Abs3S3Nr1"}},
      {Test::gegeben, {"KapEohne_P31Abs3S3Nr2HS1"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"P31Abs3S3Nr1"}}, {Betrag::feld, {"KapEohne_P31Abs3S3Nr2HS1"}}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_665", kFehlerRegel, Raum::anlegerTief, "P31Abs3S3Nr1", "10665",
     "Der Betrag darf nicht größer sein als die in Zeile 28 enthaltene Kapitalertragsteuer ($#0$. Anleger).",
     {{Test::gegeben, {"P31Abs3S3Nr1"}},
      {Test::gegeben, {"KapSt_ohne_P31Abs3S3Nr2HS2"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"P31Abs3S3Nr1"}}, {Betrag::feld, {"KapSt_ohne_P31Abs3S3Nr2HS2"}}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_805", kFehlerRegel, Raum::anlegerTief, "KapE_ohne_Anrbk", "10805",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"KapE_ohne_Anrbk"}},
      {Test::einesGegeben, {"KapEohne_P31Abs3S3Nr2HS1", "P31Abs3S1Nr1"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"KapE_ohne_Anrbk"}},
       {Betrag::eigen, {"KapEohne_P31Abs3S3Nr2HS1", "P31Abs3S1Nr1"}, restNichtNegativ}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_805a", kFehlerRegel, Raum::anlegerTief, "KapE_ohne_Anrbk", "10805a",
     "Das Feld muss angegeben werden ($#0$. Anleger).",
     {{Test::fehlt, {"KapE_ohne_Anrbk"}},
      {Test::einesGegeben, {"KapEohne_P31Abs3S3Nr2HS1", "P31Abs3S1Nr1"}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_805b", kFehlerRegel, Raum::anlegerTief, "KapE_ohne_Anrbk", "10805b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger.",
     {{Test::gegeben, {"KapE_ohne_Anrbk"}},
      {Test::fehlt, {"KapEohne_P31Abs3S3Nr2HS1", "P31Abs3S1Nr1"}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_806", kFehlerRegel, Raum::anlegerTief, "KapE_o_Anrbk_Rueckausn_pruef", "10806",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"KapE_o_Anrbk_Rueckausn_pruef"}},
      {Test::einesGegeben, {"KapSt_ohne_P31Abs3S3Nr2HS2", "P31Abs3S3Nr1"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"KapE_o_Anrbk_Rueckausn_pruef"}},
       {Betrag::eigen, {"KapSt_ohne_P31Abs3S3Nr2HS2", "P31Abs3S3Nr1"}, restNichtNegativ}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_806a", kFehlerRegel, Raum::anlegerTief, "KapE_o_Anrbk_Rueckausn_pruef", "10806a",
     "Das Feld muss angegeben werden ($#0$. Anleger).",
     {{Test::fehlt, {"KapE_o_Anrbk_Rueckausn_pruef"}},
      {Test::einesGegeben, {"KapSt_ohne_P31Abs3S3Nr2HS2", "P31Abs3S3Nr1"}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_806b", kFehlerRegel, Raum::anlegerTief, "KapE_o_Anrbk_Rueckausn_pruef", "10806b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"KapE_o_Anrbk_Rueckausn_pruef"}},
      {Test::fehlt, {"KapSt_ohne_P31Abs3S3Nr2HS2", "P31Abs3S3Nr1"}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_213", kFehlerRegel, Raum::anlegerTief, "P31Abs3S3Nr1", "10213",
     "Der Betrag darf nicht größer sein als die in Zeile 29 enthaltenen Kapitalerträge ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE"}},
      {Test::gegeben, {"P31Abs3S1Nr1"}},
      {Test::gegeben, {"P31Abs3S3Nr1"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"P31Abs3S3Nr1"}}, {Betrag::feld, {"P31Abs3S1Nr1"}}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_807", kFehlerRegel, Raum::anlegerTief, "KapE_o_Anrbk_Rueckausn_pruef", "10807",
     "Der Betrag darf nicht größer sein als die in Zeile 31 enthaltenen Kapitalerträge ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE"}},
      {Test::gegeben, {"KapE_o_Anrbk_Rueckausn_pruef", "KapE_ohne_Anrbk"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"KapE_o_Anrbk_Rueckausn_pruef"}}, {Betrag::feld, {"KapE_ohne_Anrbk"}}}}},
};
// clang-format on

}  // namespace

// Both amounts have to be given before they are compared, so a missing bound raises nothing.
// Greater lets equality pass: 100 against 100 is accepted, 101 against 100 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_664(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Checks the field of Regel_664 against a second bound. P31Abs3S3Nr1 must stay within
// KapEohne_P31Abs3S3Nr2HS1, KapSt_ohne_P31Abs3S3Nr2HS2 and, by Regel_213, P31Abs3S1Nr1. With 100,
// 25 and 30 in these, an entry of 28 fails this rule alone.
void R_tazu_invstg51feststellung_4::mvk_Regel_665(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Recalculates KapE_ohne_Anrbk with restNichtNegativ. KapEohne_P31Abs3S3Nr2HS1 of 100 less
// P31Abs3S1Nr1 of 30 expects 70, so 75 is reported. This rule, Regel_805a and Regel_805b divide
// the cases by presence: result and an input given, result missing, inputs missing. For one
// investor at most one of the three reports, and none does when all three fields are empty.
void R_tazu_invstg51feststellung_4::mvk_Regel_805(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// One given input is enough to demand the result, and a result of 0 has to be entered too: with
// inputs of 30 and 100 the field must be there although the rest is cut off at 0.
void R_tazu_invstg51feststellung_4::mvk_Regel_805a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// The counterpart: the result is given while both inputs are absent. If one input is given, the
// case belongs to Regel_805, which checks the value instead.
void R_tazu_invstg51feststellung_4::mvk_Regel_805b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// The same scheme as Regel_805 for the second derived amount: KapSt_ohne_P31Abs3S3Nr2HS2 of 25
// less P31Abs3S3Nr1 of 10 expects 15. A change to restNichtNegativ therefore affects both rules.
void R_tazu_invstg51feststellung_4::mvk_Regel_806(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// Presence half of the scheme, like Regel_805a. The pair of inputs has to stay the same in the
// rows of Regel_806, Regel_806a and Regel_806b; otherwise some combinations of fields would be
// reported twice or not at all.
void R_tazu_invstg51feststellung_4::mvk_Regel_806a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

// Closes the scheme for the second derived amount: a result with neither input behind it is
// refused.
void R_tazu_invstg51feststellung_4::mvk_Regel_806b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

// Stands at index 8 despite its lower number. The chain asks for the group before its fields, then
// for each amount, and compares last, so the comparison works on two given amounts.
void R_tazu_invstg51feststellung_4::mvk_Regel_213(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[8]);
}

// Compares the two derived amounts with each other, which Regel_805 and Regel_806 do not cover.
// Inputs of 100 and 90 give 10 for KapE_ohne_Anrbk, inputs of 25 and 10 give 15 for
// KapE_o_Anrbk_Rueckausn_pruef. Both are calculated correctly, and yet this rule reports, as 15 is
// greater than 10.
void R_tazu_invstg51feststellung_4::mvk_Regel_807(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[9]);
}

}  // namespace tazu_invstg51feststellung_4
