// The breakdown of the retained tax-free income of an Anlage WAGE entry: its
// admissibility, the totals of lines 333 and 334 and the rows of line 336.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The derivation of rule 169: ZusEKEB - NANE_EB + the sum of the end values
// of every row.
IXORationalNumber summeDerEndwerte(const RuntimeController& ctrl, const IterationState& s, const ReferenceList& f) {
    // The operands are found by their place in the list that the row of Regel_169 passes in:
    // ZusEKEB, NANE_EB, then Endbestand over all its rows. Swapping the first two there would turn
    // the sign of both. NANE_EB is entered as an amount to take off, hence the subtraction: 500 -
    // 50 + (300 + 100) gives 850.
    return ctrl.getNumber(s, f[0]).subtract(ctrl.getNumber(s, f[1])).add(ctrl.summe(s, ReferenceList{f[2]}));
}

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAufteilungRegeln[] = {
    {"/FB/AT/EK/Eintragung/Aufteilung/Regel_124", kFehlerRegel, Raum::gruppe, "SummeTh", "10124",
     "Angaben zur Zusammensetzung der noch nicht zur Ausschüttung verwendeten oder noch nicht "
     "nach § 41 InvStG ausgeglichenen steuerfrei thesaurierbaren Kapitalerträge vor Abzug der "
     "als zugeflossen geltenden ausschüttungsgleichen Erträge im Sinne des § 36 Absatz 5 Satz "
     "1 InvStG sind nicht zulässig, da es sich laut Anlage ATV nicht um eine "
     "Schlussausschüttung, eine Thesaurierung, eine Teilausschüttung oder eine Veräußerung im "
     "Geschäftsjahr, bei der die Anzahl der veräußerten Anteile der Anzahl der Anteile des "
     "Anlegers bis zum Zeitpunkt der Veräußerung entspricht, handelt ($#0$. Anleger, $#1$. "
     "Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung/Aufteilung"}},
      {Test::oder, {}, {}, {
        {Test::gegebenNichtInListe, {"Ertragskategorie"}, kBestandsKategorien},
        {Test::gegebenNichtInListe, {"Ertragsverwendung"}, {"2", "3", "4", "5"}},
        {Test::gegeben, {"VGnachGJ"}},
        kNichtAlleAnteileVeraeussert}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Regel_125", kFehlerRegel, Raum::gruppe, "SummeTh", "10125",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"SummeTh"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      kSchlussOderAlleAnteile,
      {Test::gegeben, {"LfdEK"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"SummeTh"}},
       {Betrag::saldo, {"Verfuegbar", "-VeraeusserungUntergangPositiv", "+VeraeusserungUntergangNegativ"}}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Regel_125a", kFehlerRegel, Raum::gruppe, "SummeTh", "10125a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"SummeTh"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      kSchlussOderAlleAnteile,
      {Test::gegeben, {"LfdEK"}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Regel_125b", kFehlerRegel, Raum::gruppe, "SummeTh", "10125b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"SummeTh"}},
      {Test::oder, {}, {}, {
        {Test::gegebenNichtInListe, {"Ertragskategorie"}, kBestandsKategorien},
        {Test::gegebenNichtInListe, {"Ertragsverwendung"}, {"2", "3", "4", "5"}},
        kNichtAlleAnteileVeraeussert,
        {Test::fehlt, {"LfdEK"}}}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Regel_169", kFehlerRegel, Raum::gruppe, "SummeTh", "10169",
     "Der in Zeile 333 eingetragene Betrag entspricht nicht der Summe der Endwerte in Zeile "
     "335, in allen Zeilen 336 und in Zeile 355 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"SummeTh"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"SummeTh"}},
       {Betrag::eigen, {"ZusEKEB", "NANE_EB", "Endbestand*"}, summeDerEndwerte}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Laufend/Regel_127", kFehlerRegel, Raum::untergruppe, "ZusEKLfd", "10127",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"ZusEKLfd"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      kSchlussOderAlleAnteile,
      {Test::gegeben, {"LfdEK"}},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"ZusEKLfd"}}, {Betrag::feld, {"LfdEK"}}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Laufend/Regel_127a", kFehlerRegel, Raum::untergruppe, "ZusEKLfd", "10127a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"ZusEKLfd"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      kSchlussOderAlleAnteile,
      {Test::gegeben, {"LfdEK"}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Laufend/Regel_127b", kFehlerRegel, Raum::untergruppe, "ZusEKLfd", "10127b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"ZusEKLfd"}},
      {Test::fehlt, {"LfdEK"}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Eintrag/Regel_126", kFehlerRegel, Raum::aufteilungsZeilen, "EndeGJ_0", "10126",
     "Zu jedem angegebenen Geschäftsjahr müssen das Ende des Geschäftsjahres, der Anfangswert "
     "und der Endwert stets gemeinsam eingegeben werden ($#0$. Anleger, $#1$. Anlage ATV, "
     "$#3$. Anlage WAGE, $#5$. Eintrag).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung/Aufteilung/Eintrag"}},
      {Test::teilweise, {"EndeGJ_0", "Start", "Endbestand"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      {Test::gegeben, {"Ertragsverwendung"}},
      {Test::oder, {}, {}, {
        {Test::inListe, {"Ertragsverwendung"}, {"3", "4", "5"}},
        {Test::und, {}, {}, {
          {Test::text, {"Ertragsverwendung"}, {"2"}, {}, Equal},
          {Test::gegeben, {"VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
          {Test::zahl, {}, {}, {}, Equal,
           {Betrag::feld, {"VeraeusserteAnteile"}},
           {Betrag::feld, {"AnteileVorVeraeusserung"}}}}}}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Eintrag/Regel_129", kFehlerRegel, Raum::aufteilungsZeilen, "Endbestand", "10129",
     "Der Endwert darf nicht größer als der Anfangswert sein ($#0$. Anleger, $#1$. Anlage ATV, "
     "$#3$. Anlage WAGE, $#5$. Eintrag).",
     {{Test::gegeben, {"Start", "Endbestand"}},
      {Test::oder, {}, {}, {
        {Test::und, {}, {}, {
          {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"Start"}}, kNull},
          {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"Endbestand"}}, {Betrag::feld, {"Start"}}}}},
        {Test::und, {}, {}, {
          {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"Start"}}, kNull},
          {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"Endbestand"}}, {Betrag::feld, {"Start"}}}}}}}}},
};
// clang-format on

}  // namespace

// Rejects the whole breakdown if one of four circumstances holds: a category outside
// kBestandsKategorien, a use other than "2" to "5", a given VGnachGJ, or a sale that did not cover
// all shares. A use of "1" is enough on its own. The two list tests need a given value, so a
// missing category or use does not trigger them.
void R_tazu_invstg51feststellung_4::mvk_Regel_124(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The method names follow the order of the rows and not the rule numbers, since 169 stands
    // before 127 and 126 near the end. Whoever moves a row has to move its index as well.
    pruefeKette(ctrl, indexes, kAufteilungRegeln[0]);
}

// Recomputes the total as Verfuegbar - VeraeusserungUntergangPositiv +
// VeraeusserungUntergangNegativ. With 1000, 200 and 50 that is 850, and any other SummeTh is
// reported. The category, the use and a given LfdEK are checked beforehand, so a total in a
// situation where it is not admissible is not also called miscalculated.
void R_tazu_invstg51feststellung_4::mvk_Regel_125(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAufteilungRegeln[1]);
}

// Has the same conditions as Regel_125 but starts from a missing SummeTh, so only one of the two
// can apply to an entry. The amount itself is not looked at: a total that works out at zero must
// still be entered.
void R_tazu_invstg51feststellung_4::mvk_Regel_125a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAufteilungRegeln[2]);
}

// The reverse of Regel_125a: the total is forbidden as soon as one of the conditions for demanding
// it fails, including a missing LfdEK. An entry with the use "1" and a filled SummeTh meets this
// rule and Regel_124 together, one for the field and one for the breakdown. A change to the
// conditions of one of these rules has to be carried over to the others, or a total could be
// demanded and forbidden at once.
void R_tazu_invstg51feststellung_4::mvk_Regel_125b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAufteilungRegeln[3]);
}

// Holds the same SummeTh that Regel_125 checks against the income against a second derivation, the
// end values computed by summeDerEndwerte. Neither category nor use is tested, so it applies to
// every entered total. An 850 that satisfies Regel_125 is still reported here if the end values
// add up to 840.
void R_tazu_invstg51feststellung_4::mvk_Regel_169(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAufteilungRegeln[4]);
}

// The amount has no formula of its own, it must simply repeat LfdEK: 500 against 480 is reported.
// The preconditions are those of Regel_125, so the comparison runs only for the categories and
// uses in which the breakdown is expected.
void R_tazu_invstg51feststellung_4::mvk_Regel_127(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAufteilungRegeln[5]);
}

// Demands the repeated amount under the conditions of Regel_127. LfdEK has to be given, since
// without it there would be nothing to repeat.
void R_tazu_invstg51feststellung_4::mvk_Regel_127a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAufteilungRegeln[6]);
}

// Narrower than Regel_125b: only the missing LfdEK forbids the field. An unsuitable category or
// use is not mentioned here, because Regel_124 already rejects the breakdown as a whole in those
// cases.
void R_tazu_invstg51feststellung_4::mvk_Regel_127b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAufteilungRegeln[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_126(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAufteilungRegeln[8]);
}

// The limit follows the sign of the start value, because a negative stock shrinks upwards. From
// 100 an end value of 120 is reported; from -100 it is -120 that is reported, while -80 passes.
// Equal values pass on both sides. Zero counts with the positive starts, so each start value falls
// into exactly one branch. Both values must be given.
void R_tazu_invstg51feststellung_4::mvk_Regel_129(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAufteilungRegeln[9]);
}

}  // namespace tazu_invstg51feststellung_4
