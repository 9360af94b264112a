// Sales of shares by investors and the end of the fund status by loss of
// the conditions or by merger, against the distribution block.
#include "ruleruntime/core/ValueLists.h"
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Pflichtangabe.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace hauptformular;

namespace {

// The rows of this file's mandatory statements, in the order of the bodies below.
const Pflichtangabe kRueckgabeWegfall[] = {
    {"/InvSt1/Ertragsverw/Regel_76", "Rueckgabe", "10076",
     "Es muss eine Aussage darüber getroffen werden, ob von Anlegern Spezial-Investmentanteile im Geschäftsjahr "
     "veräußert wurden.",
     nullptr, nullptr},
    {"/InvSt1/Ertragsverw/Regel_248", "Rueckgabe_nachGJ", "10248",
     "Es muss eine Aussage darüber getroffen werden, ob Anleger nach Ablauf des Geschäftsjahres aber vor der "
     "Auszahlung der Ausschüttung für das Geschäftsjahr Spezial-Investmentanteile veräußert haben.",
     "Schlussausschuettung", "1"},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_76(MainValidatorController& ctrl, const Indizes&) const
{
    pruefePflichtangabe(ctrl, kRueckgabeWegfall[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_239(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_239", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference ertragsverwGruppe = absoluteRef("/InvSt1/Ertragsverw", {1, 1});
    const FieldReference rueckgabe = relativeRef("Rueckgabe", {1, 1, 1});
    const FieldReference ertragsverwendungAlle = relativeRef("Ertragsverwendung", {{1, 150}, {1, 366}, 1, 1});
    const ReferenceList ertragsverwGruppeListe{ertragsverwGruppe};
    const ReferenceList rueckgabeListe{rueckgabe};
    const ReferenceList ertragsverwendungAlleListe{ertragsverwendungAlle};
    frame.reportWhere(
        "Rueckgabe", "10239",
        "Haben Anleger im Geschäftsjahr Spezial-Investmentanteile veräußert, müssen Angaben zur (Zuflussfiktion aufgrund) Veräußerung auf der Anlage ATV eingegeben werden.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, ertragsverwGruppeListe)) && holds(ctrl.allGiven(s, rueckgabeListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, rueckgabe), "1")) &&
                   holds(ctrl.noneInList(s, ertragsverwendungAlleListe, makeValueSet("2")));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_248(MainValidatorController& ctrl, const Indizes&) const
{
    pruefePflichtangabe(ctrl, kRueckgabeWegfall[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_248a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_248a", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference rueckgabeNachGJ = relativeRef("Rueckgabe_nachGJ", {1, 1, 1});
    const FieldReference schlussausschuettung = relativeRef("Schlussausschuettung", {1, 1, 1});
    const ReferenceList rueckgabeNachGJListe{rueckgabeNachGJ};
    const ReferenceList schlussausschuettungListe{schlussausschuettung};
    frame.reportWhere(
        "Rueckgabe_nachGJ", "10248a",
        "Im Fall einer Thesaurierung darf keine Angabe zur Veräußerung von Spezial-Investmentanteilen nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr erfolgen.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, rueckgabeNachGJListe)) &&
                   holds(ctrl.allGiven(s, schlussausschuettungListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, schlussausschuettung), "2"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_249(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_249", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference ertragsverwGruppe = absoluteRef("/InvSt1/Ertragsverw", {1, 1});
    const FieldReference rueckgabeNachGJ = relativeRef("Rueckgabe_nachGJ", {1, 1, 1});
    const FieldReference vGnachGJAlle = relativeRef("VGnachGJ", {{1, 150}, {1, 366}, 1, 1});
    const ReferenceList ertragsverwGruppeListe{ertragsverwGruppe};
    const ReferenceList rueckgabeNachGJListe{rueckgabeNachGJ};
    const ReferenceList vGnachGJAlleListe{vGnachGJAlle};
    frame.reportWhere(
        "Rueckgabe_nachGJ", "10249",
        "Im Fall einer Veräußerung von Spezial-Investmentanteilen von Anlegern nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Schlussausschüttung für das Geschäftsjahr müssen Angaben zur Zuflussfiktion aufgrund Veräußerung auf der Anlage ATV eingegeben werden.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, ertragsverwGruppeListe)) && holds(ctrl.allGiven(s, rueckgabeNachGJListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, rueckgabeNachGJ), "1")) &&
                   holds(ctrl.allAbsent(s, vGnachGJAlleListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_427(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_427", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference schlussausschuettung = relativeRef("Schlussausschuettung", {1, 1, 1});
    const FieldReference wegfallSPIF = relativeRef("WegfallSPIF", {1, 1});
    const ReferenceList schlussausschuettungListe{schlussausschuettung};
    const ReferenceList wegfallSPIFListe{wegfallSPIF};
    frame.reportWhere(
        "Schlussausschuettung", "10427",
        "In Zeile 3 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. In diesem Fall kann es keine Ausschüttung nach Ablauf des Geschäftsjahres geben.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, schlussausschuettungListe)) && holds(ctrl.allGiven(s, wegfallSPIFListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, schlussausschuettung), "1"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_428(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_428", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference schlussausschuettung = relativeRef("Schlussausschuettung", {1, 1, 1});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    const ReferenceList schlussausschuettungListe{schlussausschuettung};
    const ReferenceList verschmelzungListe{verschmelzung};
    frame.reportWhere(
        "Schlussausschuettung", "10428",
        "In Zeile 4 wurde erklärt, dass das Geschäftsjahr mit der Verschmelzung des Spezial-Investmentfonds bzw. des Altersvorsorgevermögenfonds endet und die Verschmelzung keine steuerneutrale Verschmelzung nach § 54 in Verbindung mit § 23 InvStG ist. In diesem Fall kann es keine Ausschüttung nach Ablauf des Geschäftsjahres geben.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, schlussausschuettungListe)) && holds(ctrl.allGiven(s, verschmelzungListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, schlussausschuettung), "1")) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, verschmelzung), "2"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_429(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_429", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference wegfallSPIF = relativeRef("WegfallSPIF", {1, 1});
    const FieldReference beschluss0 = relativeRef("Beschluss_0", {1, 1, 1});
    const FieldReference auszahlung0 = relativeRef("Auszahlung_0", {1, 1, 1});
    const FieldReference teilauss = relativeRef("Teilauss", {1, 1, 1});
    const FieldReference teilaussArt = relativeRef("Teilauss_Art", {1, 1, 1});
    const FieldReference aAnt0 = relativeRef("AAnt_0", {1, 1, 1});
    const FieldReference rueckgabeNachGJ = relativeRef("Rueckgabe_nachGJ", {1, 1, 1});
    const ReferenceList wegfallSPIFListe{wegfallSPIF};
    const ReferenceList felder1{beschluss0, auszahlung0, teilauss, teilaussArt, aAnt0, rueckgabeNachGJ};
    frame.reportWhere(
        "Beschluss_0", "10429",
        "In Zeile 3 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. In diesem Fall sind keine Eintragungen in den Zeilen 19 bis 23 und 26 zulässig.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, wegfallSPIFListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, wegfallSPIF), "1")) &&
                   holds(ctrl.anyGiven(s, felder1));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_430(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_430", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    const FieldReference beschluss0 = relativeRef("Beschluss_0", {1, 1, 1});
    const FieldReference auszahlung0 = relativeRef("Auszahlung_0", {1, 1, 1});
    const FieldReference teilauss = relativeRef("Teilauss", {1, 1, 1});
    const FieldReference teilaussArt = relativeRef("Teilauss_Art", {1, 1, 1});
    const FieldReference aAnt0 = relativeRef("AAnt_0", {1, 1, 1});
    const FieldReference rueckgabeNachGJ = relativeRef("Rueckgabe_nachGJ", {1, 1, 1});
    const ReferenceList verschmelzungListe{verschmelzung};
    const ReferenceList felder1{beschluss0, auszahlung0, teilauss, teilaussArt, aAnt0, rueckgabeNachGJ};
    frame.reportWhere(
        "Beschluss_0", "10430",
        "In Zeile 4 wurde erklärt, dass das Geschäftsjahr mit der Verschmelzung des Spezial-Investmentfonds bzw. des Altersvorsorgevermögenfonds endet und die Verschmelzung keine steuerneutrale Verschmelzung nach § 54 in Verbindung mit § 23 InvStG ist. In diesem Fall sind keine Eintragungen in den Zeilen 19 bis 23 und 26 zulässig.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, verschmelzungListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, verschmelzung), "2")) &&
                   holds(ctrl.anyGiven(s, felder1));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_431(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_431", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference rueckgabe = relativeRef("Rueckgabe", {1, 1, 1});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    const ReferenceList rueckgabeListe{rueckgabe};
    const ReferenceList verschmelzungListe{verschmelzung};
    frame.reportWhere(
        "Rueckgabe", "10431",
        "In Zeile 4 wurde erklärt, dass das Geschäftsjahr mit der Verschmelzung des Spezial-Investmentfonds bzw. des Altersvorsorgevermögenfonds endet und die Verschmelzung keine steuerneutrale Verschmelzung nach § 54 in Verbindung mit § 23 InvStG ist. Bei derartigen Verschmelzungen liegt ein Veräußerungsvorgang vor und es ist in Zeile 25 anzugeben, dass Spezial-Investmentanteile veräußert wurden.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, rueckgabeListe)) && holds(ctrl.allGiven(s, verschmelzungListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, rueckgabe), "2")) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, verschmelzung), "2"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_432(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_432", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference rueckgabe = relativeRef("Rueckgabe", {1, 1, 1});
    const FieldReference wegfallSPIF = relativeRef("WegfallSPIF", {1, 1});
    const ReferenceList rueckgabeListe{rueckgabe};
    const ReferenceList wegfallSPIFListe{wegfallSPIF};
    frame.reportWhere(
        "Rueckgabe", "10432",
        "In Zeile 3 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. In diesem Fall ist aufgrund der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG in Zeile 25 anzugeben, dass Spezial-Investmentanteile veräußert wurden.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, rueckgabeListe)) && holds(ctrl.allGiven(s, wegfallSPIFListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, rueckgabe), "2"));
        });
}

}  // namespace tazu_invstg51feststellung_4
