// Attribution and inflow dates of each Anlage ATV against the resolution
// dates and the end of the fiscal year.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_256(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_256", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference allgemeinesATV = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference teilaussArt = relativeRef("Teilauss_Art", {1, 1, 1});
    const FieldReference beschluss = relativeRef("Beschluss_0", {1, 1, 1});
    const ReferenceList allgemeinesATVListe{allgemeinesATV};
    const ReferenceList zurechnungszeitpunktListe{zurechnungszeitpunkt};
    const ReferenceList beschlussListe{beschluss};
    frame.reportWhere(
        "Zurechnungszeitpunkt", "10256",
        "Der Zurechnungszeitpunkt entspricht nicht dem Datum der Beschlussfassung über die Schlussausschüttung oder Teilausschüttung ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinesATVListe)) && holds(ctrl.allGiven(s, zurechnungszeitpunktListe)) &&
                   (textIst(ctrl, s, ertragsverwendung, "3") ||
                    (textIst(ctrl, s, ertragsverwendung, "5") && textIst(ctrl, s, teilaussArt, "1"))) &&
                   holds(ctrl.allGiven(s, beschlussListe)) &&
                   datumVergleich(ctrl, s, zurechnungszeitpunkt, NotEqual, beschluss);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_257(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_257", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference allgemeinesATV = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference zuflusszeitpunkt = relativeRef("Zuflusszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference teilaussArt = relativeRef("Teilauss_Art", {1, 1, 1});
    const FieldReference endeGJ = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList allgemeinesATVListe{allgemeinesATV};
    const ReferenceList zurechnungszeitpunktListe{zurechnungszeitpunkt};
    const ReferenceList zuflusszeitpunktListe{zuflusszeitpunkt};
    frame.reportWhere(
        "Zurechnungszeitpunkt", "10257",
        "Der Zurechnungszeitpunkt und/oder Zuflusszeitpunkt entspricht nicht dem Ende des Geschäftsjahres ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinesATVListe)) && holds(ctrl.allGiven(s, zurechnungszeitpunktListe)) &&
                   holds(ctrl.allGiven(s, zuflusszeitpunktListe)) &&
                   ((textIst(ctrl, s, ertragsverwendung, "5") && textIst(ctrl, s, teilaussArt, "2")) ||
                    textIst(ctrl, s, ertragsverwendung, "4")) &&
                   (datumVergleich(ctrl, s, zurechnungszeitpunkt, NotEqual, endeGJ) ||
                    datumVergleich(ctrl, s, zuflusszeitpunkt, NotEqual, endeGJ));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_309(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_309", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference allgemeinesATV = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference zuflusszeitpunkt = relativeRef("Zuflusszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference endeGJ = relativeRef("EndeGJ_1", {1, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const ReferenceList allgemeinesATVListe{allgemeinesATV};
    const ReferenceList vgNachGJListe{vgNachGJ};
    frame.reportWhere(
        "Zuflusszeitpunkt", "10309",
        "Es wurde eine Veräußerung nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr erklärt. Der Zurechnungszeitpunkt und der Zuflusszeitpunkt müssen in diesem Fall dem Ende des Geschäftsjahres entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinesATVListe)) && holds(ctrl.allGiven(s, vgNachGJListe)) &&
                   textIst(ctrl, s, vgNachGJ, "1") &&
                   (datumVergleich(ctrl, s, zuflusszeitpunkt, NotEqual, endeGJ) ||
                    datumVergleich(ctrl, s, zurechnungszeitpunkt, NotEqual, endeGJ));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_551(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_551", kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const FieldReference allgemeinesATV = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference zwaDatum = relativeRef("ZWA_Datum", {kCur, kCur, 1, 1});
    const ReferenceList allgemeinesATVListe{allgemeinesATV};
    const ReferenceList zurechnungszeitpunktListe{zurechnungszeitpunkt};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList zwaDatumListe{zwaDatum};
    frame.reportWhere(
        "ZWA_Datum", "10551",
        "Der Zurechnungszeitpunkt entspricht nicht dem Datum der Beschlussfassung über die Zwischenausschüttung ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, allgemeinesATVListe)) && holds(ctrl.allGiven(s, zurechnungszeitpunktListe)) &&
                   holds(ctrl.allGiven(s, ertragsverwendungListe)) && textIst(ctrl, s, ertragsverwendung, "1") &&
                   holds(ctrl.allGiven(s, zwaDatumListe)) &&
                   datumVergleich(ctrl, s, zurechnungszeitpunkt, NotEqual, zwaDatum);
        });
}

}  // namespace tazu_invstg51feststellung_4
