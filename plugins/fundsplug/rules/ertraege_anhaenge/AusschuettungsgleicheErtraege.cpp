// Lines 319 and 320 (group STK) of an Anlage WAGE entry: line 319 derived for
// a sale, line 320 tied to line 359 and to the kind of income use.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAusschuettungsgleicheErtraegeRegeln[] = {
    {"/FB/AT/EK/Eintragung/Verwendung/STK/Regel_114", kFehlerRegel, Raum::untergruppe, "VeraeusserungUntergangPositiv", "10114",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"VeraeusserungUntergangPositiv"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"LfdEK", "VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
      kVeraeusserungPositiv,
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"VeraeusserungUntergangPositiv"}},
       {Betrag::abgerundet, {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa", "-AusgeschuettetErtrag", "+VeraeusserungUntergangNegativ", "*VeraeusserteAnteile", ":AnteileVorVeraeusserung"}}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/STK/Regel_114a", kFehlerRegel, Raum::untergruppe, "VeraeusserungUntergangPositiv", "10114a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"VeraeusserungUntergangPositiv"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"LfdEK"}},
      kVeraeusserungPositiv,
      {Test::fehlt, {"VGnachGJ"}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/STK/Regel_114b", kFehlerRegel, Raum::untergruppe, "VeraeusserungUntergangPositiv", "10114b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"VeraeusserungUntergangPositiv"}},
      {Test::oder, {}, {}, {
        {Test::gegebenNichtInListe, {"Ertragskategorie"}, kBestandsKategorien},
        {Test::gegebenText, {"Ertragsverwendung"}, {"2"}, {}, NotEqual},
        {Test::und, {}, {}, {{Test::gegeben, {"LfdEK"}}, kVeraeusserungNichtPositiv}},
        {Test::gegeben, {"VGnachGJ"}}}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/STK/Regel_116", kFehlerRegel, Raum::untergruppe, "VeraeusserungUntergangPositiv", "10116",
     "Bei der Ertragskategorie 1 bis 7, 8a, 9a, 10a oder 15 bis 19 ist eine Eintragung in der "
     "Zeile 319 und/oder der Zeile 320 nicht zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
     "Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung/Verwendung/STK"}},
      {Test::gegebenNichtInListe, {"Ertragskategorie"}, kBestandsKategorien}}},
    {"/FB/AT/EK/Eintragung/Verwendung/STK/Regel_118", kFehlerRegel, Raum::untergruppe, "Zufluss15", "10118",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"Zufluss15"}},
      {Test::gegeben, {"AgE_P3651"}},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"3", "4", "5"}},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"Zufluss15"}}, {Betrag::feld, {"AgE_P3651"}}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/STK/Regel_118a", kFehlerRegel, Raum::untergruppe, "Zufluss15", "10118a",
     "Die als zugeflossen geltenden ausschüttungsgleichen Erträge im Sinne des § 36 Absatz 5 "
     "Satz 1 InvStG in Zeile 359 und in Zeile 320 müssen stets gemeinsam angegeben werden "
     "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::teilweise, {"AgE_P3651", "Zufluss15"}},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"3", "4", "5"}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/STK/Regel_120", kFehlerRegel, Raum::untergruppe, "Zufluss15", "10120",
     "Die Angabe von ausschüttungsgleichen Erträgen im Sinne des § 36 Absatz 5 Satz 1 InvStG "
     "ist nicht zulässig, da es sich laut Zeile 103 der Anlage ATV bei der Ertragsverwendung "
     "nicht um eine Schlussausschüttung, Thesaurierung oder Teilausschüttung handelt ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"Zufluss15"}},
      {Test::gegebenNichtInListe, {"Ertragsverwendung"}, {"3", "4", "5"}}}},
};
// clang-format on

}  // namespace

// Applies where a positive sale amount is given, VGnachGJ is not, the income use is 2 and LfdEK
// and both share counts are there. The amount must then equal the rounded result of the row's
// formula: LfdEK with its additions and deductions, the factor VeraeusserteAnteile and the divisor
// AnteileVorVeraeusserung.
void R_tazu_invstg51feststellung_4::mvk_Regel_114(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The number is the row's place in the table and nothing here compares it with the rule's
    // name. A row inserted or moved further up makes the bodies after it run a neighbour's rule,
    // so table and numbers change together.
    pruefeKette(ctrl, indexes, kAusschuettungsgleicheErtraegeRegeln[0]);
}

// Counterpart of Regel_114 for a missing amount: it demands the field under the same category, use
// and sale conditions. It does not ask for the two share counts, so the field is required even
// where Regel_114 has too little to recompute it.
void R_tazu_invstg51feststellung_4::mvk_Regel_114a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusschuettungsgleicheErtraegeRegeln[1]);
}

// Turns the conditions of Regel_114a round, joined by "oder", so one failing condition is enough
// to forbid the field: use 3 instead of 2, for example, or a given VGnachGJ. The sale test counts
// only together with a given LfdEK. A condition changed in Regel_114a has to be changed here as
// well, or an entry could be told both to fill the field and to leave it out.
void R_tazu_invstg51feststellung_4::mvk_Regel_114b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusschuettungsgleicheErtraegeRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_116(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusschuettungsgleicheErtraegeRegeln[3]);
}

// Compares the two amounts only when both are given: 500 in Zufluss15 against 480 in AgE_P3651 is
// reported, 500 against 500 is not.
void R_tazu_invstg51feststellung_4::mvk_Regel_118(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusschuettungsgleicheErtraegeRegeln[4]);
}

// Covers the case Regel_118 passes over, where exactly one of the two amounts is given. With
// neither given there is nothing to report.
void R_tazu_invstg51feststellung_4::mvk_Regel_118a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusschuettungsgleicheErtraegeRegeln[5]);
}

// Takes the uses that Regel_118 and Regel_118a leave out, such as 1 or 2. The list 3, 4, 5 stands
// in the rows of these three rules and must stay the same in them, or a use would fall between the
// rules or under contradictory ones.
void R_tazu_invstg51feststellung_4::mvk_Regel_120(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusschuettungsgleicheErtraegeRegeln[6]);
}

}  // namespace tazu_invstg51feststellung_4
