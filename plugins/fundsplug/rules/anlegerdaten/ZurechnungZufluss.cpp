// Attribution and inflow dates of each Anlage ATV against the resolution
// dates and the end of the fiscal year.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kZurechnungZuflussRegeln[] = {
    {"/FB/AT/Allgemeines/Regel_256", kFehlerRegel, Raum::anlagenGruppe, "Zurechnungszeitpunkt", "10256",
     "Der Zurechnungszeitpunkt entspricht nicht dem Datum der Beschlussfassung über die "
     "Schlussausschüttung oder Teilausschüttung ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegeben, {"Zurechnungszeitpunkt"}},
      {Test::oder, {}, {}, {
        {Test::text, {"Ertragsverwendung"}, {"3"}},
        {Test::und, {}, {}, {{Test::text, {"Ertragsverwendung"}, {"5"}}, {Test::text, {"Teilauss_Art"}, {"1"}}}}}},
      {Test::gegeben, {"Beschluss_0"}},
      {Test::datum, {"Beschluss_0", "Zurechnungszeitpunkt"}, {}, {}, NotEqual}}},
    {"/FB/AT/Allgemeines/Regel_257", kFehlerRegel, Raum::anlagenGruppe, "Zurechnungszeitpunkt", "10257",
     "Der Zurechnungszeitpunkt und/oder Zuflusszeitpunkt entspricht nicht dem Ende des "
     "Geschäftsjahres ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegeben, {"Zurechnungszeitpunkt"}},
      {Test::gegeben, {"Zuflusszeitpunkt"}},
      {Test::oder, {}, {}, {
        {Test::und, {}, {}, {{Test::text, {"Ertragsverwendung"}, {"5"}}, {Test::text, {"Teilauss_Art"}, {"2"}}}},
        {Test::text, {"Ertragsverwendung"}, {"4"}}}},
      {Test::oder, {}, {}, {
        {Test::datum, {"EndeGJ_1", "Zurechnungszeitpunkt"}, {}, {}, NotEqual},
        {Test::datum, {"EndeGJ_1", "Zuflusszeitpunkt"}, {}, {}, NotEqual}}}}},
    {"/FB/AT/Allgemeines/Regel_309", kFehlerRegel, Raum::anlagenGruppe, "Zuflusszeitpunkt", "10309",
     "Es wurde eine Veräußerung nach Ablauf des Geschäftsjahres aber vor der Auszahlung der "
     "Ausschüttung für das Geschäftsjahr erklärt. Der Zurechnungszeitpunkt und der "
     "Zuflusszeitpunkt müssen in diesem Fall dem Ende des Geschäftsjahres entsprechen ($#0$. "
     "Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"VGnachGJ"}, {"1"}},
      {Test::oder, {}, {}, {
        {Test::datum, {"EndeGJ_1", "Zuflusszeitpunkt"}, {}, {}, NotEqual},
        {Test::datum, {"EndeGJ_1", "Zurechnungszeitpunkt"}, {}, {}, NotEqual}}}}},
    {"/FB/AT/Allgemeines/Regel_551", kFehlerRegel, Raum::anlagenGruppe, "ZWA_Datum", "10551",
     "Der Zurechnungszeitpunkt entspricht nicht dem Datum der Beschlussfassung über die "
     "Zwischenausschüttung ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegeben, {"Zurechnungszeitpunkt"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"1"}},
      {Test::gegeben, {"ZWA_Datum"}},
      {Test::datum, {"ZWA_Datum", "Zurechnungszeitpunkt"}, {}, {}, NotEqual}}},
};
// clang-format on

}  // namespace

// Row 0 applies to Ertragsverwendung "3", or to "5" together with Teilauss_Art "1", and compares
// Beschluss_0 with the attribution date. With "5" and "1", a resolution on 20 May and an
// attribution on 21 May match the row; with "5" and "2" the annex belongs to mvk_Regel_257
// instead. Because Beschluss_0 must be given, a missing resolution date raises nothing here.
void R_tazu_invstg51feststellung_4::mvk_Regel_256(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The table row is chosen by position alone. A row inserted or moved in the table would make
    // this body run another rule's tests, so table and indexes have to change together.
    pruefeKette(ctrl, indexes, kZurechnungZuflussRegeln[0]);
}

// Both dates must be given before they are compared with EndeGJ_1, but one deviating date is
// enough for the error. With a year end of 31 December, an attribution on 31 December and an
// inflow on 2 January are reported, although the error is attached to Zurechnungszeitpunkt.
void R_tazu_invstg51feststellung_4::mvk_Regel_257(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kZurechnungZuflussRegeln[1]);
}

// This row does not look at Ertragsverwendung, so it can match in addition to one of the other
// three rules. It is driven by VGnachGJ "1" and attaches its error to Zuflusszeitpunkt.
void R_tazu_invstg51feststellung_4::mvk_Regel_309(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kZurechnungZuflussRegeln[2]);
}

// Ertragsverwendung "1" keeps this rule apart from 256 and 257, which ask for "3", "4" or "5". The
// error is placed on ZWA_Datum, not on the attribution date it is compared with.
void R_tazu_invstg51feststellung_4::mvk_Regel_551(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kZurechnungZuflussRegeln[3]);
}

}  // namespace tazu_invstg51feststellung_4
