// Line 317 of an Anlage WAGE entry, derived from the sale base and the share
// counts of the determination (VGnachGJ absent) or of the later sale (given).
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_105(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_105", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList veraeusserungZuflussOnly{veraeusserungZufluss};
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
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
    frame.reportWhere("VeraeusserungZufluss", "10105",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, veraeusserungZuflussOnly))) return false;
                          if (!holds(ctrl.allAbsent(s, vgNachGJOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, ausschuettungsgleicheKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte2))) return false;
                          if (!holds(ctrl.allGiven(s, lfdUndAnteile))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert();
                          if (!holds(ctrl.compareNumbers(Greater, wert, null))) return false;
                          const IXORationalNumber abgeleitet = ctrl.roundFloor(Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert().multiply(ctrl.getNumber(s, veraeusserteAnteile)).divide(ctrl.getNumber(s, anteileVorVeraeusserung)), 2);
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, veraeusserungZufluss), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_105a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_105a", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList veraeusserungZuflussOnly{veraeusserungZufluss};
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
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
    frame.reportWhere("VeraeusserungZufluss", "10105a",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, veraeusserungZuflussOnly))) return false;
                          if (!holds(ctrl.allAbsent(s, vgNachGJOnly))) return false;
                          return (holds(ctrl.allAbsent(s, ertragskategorieOnly)) ||
                                 holds(ctrl.isNotInList(s, ertragskategorie, ausschuettungsgleicheKategorien)) ||
                                 holds(ctrl.allAbsent(s, ertragsverwendungOnly)) ||
                                 holds(ctrl.isNotInList(s, ertragsverwendung, werte2)) ||
                                 holds(ctrl.anyAbsent(s, lfdUndAnteile)) ||
                                 holds(ctrl.compareNumbers(LessEqual, Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert(), null)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_105b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_105b", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList veraeusserungZuflussOnly{veraeusserungZufluss};
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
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
    frame.reportWhere("VeraeusserungZufluss", "10105b",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, veraeusserungZuflussOnly))) return false;
                          if (!holds(ctrl.allAbsent(s, vgNachGJOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, ausschuettungsgleicheKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte2))) return false;
                          if (!holds(ctrl.allGiven(s, lfdUndAnteile))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert();
                          return holds(ctrl.compareNumbers(Greater, wert, null));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_679(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_679", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList veraeusserungZuflussOnly{veraeusserungZufluss};
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference vgNachGJAnteile = relativeRef("VGnachGJ_Anteile", {kCur, kCur, 1, 1});
    const FieldReference anteileZuflusszeitpunkt = relativeRef("AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt", {kCur, kCur, 1, 1});
    const ReferenceList lfdUndAnteileNachGJ{lfdEK, vgNachGJAnteile, anteileZuflusszeitpunkt};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    frame.reportWhere("VeraeusserungZufluss", "10679",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, veraeusserungZuflussOnly))) return false;
                          if (!holds(ctrl.allGiven(s, vgNachGJOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, ausschuettungsgleicheKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte2))) return false;
                          if (!holds(ctrl.allGiven(s, lfdUndAnteileNachGJ))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert();
                          if (!holds(ctrl.compareNumbers(Greater, wert, null))) return false;
                          const IXORationalNumber abgeleitet = ctrl.roundFloor(Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert().multiply(ctrl.getNumber(s, vgNachGJAnteile)).divide(ctrl.getNumber(s, anteileZuflusszeitpunkt)), 2);
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, veraeusserungZufluss), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_679a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_679a", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList veraeusserungZuflussOnly{veraeusserungZufluss};
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference vgNachGJAnteile = relativeRef("VGnachGJ_Anteile", {kCur, kCur, 1, 1});
    const FieldReference anteileZuflusszeitpunkt = relativeRef("AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt", {kCur, kCur, 1, 1});
    const ReferenceList lfdUndAnteileNachGJ{lfdEK, vgNachGJAnteile, anteileZuflusszeitpunkt};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    frame.reportWhere("VeraeusserungZufluss", "10679a",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, veraeusserungZuflussOnly))) return false;
                          if (!holds(ctrl.allGiven(s, vgNachGJOnly))) return false;
                          return (holds(ctrl.allAbsent(s, ertragskategorieOnly)) ||
                                 holds(ctrl.isNotInList(s, ertragskategorie, ausschuettungsgleicheKategorien)) ||
                                 holds(ctrl.allAbsent(s, ertragsverwendungOnly)) ||
                                 holds(ctrl.isNotInList(s, ertragsverwendung, werte2)) ||
                                 holds(ctrl.anyAbsent(s, lfdUndAnteileNachGJ)) ||
                                 holds(ctrl.compareNumbers(LessEqual, Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert(), null)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_679b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Verwendung/EK/Regel_679b", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList veraeusserungZuflussOnly{veraeusserungZufluss};
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet ausschuettungsgleicheKategorien = makeValueSet("1", "2", "3", "4", "5", "6", "7",
                                                                        "8a", "9a", "10a", "15", "16", "17", "18", "19");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference vgNachGJAnteile = relativeRef("VGnachGJ_Anteile", {kCur, kCur, 1, 1});
    const FieldReference anteileZuflusszeitpunkt = relativeRef("AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt", {kCur, kCur, 1, 1});
    const ReferenceList lfdUndAnteileNachGJ{lfdEK, vgNachGJAnteile, anteileZuflusszeitpunkt};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber null("0");
    frame.reportWhere("VeraeusserungZufluss", "10679b",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, veraeusserungZuflussOnly))) return false;
                          if (!holds(ctrl.allGiven(s, vgNachGJOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, ausschuettungsgleicheKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte2))) return false;
                          if (!holds(ctrl.allGiven(s, lfdUndAnteileNachGJ))) return false;
                          const IXORationalNumber wert = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).minus(ausgeschuettetErtrag).plus(veraeusserungUntergangNegativ).wert();
                          return holds(ctrl.compareNumbers(Greater, wert, null));
                      });
}

}  // namespace tazu_invstg51feststellung_4
