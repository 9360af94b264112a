// The sale determinations of each Anlage ATV: counts and dates.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kVeraeusserungRegeln[] = {
    {"/FB/AT/Feststellungen/Feststellung/Regel_310", kFehlerRegel, Raum::anlagenATV, "VeraeusserteAnteile", "10310",
     "Im Fall der Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr ist die Anzahl der "
     "veräußerten Anteile und die Anzahl der Anteile des Anlegers bis zum Zeitpunkt der "
     "Veräußerung anzugeben ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT"}},
      {Test::einesFehlt, {"VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::fehlt, {"VGnachGJ"}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_311", kFehlerRegel, Raum::anlagenATV, "Datum_VG", "10311",
     "Im Fall der Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr ist entweder das "
     "Datum der Veräußerung oder das Datum der fiktiven Veräußerung anzugeben ($#0$. Anleger, "
     "$#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT"}},
      {Test::nichtEines, {"Datum_VG", "Datum_fikVG"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::fehlt, {"VGnachGJ"}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_313", kFehlerRegel, Raum::anlagenATV, "VeraeusserteAnteile", "10313",
     "Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 "
     "Absatz 1 Satz 1 InvStG dürfen nur vorgenommen werden, wenn als Art der Ertragsverwendung in "
     "Zeile 103 Zuflussfiktion aufgrund Veräußerung ausgewählt wurde und keine Veräußerung nach "
     "Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr "
     "vorliegt ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Feststellungen/Feststellung"}},
      {Test::oder, {}, {}, {
        {Test::gegeben, {"VGnachGJ"}},
        {Test::gegebenText, {"Ertragsverwendung"}, {"2"}, {}, NotEqual}}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_315", kFehlerRegel, Raum::anlagenATV, "Datum_fikVG", "10315",
     "Es wurde ein Datum der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG angegeben. "
     "Jedoch wurde auf dem Vordruck InvSt 1 in Zeile 3 nicht erklärt, dass das Geschäftsjahr mit "
     "dem Wegfall der Voraussetzungen zur Behandlung als Spezial-Investmentfonds bzw. als "
     "Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in Verbindung mit § 53 "
     "Absatz 3) InvStG endet ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT"}},
      {Test::gegeben, {"Datum_fikVG"}},
      {Test::fehlt, {"WegfallSPIF"}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_323", kFehlerRegel, Raum::anlagenATV, "VeraeusserteAnteile", "10323",
     "Die Anzahl der veräußerten Anteile darf nicht höher sein als die Anzahl der Anteile des "
     "Anlegers bis zum Zeitpunkt der Veräußerung ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Feststellungen/Feststellung"}},
      {Test::gegeben, {"VeraeusserteAnteile"}},
      {Test::gegeben, {"AnteileVorVeraeusserung"}},
      {Test::zahl, {}, {}, {}, Less,
       {Betrag::feld, {"AnteileVorVeraeusserung"}}, {Betrag::feld, {"VeraeusserteAnteile"}}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_397", kFehlerRegel, Raum::anlagenATV, "Datum_fikVG", "10397",
     "Das Datum der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG muss dem Datum des "
     "Endes des Geschäftsjahres entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"Ertragsverwendung"}},
      {Test::gegeben, {"Datum_fikVG"}},
      {Test::gegeben, {"EndeGJ_1"}},
      {Test::datum, {"EndeGJ_1", "Datum_fikVG"}, {}, {}, NotEqual}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_400", kFehlerRegel, Raum::anlagenATV, "Datum_VG", "10400",
     "Das Datum der Veräußerung muss im Zeitraum des Geschäftsjahres liegen ($#0$. Anleger, $#1$. "
     "Anlage ATV).",
     {{Test::gegeben, {"Datum_VG"}},
      {Test::gegeben, {"BeginnGJ"}},
      {Test::gegeben, {"EndeGJ_1"}},
      {Test::oder, {}, {}, {
        {Test::datum, {"EndeGJ_1", "Datum_VG"}, {}, {}, Less},
        {Test::datum, {"BeginnGJ", "Datum_VG"}, {}, {}, Greater}}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_445", kFehlerRegel, Raum::anlagenATV, "Datum_fikVG", "10445",
     "Im Fall der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG muss die Anzahl der "
     "veräußerten Anteile der Anzahl der Anteile des Anlegers bis zum Zeitpunkt der Veräußerung "
     "entsprechen ($#0$. Anleger, $#1$. Anlage ATV)..",
     {{Test::gegeben, {"Datum_fikVG"}},
      {Test::gegeben, {"AnteileVorVeraeusserung"}},
      {Test::gegeben, {"VeraeusserteAnteile"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"VeraeusserteAnteile"}}, {Betrag::feld, {"AnteileVorVeraeusserung"}}}}},
};
// clang-format on

}  // namespace

// Applies to a sale within the business year, recognised by Ertragsverwendung "2" with VGnachGJ
// absent, and asks for both share counts. The finding is attached to VeraeusserteAnteile even when
// only AnteileVorVeraeusserung is missing.
void R_tazu_invstg51feststellung_4::mvk_Regel_310(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The index is the row's position in kVeraeusserungRegeln. The rule numbers have gaps, so the
    // two cannot be derived from each other, and a moved row would silently give this method
    // another rule's tests and message.
    pruefeKette(ctrl, indexes, kVeraeusserungRegeln[0]);
}

// Uses the same sale condition as mvk_Regel_310, but for the dates: the message asks for either
// Datum_VG or Datum_fikVG. Which one is given decides which later rules apply, mvk_Regel_400 for
// the former and mvk_Regel_315, mvk_Regel_397 and mvk_Regel_445 for the latter.
void R_tazu_invstg51feststellung_4::mvk_Regel_311(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungRegeln[1]);
}

// The reverse of the two rules before it: the Feststellung group is present although the sale
// condition is not met. Ertragsverwendung "3" is reported, as is "2" together with VGnachGJ; "2"
// without VGnachGJ passes. A change to the sale condition has to be made in all three rows.
void R_tazu_invstg51feststellung_4::mvk_Regel_313(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungRegeln[2]);
}

// Only the presence of Datum_fikVG and WegfallSPIF counts here; the date itself is compared in
// mvk_Regel_397.
void R_tazu_invstg51feststellung_4::mvk_Regel_315(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungRegeln[3]);
}

// The row is written from the side of the holding: it reports where AnteileVorVeraeusserung is
// less than VeraeusserteAnteile. With 100 shares held, a sale of 120 is reported and a sale of 100
// passes. If either count is missing the rule stays silent, and mvk_Regel_310 deals with the gap.
void R_tazu_invstg51feststellung_4::mvk_Regel_323(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungRegeln[4]);
}

// Without Ertragsverwendung, Datum_fikVG or EndeGJ_1 nothing is reported, so the NotEqual test
// compares two dates that are both given.
void R_tazu_invstg51feststellung_4::mvk_Regel_397(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungRegeln[5]);
}

// Both ends of the business year belong to the permitted period, since the tests are strict. For a
// year from 1 January to 31 December, a sale on either of these days passes and one on the
// following 1 January is reported. BeginnGJ and EndeGJ_1 must both be given; if one is missing,
// the other limit is not checked either.
void R_tazu_invstg51feststellung_4::mvk_Regel_400(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungRegeln[6]);
}

// Stricter than mvk_Regel_323 once Datum_fikVG is given: 80 shares sold out of 100 pass there but
// are reported here, because the counts must be equal. The finding is attached to the date, not to
// one of the counts.
void R_tazu_invstg51feststellung_4::mvk_Regel_445(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kVeraeusserungRegeln[7]);
}

}  // namespace tazu_invstg51feststellung_4
