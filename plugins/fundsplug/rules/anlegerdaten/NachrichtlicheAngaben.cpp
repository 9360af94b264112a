// The supplementary information of each Anlage ATV.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_307(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/NachrichtlicheAngaben/Regel_307", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference zinsertraegeZuordnung = relativeRef("ZinsertraegeZuordnung", {kCur, kCur, 1, 1});
    const FieldReference zinsertraege = relativeRef("Zinsertraege", {kCur, 1, 1, 1});
    const ReferenceList anlageATVListe{anlageATV};
    const ReferenceList zinsertraegeZuordnungListe{zinsertraegeZuordnung};
    const ReferenceList zinsertraegeListe{zinsertraege};
    frame.reportWhere(
        "ZinsertraegeZuordnung", "10307",
        "Der in den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltene Zinsertrag im Sinne des § 46 Absatz 1 Satz 1 InvStG für Zwecke des § 4h Absatz 1 EStG darf nicht größer sein als der Betrag in Zeile 34 ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, anlageATVListe)) && holds(ctrl.allGiven(s, zinsertraegeZuordnungListe)) &&
                   holds(ctrl.allGiven(s, zinsertraegeListe)) &&
                   zahlVergleich(ctrl, s, zinsertraegeZuordnung, Greater, zinsertraege);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_308(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/NachrichtlicheAngaben/Regel_308", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference steuernAusgangsseite = relativeRef("AE_SteuernAusgangsseite", {kCur, kCur, 1, 1});
    const FieldReference steuernEingangsseite = relativeRef("AE_SteuernEingangsseite", {kCur, kCur, 1, 1});
    const ReferenceList anlageATVListe{anlageATV};
    const ReferenceList steuernAusgangsseiteSteuernEingangsseite{steuernAusgangsseite, steuernEingangsseite};
    frame.reportWhere("AE_SteuernEingangsseite", "10308",
                      "Die Zeilen 146 und 147 sind stets anzugeben ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, anlageATVListe)) &&
                                 holds(ctrl.anyAbsent(s, steuernAusgangsseiteSteuernEingangsseite));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_681(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/NachrichtlicheAngaben/Regel_681", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference ageAusgl = relativeRef("AgE_Ausgl", {kCur, kCur, 1, 1});
    const FieldReference ageRueckford = relativeRef("AgE_Rueckford", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList ageAusglListe{ageAusgl};
    const ReferenceList ageRueckfordListe{ageRueckford};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList veraeusserteAnteileAnteileVorVeraeusserung{veraeusserteAnteile, anteileVorVeraeusserung};
    frame.reportWhere(
        "AgE_Ausgl", "10681",
        "Die Angabe in Zeile 148 und Zeile 149 ist nicht zulässig, da es sich laut Anlage ATV nicht um eine Schlussausschüttung, eine Thesaurierung, eine Teilausschüttung oder eine Veräußerung im Geschäftsjahr, bei der die Anzahl der veräußerten Anteile der Anzahl der Anteile des Anlegers bis zum Zeitpunkt der Veräußerung entspricht, handelt ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return (holds(ctrl.allGiven(s, ageAusglListe)) || holds(ctrl.allGiven(s, ageRueckfordListe))) &&
                   holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   (holds(isNotInList(ctrl, s, ertragsverwendung, "2", "3", "4", "5")) ||
                    holds(ctrl.allGiven(s, vgNachGJListe)) ||
                    (holds(ctrl.allGiven(s, veraeusserteAnteileAnteileVorVeraeusserung)) &&
                     zahlVergleich(ctrl, s, veraeusserteAnteile, NotEqual, anteileVorVeraeusserung)));
        });
}

}  // namespace tazu_invstg51feststellung_4
