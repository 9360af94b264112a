// The investor's balance-sheet dates (at most five per Anlage FB) and the
// number of shares and the share gain at each of them.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_74(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_74", kFehlerRegel);
    if (!jeBilanzstichtag(frame, indexes)) return;
    const FieldReference bilanzstichtag = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference bilanzstichtagAnleger = relativeRef("BilanzstichtagAnleger", {kCur, 1, kCur, 1});
    const ReferenceList bilanzstichtagListe{bilanzstichtag};
    const ReferenceList bilanzstichtagAnlegerListe{bilanzstichtagAnleger};
    frame.reportWhere("BilanzstichtagAnleger", "10074",
                      "Beim $#0$. Anleger, $#2$. Bilanzstichtag muss der Bilanzstichtag des Anlegers benannt werden.",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, bilanzstichtagListe)) &&
                                 holds(ctrl.allAbsent(s, bilanzstichtagAnlegerListe));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_808(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_808", kFehlerRegel);
    if (!jeBilanzstichtag(frame, indexes)) return;
    const FieldReference bilanzstichtag = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference anzahlAnteileBilanzstichtag = relativeRef("AnzahlAnteileBilanzstichtag", {kCur, 1, kCur, 1});
    const ReferenceList bilanzstichtagListe{bilanzstichtag};
    const ReferenceList anzahlAnteileBilanzstichtagListe{anzahlAnteileBilanzstichtag};
    frame.reportWhere(
        "AnzahlAnteileBilanzstichtag", "10808",
        "Beim $#0$. Anleger, $#2$. Bilanzstichtag muss die Anzahl der Anteile des Anlegers zum Bilanzstichtag angegeben werden.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, bilanzstichtagListe)) &&
                   holds(ctrl.allAbsent(s, anzahlAnteileBilanzstichtagListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_809(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_809", kFehlerRegel);
    if (!jeBilanzstichtag(frame, indexes)) return;
    const FieldReference anzahlAnteileBilanzstichtag = relativeRef("AnzahlAnteileBilanzstichtag", {kCur, 1, kCur, 1});
    const FieldReference bilanzstichtagAnleger = relativeRef("BilanzstichtagAnleger", {kCur, 1, kCur, 1});
    const FieldReference endeGJ = relativeRef("EndeGJ_1", {1, 1});
    const FieldReference aAntGJE = relativeRef("AAntGJE", {1, 1, 1});
    const ReferenceList anzahlAnteileBilanzstichtagBilanzstichtagAnleger{anzahlAnteileBilanzstichtag,
                                                                         bilanzstichtagAnleger};
    frame.reportWhere(
        "AnzahlAnteileBilanzstichtag", "10809",
        "Die Anzahl der Anteile des Anlegers zum Bilanzstichtag darf nicht größer sein als die Gesamtzahl der ausgegebenen Anteilen zum Ende des Geschäftsjahres laut Zeile 24 des Vordrucks InvSt 1 ($#0$. Anleger, $#2$. Bilanzstichtag).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, anzahlAnteileBilanzstichtagBilanzstichtagAnleger)) &&
                   datumVergleich(ctrl, s, bilanzstichtagAnleger, Equal, endeGJ) &&
                   zahlVergleich(ctrl, s, anzahlAnteileBilanzstichtag, Greater, aAntGJE);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_84(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_84", kFehlerRegel);
    if (!jeBilanzstichtag(frame, indexes)) return;
    const FieldReference bilanzstichtag = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference aktiengewinnTeilwert = relativeRef("Aktiengewinn_Teilwert", {kCur, 1, kCur, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList bilanzstichtagListe{bilanzstichtag};
    const ReferenceList aktiengewinnTeilwertListe{aktiengewinnTeilwert};
    const ReferenceList aktiengewinnErmitteltListe{aktiengewinnErmittelt};
    frame.reportWhere(
        "Aktiengewinn_Teilwert", "10084",
        "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist beim $#0$. Anleger, $#2$. Bilanzstichtag der Fonds-Aktiengewinn zum Bilanzstichtag des Anlegers anzugeben.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, bilanzstichtagListe)) &&
                   holds(ctrl.allAbsent(s, aktiengewinnTeilwertListe)) &&
                   holds(ctrl.allGiven(s, aktiengewinnErmitteltListe)) &&
                   (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1"));
        });
}

}  // namespace tazu_invstg51feststellung_4
