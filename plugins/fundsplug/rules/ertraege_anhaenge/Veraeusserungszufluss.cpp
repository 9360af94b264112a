// Line 317 of an Anlage WAGE entry, derived from the sale base and the share
// counts of the determination (VGnachGJ absent) or of the later sale (given).
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kVeraeusserungszuflussRegeln[] = {
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_105", kFehlerRegel, Raum::untergruppe, "VeraeusserungZufluss", "10105",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"VeraeusserungZufluss"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"LfdEK", "VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
      kVeraeusserungPositiv,
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"VeraeusserungZufluss"}},
       {Betrag::abgerundet, {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa", "-AusgeschuettetErtrag", "+VeraeusserungUntergangNegativ", "*VeraeusserteAnteile", ":AnteileVorVeraeusserung"}}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_105a", kFehlerRegel, Raum::untergruppe, "VeraeusserungZufluss", "10105a",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"VeraeusserungZufluss"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"Ertragskategorie"}},
        {Test::nichtInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
        {Test::fehlt, {"Ertragsverwendung"}},
        {Test::nichtInListe, {"Ertragsverwendung"}, {"2"}},
        {Test::einesFehlt, {"LfdEK", "VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
        kVeraeusserungNichtPositiv}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_105b", kFehlerRegel, Raum::untergruppe, "VeraeusserungZufluss", "10105b",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"VeraeusserungZufluss"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"LfdEK", "VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
      kVeraeusserungPositiv}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_679", kFehlerRegel, Raum::untergruppe, "VeraeusserungZufluss", "10679",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"VeraeusserungZufluss"}},
      {Test::gegeben, {"VGnachGJ"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"LfdEK", "VGnachGJ_Anteile", "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt"}},
      kVeraeusserungPositiv,
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"VeraeusserungZufluss"}},
       {Betrag::abgerundet, {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa", "-AusgeschuettetErtrag", "+VeraeusserungUntergangNegativ", "*VGnachGJ_Anteile", ":AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt"}}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_679a", kFehlerRegel, Raum::untergruppe, "VeraeusserungZufluss", "10679a",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"VeraeusserungZufluss"}},
      {Test::gegeben, {"VGnachGJ"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"Ertragskategorie"}},
        {Test::nichtInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
        {Test::fehlt, {"Ertragsverwendung"}},
        {Test::nichtInListe, {"Ertragsverwendung"}, {"2"}},
        {Test::einesFehlt, {"LfdEK", "VGnachGJ_Anteile", "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt"}},
        kVeraeusserungNichtPositiv}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_679b", kFehlerRegel, Raum::untergruppe, "VeraeusserungZufluss", "10679b",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"VeraeusserungZufluss"}},
      {Test::gegeben, {"VGnachGJ"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"LfdEK", "VGnachGJ_Anteile", "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt"}},
      kVeraeusserungPositiv}},
};
// clang-format on

}  // namespace

// Runs the recomputation for entries without VGnachGJ: LfdEK with its additions and deductions,
// times VeraeusserteAnteile, divided by AnteileVorVeraeusserung and rounded down. With a balance
// of 1000 and 25 of 100 shares the amount must be 250, and any other stated amount is reported.
// The preconditions stand first in the row, so a missing share count ends in no calculation error
// here but in the row of Regel_105a.
void R_tazu_invstg51feststellung_4::mvk_Regel_105(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The number is the row's place in the table. A row inserted or moved there without changing
    // these numbers would run another rule's tests under this method.
    pruefeKette(ctrl, indexes, kVeraeusserungszuflussRegeln[0]);
}

// Runs the counterpart of Regel_105: the amount is stated although at least one precondition
// fails. The row joins the failures with Test::oder, so a single one suffices, such as an
// Ertragsverwendung of 1. A missing category or use is listed as a case of its own beside a value
// outside the list.
void R_tazu_invstg51feststellung_4::mvk_Regel_105a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungszuflussRegeln[1]);
}

// Reports the missing amount under the same preconditions that Regel_105 sets for its calculation.
// The two rows and the opposites listed for Regel_105a have to change together: a condition added
// to Regel_105a alone would forbid the amount on an entry where this rule demands it.
void R_tazu_invstg51feststellung_4::mvk_Regel_105b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungszuflussRegeln[2]);
}

// Repeats the calculation of Regel_105 for entries where VGnachGJ is given. The balance has the
// same operands, but the share is VGnachGJ_Anteile over
// AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt: a balance of 1000 with 10 of 40 shares gives
// 250.
void R_tazu_invstg51feststellung_4::mvk_Regel_679(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // Rows 3 to 5 require VGnachGJ and rows 0 to 2 require its absence, so an entry is measured
    // against one pair of share counts, not both.
    pruefeKette(ctrl, indexes, kVeraeusserungszuflussRegeln[3]);
}

// Forbids the amount where VGnachGJ is given but a precondition of Regel_679 fails. The share
// counts tested are those of the later sale, so a missing VeraeusserteAnteile plays no part here.
void R_tazu_invstg51feststellung_4::mvk_Regel_679a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungszuflussRegeln[4]);
}

// Demands the amount where VGnachGJ is given and the preconditions of Regel_679 hold. A listed
// category, use 2, LfdEK and both share counts with a positive balance but an empty
// VeraeusserungZufluss are reported here, while Regel_105b stays silent because VGnachGJ is
// present.
void R_tazu_invstg51feststellung_4::mvk_Regel_679b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungszuflussRegeln[5]);
}

}  // namespace tazu_invstg51feststellung_4
