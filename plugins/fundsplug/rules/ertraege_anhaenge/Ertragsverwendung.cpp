// The income use of an Anlage WAGE entry: line 315 against the kind of use
// and the available income, line 316 derived for a sale of shares.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_98(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/Regel_98", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ausgeschuettetErtragOnly{ausgeschuettetErtrag};
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    frame.reportWhere("AusgeschuettetErtrag", "10098",
                      "Die Angabe von ausgeschütteten Erträge ist nicht zulässig, da es sich laut Zeile 103 der "
                      "Anlage ATV bei der Ertragsverwendung nicht um eine Zwischenausschüttung, "
                      "Schlussausschüttung oder Teilausschüttung handelt ($#0$. Anleger, $#1$. Anlage ATV, "
                      "$#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, ausgeschuettetErtragOnly))) return false;
                          return holds(ctrl.isNotInList(s, ertragsverwendung, werte135));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_99(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/Regel_99", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ausgeschuettetErtragOnly{ausgeschuettetErtrag};
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    frame.reportWhere("AusgeschuettetErtrag", "10099",
                      "Die ausgeschütteten Erträge dürfen nicht größer sein als die für die Ertragsverwendung "
                      "verfügbaren Einkünfte laut Zeile 314 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, ausgeschuettetErtragOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte135))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).wert();
                          if (!holds(ctrl.compareNumbers(GreaterEqual, wert, null))) return false;
                          const IXORationalNumber abgeleitet = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).wert();
                          return holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, ausgeschuettetErtrag), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_100(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/Regel_100", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ausgeschuettetErtragOnly{ausgeschuettetErtrag};
    frame.reportWhere("AusgeschuettetErtrag", "10100",
                      "Die für die Ertragsverwendung verfügbaren Einkünfte sind negativ. Eine Eintragung "
                      "ausgeschütteter Erträge ist daher nicht zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
                      "Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte135))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).wert();
                          if (!holds(ctrl.compareNumbers(Less, wert, null))) return false;
                          return holds(ctrl.allGiven(s, ausgeschuettetErtragOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_415(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/Regel_415", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ausgeschuettetErtragOnly{ausgeschuettetErtrag};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference verfuegbar = relativeRef("Verfuegbar", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList verfuegbarOnly{verfuegbar};
    const IXORationalNumber null("0");
    frame.reportWhere("AusgeschuettetErtrag", "10415",
                      "Im Fall einer Zwischenausschüttung, Schlussausschüttung oder Teilausschüttung ist die "
                      "Zeile 315 anzugeben, da die Zeile 314 größer oder gleich 0,00 Euro ist ($#0$. Anleger, "
                      "$#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, ausgeschuettetErtragOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte135))) return false;
                          if (!holds(ctrl.allGiven(s, verfuegbarOnly))) return false;
                          return holds(ctrl.compareNumbers(GreaterEqual, ctrl.getNumber(s, verfuegbar), null));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_416(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/Regel_416", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ausgeschuettetErtragOnly{ausgeschuettetErtrag};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference verfuegbar = relativeRef("Verfuegbar", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList verfuegbarOnly{verfuegbar};
    frame.reportWhere("AusgeschuettetErtrag", "10416",
                      "Im Fall einer Schlussausschüttung müssen bei der Ertragskategorie 1 bis 7, 8a, 9a, 10a "
                      "oder 15 bis 19 die ausgeschütteten Erträge dem Betrag der für die Ertragsverwendung "
                      "verfügbaren Einkünfte laut Zeile 314 entsprechen ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
                      "Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, ausgeschuettetErtragOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ertragsverwendung), "3"))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, ausschuettungsgleicheKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, verfuegbarOnly))) return false;
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, ausgeschuettetErtrag), ctrl.getNumber(s, verfuegbar)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_104(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/Regel_104", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList veraeusserungUntergangNegativOnly{veraeusserungUntergangNegativ};
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList lfdVerwendungUndAnteile{lfdEK, ertragsverwendung, veraeusserteAnteile, anteileVorVeraeusserung};
    const FieldReference verfuegbar = relativeRef("Verfuegbar", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    const IXORationalNumber minusEins("-1");
    frame.reportWhere("VeraeusserungUntergangNegativ", "10104",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, veraeusserungUntergangNegativOnly))) return false;
                          if (!holds(ctrl.allAbsent(s, vgNachGJOnly))) return false;
                          if (!holds(ctrl.allGiven(s, lfdVerwendungUndAnteile))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ertragsverwendung), "2"))) return false;
                          if (!holds(ctrl.compareNumbers(Less, ctrl.getNumber(s, verfuegbar), null))) return false;
                          const IXORationalNumber abgeleitet = ctrl.roundCeiling(ctrl.getNumber(s, verfuegbar).multiply(ctrl.getNumber(s, veraeusserteAnteile)).divide(ctrl.getNumber(s, anteileVorVeraeusserung)), 2).multiply(minusEins);
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, veraeusserungUntergangNegativ), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_104a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/Regel_104a", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList veraeusserungUntergangNegativOnly{veraeusserungUntergangNegativ};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList verwendungUndAnteile{ertragsverwendung, veraeusserteAnteile, anteileVorVeraeusserung};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    frame.reportWhere("VeraeusserungUntergangNegativ", "10104a",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, veraeusserungUntergangNegativOnly))) return false;
                          return (holds(ctrl.anyAbsent(s, verwendungUndAnteile)) ||
                                 holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, ertragsverwendung), "2")) ||
                                 holds(ctrl.compareNumbers(GreaterEqual, Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).wert(), null)) ||
                                 holds(ctrl.allGiven(s, vgNachGJOnly)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_104b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/Regel_104b", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList veraeusserungUntergangNegativOnly{veraeusserungUntergangNegativ};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList verwendungUndAnteile{ertragsverwendung, veraeusserteAnteile, anteileVorVeraeusserung};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    frame.reportWhere("VeraeusserungUntergangNegativ", "10104b",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, veraeusserungUntergangNegativOnly))) return false;
                          if (!holds(ctrl.allGiven(s, verwendungUndAnteile))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ertragsverwendung), "2"))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).wert();
                          if (!holds(ctrl.compareNumbers(Less, wert, null))) return false;
                          return holds(ctrl.allAbsent(s, vgNachGJOnly));
                      });
}

}  // namespace tazu_invstg51feststellung_4
