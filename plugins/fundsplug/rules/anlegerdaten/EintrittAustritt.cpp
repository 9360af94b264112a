// Entry, exit and address of each investor in the general part of Anlage FB,
// against the fund's fiscal year and the declarations of form InvSt 1.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_71(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/ErstmaligEintruendgAustr/Regel_71", kFehlerRegel);
    if (!jeAnleger(frame, indexes)) return;
    const FieldReference eintrittAustritt = absoluteRef("/FB/Allgemein/ErstmaligEintruendgAustr", {kCur, 1, 1});
    const FieldReference eintritt = relativeRef("Eintritt", {kCur, 1, 1, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const FieldReference endeGJ = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList eintrittAustrittListe{eintrittAustritt};
    const ReferenceList eintrittBeginnGJEndeGJ{eintritt, beginnGJ, endeGJ};
    frame.reportWhere(
        "Eintritt", "10071",
        "Beim $#0$. Anleger liegt das Eintrittsdatum nicht innerhalb des Geschäftsjahres. Sofern für das Geschäftsjahr eine Ausschüttung vorgenommen wurde und der Eintritt des Anlegers nach Ablauf des Geschäftsjahres, aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr erfolgt ist, ist das Eintrittsdatum in Zeile 14a der Anlage FB anzugeben.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, eintrittAustrittListe)) && holds(ctrl.allGiven(s, eintrittBeginnGJEndeGJ)) &&
                   (datumVergleich(ctrl, s, eintritt, Less, beginnGJ) ||
                    datumVergleich(ctrl, s, eintritt, Greater, endeGJ));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_72(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/ErstmaligEintruendgAustr/Regel_72", kFehlerRegel);
    if (!jeAnleger(frame, indexes)) return;
    const FieldReference eintrittAustritt = absoluteRef("/FB/Allgemein/ErstmaligEintruendgAustr", {kCur, 1, 1});
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const FieldReference endeGJ = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList eintrittAustrittListe{eintrittAustritt};
    const ReferenceList austrittBeginnGJEndeGJ{austritt, beginnGJ, endeGJ};
    frame.reportWhere("Austritt", "10072", "Beim $#0$. Anleger liegt der Austritt nicht innerhalb des Geschäftsjahres.",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, eintrittAustrittListe)) &&
                                 holds(ctrl.allGiven(s, austrittBeginnGJEndeGJ)) &&
                                 (datumVergleich(ctrl, s, austritt, Less, beginnGJ) ||
                                  datumVergleich(ctrl, s, austritt, Greater, endeGJ));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_801(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/ErstmaligEintruendgAustr/Regel_801", kFehlerRegel);
    if (!jeAnleger(frame, indexes)) return;
    const FieldReference eintrittnachGJ = relativeRef("EintrittnachGJ", {kCur, 1, 1, 1});
    const FieldReference endeGJ = relativeRef("EndeGJ_1", {1, 1});
    const FieldReference auszahlung = relativeRef("Auszahlung_0", {1, 1, 1});
    const ReferenceList eintrittnachGJListe{eintrittnachGJ};
    const ReferenceList endeGJAuszahlung{endeGJ, auszahlung};
    frame.reportWhere(
        "EintrittnachGJ", "10801",
        "Beim $#0$. Anleger liegt das Eintrittsdatum vor dem Ablauf des Geschäftsjahres oder nach der Auszahlung der Ausschüttung für das Geschäftsjahr.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, eintrittnachGJListe)) && holds(ctrl.anyGiven(s, endeGJAuszahlung)) &&
                   (datumVergleich(ctrl, s, eintrittnachGJ, LessEqual, endeGJ) ||
                    datumVergleich(ctrl, s, eintrittnachGJ, Greater, auszahlung));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_802(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/ErstmaligEintruendgAustr/Regel_802", kFehlerRegel);
    if (!jeAnleger(frame, indexes)) return;
    const FieldReference eintrittnachGJ = relativeRef("EintrittnachGJ", {kCur, 1, 1, 1});
    const FieldReference schlussausschuettung = relativeRef("Schlussausschuettung", {1, 1, 1});
    const ReferenceList eintrittnachGJListe{eintrittnachGJ};
    const ReferenceList schlussausschuettungListe{schlussausschuettung};
    frame.reportWhere(
        "EintrittnachGJ", "10802",
        "Im Fall einer Thesaurierung darf für einen Anleger mit Eintrittsdatum nach Ablauf des Geschäftsjahres keine Anlage FB ausgefüllt werden ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, eintrittnachGJListe)) && holds(ctrl.allGiven(s, schlussausschuettungListe)) &&
                   textIst(ctrl, s, schlussausschuettung, "2");
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_803(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/ErstmaligEintruendgAustr/Regel_803", kFehlerRegel);
    if (!jeAnleger(frame, indexes)) return;
    const FieldReference anlageFB = absoluteRef("/FB", {kCur});
    const FieldReference wegfallSPIF = relativeRef("WegfallSPIF", {1, 1});
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const ReferenceList wegfallSPIFListe{wegfallSPIF};
    const ReferenceList austrittListe{austritt};
    frame.reportWhere(
        "Austritt", "10803",
        "Auf dem Vordruck InvSt 1 wurde in Zeile 3 erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. Das dazugehörige Datum der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG fehlt jedoch oder wurde mehrfach angegeben ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), -2, s, anlageFB)) &&
                   holds(ctrl.allGiven(s, wegfallSPIFListe)) && holds(ctrl.allAbsent(s, austrittListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_804(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/ErstmaligEintruendgAustr/Regel_804", kFehlerRegel);
    if (!jeAnleger(frame, indexes)) return;
    const FieldReference anlageFB = absoluteRef("/FB", {kCur});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const ReferenceList verschmelzungListe{verschmelzung};
    const ReferenceList austrittListe{austritt};
    frame.reportWhere(
        "Austritt", "10804",
        "Auf dem Vordruck InvSt 1 wurde in Zeile 4 erklärt, dass das Geschäftsjahr mit der Verschmelzung des Spezial-Investmentfonds beziehungsweise des Altervorsorgevermögenfonds endet. Beim $#0$. Anleger fehlt das Austrittsdatum.",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), -2, s, anlageFB)) &&
                   holds(ctrl.allGiven(s, verschmelzungListe)) && holds(ctrl.allAbsent(s, austrittListe));
        });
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
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_70", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemein = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference plz = relativeRef("PLZ", {kCur, 1, 1});
    const FieldReference ort = relativeRef("Ort", {kCur, 1, 1});
    const FieldReference plzOrtAusland = relativeRef("PLZOrtAusland", {kCur, 1, 1});
    const FieldReference staat = relativeRef("Staat", {kCur, 1, 1});
    const ReferenceList allgemeinListe{allgemein};
    const ReferenceList plzOrt{plz, ort};
    const ReferenceList plzOrtAuslandStaat{plzOrtAusland, staat};
    frame.reportWhere(
        "PLZOrtAusland", "10070",
        "Eine ausländische und eine inländische Anschrift dürfen nicht gemeinsam angegeben werden ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinListe)) && holds(ctrl.anyGiven(s, plzOrt)) &&
                   holds(ctrl.anyGiven(s, plzOrtAuslandStaat));
        });
}

}  // namespace tazu_invstg51feststellung_4
