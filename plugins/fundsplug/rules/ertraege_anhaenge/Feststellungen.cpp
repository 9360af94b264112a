// The determinations of an Anlage WAGE entry (group Fest, lines 321, 322).
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The available income or the carry-forward is given and negative.
constexpr Schritt kVerlustVorhanden = {
    Test::oder,
    {},
    {},
    {{Test::und, {}, {}, {{Test::gegeben, {"Verfuegbar"}}, {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"Verfuegbar"}}, kNull}}},
     {Test::und, {}, {}, {{Test::gegeben, {"Vortrag"}}, {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"Vortrag"}}, kNull}}}}};

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kFeststellungenRegeln[] = {
    {"/FB/AT/EK/Eintragung/Fest/Regel_121", kFehlerRegel, Raum::gruppe, "EK_Verlustvortrag", "10121",
     "Die Angabe zur Feststellung in Zeile 321 oder in Zeile 322 ist nicht zulässig, da es "
     "sich laut Anlage ATV nicht um eine Schlussausschüttung, eine Thesaurierung, eine "
     "Teilausschüttung oder eine Veräußerung im Geschäftsjahr, bei der die Anzahl der "
     "veräußerten Anteile der Anzahl der Anteile des Anlegers bis zum Zeitpunkt der "
     "Veräußerung entspricht, handelt ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung/Fest"}},
      {Test::gegeben, {"Ertragsverwendung"}},
      {Test::oder, {}, {}, {
        {Test::nichtInListe, {"Ertragsverwendung"}, {"2", "3", "4", "5"}},
        kNichtAlleAnteileVeraeussert,
        {Test::gegeben, {"VGnachGJ"}}}}}},
    {"/FB/AT/EK/Eintragung/Fest/Regel_122", kFehlerRegel, Raum::gruppe, "EK_Verlustvortrag", "10122",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"EK_Verlustvortrag"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      kSchlussOderAlleAnteileOhneVorpruefung,
      kVerlustVorhanden,
      {Test::gegeben, {"LfdEK"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"EK_Verlustvortrag"}},
       {Betrag::hoechstensNull, {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa", "+VeraeusserungUntergangNegativ"}}}}},
    {"/FB/AT/EK/Eintragung/Fest/Regel_122a", kFehlerRegel, Raum::gruppe, "EK_Verlustvortrag", "10122a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"EK_Verlustvortrag"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
      kSchlussOderAlleAnteileOhneVorpruefung,
      kVerlustVorhanden,
      {Test::gegeben, {"LfdEK"}}}},
    {"/FB/AT/EK/Eintragung/Fest/Regel_122b", kFehlerRegel, Raum::gruppe, "EK_Verlustvortrag", "10122b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"EK_Verlustvortrag"}},
      {Test::oder, {}, {}, {
        {Test::gegebenNichtInListe, {"Ertragskategorie"}, kAusschuettungsgleicheKategorien},
        {Test::gegebenNichtInListe, {"Ertragsverwendung"}, {"2", "3", "4", "5"}},
        kNichtAlleAnteileVeraeussert,
        {Test::und, {}, {}, {
          {Test::gegeben, {"Verfuegbar"}},
          {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"Verfuegbar"}}, kNull},
          {Test::oder, {}, {}, {
            {Test::fehlt, {"Vortrag"}},
            {Test::und, {}, {}, {
              {Test::gegeben, {"Vortrag"}},
              {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"Vortrag"}}, kNull}}}}}}},
        {Test::fehlt, {"LfdEK"}}}}}},
    {"/FB/AT/EK/Eintragung/Fest/Regel_123", kFehlerRegel, Raum::gruppe, "STK_Schluss", "10123",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"STK_Schluss"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      kSchlussOderAlleAnteile,
      {Test::gegeben, {"LfdEK"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"STK_Schluss"}},
       {Betrag::saldo, {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa", "+VeraeusserungUntergangNegativ", "-VeraeusserungUntergangPositiv", "-Zufluss15"}}}}},
    {"/FB/AT/EK/Eintragung/Fest/Regel_123a", kFehlerRegel, Raum::gruppe, "STK_Schluss", "10123a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"STK_Schluss"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      kSchlussOderAlleAnteile,
      {Test::gegeben, {"LfdEK"}}}},
    {"/FB/AT/EK/Eintragung/Fest/Regel_123b", kFehlerRegel, Raum::gruppe, "STK_Schluss", "10123b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"STK_Schluss"}},
      {Test::oder, {}, {}, {
        {Test::nichtInListe, {"Ertragsverwendung"}, {"2", "3", "4", "5"}},
        {Test::nichtInListe, {"Ertragskategorie"}, kBestandsKategorien},
        kNichtAlleAnteileVeraeussert}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_121(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // Rows are picked by position alone, so the indexes in these bodies have to move along with
    // any change to the order of kFeststellungenRegeln.
    pruefeKette(ctrl, indexes, kFeststellungenRegeln[0]);
}

// Recomputes the loss carry-forward from the signed field list and passes it through
// Betrag::hoechstensNull. With LfdEK -100, Vortrag -50, VoranNegativWeg 20,
// VeraeusserungUntergangNegativ 10 and the rest 0, the sum is -120, so an entry of -110 matches as
// wrongly calculated. The check applies only if kVerlustVorhanden holds, that is if Verfuegbar or
// Vortrag is given and below zero.
void R_tazu_invstg51feststellung_4::mvk_Regel_122(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFeststellungenRegeln[1]);
}

// Shares its conditions with mvk_Regel_122 apart from the first step and the comparison: there the
// field is given and checked, here it is missing and demanded. If the conditions drift apart, a
// field could be demanded without its amount being checked, or the reverse.
void R_tazu_invstg51feststellung_4::mvk_Regel_122a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFeststellungenRegeln[2]);
}

// A given field is refused as soon as one alternative holds. The nested one asks for no loss at
// all: Verfuegbar given and at least zero, and Vortrag either missing or at least zero. Verfuegbar
// 50 with Vortrag -10 does not meet it, which agrees with kVerlustVorhanden, where one negative
// amount suffices.
void R_tazu_invstg51feststellung_4::mvk_Regel_122b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The missing Vortrag has its own branch because a comparison with zero is made only after the
    // field is known to be given.
    pruefeKette(ctrl, indexes, kFeststellungenRegeln[3]);
}

// Works like mvk_Regel_122 with three differences: the categories come from kBestandsKategorien,
// no loss is required, and VeraeusserungUntergangPositiv and Zufluss15 are subtracted too. With
// LfdEK 500, Vortrag 100, VoranAusgeschuettet 200, VeraeusserungUntergangPositiv 50 and the rest
// 0, the balance is 350; an STK_Schluss of 340 matches as wrong.
void R_tazu_invstg51feststellung_4::mvk_Regel_123(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFeststellungenRegeln[4]);
}

// Demands STK_Schluss under the same category, use and LfdEK conditions under which mvk_Regel_123
// checks its amount. LfdEK is part of them because the balance starts from it; without it this row
// does not match.
void R_tazu_invstg51feststellung_4::mvk_Regel_123a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFeststellungenRegeln[5]);
}

// Refuses STK_Schluss if the use is outside 2 to 5, the category is outside kBestandsKategorien,
// or kNichtAlleAnteileVeraeussert holds. The category list is the one that mvk_Regel_123 and
// mvk_Regel_123a test for membership, so a category added to it changes all three rules at once.
void R_tazu_invstg51feststellung_4::mvk_Regel_123b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFeststellungenRegeln[6]);
}

}  // namespace tazu_invstg51feststellung_4
