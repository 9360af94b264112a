// The income use of each Anlage ATV against a sale after the fiscal year,
// the sale determinations and the declarations of form InvSt 1.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kErtragsverwendungRegeln[] = {
    {"/FB/AT/Allgemeines/Regel_253", kFehlerRegel, Raum::anlagenGruppe, "VGnachGJ", "10253",
     "Es wurde bei dem Anleger eine Veräußerung von Spezial-Investmentanteilen nach Ablauf des "
     "Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr erklärt. In "
     "diesem Fall ist in Zeile 103 als Art der Ertragsverwendung nur die Zuflussfiktion aufgrund "
     "Veräußerung zulässig ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::einesGegeben, {"VGnachGJ", "VGnachGJ_Anteile"}},
      {Test::oder, {}, {}, {
        {Test::gegebenText, {"Ertragsverwendung"}, {"2"}, {}, NotEqual},
        {Test::fehlt, {"Ertragsverwendung"}}}}}},
    {"/FB/AT/Allgemeines/Regel_254", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10254",
     "Der Zurechnungszeitpunkt und der Zuflusszeitpunkt sind bei einer Zwischenausschüttung, einer "
     "Schlussausschüttung, einer Thesaurierung und einer Teilausschüttung stets anzugeben ($#0$. "
     "Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegeben, {"Ertragsverwendung"}},
      {Test::einesInListe, {"Ertragsverwendung"}, {"1", "3", "4", "5"}},
      {Test::einesFehlt, {"Zuflusszeitpunkt", "Zurechnungszeitpunkt"}}}},
    {"/FB/AT/Allgemeines/Regel_306", kFehlerRegel, Raum::anlagenGruppe, "Zuflusszeitpunkt", "10306",
     "Im Fall einer Zuflussfiktion aufgrund Veräußerung - außer im Falle einer Veräußerung nach "
     "Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr - "
     "sind weder der Zurechnungszeitpunkt in Zeile 104 noch der Zuflusszeitpunkt in Zeile 105 "
     "einzutragen ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::einesGegeben, {"Zurechnungszeitpunkt", "Zuflusszeitpunkt"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::fehlt, {"VGnachGJ"}}}},
    {"/FB/AT/Allgemeines/Regel_312", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10312",
     "Es wurde erklärt, dass es sich bei der Veräußerung von Spezial-Investmentanteilen um eine "
     "Veräußerung im Geschäftsjahr handelt. Die Angaben zu den Feststellungen für die Veräußerung "
     "von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG in den Zeilen 137 bis 144 "
     "fehlen jedoch ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::fehlt, {"/FB/AT/Feststellungen/Feststellung"}}}},
    {"/FB/AT/Allgemeines/Regel_435", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10435",
     "In Zeile 3 des Vordrucks InvSt 1 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der "
     "Voraussetzungen zur Behandlung als Spezial-Investmentfonds bzw. als "
     "Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in Verbindung mit § 53 "
     "Absatz 3) InvStG endet. In diesem Fall kann es aufgrund der fiktiven Veräußerung im Sinne "
     "des § 52 Absatz 2 InvStG zum Ende des Geschäftsjahres keine Schlussausschüttung, "
     "Thesaruierung oder Teilausschüttung geben ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"Ertragsverwendung"}},
      {Test::gegeben, {"WegfallSPIF"}},
      {Test::inListe, {"Ertragsverwendung"}, {"3", "4", "5"}}}},
    {"/FB/AT/Allgemeines/Regel_436", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10436",
     "In Zeile 4 des Vordrucks InvSt 1 wurde erklärt, dass das Geschäftsjahr mit der Verschmelzung "
     "des Spezial-Investmentfonds bzw. des Altersvorsorgevermögenfonds endet und die Verschmelzung "
     "keine steuerneutrale Verschmelzung nach § 54 in Verbindung mit § 23 InvStG ist. Bei "
     "derartigen Verschmelzungen liegt ein Veräußerungsvorgang vor. In diesem Fall kann es daher "
     "keine Schlussausschüttung, Thesaruierung oder Teilausschüttung geben ($#0$. Anleger, $#1$. "
     "Anlage ATV).",
     {{Test::gegeben, {"Ertragsverwendung"}},
      {Test::gegebenText, {"Verschmelzung"}, {"2"}},
      {Test::inListe, {"Ertragsverwendung"}, {"3", "4", "5"}}}},
    {"/FB/AT/Allgemeines/Regel_677", kFehlerRegel, Raum::anlagenGruppe, "VGnachGJ", "10677",
     "Im Fall einer Thesaurierung darf keine Angabe zur Veräußerung von Spezial-Investmentanteilen "
     "nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das "
     "Geschäftsjahr erfolgen ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"VGnachGJ"}},
      {Test::gegebenText, {"Schlussausschuettung"}, {"2"}}}},
    {"/FB/AT/Allgemeines/Regel_686", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10686",
     "Es wurde für den Anleger eine Anlage ATV für eine Schlussausschüttung befüllt, aber in Zeile "
     "21 des Vordrucks InvSt 1 wurde erklärt, dass es sich bei der Ausschüttung für das "
     "Geschäftsjahr um eine Teilausschüttung handelt ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"3"}},
      {Test::gegebenText, {"Teilauss"}, {"1"}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_253(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_254(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_306(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_312(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_435(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_436(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_677(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_686(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kErtragsverwendungRegeln[7]);
}

}  // namespace tazu_invstg51feststellung_4
