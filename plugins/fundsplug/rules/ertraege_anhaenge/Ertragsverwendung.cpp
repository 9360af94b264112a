// The income use of an Anlage WAGE entry: line 315 against the kind of use
// and the available income, line 316 derived for a sale of shares.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kErtragsverwendungRegeln[] = {
    {"/FB/AT/EK/Eintragung/Verwendung/Regel_98", kFehlerRegel, Raum::gruppe, "AusgeschuettetErtrag", "10098",
     "Die Angabe von ausgeschütteten Erträge ist nicht zulässig, da es sich laut Zeile 103 der "
     "Anlage ATV bei der Ertragsverwendung nicht um eine Zwischenausschüttung, "
     "Schlussausschüttung oder Teilausschüttung handelt ($#0$. Anleger, $#1$. Anlage ATV, "
     "$#3$. Anlage WAGE).",
     {{Test::gegeben, {"AusgeschuettetErtrag"}},
      {Test::nichtInListe, {"Ertragsverwendung"}, {"1", "3", "5"}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/Regel_99", kFehlerRegel, Raum::gruppe, "AusgeschuettetErtrag", "10099",
     "Die ausgeschütteten Erträge dürfen nicht größer sein als die für die Ertragsverwendung "
     "verfügbaren Einkünfte laut Zeile 314 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"AusgeschuettetErtrag"}},
      {Test::inListe, {"Ertragsverwendung"}, {"1", "3", "5"}},
      {Test::zahl, {}, {}, {}, GreaterEqual, kVerfuegbar, kNull},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"AusgeschuettetErtrag"}}, kVerfuegbar}}},
    {"/FB/AT/EK/Eintragung/Verwendung/Regel_100", kFehlerRegel, Raum::gruppe, "AusgeschuettetErtrag", "10100",
     "Die für die Ertragsverwendung verfügbaren Einkünfte sind negativ. Eine Eintragung "
     "ausgeschütteter Erträge ist daher nicht zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
     "Anlage WAGE).",
     {{Test::inListe, {"Ertragsverwendung"}, {"1", "3", "5"}},
      {Test::zahl, {}, {}, {}, Less, kVerfuegbar, kNull},
      {Test::gegeben, {"AusgeschuettetErtrag"}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/Regel_415", kFehlerRegel, Raum::gruppe, "AusgeschuettetErtrag", "10415",
     "Im Fall einer Zwischenausschüttung, Schlussausschüttung oder Teilausschüttung ist die "
     "Zeile 315 anzugeben, da die Zeile 314 größer oder gleich 0,00 Euro ist ($#0$. Anleger, "
     "$#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AusgeschuettetErtrag"}},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"1", "3", "5"}},
      {Test::gegeben, {"Verfuegbar"}},
      {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"Verfuegbar"}}, kNull}}},
    {"/FB/AT/EK/Eintragung/Verwendung/Regel_416", kFehlerRegel, Raum::gruppe, "AusgeschuettetErtrag", "10416",
     "Im Fall einer Schlussausschüttung müssen bei der Ertragskategorie 1 bis 7, 8a, 9a, 10a "
     "oder 15 bis 19 die ausgeschütteten Erträge dem Betrag der für die Ertragsverwendung "
     "verfügbaren Einkünfte laut Zeile 314 entsprechen ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
     "Anlage WAGE).",
     {{Test::gegeben, {"AusgeschuettetErtrag"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"3"}, {}, Equal},
      {Test::inListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      {Test::gegeben, {"Verfuegbar"}},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"AusgeschuettetErtrag"}}, {Betrag::feld, {"Verfuegbar"}}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/Regel_104", kFehlerRegel, Raum::gruppe, "VeraeusserungUntergangNegativ", "10104",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"VeraeusserungUntergangNegativ"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegeben, {"LfdEK", "Ertragsverwendung", "VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
      {Test::text, {"Ertragsverwendung"}, {"2"}, {}, Equal},
      {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"Verfuegbar"}}, kNull},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"VeraeusserungUntergangNegativ"}},
       {Betrag::aufgerundetNegativ, {"Verfuegbar", "*VeraeusserteAnteile", ":AnteileVorVeraeusserung"}}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/Regel_104a", kFehlerRegel, Raum::gruppe, "VeraeusserungUntergangNegativ", "10104a",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"VeraeusserungUntergangNegativ"}},
      {Test::oder, {}, {}, {
        {Test::einesFehlt, {"Ertragsverwendung", "VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
        {Test::text, {"Ertragsverwendung"}, {"2"}, {}, NotEqual},
        {Test::zahl, {}, {}, {}, GreaterEqual, kVerfuegbar, kNull},
        {Test::gegeben, {"VGnachGJ"}}}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/Regel_104b", kFehlerRegel, Raum::gruppe, "VeraeusserungUntergangNegativ", "10104b",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"VeraeusserungUntergangNegativ"}},
      {Test::gegeben, {"Ertragsverwendung", "VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
      {Test::text, {"Ertragsverwendung"}, {"2"}, {}, Equal},
      {Test::zahl, {}, {}, {}, Less, kVerfuegbar, kNull},
      {Test::fehlt, {"VGnachGJ"}}}},
};
// clang-format on

}  // namespace

// The steps of a row count together, as alternatives need an explicit Test::oder. This row
// therefore describes the faulty entry: AusgeschuettetErtrag is given while Ertragsverwendung is
// none of 1, 3 and 5. An amount entered with use 2 matches, the same amount with use 3 does not.
void R_tazu_invstg51feststellung_4::mvk_Regel_98(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The number is the row's position in kErtragsverwendungRegeln, and nothing here compares it
    // with the rule path stored in the row. A row inserted or moved without renumbering these
    // calls would make a method check and report another rule.
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[0]);
}

// Only an available amount of zero or more is compared here, as the negative case belongs to
// mvk_Regel_100. With 100 available, a distribution of 120 matches and one of exactly 100 does
// not, because the last step is Greater and not GreaterEqual.
void R_tazu_invstg51feststellung_4::mvk_Regel_99(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[1]);
}

// Takes over where mvk_Regel_99 stops: its Less against zero and the GreaterEqual there split the
// range without overlap. With -5 available, the mere presence of AusgeschuettetErtrag is enough,
// and its size is not looked at.
void R_tazu_invstg51feststellung_4::mvk_Regel_100(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_415(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[3]);
}

// Stricter than mvk_Regel_99, but for use 3 and the categories in kAusschuettungsgleicheKategorien
// only. With Verfuegbar 100, a distribution of 80 matches here and not there, while 120 meets the
// conditions of both rows. Both amounts must be given, so a missing one is left to other rules
// such as mvk_Regel_415.
void R_tazu_invstg51feststellung_4::mvk_Regel_416(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[4]);
}

// Recomputes the amount as Verfuegbar times VeraeusserteAnteile divided by AnteileVorVeraeusserung
// and compares it with the entry. When 30 of 120 shares are sold, a quarter of Verfuegbar is
// expected; sign and rounding are settled by Betrag::aufgerundetNegativ. The steps before it limit
// the check to use 2, a negative Verfuegbar and no VGnachGJ.
void R_tazu_invstg51feststellung_4::mvk_Regel_104(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The steps that require the share counts stand ahead of the step that calculates with them;
    // keep that order when editing the row.
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[5]);
}

// One alternative is enough to forbid the field: a missing input, a use other than 2, an available
// amount of zero or more, or a given VGnachGJ. With use 2, both share counts given and -40
// available, a given VGnachGJ alone still makes the row match.
void R_tazu_invstg51feststellung_4::mvk_Regel_104a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[6]);
}

// Mirrors mvk_Regel_104a with its alternatives negated and joined, so a change to one condition
// belongs in both rows. The two cannot match the same entry, since one needs
// VeraeusserungUntergangNegativ given and the other needs it missing.
void R_tazu_invstg51feststellung_4::mvk_Regel_104b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // This is the last of the eight rows; a rule added to the table needs a body with its own
    // index as well.
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[7]);
}

}  // namespace tazu_invstg51feststellung_4
