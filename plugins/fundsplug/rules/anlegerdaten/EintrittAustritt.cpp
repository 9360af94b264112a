// Entry, exit and address of each investor in the general part of Anlage FB,
// against the fund's fiscal year and the declarations of form InvSt 1.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace anlegerdaten;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kEintrittAustritt[] = {
    {"/FB/Allgemein/ErstmaligEintruendgAustr/Regel_71", kFehlerRegel, Raum::anleger, "Eintritt", "10071",
     "Beim $#0$. Anleger liegt das Eintrittsdatum nicht innerhalb des Geschäftsjahres. Sofern für das "
     "Geschäftsjahr eine Ausschüttung vorgenommen wurde und der Eintritt des Anlegers nach Ablauf des "
     "Geschäftsjahres, aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr erfolgt ist, "
     "ist das Eintrittsdatum in Zeile 14a der Anlage FB anzugeben.",
     {{Test::gegeben, {"/FB/Allgemein/ErstmaligEintruendgAustr"}},
      {Test::gegeben, {"Eintritt", "BeginnGJ", "EndeGJ_1"}},
      {Test::oder, {}, {}, {{Test::datum, {"Eintritt", "BeginnGJ"}, {}, {}, Less},
                            {Test::datum, {"Eintritt", "EndeGJ_1"}, {}, {}, Greater}}}}},
    {"/FB/Allgemein/ErstmaligEintruendgAustr/Regel_72", kFehlerRegel, Raum::anleger, "Austritt", "10072",
     "Beim $#0$. Anleger liegt der Austritt nicht innerhalb des Geschäftsjahres.",
     {{Test::gegeben, {"/FB/Allgemein/ErstmaligEintruendgAustr"}},
      {Test::gegeben, {"Austritt", "BeginnGJ", "EndeGJ_1"}},
      {Test::oder, {}, {}, {{Test::datum, {"Austritt", "BeginnGJ"}, {}, {}, Less},
                            {Test::datum, {"Austritt", "EndeGJ_1"}, {}, {}, Greater}}}}},
    {"/FB/Allgemein/ErstmaligEintruendgAustr/Regel_801", kFehlerRegel, Raum::anleger, "EintrittnachGJ", "10801",
     "Beim $#0$. Anleger liegt das Eintrittsdatum vor dem Ablauf des Geschäftsjahres oder nach der "
     "Auszahlung der Ausschüttung für das Geschäftsjahr.",
     {{Test::gegeben, {"EintrittnachGJ"}},
      {Test::einesGegeben, {"EndeGJ_1", "Auszahlung_0"}},
      {Test::oder, {}, {}, {{Test::datum, {"EintrittnachGJ", "EndeGJ_1"}, {}, {}, LessEqual},
                            {Test::datum, {"EintrittnachGJ", "Auszahlung_0"}, {}, {}, Greater}}}}},
    {"/FB/Allgemein/ErstmaligEintruendgAustr/Regel_802", kFehlerRegel, Raum::anleger, "EintrittnachGJ", "10802",
     "Im Fall einer Thesaurierung darf für einen Anleger mit Eintrittsdatum nach Ablauf des "
     "Geschäftsjahres keine Anlage FB ausgefüllt werden ($#0$. Anleger).",
     {{Test::gegeben, {"EintrittnachGJ"}},
      {Test::gegebenText, {"Schlussausschuettung"}, {"2"}}}},
    {"/FB/Allgemein/ErstmaligEintruendgAustr/Regel_803", kFehlerRegel, Raum::anleger, "Austritt", "10803",
     "Auf dem Vordruck InvSt 1 wurde in Zeile 3 erklärt, dass das Geschäftsjahr mit dem Wegfall der "
     "Voraussetzungen zur Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds "
     "gemäß § 52 Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. Das "
     "dazugehörige Datum der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG fehlt jedoch oder "
     "wurde mehrfach angegeben ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::gegeben, {"WegfallSPIF"}},
      {Test::fehlt, {"Austritt"}}}},
    {"/FB/Allgemein/ErstmaligEintruendgAustr/Regel_804", kFehlerRegel, Raum::anleger, "Austritt", "10804",
     "Auf dem Vordruck InvSt 1 wurde in Zeile 4 erklärt, dass das Geschäftsjahr mit der Verschmelzung "
     "des Spezial-Investmentfonds beziehungsweise des Altervorsorgevermögenfonds endet. Beim $#0$. "
     "Anleger fehlt das Austrittsdatum.",
     {{Test::anlegerDa, {"/FB"}},
      {Test::gegeben, {"Verschmelzung"}},
      {Test::fehlt, {"Austritt"}}}},
    {"/FB/Allgemein/Regel_70", kFehlerRegel, Raum::anlegerAllgemein, "PLZOrtAusland", "10070",
     "Eine ausländische und eine inländische Anschrift dürfen nicht gemeinsam angegeben werden ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::einesGegeben, {"PLZ", "Ort"}},
      {Test::einesGegeben, {"PLZOrtAusland", "Staat"}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_71(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintrittAustritt[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_72(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintrittAustritt[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_801(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintrittAustritt[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_802(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintrittAustritt[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_803(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintrittAustritt[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_804(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintrittAustritt[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_700(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/ErstmaligEintruendgAustr/Regel_700", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!jeAnleger(frame, indexes)) return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList veraeusserteAnteileUndAnteileVorVeraeusserung{veraeusserteAnteile, anteileVorVeraeusserung};
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragsverwendung, "2"), allGiven(veraeusserteAnteileUndAnteileVorVeraeusserung),
               compareNumbers(veraeusserteAnteile, Equal, anteileVorVeraeusserung)});
    const FieldReference anlageFB = absoluteRef("/FB", {kCur});
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    const FieldReference wegfallSPIF = relativeRef("WegfallSPIF", {1, 1});
    const ReferenceList austrittListe{austritt};
    const ReferenceList verschmelzungListe{verschmelzung};
    const ReferenceList wegfallSPIFListe{wegfallSPIF};
    const ReferenceList vollstaendigeVeraeusserung{
        relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere(
        "Austritt", "10700",
        "Für den $#0$. Anleger wurde eine Anlage ATV für eine Veräußerung im Geschäftsjahr, bei der die Anzahl der veräußerten Anteile der Anzahl der Anteile des Anlegers bis zum Zeitpunkt der Veräußerung entspricht, ausgefüllt. Bei diesem Anleger fehlt das Austrittsdatum.",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), -2, s, anlageFB)) &&
                   holds(ctrl.allAbsent(s, austrittListe)) && holds(ctrl.allAbsent(s, verschmelzungListe)) &&
                   holds(ctrl.allAbsent(s, wegfallSPIFListe)) && holds(ctrl.anyGiven(s, vollstaendigeVeraeusserung));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_70(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintrittAustritt[6]);
}

}  // namespace tazu_invstg51feststellung_4
