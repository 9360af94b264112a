// The fund's tax number and tax office, the fiscal year and the merger on
// form InvSt 1, and the Anlage FB that must accompany it.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_FinanzamtEingeschraenkt_StNr(MainValidatorController& ctrl,
                                                                     const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/FinanzamtEingeschraenkt_StNr", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference steuernummer1 = relativeRef("Steuernummer_1", {1, 1});
    const ReferenceList steuernummer1Liste{steuernummer1};
    frame.reportWhere(
        "Steuernummer_1", "FinanzamtEingeschraenkt_StNr",
        "Erklärungen zur gesonderten und einheitlichen Feststellung von Besteuerungsgrundlagen nach § 51 InvStG (bei Altersvorsorgevermögenfonds: in Verbindung mit § 51 Absatz 3 Satz 1 InvStG) können nur für Finanzämter in Baden-Württemberg, Bayern (Finanzamtsnummer 9143), Bremen (Finanzamtsnummern 2460 und 2475), Hamburg (Finanzamtsnummer 2227), Hessen (Finanzamtsnummer 2647), Niedersachsen und Nordrhein-Westfalen (Finanzamtsnummer 214) abgegeben werden.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, steuernummer1Liste)) &&
                   holds(ctrl.compareStringLiteral(
                       NotEqual, ctrl.getSubstring(ctrl.resolveFieldReference(s, steuernummer1), 0, 2), "23")) &&
                   holds(ctrl.compareStringLiteral(
                       NotEqual, ctrl.getSubstring(ctrl.resolveFieldReference(s, steuernummer1), 0, 2), "28")) &&
                   holds(ctrl.compareStringLiteral(
                       NotEqual, ctrl.getSubstring(ctrl.resolveFieldReference(s, steuernummer1), 0, 4), "9143")) &&
                   holds(ctrl.compareStringLiteral(
                       NotEqual, ctrl.getSubstring(ctrl.resolveFieldReference(s, steuernummer1), 0, 4), "2647")) &&
                   holds(ctrl.compareStringLiteral(
                       NotEqual, ctrl.getSubstring(ctrl.resolveFieldReference(s, steuernummer1), 0, 4), "2227")) &&
                   holds(ctrl.compareStringLiteral(
                       NotEqual, ctrl.getSubstring(ctrl.resolveFieldReference(s, steuernummer1), 0, 4), "5214")) &&
                   holds(ctrl.compareStringLiteral(
                       NotEqual, ctrl.getSubstring(ctrl.resolveFieldReference(s, steuernummer1), 0, 4), "2475")) &&
                   holds(ctrl.compareStringLiteral(
                       NotEqual, ctrl.getSubstring(ctrl.resolveFieldReference(s, steuernummer1), 0, 4), "2460"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Regel_1", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference steuernummer1 = relativeRef("Steuernummer_1", {1, 1});
    const ReferenceList steuernummer1Liste{steuernummer1};
    frame.reportWhere("Steuernummer_1", "10001", "Die Steuernummer muss angegeben werden.",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, steuernummer1Liste));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Regel_2", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList felder1{beginnGJ, endeGJ1};
    frame.reportWhere("BeginnGJ", "10002", "Der Beginn und das Ende des Geschäftsjahres müssen immer angegeben werden.",
                      [&](const IterationState& s) {
                          return holds(ctrl.anyAbsent(s, felder1));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Regel_3", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList felder1{beginnGJ, endeGJ1};
    frame.reportWhere(
        "BeginnGJ", "10003", "Der Beginn des Geschäftsjahres darf nicht nach dem Ende des Geschäftsjahres liegen.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, felder1)) &&
                   holds(vergleicheDaten(ctrl, Less, {ctrl.getDate(s, endeGJ1), ctrl.getDate(s, beginnGJ)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_4(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Regel_4", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const ReferenceList beginnGJListe{beginnGJ};
    frame.reportWhere(
        "BeginnGJ", "10004",
        "Das Formular darf nur für Geschäftsjahre, die in 2024 oder danach beginnen, abgegeben werden.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, beginnGJListe)) &&
                   holds(ctrl.compareNumbers(Less, ctrl.yearOf(ctrl.getDate(s, beginnGJ)), IXORationalNumber("2024")));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_6(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Regel_6", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList felder1{beginnGJ, endeGJ1};
    frame.reportWhere(
        "EndeGJ_1", "10006", "Das Geschäftsjahresende darf nicht in der Zukunft liegen.", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, felder1)) &&
                   holds(vergleicheDaten(ctrl, Less, {ctrl.getDate(s, beginnGJ), ctrl.getDate(s, endeGJ1)})) &&
                   holds(vergleicheDaten(ctrl, Greater, {ctrl.getDate(s, endeGJ1), ctrl.getValidationTime()}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_7(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Regel_7", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList felder1{beginnGJ, endeGJ1};
    frame.reportWhere(
        "EndeGJ_1", "10007", "Das Geschäftsjahr darf nicht länger als ein Jahr sein.", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, felder1)) &&
                   holds(vergleicheDaten(
                       ctrl, LessEqual,
                       {ctrl.addYears(ctrl.getDate(s, beginnGJ), IXORationalNumber("1")), ctrl.getDate(s, endeGJ1)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_236(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Regel_236", kHinweisRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    const FieldReference steuernummerVerschmelzung = relativeRef("SteuernummerVerschmelzung", {1, 1});
    const ReferenceList verschmelzungListe{verschmelzung};
    const ReferenceList steuernummerVerschmelzungListe{steuernummerVerschmelzung};
    frame.reportWhere(
        "Verschmelzung", "10236",
        "Es wurde angegeben, dass das Geschäftsjahr mit der Verschmelzung des Spezial-Investmentfonds bzw. des Altervorsorgevermögenfonds endet, jedoch wurde nicht die Steuernummer des übernehmenden Rechtsträgers angegeben.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, verschmelzungListe)) &&
                   holds(ctrl.allAbsent(s, steuernummerVerschmelzungListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_661(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Regel_661", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference steuernummerVerschmelzung = relativeRef("SteuernummerVerschmelzung", {1, 1});
    const FieldReference steuernummer1 = relativeRef("Steuernummer_1", {1, 1});
    const ReferenceList steuernummerVerschmelzungListe{steuernummerVerschmelzung};
    const ReferenceList steuernummer1Liste{steuernummer1};
    frame.reportWhere(
        "SteuernummerVerschmelzung", "10661",
        "Im Fall der Verschmelzung darf die Steuernummer des übernehmenden Rechtsträgers nicht der Steuernummer des übertragenden Spezial-Investmentfonds bzw. des übertragenden Altersvorsorgevermögenfonds entsprechen.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, steuernummerVerschmelzungListe)) &&
                   holds(ctrl.allGiven(s, steuernummer1Liste)) &&
                   holds(vergleicheTexte(
                       ctrl, Equal, {ctrl.getString(s, steuernummerVerschmelzung), ctrl.getString(s, steuernummer1)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_692(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Regel_692", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference invSt1Gruppe = absoluteRef("/InvSt1", {1});
    const FieldReference fbGruppeAlle = absoluteRef("/FB", {{1, 150}});
    frame.reportWhere("Steuernummer_1", "10692", "Es muss mind. eine Anlage FB abgegeben werden.",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("InvSt1", 1, kAlle, s, invSt1Gruppe)) &&
                                 holds(ctrl.elementMissingAt("FB", 0, kAlle, s, fbGruppeAlle));
                      });
}

}  // namespace tazu_invstg51feststellung_4
