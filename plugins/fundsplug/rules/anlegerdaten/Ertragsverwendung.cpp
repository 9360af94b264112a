// The income use of each Anlage ATV against a sale after the fiscal year,
// the sale determinations and the declarations of form InvSt 1.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_253(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_253", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference allgemeinesATV = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference vgNachGJAnteile = relativeRef("VGnachGJ_Anteile", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList allgemeinesATVListe{allgemeinesATV};
    const ReferenceList vgNachGJVgNachGJAnteile{vgNachGJ, vgNachGJAnteile};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    frame.reportWhere(
        "VGnachGJ", "10253",
        "Es wurde bei dem Anleger eine Veräußerung von Spezial-Investmentanteilen nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr erklärt. In diesem Fall ist in Zeile 103 als Art der Ertragsverwendung nur die Zuflussfiktion aufgrund Veräußerung zulässig ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinesATVListe)) && holds(ctrl.anyGiven(s, vgNachGJVgNachGJAnteile)) &&
                   ((holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                     textIstNicht(ctrl, s, ertragsverwendung, "2")) ||
                    holds(ctrl.allAbsent(s, ertragsverwendungListe)));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_254(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_254", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference allgemeinesATV = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference zuflusszeitpunkt = relativeRef("Zuflusszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const ReferenceList allgemeinesATVListe{allgemeinesATV};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList zuflusszeitpunktZurechnungszeitpunkt{zuflusszeitpunkt, zurechnungszeitpunkt};
    frame.reportWhere(
        "Ertragsverwendung", "10254",
        "Der Zurechnungszeitpunkt und der Zuflusszeitpunkt sind bei einer Zwischenausschüttung, einer Schlussausschüttung, einer Thesaurierung und einer Teilausschüttung stets anzugeben ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinesATVListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   holds(ctrl.anyInList(s, ertragsverwendungListe, TextSet{"1", "3", "4", "5"})) &&
                   holds(ctrl.anyAbsent(s, zuflusszeitpunktZurechnungszeitpunkt));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_306(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_306", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference allgemeinesATV = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference zuflusszeitpunkt = relativeRef("Zuflusszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList allgemeinesATVListe{allgemeinesATV};
    const ReferenceList zurechnungszeitpunktZuflusszeitpunkt{zurechnungszeitpunkt, zuflusszeitpunkt};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList vgNachGJListe{vgNachGJ};
    frame.reportWhere(
        "Zuflusszeitpunkt", "10306",
        "Im Fall einer Zuflussfiktion aufgrund Veräußerung - außer im Falle einer Veräußerung nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr - sind weder der Zurechnungszeitpunkt in Zeile 104 noch der Zuflusszeitpunkt in Zeile 105 einzutragen ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinesATVListe)) &&
                   holds(ctrl.anyGiven(s, zurechnungszeitpunktZuflusszeitpunkt)) &&
                   holds(ctrl.allGiven(s, ertragsverwendungListe)) && textIst(ctrl, s, ertragsverwendung, "2") &&
                   holds(ctrl.allAbsent(s, vgNachGJListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_312(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_312", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference allgemeinesATV = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference feststellung = absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1});
    const ReferenceList allgemeinesATVListe{allgemeinesATV};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList feststellungListe{feststellung};
    frame.reportWhere(
        "Ertragsverwendung", "10312",
        "Es wurde erklärt, dass es sich bei der Veräußerung von Spezial-Investmentanteilen um eine Veräußerung im Geschäftsjahr handelt. Die Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG in den Zeilen 137 bis 144 fehlen jedoch ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinesATVListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   textIst(ctrl, s, ertragsverwendung, "2") && holds(ctrl.allAbsent(s, vgNachGJListe)) &&
                   holds(ctrl.allAbsent(s, feststellungListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_435(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_435", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference wegfallSPIF = relativeRef("WegfallSPIF", {1, 1});
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList wegfallSPIFListe{wegfallSPIF};
    frame.reportWhere(
        "Ertragsverwendung", "10435",
        "In Zeile 3 des Vordrucks InvSt 1 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. In diesem Fall kann es aufgrund der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG zum Ende des Geschäftsjahres keine Schlussausschüttung, Thesaruierung oder Teilausschüttung geben ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, ertragsverwendungListe)) && holds(ctrl.allGiven(s, wegfallSPIFListe)) &&
                   holds(isInList(ctrl, s, ertragsverwendung, "3", "4", "5"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_436(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_436", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList verschmelzungListe{verschmelzung};
    frame.reportWhere(
        "Ertragsverwendung", "10436",
        "In Zeile 4 des Vordrucks InvSt 1 wurde erklärt, dass das Geschäftsjahr mit der Verschmelzung des Spezial-Investmentfonds bzw. des Altersvorsorgevermögenfonds endet und die Verschmelzung keine steuerneutrale Verschmelzung nach § 54 in Verbindung mit § 23 InvStG ist. Bei derartigen Verschmelzungen liegt ein Veräußerungsvorgang vor. In diesem Fall kann es daher keine Schlussausschüttung, Thesaruierung oder Teilausschüttung geben ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, ertragsverwendungListe)) && holds(ctrl.allGiven(s, verschmelzungListe)) &&
                   textIst(ctrl, s, verschmelzung, "2") && holds(isInList(ctrl, s, ertragsverwendung, "3", "4", "5"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_677(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_677", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference schlussausschuettung = relativeRef("Schlussausschuettung", {1, 1, 1});
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList schlussausschuettungListe{schlussausschuettung};
    frame.reportWhere(
        "VGnachGJ", "10677",
        "Im Fall einer Thesaurierung darf keine Angabe zur Veräußerung von Spezial-Investmentanteilen nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr erfolgen ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, vgNachGJListe)) && holds(ctrl.allGiven(s, schlussausschuettungListe)) &&
                   textIst(ctrl, s, schlussausschuettung, "2");
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_686(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_686", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference allgemeinesATV = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference teilauss = relativeRef("Teilauss", {1, 1, 1});
    const ReferenceList allgemeinesATVListe{allgemeinesATV};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList teilaussListe{teilauss};
    frame.reportWhere(
        "Ertragsverwendung", "10686",
        "Es wurde für den Anleger eine Anlage ATV für eine Schlussausschüttung befüllt, aber in Zeile 21 des Vordrucks InvSt 1 wurde erklärt, dass es sich bei der Ausschüttung für das Geschäftsjahr um eine Teilausschüttung handelt ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinesATVListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   textIst(ctrl, s, ertragsverwendung, "3") && holds(ctrl.allGiven(s, teilaussListe)) &&
                   textIst(ctrl, s, teilauss, "1");
        });
}

}  // namespace tazu_invstg51feststellung_4
