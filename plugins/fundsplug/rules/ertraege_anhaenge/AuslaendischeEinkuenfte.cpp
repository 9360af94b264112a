// The supplementary information of an Anlage WAGE entry, lines 323 to 332:
// lines demanded or forbidden by income category, sub-category and investor
// kind, and amounts held against the income use of lines 315 to 320.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_401(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_401", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference qstFiktiv = relativeRef("QST_FIKTIV", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList qstFiktivOnly{qstFiktiv};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList kategorien{ertragskategorie, unterkategorie};
    const StringValueSet auslandsKategorien = makeValueSet("1", "2", "3", "4", "8", "8a", "9", "9a", "10",
                                                           "10a", "11", "12", "13", "14", "16", "17", "18", "19");
    const StringValueSet werte23 = makeValueSet("2", "3");
    const FieldReference auslEK = relativeRef("AuslEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslEKOnly{auslEK};
    frame.reportWhere("QST_FIKTIV", "10401",
                      "Die Zeile 330 ist bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und "
                      "Unterkategorie 2 oder 3 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, qstFiktivOnly))) return false;
                          if (!holds(ctrl.allGiven(s, kategorien))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, auslandsKategorien))) return false;
                          if (!holds(ctrl.isInList(s, unterkategorie, werte23))) return false;
                          return holds(ctrl.allGiven(s, auslEKOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_403(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_403", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference inlBetEinImmoErtMitAnspruch = relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList inlBetEinImmoErtMitAnspruchOnly{inlBetEinImmoErtMitAnspruch};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet werte56 = makeValueSet("5", "6");
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungOhneZufluss15{ausgeschuettetErtrag, veraeusserungZufluss, aglE};
    frame.reportWhere("InlBetEinImmoErtMitAnspruch", "10403",
                      "Die Zeile 324 ist im Fall der Ertragskategorie 5 oder 6 anzugeben ($#0$. Anleger, $#1$. "
                      "Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, inlBetEinImmoErtMitAnspruchOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte56))) return false;
                          return holds(ctrl.anyGiven(s, verwendungOhneZufluss15));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_404(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_404", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference inlBetEinImmoErtOhneAnspruch = relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList inlBetEinImmoErtOhneAnspruchOnly{inlBetEinImmoErtOhneAnspruch};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet werte56 = makeValueSet("5", "6");
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungOhneZufluss15{ausgeschuettetErtrag, veraeusserungZufluss, aglE};
    frame.reportWhere("InlBetEinImmoErtOhneAnspruch", "10404",
                      "Die Zeile 326 ist im Fall der Ertragskategorie 5 oder 6 anzugeben ($#0$. Anleger, $#1$. "
                      "Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, inlBetEinImmoErtOhneAnspruchOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte56))) return false;
                          return holds(ctrl.anyGiven(s, verwendungOhneZufluss15));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_405(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_405", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference gewStmit = relativeRef("GewStmit", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList gewStmitOnly{gewStmit};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList kategorien{ertragskategorie, unterkategorie};
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const ReferenceList anlegerartOnly{anlegerart};
    const FieldReference inlBetEinImmoErtMitAnspruch = relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList inlBetEinImmoErtMitAnspruchOnly{inlBetEinImmoErtMitAnspruch};
    const StringValueSet werte5 = makeValueSet("5");
    const StringValueSet werte4 = makeValueSet("4");
    frame.reportWhere("GewStmit", "10405",
                      "Die Zeile 325 ist anzugeben, wenn im Fall der Ertragskategorie 5, Unterkategorie 4 und "
                      "Art des Anleges 1 auch eine Eintragung in Zeile 324 vorhanden ist ($#0$. Anleger, $#1$. "
                      "Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, gewStmitOnly))) return false;
                          if (!holds(ctrl.allGiven(s, kategorien))) return false;
                          if (!holds(ctrl.allGiven(s, anlegerartOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, anlegerart), "1"))) return false;
                          if (!holds(ctrl.allGiven(s, inlBetEinImmoErtMitAnspruchOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte5))) return false;
                          return holds(ctrl.isInList(s, unterkategorie, werte4));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_406(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_406", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference gewStohne = relativeRef("GewStohne", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList gewStohneOnly{gewStohne};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList kategorien{ertragskategorie, unterkategorie};
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const ReferenceList anlegerartOnly{anlegerart};
    const FieldReference inlBetEinImmoErtOhneAnspruch = relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList inlBetEinImmoErtOhneAnspruchOnly{inlBetEinImmoErtOhneAnspruch};
    const StringValueSet werte5 = makeValueSet("5");
    const StringValueSet werte4 = makeValueSet("4");
    frame.reportWhere("GewStohne", "10406",
                      "Die Zeile 327 ist anzugeben, wenn im Fall der Ertragskategorie 5, Unterkategorie 4 und "
                      "Art des Anleges 1 auch eine Eintragung in Zeile 326 vorhanden ist ($#0$. Anleger, $#1$. "
                      "Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, gewStohneOnly))) return false;
                          if (!holds(ctrl.allGiven(s, kategorien))) return false;
                          if (!holds(ctrl.allGiven(s, anlegerartOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, anlegerart), "1"))) return false;
                          if (!holds(ctrl.allGiven(s, inlBetEinImmoErtOhneAnspruchOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte5))) return false;
                          return holds(ctrl.isInList(s, unterkategorie, werte4));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_407(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_407", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference gewSt8b = relativeRef("GewSt8b", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList gewSt8bOnly{gewSt8b};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const ReferenceList anlegerartOnly{anlegerart};
    const StringValueSet werte3 = makeValueSet("3");
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungOhneZufluss15{ausgeschuettetErtrag, veraeusserungZufluss, aglE};
    frame.reportWhere("GewSt8b", "10407",
                      "Die Zeile 323 ist bei der Ertragskategorie 3 und Art des Anleges 1 anzugeben ($#0$. "
                      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, gewSt8bOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.allGiven(s, anlegerartOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, anlegerart), "1"))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte3))) return false;
                          return holds(ctrl.anyGiven(s, verwendungOhneZufluss15));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_408(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_408", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference gewSt8b = relativeRef("GewSt8b", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList gewSt8bOnly{gewSt8b};
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungOhneZufluss15{ausgeschuettetErtrag, veraeusserungZufluss, aglE};
    frame.reportWhere("GewSt8b", "10408",
                      "Der Betrag in Zeile 323 darf nicht größer als die Summe der Beträge laut den Zeilen 315, "
                      "317 und 318 sein ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, gewSt8bOnly))) return false;
                          if (!holds(ctrl.anyGiven(s, verwendungOhneZufluss15))) return false;
                          const IXORationalNumber abgeleitet = Saldo(ctrl, s, ausgeschuettetErtrag).plus(veraeusserungZufluss).plus(aglE).wert();
                          return holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, gewSt8b), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_409(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_409", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslEK = relativeRef("AuslEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslEKOnly{auslEK};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList kategorien{ertragskategorie, unterkategorie};
    const StringValueSet auslandsKategorien = makeValueSet("1", "2", "3", "4", "8", "8a", "9", "9a", "10",
                                                           "10a", "11", "12", "13", "14", "16", "17", "18", "19");
    const StringValueSet werte23 = makeValueSet("2", "3");
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungszeilen{ausgeschuettetErtrag, veraeusserungZufluss, aglE, zufluss15};
    frame.reportWhere("AuslEK", "10409",
                      "Die Zeile 328 ist im Fall der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und "
                      "Unterkategorie 2 oder 3 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, auslEKOnly))) return false;
                          if (!holds(ctrl.allGiven(s, kategorien))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, auslandsKategorien))) return false;
                          if (!holds(ctrl.isInList(s, unterkategorie, werte23))) return false;
                          return holds(ctrl.anyGiven(s, verwendungszeilen));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_410(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_410", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslSt = relativeRef("AuslSt", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslStOnly{auslSt};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList kategorien{ertragskategorie, unterkategorie};
    const StringValueSet auslandsKategorien = makeValueSet("1", "2", "3", "4", "8", "8a", "9", "9a", "10",
                                                           "10a", "11", "12", "13", "14", "16", "17", "18", "19");
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference auslEK = relativeRef("AuslEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslEKOnly{auslEK};
    frame.reportWhere("AuslSt", "10410",
                      "Die Zeile 329 ist bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und "
                      "Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, auslStOnly))) return false;
                          if (!holds(ctrl.allGiven(s, kategorien))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, auslandsKategorien))) return false;
                          if (!holds(ctrl.isInList(s, unterkategorie, werte2))) return false;
                          return holds(ctrl.allGiven(s, auslEKOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_411(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_411", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference abzFaehigeAuslSt = relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList abzFaehigeAuslStOnly{abzFaehigeAuslSt};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList kategorien{ertragskategorie, unterkategorie};
    const StringValueSet auslandsKategorien = makeValueSet("1", "2", "3", "4", "8", "8a", "9", "9a", "10",
                                                           "10a", "11", "12", "13", "14", "16", "17", "18", "19");
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungszeilen{ausgeschuettetErtrag, veraeusserungZufluss, aglE, zufluss15};
    frame.reportWhere("AbzFaehigeAuslSt", "10411",
                      "Die Zeile 331 ist bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und "
                      "Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, abzFaehigeAuslStOnly))) return false;
                          if (!holds(ctrl.allGiven(s, kategorien))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, auslandsKategorien))) return false;
                          if (!holds(ctrl.isInList(s, unterkategorie, werte2))) return false;
                          return holds(ctrl.anyGiven(s, verwendungszeilen));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_412(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_412", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslSt = relativeRef("AuslSt", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslStOnly{auslSt};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList kategorien{ertragskategorie, unterkategorie};
    const StringValueSet auslandsKategorien = makeValueSet("1", "2", "3", "4", "8", "8a", "9", "9a", "10",
                                                           "10a", "11", "12", "13", "14", "16", "17", "18", "19");
    frame.reportWhere("AuslSt", "10412",
                      "Eine Angabe zu der anrechenbaren ausländischen Steuer (Zeile 329) ist nur bei der "
                      "Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und Unterkategorie 2 zulässig ($#0$. "
                      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, auslStOnly))) return false;
                          if (!holds(ctrl.allGiven(s, kategorien))) return false;
                          return (holds(ctrl.isNotInList(s, ertragskategorie, auslandsKategorien)) ||
                                 holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, unterkategorie), "2")));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_413(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_413", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference abzFaehigeAuslSt = relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList abzFaehigeAuslStOnly{abzFaehigeAuslSt};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet auslandsKategorien = makeValueSet("1", "2", "3", "4", "8", "8a", "9", "9a", "10",
                                                           "10a", "11", "12", "13", "14", "16", "17", "18", "19");
    frame.reportWhere("AbzFaehigeAuslSt", "10413",
                      "Die Zeile 331 ist nur bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 zulässig "
                      "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, abzFaehigeAuslStOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          return holds(ctrl.isNotInList(s, ertragskategorie, auslandsKategorien));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_441(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_441", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference inlBetEinImmoErtMitAnspruch = relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList inlBetEinImmoErtMitAnspruchOnly{inlBetEinImmoErtMitAnspruch};
    const FieldReference inlBetEinImmoErtOhneAnspruch = relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList inlBetEinImmoErtOhneAnspruchOnly{inlBetEinImmoErtOhneAnspruch};
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungOhneZufluss15{ausgeschuettetErtrag, veraeusserungZufluss, aglE};
    frame.reportWhere("InlBetEinImmoErtMitAnspruch", "10441",
                      "Die Beträge laut den Zeilen 324 und 326 müssen zusammengerechnet der Summe der Beträge "
                      "laut den Zeilen 315, 317 und 318 entsprechen ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
                      "Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, inlBetEinImmoErtMitAnspruchOnly))) return false;
                          if (!holds(ctrl.allGiven(s, inlBetEinImmoErtOhneAnspruchOnly))) return false;
                          if (!holds(ctrl.anyGiven(s, verwendungOhneZufluss15))) return false;
                          const IXORationalNumber links = Saldo(ctrl, s, inlBetEinImmoErtMitAnspruch).plus(inlBetEinImmoErtOhneAnspruch).wert();
                          const IXORationalNumber rechts = ctrl.summe(s, verwendungOhneZufluss15);
                          return holds(ctrl.compareNumbers(NotEqual, links, rechts));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_442(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_442", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslEK = relativeRef("AuslEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslEKOnly{auslEK};
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungszeilen{ausgeschuettetErtrag, veraeusserungZufluss, aglE, zufluss15};
    frame.reportWhere("AuslEK", "10442",
                      "Der Betrag in Zeile 328 darf nicht größer sein als die Summe der Beträge laut den Zeilen "
                      "315, 317, 318 und 320 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, auslEKOnly))) return false;
                          if (!holds(ctrl.anyGiven(s, verwendungszeilen))) return false;
                          const IXORationalNumber abgeleitet = ctrl.summe(s, verwendungszeilen);
                          return holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, auslEK), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_443(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_443", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslEK = relativeRef("AuslEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference auslSt = relativeRef("AuslSt", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference abzFaehigeAuslSt = relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference qstFiktiv = relativeRef("QST_FIKTIV", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslandsZeilen{auslEK, auslSt, abzFaehigeAuslSt, qstFiktiv};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    frame.reportWhere("AuslEK", "10443",
                      "Im Fall der Veräußerung sind bei der Ertragskategorie 8, 9, 10 oder 11 bis 14 mangels "
                      "Vorliegen ausgeschütteter oder ausschüttungsgleicher Erträge (Zeilen 315, 317, 318 und "
                      "320) keine Angaben zu den ausländischen Einkünften und ausländischen Steuern (Zeile 328 "
                      "bis 330) zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.anyGiven(s, auslandsZeilen))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ertragsverwendung), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          return holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_444(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_444", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference immoErtraegevonZSIFanDSIF = relativeRef("ImmoErtraegevonZSIFanDSIF", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList immoErtraegevonZSIFanDSIFOnly{immoErtraegevonZSIFanDSIF};
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungOhneZufluss15{ausgeschuettetErtrag, veraeusserungZufluss, aglE};
    frame.reportWhere("ImmoErtraegevonZSIFanDSIF", "10444",
                      "Der Betrag laut Zeile 332 muss der Summe der Beträge laut den Zeilen 315, 317 und 318 "
                      "entsprechen ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, immoErtraegevonZSIFanDSIFOnly))) return false;
                          if (!holds(ctrl.anyGiven(s, verwendungOhneZufluss15))) return false;
                          const IXORationalNumber abgeleitet = ctrl.summe(s, verwendungOhneZufluss15);
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, immoErtraegevonZSIFanDSIF), abgeleitet));
                      });
}

}  // namespace tazu_invstg51feststellung_4
