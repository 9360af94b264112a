// Line 318 of an Anlage WAGE entry against the remaining and the available
// income, and the element Verwendung/EK outside the categories with a stock.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_97(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_97", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList aglEOnly{aglE};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte45 = makeValueSet("4", "5");
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    frame.reportWhere("AglE", "10097",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, aglEOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, ausschuettungsgleicheKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte45))) return false;
                          if (!holds(ctrl.allGiven(s, lfdEKOnly))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).wert();
                          if (!holds(ctrl.compareNumbers(GreaterEqual, wert, null))) return false;
                          const IXORationalNumber abgeleitet = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).wert();
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, aglE), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_97a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_97a", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList aglEOnly{aglE};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte45 = makeValueSet("4", "5");
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const IXORationalNumber null("0");
    frame.reportWhere("AglE", "10097a",
                      "Die ausschüttungsgleichen Erträge müssen angegeben werden, da eine entsprechende "
                      "Ertragskategorie angegeben wurde, positive Einkünfte für die Ertragsverwendung verfügbar "
                      "sind und es sich bei der Ertragsverwendung um eine Teilausschüttung oder Thesaurierung "
                      "handelt ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, aglEOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, ausschuettungsgleicheKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte45))) return false;
                          if (!holds(ctrl.allGiven(s, lfdEKOnly))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).minus(veraeusserungZufluss).wert();
                          return holds(ctrl.compareNumbers(GreaterEqual, wert, null));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_97b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_97b", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList aglEOnly{aglE};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte45 = makeValueSet("4", "5");
    frame.reportWhere("AglE", "10097b",
                      "Die Angabe in Zeile 318 ist unzulässig, da es sich bei der Ertragsverwendung nicht um "
                      "eine Teilausschüttung oder Thesaurierung handelt ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
                      "Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, aglEOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          return holds(ctrl.isNotInList(s, ertragsverwendung, werte45));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_97c(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_97c", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList aglEOnly{aglE};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte45 = makeValueSet("4", "5");
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const IXORationalNumber null("0");
    frame.reportWhere("AglE", "10097c",
                      "Die Angabe in Zeile 318 ist unzulässig, da keine positiven Einkünfte für die "
                      "Ertragsverwendung verfügbar sind ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, aglEOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, ausschuettungsgleicheKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte45))) return false;
                          if (!holds(ctrl.allGiven(s, lfdEKOnly))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).minus(veraeusserungZufluss).wert();
                          return holds(ctrl.compareNumbers(Less, wert, null));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_113(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_113", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference verwendungEK = absoluteRef("/FB/AT/EK/Eintragung/Verwendung/EK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList verwendungEKOnly{verwendungEK};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
    frame.reportWhere("VeraeusserungZufluss", "10113",
                      "Bei der Ertragskategorie 8, 9, 10 oder 11 bis 14 ist eine Eintragung in der Zeile 317 "
                      "und/oder der Zeile 318 nicht zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, verwendungEKOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          return holds(ctrl.isNotInList(s, ertragskategorie, ausschuettungsgleicheKategorien));
                      });
}

}  // namespace tazu_invstg51feststellung_4
