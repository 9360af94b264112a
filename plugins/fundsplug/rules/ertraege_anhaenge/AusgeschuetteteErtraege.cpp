// Line 318 of an Anlage WAGE entry against the remaining and the available
// income, and the element Verwendung/EK outside the categories with a stock.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAusgeschuetteteErtraegeRegeln[] = {
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_97", kFehlerRegel, Raum::untergruppe, "AglE", "10097",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AglE"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"4", "5"}},
      {Test::gegeben, {"LfdEK"}},
      {Test::zahl, {}, {}, {}, GreaterEqual, kVerfuegbarNachAusschuettung, kNull},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"AglE"}}, kVerfuegbarNachAusschuettung}}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_97a", kFehlerRegel, Raum::untergruppe, "AglE", "10097a",
     "Die ausschüttungsgleichen Erträge müssen angegeben werden, da eine entsprechende "
     "Ertragskategorie angegeben wurde, positive Einkünfte für die Ertragsverwendung verfügbar "
     "sind und es sich bei der Ertragsverwendung um eine Teilausschüttung oder Thesaurierung "
     "handelt ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AglE"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"4", "5"}},
      {Test::gegeben, {"LfdEK"}},
      {Test::zahl, {}, {}, {}, GreaterEqual,
       {Betrag::saldo, {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa", "-AusgeschuettetErtrag", "+VeraeusserungUntergangNegativ", "-VeraeusserungZufluss"}},
       kNull}}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_97b", kFehlerRegel, Raum::untergruppe, "AglE", "10097b",
     "Die Angabe in Zeile 318 ist unzulässig, da es sich bei der Ertragsverwendung nicht um "
     "eine Teilausschüttung oder Thesaurierung handelt ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
     "Anlage WAGE).",
     {{Test::gegeben, {"AglE"}},
      {Test::gegebenNichtInListe, {"Ertragsverwendung"}, {"4", "5"}}}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_97c", kFehlerRegel, Raum::untergruppe, "AglE", "10097c",
     "Die Angabe in Zeile 318 ist unzulässig, da keine positiven Einkünfte für die "
     "Ertragsverwendung verfügbar sind ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AglE"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      {Test::gegebenInListe, {"Ertragsverwendung"}, {"4", "5"}},
      {Test::gegeben, {"LfdEK"}},
      {Test::zahl, {}, {}, {}, Less,
       {Betrag::saldo, {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa", "-AusgeschuettetErtrag", "+VeraeusserungUntergangNegativ", "-VeraeusserungZufluss"}},
       kNull}}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK/Regel_113", kFehlerRegel, Raum::untergruppe, "VeraeusserungZufluss", "10113",
     "Bei der Ertragskategorie 8, 9, 10 oder 11 bis 14 ist eine Eintragung in der Zeile 317 "
     "und/oder der Zeile 318 nicht zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung/Verwendung/EK"}},
      {Test::gegebenNichtInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien}}},
};
// clang-format on

}  // namespace

// Compares AglE with the balance left after distribution, but only if that balance is zero or
// more: with 300 left, an entry of 250 is reported. For a negative balance there is no correct
// amount to compare with, and Regel_97c rejects the entry instead.
void R_tazu_invstg51feststellung_4::mvk_Regel_97(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // Selected by position in the table, so the index has to follow if the row is moved.
    pruefeKette(ctrl, indexes, kAusgeschuetteteErtraegeRegeln[0]);
}

// Demands AglE when the balance written out in the row is not negative. With LfdEK 500, Vortrag
// 100, VoranAusgeschuettet 200, AusgeschuettetErtrag 150 and the other terms zero, 250 is left and
// the field must be filled. A balance of exactly zero passes the test too, so a zero has to be
// entered rather than left out.
void R_tazu_invstg51feststellung_4::mvk_Regel_97a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteErtraegeRegeln[1]);
}

// Looks at the use alone: a given value other than "4" or "5" rules the field out, whatever the
// category or the balance. If the use is missing, nothing is reported here.
void R_tazu_invstg51feststellung_4::mvk_Regel_97b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteErtraegeRegeln[2]);
}

// The counterpart of Regel_97a, with the same terms but the test turned to below zero. At 0 the
// field is demanded, at -1 it is forbidden, and no balance falls into both. This holds only while
// the two term lists agree, so a term added to one row must be added to the other.
void R_tazu_invstg51feststellung_4::mvk_Regel_97c(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteErtraegeRegeln[3]);
}

// Triggered by the presence of the element and not by a particular amount, and attached to
// VeraeusserungZufluss even if only AglE was entered. Regel_97, 97a and 97c require a category
// from the same list that must not match here, so they stay silent for such an entry; Regel_97b
// does not test the category and can appear beside it.
void R_tazu_invstg51feststellung_4::mvk_Regel_113(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteErtraegeRegeln[4]);
}

}  // namespace tazu_invstg51feststellung_4
