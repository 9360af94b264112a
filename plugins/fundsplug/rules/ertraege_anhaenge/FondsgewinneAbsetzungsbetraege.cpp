// The investor treaty and partial-exemption gains (lines 327a, 327b) and the
// distributed deduction amounts (line 332a) of an Anlage WAGE entry.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_814(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_814", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference anlegerAbkommensgewinne = relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList anlegerAbkommensgewinneOnly{anlegerAbkommensgewinne};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungszeilen{ausgeschuettetErtrag, veraeusserungZufluss, aglE, zufluss15};
    frame.reportWhere("AnlegerAbkommensgewinne", "10814",
                      "Die Zeile 327a ist im Fall der Ertragskategorie 9 oder 9a anzugeben ($#0$. Anleger, "
                      "$#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, anlegerAbkommensgewinneOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte99a))) return false;
                          return holds(ctrl.anyGiven(s, verwendungszeilen));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_815(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_815", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference anlegerAbkommensgewinne = relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference anlegerTeilfreistellungsgewinne = relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList anlegerGewinne{anlegerAbkommensgewinne, anlegerTeilfreistellungsgewinne};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    frame.reportWhere("AnlegerAbkommensgewinne", "10815",
                      "Die Zeilen 327a und 327b dürfen nur bei der Ertragskategorie 9 oder 9a angegeben werden "
                      "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.anyGiven(s, anlegerGewinne))) return false;
                          return holds(ctrl.isNotInList(s, ertragskategorie, werte99a));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_816(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_816", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference anlegerAbkommensgewinne = relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference anlegerTeilfreistellungsgewinne = relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList anlegerGewinne{anlegerAbkommensgewinne, anlegerTeilfreistellungsgewinne};
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungszeilen{ausgeschuettetErtrag, veraeusserungZufluss, aglE, zufluss15};
    frame.reportWhere("AnlegerAbkommensgewinne", "10816",
                      "Die Beträge laut den Zeilen 327a und 327b müssen zusammengerechnet der Summe der Beträge "
                      "laut den Zeilen 315, 317, 318 und 320 entsprechen ($#0$. Anleger, $#1$. Anlage ATV, "
                      "$#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, anlegerGewinne))) return false;
                          if (!holds(ctrl.anyGiven(s, verwendungszeilen))) return false;
                          const IXORationalNumber links = ctrl.summe(s, anlegerGewinne);
                          const IXORationalNumber rechts = ctrl.summe(s, verwendungszeilen);
                          return holds(ctrl.compareNumbers(NotEqual, links, rechts));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_817(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_817", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference anlegerTeilfreistellungsgewinne = relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList anlegerTeilfreistellungsgewinneOnly{anlegerTeilfreistellungsgewinne};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungszeilen{ausgeschuettetErtrag, veraeusserungZufluss, aglE, zufluss15};
    frame.reportWhere("AnlegerTeilfreistellungsgewinne", "10817",
                      "Die Zeile 327b ist im Fall der Ertragskategorie 9 oder 9a anzugeben ($#0$. Anleger, "
                      "$#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, anlegerTeilfreistellungsgewinneOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte99a))) return false;
                          return holds(ctrl.anyGiven(s, verwendungszeilen));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_818(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_818", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ausgeschAbsetzungsbetraege = relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ausgeschAbsetzungsbetraegeOnly{ausgeschAbsetzungsbetraege};
    const StringValueSet werte16715 = makeValueSet("1", "6", "7", "15");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const StringValueSet werte124 = makeValueSet("1", "2", "4");
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    frame.reportWhere("AusgeschAbsetzungsbetraege", "10818",
                      "Die ausgeschütteten Absetzungsbeträge nach § 35 Absatz 4 InvStG (332a) sind angegeben, "
                      "da die Ermittlung der Absetzungsbeträge objektbezogen oder ertragskategoriebezogen oder "
                      "nach der Nichtbeanstandungsregel laut Randziffer 35.37 des BMF-Schreibens vom "
                      "21.05.2019, BStBl I 2019, 527, in der für das Geschäftsjahr der Feststellung gültigen "
                      "Fassung erfolgt, die Ertragskategorie 1, 6, 7 oder 15 angegeben wurde und es sich bei "
                      "der Ertragsverwendung um eine Zwischenausschüttung, Schlussausschüttung oder "
                      "Teilausschüttung handelt ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, ausgeschAbsetzungsbetraegeOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte16715))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte135))) return false;
                          return holds(ctrl.isInList(s, ermittlungAbsetzungsbetraege, werte124));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_819(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_819", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ausgeschAbsetzungsbetraege = relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ausgeschAbsetzungsbetraegeOnly{ausgeschAbsetzungsbetraege};
    const StringValueSet werte3 = makeValueSet("3");
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    frame.reportWhere("AusgeschAbsetzungsbetraege", "10819",
                      "Ausgeschüttete Absetzungsbeträge dürfen nur angegeben werden, wenn die Ermittlung der "
                      "Absetzungsbeträge objektbezogen oder ertragskategoriebezogen vorgenommen wurde. Für "
                      "Geschäftsjahre, die vor dem 01.01.2024 enden, können die ausgeschütteten "
                      "Absetzungsbeträge im Sinne des § 35 Absatz 4 InvStG auch eingegeben werden, wenn die "
                      "Ermittlung der Absetzungsbeträge nach der Nichtbeanstandungsregel laut Randziffer 35.37 "
                      "des BMF-Schreibens vom 21.05.2019, BStBl I 2019, 527, in der für das Geschäftsjahr der "
                      "Feststellung gültigen Fassung erfolgt ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, ausgeschAbsetzungsbetraegeOnly))) return false;
                          return holds(ctrl.isInList(s, ermittlungAbsetzungsbetraege, werte3));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_820(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_820", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ausgeschAbsetzungsbetraege = relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ausgeschAbsetzungsbetraegeOnly{ausgeschAbsetzungsbetraege};
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    frame.reportWhere("AusgeschAbsetzungsbetraege", "10820",
                      "Ausgeschüttete Absetzungsbeträge dürfen nur im Fall einer Zwischenausschüttung, "
                      "Schlussausschüttung oder Teilausschüttung angegeben werden ($#0$. Anleger, $#1$. Anlage "
                      "ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, ausgeschAbsetzungsbetraegeOnly))) return false;
                          return holds(ctrl.isNotInList(s, ertragsverwendung, werte135));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_821(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_821", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ausgeschAbsetzungsbetraege = relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ausgeschAbsetzungsbetraegeOnly{ausgeschAbsetzungsbetraege};
    const StringValueSet werte16715 = makeValueSet("1", "6", "7", "15");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    frame.reportWhere("AusgeschAbsetzungsbetraege", "10821",
                      "Ausgeschüttete Absetzungsbeträge dürfen nur bei der Ertragskategorie 1, 6, 7 oder 15 "
                      "angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, ausgeschAbsetzungsbetraegeOnly))) return false;
                          return holds(ctrl.isNotInList(s, ertragskategorie, werte16715));
                      });
}

}  // namespace tazu_invstg51feststellung_4
