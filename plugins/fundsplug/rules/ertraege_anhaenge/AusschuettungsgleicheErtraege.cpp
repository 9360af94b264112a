// Lines 319 and 320 (group STK) of an Anlage WAGE entry: line 319 derived for
// a sale, line 320 tied to line 359 and to the kind of income use.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_114(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/STK/Regel_114", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference veraeusserungUntergangPositiv = relativeRef("VeraeusserungUntergangPositiv", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList veraeusserungUntergangPositivOnly{veraeusserungUntergangPositiv};
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList lfdUndAnteile{lfdEK, veraeusserteAnteile, anteileVorVeraeusserung};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    frame.reportWhere("VeraeusserungUntergangPositiv", "10114",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, veraeusserungUntergangPositivOnly))) return false;
                          if (!holds(ctrl.allAbsent(s, vgNachGJOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte2))) return false;
                          if (!holds(ctrl.allGiven(s, lfdUndAnteile))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert();
                          if (!holds(ctrl.compareNumbers(Greater, wert, null))) return false;
                          const IXORationalNumber abgeleitet = ctrl.roundFloor(Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert().multiply(ctrl.getNumber(s, veraeusserteAnteile)).divide(ctrl.getNumber(s, anteileVorVeraeusserung)), 2);
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, veraeusserungUntergangPositiv), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_114a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/STK/Regel_114a", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference veraeusserungUntergangPositiv = relativeRef("VeraeusserungUntergangPositiv", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList veraeusserungUntergangPositivOnly{veraeusserungUntergangPositiv};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    frame.reportWhere("VeraeusserungUntergangPositiv", "10114a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, veraeusserungUntergangPositivOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte2))) return false;
                          if (!holds(ctrl.allGiven(s, lfdEKOnly))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert();
                          if (!holds(ctrl.compareNumbers(Greater, wert, null))) return false;
                          return holds(ctrl.allAbsent(s, vgNachGJOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_114b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/STK/Regel_114b", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference veraeusserungUntergangPositiv = relativeRef("VeraeusserungUntergangPositiv", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList veraeusserungUntergangPositivOnly{veraeusserungUntergangPositiv};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    frame.reportWhere("VeraeusserungUntergangPositiv", "10114b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, veraeusserungUntergangPositivOnly))) return false;
                          return ((holds(ctrl.allGiven(s, ertragskategorieOnly)) && holds(ctrl.isNotInList(s, ertragskategorie, bestandsKategorien))) ||
                                 (holds(ctrl.allGiven(s, ertragsverwendungOnly)) && holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, ertragsverwendung), "2"))) ||
                                 (holds(ctrl.allGiven(s, lfdEKOnly)) && holds(ctrl.compareNumbers(LessEqual, Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert(), null))) ||
                                 holds(ctrl.allGiven(s, vgNachGJOnly)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_116(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/STK/Regel_116", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference stk = absoluteRef("/FB/AT/EK/Eintragung/Verwendung/STK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList stkOnly{stk};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    frame.reportWhere("VeraeusserungUntergangPositiv", "10116",
                      "Bei der Ertragskategorie 1 bis 7, 8a, 9a, 10a oder 15 bis 19 ist eine Eintragung in der "
                      "Zeile 319 und/oder der Zeile 320 nicht zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
                      "Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, stkOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          return holds(ctrl.isNotInList(s, ertragskategorie, bestandsKategorien));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_118(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/STK/Regel_118", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList zufluss15Only{zufluss15};
    const FieldReference agEP3651 = relativeRef("AgE_P3651", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList agEP3651Only{agEP3651};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    frame.reportWhere("Zufluss15", "10118",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, zufluss15Only))) return false;
                          if (!holds(ctrl.allGiven(s, agEP3651Only))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte345))) return false;
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, zufluss15), ctrl.getNumber(s, agEP3651)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_118a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/STK/Regel_118a", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference agEP3651 = relativeRef("AgE_P3651", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList zeilen359Und320{agEP3651, zufluss15};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    frame.reportWhere("Zufluss15", "10118a",
                      "Die als zugeflossen geltenden ausschüttungsgleichen Erträge im Sinne des § 36 Absatz 5 "
                      "Satz 1 InvStG in Zeile 359 und in Zeile 320 müssen stets gemeinsam angegeben werden "
                      "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.partlyGiven(s, zeilen359Und320))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          return holds(ctrl.isInList(s, ertragsverwendung, werte345));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_120(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/STK/Regel_120", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList zufluss15Only{zufluss15};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    frame.reportWhere("Zufluss15", "10120",
                      "Die Angabe von ausschüttungsgleichen Erträgen im Sinne des § 36 Absatz 5 Satz 1 InvStG "
                      "ist nicht zulässig, da es sich laut Zeile 103 der Anlage ATV bei der Ertragsverwendung "
                      "nicht um eine Schlussausschüttung, Thesaurierung oder Teilausschüttung handelt ($#0$. "
                      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, zufluss15Only))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          return holds(ctrl.isNotInList(s, ertragsverwendung, werte345));
                      });
}

}  // namespace tazu_invstg51feststellung_4
