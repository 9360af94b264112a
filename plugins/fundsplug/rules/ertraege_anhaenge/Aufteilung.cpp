// The breakdown of the retained tax-free income of an Anlage WAGE entry: its
// admissibility, the totals of lines 333 and 334 and the rows of line 336.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_124(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Regel_124", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference aufteilung = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung", {kCur, kCur, 1, kCur, 1});
    const ReferenceList aufteilungOnly{aufteilung};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte2345 = makeValueSet("2", "3", "4", "5");
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList vgNachGJOnly{vgNachGJ};
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList anteile{veraeusserteAnteile, anteileVorVeraeusserung};
    frame.reportWhere("SummeTh", "10124",
                      "Angaben zur Zusammensetzung der noch nicht zur Ausschüttung verwendeten oder noch nicht "
                      "nach § 41 InvStG ausgeglichenen steuerfrei thesaurierbaren Kapitalerträge vor Abzug der "
                      "als zugeflossen geltenden ausschüttungsgleichen Erträge im Sinne des § 36 Absatz 5 Satz "
                      "1 InvStG sind nicht zulässig, da es sich laut Anlage ATV nicht um eine "
                      "Schlussausschüttung, eine Thesaurierung, eine Teilausschüttung oder eine Veräußerung im "
                      "Geschäftsjahr, bei der die Anzahl der veräußerten Anteile der Anzahl der Anteile des "
                      "Anlegers bis zum Zeitpunkt der Veräußerung entspricht, handelt ($#0$. Anleger, $#1$. "
                      "Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, aufteilungOnly))) return false;
                          return ((holds(ctrl.allGiven(s, ertragskategorieOnly)) && holds(ctrl.isNotInList(s, ertragskategorie, bestandsKategorien))) ||
                                 (holds(ctrl.allGiven(s, ertragsverwendungOnly)) && holds(ctrl.isNotInList(s, ertragsverwendung, werte2345))) ||
                                 holds(ctrl.allGiven(s, vgNachGJOnly)) ||
                                 (holds(ctrl.allGiven(s, anteile)) && holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, veraeusserteAnteile), ctrl.getNumber(s, anteileVorVeraeusserung)))));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_125(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Regel_125", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference summeTh = relativeRef("SummeTh", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList summeThOnly{summeTh};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList anteile{veraeusserteAnteile, anteileVorVeraeusserung};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    const FieldReference verfuegbar = relativeRef("Verfuegbar", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangPositiv = relativeRef("VeraeusserungUntergangPositiv", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference veraeusserungUntergangNegativ = relativeRef("VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1});
    frame.reportWhere("SummeTh", "10125",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, summeThOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien))) return false;
                          if (!((holds(ctrl.allGiven(s, ertragsverwendungOnly)) && holds(ctrl.isInList(s, ertragsverwendung, werte345))) ||
                                 (holds(ctrl.allGiven(s, anteile)) && holds(ctrl.compareNumbers(Equal, ctrl.getNumber(s, veraeusserteAnteile), ctrl.getNumber(s, anteileVorVeraeusserung)))))) return false;
                          if (!holds(ctrl.allGiven(s, lfdEKOnly))) return false;
                          const IXORationalNumber abgeleitet = Saldo(ctrl, s, verfuegbar).minus(veraeusserungUntergangPositiv).plus(veraeusserungUntergangNegativ).wert();
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, summeTh), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_125a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Regel_125a", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference summeTh = relativeRef("SummeTh", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList summeThOnly{summeTh};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList anteile{veraeusserteAnteile, anteileVorVeraeusserung};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    frame.reportWhere("SummeTh", "10125a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, summeThOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien))) return false;
                          if (!((holds(ctrl.allGiven(s, ertragsverwendungOnly)) && holds(ctrl.isInList(s, ertragsverwendung, werte345))) ||
                                 (holds(ctrl.allGiven(s, anteile)) && holds(ctrl.compareNumbers(Equal, ctrl.getNumber(s, veraeusserteAnteile), ctrl.getNumber(s, anteileVorVeraeusserung)))))) return false;
                          return holds(ctrl.allGiven(s, lfdEKOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_125b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Regel_125b", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference summeTh = relativeRef("SummeTh", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList summeThOnly{summeTh};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte2345 = makeValueSet("2", "3", "4", "5");
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList anteile{veraeusserteAnteile, anteileVorVeraeusserung};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    frame.reportWhere("SummeTh", "10125b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, summeThOnly))) return false;
                          return ((holds(ctrl.allGiven(s, ertragskategorieOnly)) && holds(ctrl.isNotInList(s, ertragskategorie, bestandsKategorien))) ||
                                 (holds(ctrl.allGiven(s, ertragsverwendungOnly)) && holds(ctrl.isNotInList(s, ertragsverwendung, werte2345))) ||
                                 (holds(ctrl.allGiven(s, anteile)) && holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, veraeusserteAnteile), ctrl.getNumber(s, anteileVorVeraeusserung)))) ||
                                 holds(ctrl.allAbsent(s, lfdEKOnly)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_169(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Regel_169", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference summeTh = relativeRef("SummeTh", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference zusEKEB = relativeRef("ZusEKEB", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference naneEB = relativeRef("NANE_EB", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference endbestandZeilen = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, {1, 15}, 1});
    const ReferenceList endbestandZeilenOnly{endbestandZeilen};
    const ReferenceList summeThOnly{summeTh};
    frame.reportWhere("SummeTh", "10169",
                      "Der in Zeile 333 eingetragene Betrag entspricht nicht der Summe der Endwerte in Zeile "
                      "335, in allen Zeilen 336 und in Zeile 355 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, summeThOnly))) return false;
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, summeTh),
                                                    Saldo(ctrl, s, zusEKEB).minus(naneEB).plus(ctrl.summe(s, endbestandZeilenOnly)).wert()));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_127(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Laufend/Regel_127", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference zusEKLfd = relativeRef("ZusEKLfd", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList zusEKLfdOnly{zusEKLfd};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList anteile{veraeusserteAnteile, anteileVorVeraeusserung};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    frame.reportWhere("ZusEKLfd", "10127",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, zusEKLfdOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien))) return false;
                          if (!((holds(ctrl.allGiven(s, ertragsverwendungOnly)) && holds(ctrl.isInList(s, ertragsverwendung, werte345))) ||
                                 (holds(ctrl.allGiven(s, anteile)) && holds(ctrl.compareNumbers(Equal, ctrl.getNumber(s, veraeusserteAnteile), ctrl.getNumber(s, anteileVorVeraeusserung)))))) return false;
                          if (!holds(ctrl.allGiven(s, lfdEKOnly))) return false;
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, zusEKLfd), ctrl.getNumber(s, lfdEK)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_127a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Laufend/Regel_127a", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference zusEKLfd = relativeRef("ZusEKLfd", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList zusEKLfdOnly{zusEKLfd};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList anteile{veraeusserteAnteile, anteileVorVeraeusserung};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    frame.reportWhere("ZusEKLfd", "10127a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, zusEKLfdOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien))) return false;
                          if (!((holds(ctrl.allGiven(s, ertragsverwendungOnly)) && holds(ctrl.isInList(s, ertragsverwendung, werte345))) ||
                                 (holds(ctrl.allGiven(s, anteile)) && holds(ctrl.compareNumbers(Equal, ctrl.getNumber(s, veraeusserteAnteile), ctrl.getNumber(s, anteileVorVeraeusserung)))))) return false;
                          return holds(ctrl.allGiven(s, lfdEKOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_127b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Laufend/Regel_127b", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference zusEKLfd = relativeRef("ZusEKLfd", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList zusEKLfdOnly{zusEKLfd};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    frame.reportWhere("ZusEKLfd", "10127b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, zusEKLfdOnly))) return false;
                          return holds(ctrl.allAbsent(s, lfdEKOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_126(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Eintrag/Regel_126", kFehlerRegel);
    if (!aufteilungsZeilen(frame, indexes)) return;
    const FieldReference aufteilungsZeile = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, kCur});
    const ReferenceList aufteilungsZeileOnly{aufteilungsZeile};
    const FieldReference endeGJ = relativeRef("EndeGJ_0", {kCur, kCur, 1, kCur, 1, kCur, 1});
    const FieldReference start = relativeRef("Start", {kCur, kCur, 1, kCur, 1, kCur, 1});
    const FieldReference endbestand = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, kCur, 1});
    const ReferenceList zeilenwerte{endeGJ, start, endbestand};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList anteile{veraeusserteAnteile, anteileVorVeraeusserung};
    frame.reportWhere("EndeGJ_0", "10126",
                      "Zu jedem angegebenen Geschäftsjahr müssen das Ende des Geschäftsjahres, der Anfangswert "
                      "und der Endwert stets gemeinsam eingegeben werden ($#0$. Anleger, $#1$. Anlage ATV, "
                      "$#3$. Anlage WAGE, $#5$. Eintrag).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, aufteilungsZeileOnly))) return false;
                          if (!holds(ctrl.partlyGiven(s, zeilenwerte))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          return (holds(ctrl.isInList(s, ertragsverwendung, werte345)) ||
                                 (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ertragsverwendung), "2")) && holds(ctrl.allGiven(s, anteile)) && holds(ctrl.compareNumbers(Equal, ctrl.getNumber(s, veraeusserteAnteile), ctrl.getNumber(s, anteileVorVeraeusserung)))));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_129(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/Eintrag/Regel_129", kFehlerRegel);
    if (!aufteilungsZeilen(frame, indexes)) return;
    const FieldReference start = relativeRef("Start", {kCur, kCur, 1, kCur, 1, kCur, 1});
    const FieldReference endbestand = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, kCur, 1});
    const ReferenceList startUndEndbestand{start, endbestand};
    const IXORationalNumber null("0");
    frame.reportWhere("Endbestand", "10129",
                      "Der Endwert darf nicht größer als der Anfangswert sein ($#0$. Anleger, $#1$. Anlage ATV, "
                      "$#3$. Anlage WAGE, $#5$. Eintrag).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, startUndEndbestand))) return false;
                          return ((holds(ctrl.compareNumbers(GreaterEqual, ctrl.getNumber(s, start), null)) && holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, endbestand), ctrl.getNumber(s, start)))) ||
                                 (holds(ctrl.compareNumbers(Less, ctrl.getNumber(s, start), null)) && holds(ctrl.compareNumbers(Less, ctrl.getNumber(s, endbestand), ctrl.getNumber(s, start)))));
                      });
}

}  // namespace tazu_invstg51feststellung_4
