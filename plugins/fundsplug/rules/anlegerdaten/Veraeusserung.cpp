// The sale determinations of each Anlage ATV: counts and dates.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_310(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_310", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList anlageATVListe{anlageATV};
    const ReferenceList veraeusserteAnteileAnteileVorVeraeusserung{veraeusserteAnteile, anteileVorVeraeusserung};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList vgNachGJListe{vgNachGJ};
    frame.reportWhere(
        "VeraeusserteAnteile", "10310",
        "Im Fall der Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr ist die Anzahl der veräußerten Anteile und die Anzahl der Anteile des Anlegers bis zum Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, anlageATVListe)) &&
                   holds(ctrl.anyAbsent(s, veraeusserteAnteileAnteileVorVeraeusserung)) &&
                   holds(ctrl.allGiven(s, ertragsverwendungListe)) && textIst(ctrl, s, ertragsverwendung, "2") &&
                   holds(ctrl.allAbsent(s, vgNachGJListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_311(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_311", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference datumVG = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference datumFikVG = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList anlageATVListe{anlageATV};
    const ReferenceList datumVGDatumFikVG{datumVG, datumFikVG};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList vgNachGJListe{vgNachGJ};
    frame.reportWhere(
        "Datum_VG", "10311",
        "Im Fall der Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr ist entweder das Datum der Veräußerung oder das Datum der fiktiven Veräußerung anzugeben ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, anlageATVListe)) && holds(ctrl.notExactlyOneGiven(s, datumVGDatumFikVG)) &&
                   holds(ctrl.allGiven(s, ertragsverwendungListe)) && textIst(ctrl, s, ertragsverwendung, "2") &&
                   holds(ctrl.allAbsent(s, vgNachGJListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_313(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_313", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const FieldReference feststellung = absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList feststellungListe{feststellung};
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    frame.reportWhere(
        "VeraeusserteAnteile", "10313",
        "Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG dürfen nur vorgenommen werden, wenn als Art der Ertragsverwendung in Zeile 103 Zuflussfiktion aufgrund Veräußerung ausgewählt wurde und keine Veräußerung nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr vorliegt ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feststellungListe)) &&
                   (holds(ctrl.allGiven(s, vgNachGJListe)) ||
                    (holds(ctrl.allGiven(s, ertragsverwendungListe)) && textIstNicht(ctrl, s, ertragsverwendung, "2")));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_315(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_315", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference datumFikVG = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1});
    const FieldReference wegfallSPIF = relativeRef("WegfallSPIF", {1, 1});
    const ReferenceList anlageATVListe{anlageATV};
    const ReferenceList datumFikVGListe{datumFikVG};
    const ReferenceList wegfallSPIFListe{wegfallSPIF};
    frame.reportWhere(
        "Datum_fikVG", "10315",
        "Es wurde ein Datum der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG angegeben. Jedoch wurde auf dem Vordruck InvSt 1 in Zeile 3 nicht erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, anlageATVListe)) && holds(ctrl.allGiven(s, datumFikVGListe)) &&
                   holds(ctrl.allAbsent(s, wegfallSPIFListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_323(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_323", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const FieldReference feststellung = absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList feststellungListe{feststellung};
    const ReferenceList veraeusserteAnteileListe{veraeusserteAnteile};
    const ReferenceList anteileVorVeraeusserungListe{anteileVorVeraeusserung};
    frame.reportWhere(
        "VeraeusserteAnteile", "10323",
        "Die Anzahl der veräußerten Anteile darf nicht höher sein als die Anzahl der Anteile des Anlegers bis zum Zeitpunkt der Veräußerung ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feststellungListe)) && holds(ctrl.allGiven(s, veraeusserteAnteileListe)) &&
                   holds(ctrl.allGiven(s, anteileVorVeraeusserungListe)) &&
                   zahlVergleich(ctrl, s, veraeusserteAnteile, Greater, anteileVorVeraeusserung);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_397(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_397", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference datumFikVG = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1});
    const FieldReference endeGJ = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList datumFikVGListe{datumFikVG};
    const ReferenceList endeGJListe{endeGJ};
    frame.reportWhere(
        "Datum_fikVG", "10397",
        "Das Datum der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG muss dem Datum des Endes des Geschäftsjahres entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, ertragsverwendungListe)) && holds(ctrl.allGiven(s, datumFikVGListe)) &&
                   holds(ctrl.allGiven(s, endeGJListe)) && datumVergleich(ctrl, s, datumFikVG, NotEqual, endeGJ);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_400(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_400", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const FieldReference datumVG = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const FieldReference endeGJ = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList datumVGListe{datumVG};
    const ReferenceList beginnGJListe{beginnGJ};
    const ReferenceList endeGJListe{endeGJ};
    frame.reportWhere(
        "Datum_VG", "10400",
        "Das Datum der Veräußerung muss im Zeitraum des Geschäftsjahres liegen ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, datumVGListe)) && holds(ctrl.allGiven(s, beginnGJListe)) &&
                   holds(ctrl.allGiven(s, endeGJListe)) &&
                   (datumVergleich(ctrl, s, datumVG, Greater, endeGJ) ||
                    datumVergleich(ctrl, s, datumVG, Less, beginnGJ));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_445(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_445", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const FieldReference datumFikVG = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const ReferenceList datumFikVGListe{datumFikVG};
    const ReferenceList anteileVorVeraeusserungListe{anteileVorVeraeusserung};
    const ReferenceList veraeusserteAnteileListe{veraeusserteAnteile};
    frame.reportWhere(
        "Datum_fikVG", "10445",
        "Im Fall der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG muss die Anzahl der veräußerten Anteile der Anzahl der Anteile des Anlegers bis zum Zeitpunkt der Veräußerung entsprechen ($#0$. Anleger, $#1$. Anlage ATV)..",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, datumFikVGListe)) && holds(ctrl.allGiven(s, anteileVorVeraeusserungListe)) &&
                   holds(ctrl.allGiven(s, veraeusserteAnteileListe)) &&
                   zahlVergleich(ctrl, s, anteileVorVeraeusserung, NotEqual, veraeusserteAnteile);
        });
}

}  // namespace tazu_invstg51feststellung_4
