// The deemed distributed income under section 36 (5) InvStG and its two
// deductions (group AgE_abGJ16, lines 356 to 359).
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The derivations of rules 132 and 133, of the fields their rows name.
// min(NANE_EB, max(ErtraegeVor15GJ - SummeTh, 0))
IXORationalNumber abzugAlterNegativerErtraege(const RuntimeController& ctrl, const IterationState& s,
                                              const ReferenceList& f) {
    // A number of value zero, not a null pointer; it is the floor for the difference below.
    const IXORationalNumber null("0");
    // The places in f follow the names in the row of rule 132: NANE_EB, ErtraegeVor15GJ, SummeTh.
    // With 500, 1200 and 900 the difference is 300 and the deduction min(500, 300) = 300. With
    // SummeTh at 1500 the difference of -300 is lifted to 0, and so is the deduction. The row asks
    // for the first two amounts to be given but not for SummeTh, so this line can meet a SummeTh
    // that is absent.
    return ctrl.minWert(NumberValueSet{
        ctrl.getNumber(s, f[0]),
        ctrl.maxWert(NumberValueSet{ctrl.getNumber(s, f[1]).subtract(ctrl.getNumber(s, f[2])), null})});
}

// min(ErtraegeVor15GJ - Abzug_AlteNegativeErtraege, -(sum of the filtered end values) - min(ZusEKEB, 0))
IXORationalNumber abzugJungerNegativerErtraege(const RuntimeController& ctrl, const IterationState& s,
                                               const ReferenceList& f) {
    // Caps ZusEKEB from above, so that a positive value adds nothing to the deduction.
    const IXORationalNumber null("0");
    const IXORationalNumber minusEins("-1");
    // f holds ErtraegeVor15GJ, Abzug_AlteNegativeErtraege, the filtered end values and ZusEKEB, in
    // the order of the row of rule 133. With 1000 and 300 the first side is 700; end values of
    // -200 and -150 with a ZusEKEB of -100 make the second side 350 + 100 = 450, so 450 is
    // expected. A ZusEKEB of 100 would count as 0 and leave 350. The end values go through summe
    // because the one reference stands for several rows, whereas the other amounts are single
    // fields.
    return ctrl.minWert(NumberValueSet{
        ctrl.getNumber(s, f[0]).subtract(ctrl.getNumber(s, f[1])),
        ctrl.summe(s, ReferenceList{f[2]})
            .multiply(minusEins)
            .add(ctrl.minWert(NumberValueSet{ctrl.getNumber(s, f[3]), null}).multiply(minusEins))});
}

// Some row of line 336 has a negative end value (the rule's first row
// filter), or ZusEKEB is given and negative.
constexpr Schritt kNegativeEndwerte = {
    Test::oder,
    {},
    {},
    {{Test::einesGegeben, {"Endbestand*#0"}},
     {Test::und, {}, {}, {{Test::gegeben, {"ZusEKEB"}}, {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"ZusEKEB"}}, kNull}}}}};

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAgeAbGJ16Regeln[] = {
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_131", kFehlerRegel, Raum::gruppe, "AgE_P3651", "10131",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AgE_P3651"}},
      {Test::einesGegeben, {"ErtraegeVor15GJ", "Abzug_AlteNegativeErtraege", "Abzug_JungeNegativeErtraege"}},
      kFuenfzehnZeilen,
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"AgE_P3651"}},
       {Betrag::saldo, {"ErtraegeVor15GJ", "-Abzug_AlteNegativeErtraege", "-Abzug_JungeNegativeErtraege"}}}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_131a", kFehlerRegel, Raum::gruppe, "AgE_P3651", "10131a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AgE_P3651"}},
      {Test::einesGegeben, {"ErtraegeVor15GJ", "Abzug_AlteNegativeErtraege", "Abzug_JungeNegativeErtraege"}},
      kFuenfzehnZeilen}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_131b", kFehlerRegel, Raum::gruppe, "AgE_P3651", "10131b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"AgE_P3651"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"ErtraegeVor15GJ", "Abzug_AlteNegativeErtraege", "Abzug_JungeNegativeErtraege"}},
        kNichtFuenfzehnZeilen}}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_132", kFehlerRegel, Raum::gruppe, "Abzug_AlteNegativeErtraege", "10132",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"Abzug_AlteNegativeErtraege"}},
      {Test::gegeben, {"ErtraegeVor15GJ"}},
      {Test::gegeben, {"NANE_EB"}},
      kFuenfzehnZeilen,
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"NANE_EB"}}, kNull},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Abzug_AlteNegativeErtraege"}},
       {Betrag::eigen, {"NANE_EB", "ErtraegeVor15GJ", "SummeTh"}, abzugAlterNegativerErtraege}}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_132a", kFehlerRegel, Raum::gruppe, "Abzug_AlteNegativeErtraege", "10132a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"Abzug_AlteNegativeErtraege"}},
      {Test::gegeben, {"ErtraegeVor15GJ"}},
      {Test::gegeben, {"NANE_EB"}},
      kFuenfzehnZeilen,
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"NANE_EB"}}, kNull}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_132b", kFehlerRegel, Raum::gruppe, "Abzug_AlteNegativeErtraege", "10132b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"Abzug_AlteNegativeErtraege"}},
      {Test::fehlt, {"ErtraegeVor15GJ"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"NANE_EB"}},
        {Test::zahl, {}, {}, {}, LessEqual, {Betrag::feld, {"NANE_EB"}}, kNull},
        kNichtFuenfzehnZeilen}}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_133", kFehlerRegel, Raum::gruppe, "Abzug_JungeNegativeErtraege", "10133",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"Abzug_JungeNegativeErtraege"}},
      {Test::gegeben, {"ErtraegeVor15GJ"}},
      kFuenfzehnZeilen,
      kNegativeEndwerte,
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Abzug_JungeNegativeErtraege"}},
       {Betrag::eigen, {"ErtraegeVor15GJ", "Abzug_AlteNegativeErtraege", "Endbestand*#1", "ZusEKEB"}, abzugJungerNegativerErtraege}}}, true,
     {{Zeilenfilter::negativerEndbestand, {}, "Endbestand"},
      {Zeilenfilter::negativerEndbestand, {}, "Endbestand"}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_133a", kFehlerRegel, Raum::gruppe, "Abzug_JungeNegativeErtraege", "10133a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"Abzug_JungeNegativeErtraege"}},
      {Test::gegeben, {"ErtraegeVor15GJ"}},
      kFuenfzehnZeilen,
      kNegativeEndwerte}, true,
     {{Zeilenfilter::negativerEndbestand, {}, "Endbestand"}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_133b", kFehlerRegel, Raum::gruppe, "Abzug_JungeNegativeErtraege", "10133b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"Abzug_JungeNegativeErtraege"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"ErtraegeVor15GJ"}},
        {Test::und, {}, {}, {
          {Test::fehlt, {"Endbestand*#0"}},
          {Test::oder, {}, {}, {
            {Test::fehlt, {"ZusEKEB"}},
            {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"ZusEKEB"}}, kNull}}}}},
        kNichtFuenfzehnZeilen}}}, true,
     {{Zeilenfilter::negativerEndbestand, {}, "Endbestand"}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_171", kFehlerRegel, Raum::gruppe, "ErtraegeVor15GJ", "10171",
     "Angaben zur Ermittlung der ausschüttungsgleichen Erträge nach § 36 Absatz 5 Satz 1 "
     "InvStG sind nur zulässig, wenn in den Zeilen 336 Eintragungen für fünfzehn dem "
     "Geschäftsjahr der Feststellung vorangegangene Geschäftsjahre vorgenommen wurden ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung/AgE_abGJ16"}},
      kNichtFuenfzehnZeilen}},
};
// clang-format on

}  // namespace

// Expects ErtraegeVor15GJ less both deductions, the minus sign before a name marking what is
// subtracted: 1000 - 300 - 450 = 250, so an entry of 251 is reported. One of the three amounts
// being given is enough for the check to run. The deductions are taken as entered; whether they
// are right themselves is left to rules 132 and 133.
void R_tazu_invstg51feststellung_4::mvk_Regel_131(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[0]);
}

// Asks the same conditions as rule 131 but with AgE_P3651 absent, so the two cannot both report on
// one group.
void R_tazu_invstg51feststellung_4::mvk_Regel_131a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[1]);
}

// Either branch is enough: the field is reported if the amounts it derives from are missing, and
// also if they are there but the fifteen rows are not.
void R_tazu_invstg51feststellung_4::mvk_Regel_131b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[2]);
}

// The row also wants NANE_EB above 0, which together with the floor in abzugAlterNegativerErtraege
// keeps the expected deduction between 0 and NANE_EB.
void R_tazu_invstg51feststellung_4::mvk_Regel_132(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[3]);
}

// The comparison is strict, so a NANE_EB of exactly 0 demands no deduction.
void R_tazu_invstg51feststellung_4::mvk_Regel_132a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_132b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[5]);
}

// The row lists the same filter twice because it is used in two places: #0 in kNegativeEndwerte,
// which asks whether there is a negative end value, and #1 in the amounts, which sums them. The
// number after the # is the position in the filter list. Abzug_AlteNegativeErtraege enters the
// calculation as entered and is not worked out again, so a wrong value there also shifts what is
// expected here.
void R_tazu_invstg51feststellung_4::mvk_Regel_133(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[6]);
}

// Needs only filter #0, since it asks for presence and calculates nothing.
void R_tazu_invstg51feststellung_4::mvk_Regel_133a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[7]);
}

// The middle branch is the opposite of kNegativeEndwerte: no filtered end value, and ZusEKEB
// absent or at least 0. With no negative row, a ZusEKEB of 0 therefore forbids the deduction,
// while one of -50 does not. A change to either condition has to be made in both.
void R_tazu_invstg51feststellung_4::mvk_Regel_133b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[8]);
}

// Tests the presence of the group AgE_abGJ16 but names ErtraegeVor15GJ as the field to report on.
// Where the fifteen rows are lacking it can report alongside rules 131b and 133b, which have the
// same condition as one of their branches.
void R_tazu_invstg51feststellung_4::mvk_Regel_171(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[9]);
}

}  // namespace tazu_invstg51feststellung_4
