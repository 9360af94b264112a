// The supplementary information of each Anlage ATV.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kNachrichtlicheAngaben[] = {
    {"/FB/AT/NachrichtlicheAngaben/Regel_307", kFehlerRegel, Raum::anlagenGruppe, "ZinsertraegeZuordnung", "10307",
     "Der in den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltene Zinsertrag im Sinne "
     "des § 46 Absatz 1 Satz 1 InvStG für Zwecke des § 4h Absatz 1 EStG darf nicht größer sein als "
     "der Betrag in Zeile 34 ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT"}},
      {Test::gegeben, {"ZinsertraegeZuordnung"}},
      {Test::gegeben, {"Zinsertraege"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"ZinsertraegeZuordnung"}}, {Betrag::feld, {"Zinsertraege"}}}}},
    {"/FB/AT/NachrichtlicheAngaben/Regel_308", kFehlerRegel, Raum::anlagenGruppe, "AE_SteuernEingangsseite", "10308",
     "Die Zeilen 146 und 147 sind stets anzugeben ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT"}},
      {Test::einesFehlt, {"AE_SteuernAusgangsseite", "AE_SteuernEingangsseite"}}}},
    {"/FB/AT/NachrichtlicheAngaben/Regel_681", kFehlerRegel, Raum::anlagenGruppe, "AgE_Ausgl", "10681",
     "Die Angabe in Zeile 148 und Zeile 149 ist nicht zulässig, da es sich laut Anlage ATV nicht um "
     "eine Schlussausschüttung, eine Thesaurierung, eine Teilausschüttung oder eine Veräußerung im "
     "Geschäftsjahr, bei der die Anzahl der veräußerten Anteile der Anzahl der Anteile des Anlegers "
     "bis zum Zeitpunkt der Veräußerung entspricht, handelt ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::oder, {}, {}, {{Test::gegeben, {"AgE_Ausgl"}}, {Test::gegeben, {"AgE_Rueckford"}}}},
      {Test::gegeben, {"Ertragsverwendung"}},
      {Test::oder, {}, {}, {
        {Test::nichtInListe, {"Ertragsverwendung"}, {"2", "3", "4", "5"}},
        {Test::gegeben, {"VGnachGJ"}},
        {Test::und, {}, {}, {
          {Test::gegeben, {"VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
          {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"VeraeusserteAnteile"}},
           {Betrag::feld, {"AnteileVorVeraeusserung"}}}}}}}}},
};
// clang-format on

}  // namespace

// Reports where both interest amounts are given and ZinsertraegeZuordnung is greater than
// Zinsertraege. Equal amounts pass: 100 against 100 is accepted, 101 against 100 is reported. The
// presence tests stand before the comparison, so an Anlage ATV that lacks either amount gets no
// message from this rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_307(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kNachrichtlicheAngaben[0]);
}

// The finding is attached to AE_SteuernEingangsseite even when AE_SteuernAusgangsseite is the
// field that is missing; the message therefore names both form lines.
void R_tazu_invstg51feststellung_4::mvk_Regel_308(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kNachrichtlicheAngaben[1]);
}

// Applies once AgE_Ausgl or AgE_Rueckford is given together with Ertragsverwendung. It then
// reports if Ertragsverwendung is not one of "2" to "5", if VGnachGJ is given, or if both share
// counts are given and differ. With "2" and no VGnachGJ, 40 shares sold out of 100 are reported,
// while 100 out of 100 pass. The count comparison is not limited to "2", so differing counts lead
// to a report under "3" to "5" as well.
void R_tazu_invstg51feststellung_4::mvk_Regel_681(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The index follows the row order of kNachrichtlicheAngaben, not the rule number, so a new row
    // belongs at the end or all later indexes must move with it.
    pruefeKette(ctrl, indexes, kNachrichtlicheAngaben[2]);
}

}  // namespace tazu_invstg51feststellung_4
