// The investor treaty and partial-exemption gains (lines 327a, 327b) and the
// distributed deduction amounts (line 332a) of an Anlage WAGE entry.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kFondsgewinneAbsetzungsbetraegeRegeln[] = {
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_814", kFehlerRegel, Raum::gruppe, "AnlegerAbkommensgewinne", "10814",
     "Die Zeile 327a ist im Fall der Ertragskategorie 9 oder 9a anzugeben ($#0$. Anleger, "
     "$#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AnlegerAbkommensgewinne"}},
      {Test::inListe, {"Ertragskategorie"}, {"9", "9a"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE", "Zufluss15"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_815", kFehlerRegel, Raum::gruppe, "AnlegerAbkommensgewinne", "10815",
     "Die Zeilen 327a und 327b dürfen nur bei der Ertragskategorie 9 oder 9a angegeben werden "
     "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::einesGegeben, {"AnlegerAbkommensgewinne", "AnlegerTeilfreistellungsgewinne"}},
      {Test::nichtInListe, {"Ertragskategorie"}, {"9", "9a"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_816", kFehlerRegel, Raum::gruppe, "AnlegerAbkommensgewinne", "10816",
     "Die Beträge laut den Zeilen 327a und 327b müssen zusammengerechnet der Summe der Beträge "
     "laut den Zeilen 315, 317, 318 und 320 entsprechen ($#0$. Anleger, $#1$. Anlage ATV, "
     "$#3$. Anlage WAGE).",
     {{Test::gegeben, {"AnlegerAbkommensgewinne", "AnlegerTeilfreistellungsgewinne"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE", "Zufluss15"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::summe, {"AnlegerAbkommensgewinne", "AnlegerTeilfreistellungsgewinne"}},
       {Betrag::summe, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE", "Zufluss15"}}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_817", kFehlerRegel, Raum::gruppe, "AnlegerTeilfreistellungsgewinne", "10817",
     "Die Zeile 327b ist im Fall der Ertragskategorie 9 oder 9a anzugeben ($#0$. Anleger, "
     "$#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AnlegerTeilfreistellungsgewinne"}},
      {Test::inListe, {"Ertragskategorie"}, {"9", "9a"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE", "Zufluss15"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_818", kFehlerRegel, Raum::gruppe, "AusgeschAbsetzungsbetraege", "10818",
     "Die ausgeschütteten Absetzungsbeträge nach § 35 Absatz 4 InvStG (332a) sind angegeben, "
     "da die Ermittlung der Absetzungsbeträge objektbezogen oder ertragskategoriebezogen oder "
     "nach der Nichtbeanstandungsregel laut Randziffer 35.37 des BMF-Schreibens vom "
     "21.05.2019, BStBl I 2019, 527, in der für das Geschäftsjahr der Feststellung gültigen "
     "Fassung erfolgt, die Ertragskategorie 1, 6, 7 oder 15 angegeben wurde und es sich bei "
     "der Ertragsverwendung um eine Zwischenausschüttung, Schlussausschüttung oder "
     "Teilausschüttung handelt ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AusgeschAbsetzungsbetraege"}},
      {Test::inListe, {"Ertragskategorie"}, {"1", "6", "7", "15"}},
      {Test::inListe, {"Ertragsverwendung"}, {"1", "3", "5"}},
      {Test::inListe, {"ErmittlungAbsetzungsbetraege"}, {"1", "2", "4"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_819", kFehlerRegel, Raum::gruppe, "AusgeschAbsetzungsbetraege", "10819",
     "Ausgeschüttete Absetzungsbeträge dürfen nur angegeben werden, wenn die Ermittlung der "
     "Absetzungsbeträge objektbezogen oder ertragskategoriebezogen vorgenommen wurde. Für "
     "Geschäftsjahre, die vor dem 01.01.2024 enden, können die ausgeschütteten "
     "Absetzungsbeträge im Sinne des § 35 Absatz 4 InvStG auch eingegeben werden, wenn die "
     "Ermittlung der Absetzungsbeträge nach der Nichtbeanstandungsregel laut Randziffer 35.37 "
     "des BMF-Schreibens vom 21.05.2019, BStBl I 2019, 527, in der für das Geschäftsjahr der "
     "Feststellung gültigen Fassung erfolgt ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"AusgeschAbsetzungsbetraege"}},
      {Test::inListe, {"ErmittlungAbsetzungsbetraege"}, {"3"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_820", kFehlerRegel, Raum::gruppe, "AusgeschAbsetzungsbetraege", "10820",
     "Ausgeschüttete Absetzungsbeträge dürfen nur im Fall einer Zwischenausschüttung, "
     "Schlussausschüttung oder Teilausschüttung angegeben werden ($#0$. Anleger, $#1$. Anlage "
     "ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AusgeschAbsetzungsbetraege"}},
      {Test::nichtInListe, {"Ertragsverwendung"}, {"1", "3", "5"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_821", kFehlerRegel, Raum::gruppe, "AusgeschAbsetzungsbetraege", "10821",
     "Ausgeschüttete Absetzungsbeträge dürfen nur bei der Ertragskategorie 1, 6, 7 oder 15 "
     "angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AusgeschAbsetzungsbetraege"}},
      {Test::nichtInListe, {"Ertragskategorie"}, {"1", "6", "7", "15"}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_814(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The index stands for the row's place in the table, which follows the order of these bodies.
    // Reordering either one alone would attach a rule's message to the wrong check.
    pruefeKette(ctrl, indexes, kFondsgewinneAbsetzungsbetraegeRegeln[0]);
}

// One of the two lines is enough outside categories 9 and 9a. The row names
// AnlegerAbkommensgewinne as its field even if only AnlegerTeilfreistellungsgewinne was entered,
// which explains a message at a line that is itself empty.
void R_tazu_invstg51feststellung_4::mvk_Regel_815(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsgewinneAbsetzungsbetraegeRegeln[1]);
}

// Compares two sums, and only if both parts of the split are given; a missing part is the business
// of mvk_Regel_814 or mvk_Regel_817. With 60 and 40 entered against 50, 20, 20 and 10, both sides
// are 100 and the row does not match. With 60 and 30 it does, since NotEqual allows no tolerance.
void R_tazu_invstg51feststellung_4::mvk_Regel_816(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsgewinneAbsetzungsbetraegeRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_817(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsgewinneAbsetzungsbetraegeRegeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_818(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsgewinneAbsetzungsbetraegeRegeln[4]);
}

// Refuses the amount for method 3, the one value that the list in mvk_Regel_818 leaves out of 1 to
// 4. The two lists must stay disjoint, or the same method would demand the amount when it is
// missing and refuse it when it is given.
void R_tazu_invstg51feststellung_4::mvk_Regel_819(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The row tests the method alone. The financial year end mentioned in its message is not among
    // its steps, so method 4 passes here whatever the year.
    pruefeKette(ctrl, indexes, kFondsgewinneAbsetzungsbetraegeRegeln[5]);
}

// Looks at the use only, with the list 1, 3 and 5 that mvk_Regel_818 also requires. An amount
// given with use 2 matches here even if category and method would allow it.
void R_tazu_invstg51feststellung_4::mvk_Regel_820(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsgewinneAbsetzungsbetraegeRegeln[6]);
}

// Looks at the category only, so an amount with category 9 and use 2 meets the conditions of this
// row and of mvk_Regel_820. The list 1, 6, 7 and 15 is written out here and in mvk_Regel_818
// separately; a new category has to go into both, or it would be demanded and refused by turns.
void R_tazu_invstg51feststellung_4::mvk_Regel_821(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsgewinneAbsetzungsbetraegeRegeln[7]);
}

}  // namespace tazu_invstg51feststellung_4
