// Lines 332e to 332g of an Anlage WAGE entry, tied to the two declarations on
// whether the fund partial-exemption gain was determined for the investor.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_838(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_838", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ergAngOhneTFG = absoluteRef("/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ergAngOhneTFGOnly{ergAngOhneTFG};
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    frame.reportWhere("AuslEK_TFG", "10838",
                      "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger ermittelt und "
                      "bekannt gemacht wurde. Eine Angabe in den Zeilen 332e, 332f und 332g ist daher nicht "
                      "zulässig (($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, ergAngOhneTFGOnly))) return false;
                          return ((holds(ctrl.allGiven(s, tfgOnly)) && holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "1"))) ||
                                 (holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly)) && holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "1"))));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_839(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_839", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ergAngOhneTFG = absoluteRef("/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ergAngOhneTFGOnly{ergAngOhneTFG};
    const StringValueSet werte9 = makeValueSet("9");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    frame.reportWhere("AuslEK_TFG", "10839",
                      "Im Fall der Veräußerung sind bei der Ertragskategorie 9 mangels Vorliegen "
                      "ausgeschütteter oder ausschüttungsgleicher Erträge (Zeilen 315, 317, 318 und 320) keine "
                      "Angaben zu den ausländischen Anleger-Teilfreistellungsgewinnen und ausländischen Steuern "
                      "(Zeile 332e bis 332g) zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, ergAngOhneTFGOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte9))) return false;
                          if (!holds(ctrl.allGiven(s, tfgOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "2"))) return false;
                          return holds(ctrl.isInList(s, ertragsverwendung, werte2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_840(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_840", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference auslEKTFG = relativeRef("AuslEK_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference auslStTFG = relativeRef("AuslSt_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList einkuenfteUndSteuerTFG{auslEKTFG, auslStTFG};
    frame.reportWhere("AuslEK_TFG", "10840",
                      "Die ausländischen Einkünfte und die anrechenbare ausländische Steuer müssen stets "
                      "gemeinsam angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, tfgOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "2"))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte99a))) return false;
                          if (!holds(ctrl.isInList(s, unterkategorie, werte2))) return false;
                          return holds(ctrl.partlyGiven(s, einkuenfteUndSteuerTFG));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_841(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_841", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslEKTFG = relativeRef("AuslEK_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslEKTFGOnly{auslEKTFG};
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungszeilen{ausgeschuettetErtrag, veraeusserungZufluss, aglE, zufluss15};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const StringValueSet werte23 = makeValueSet("2", "3");
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    frame.reportWhere("AuslEK_TFG", "10841",
                      "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt "
                      "und bekannt gemacht wurde. Die Zeile 332e ist daher bei der Ertragskategorie 9 oder 9a "
                      "und Unterkategorie 2 oder 3 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, auslEKTFGOnly))) return false;
                          if (!holds(ctrl.allGiven(s, tfgOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "2"))) return false;
                          if (!holds(ctrl.anyGiven(s, verwendungszeilen))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte99a))) return false;
                          return holds(ctrl.isInList(s, unterkategorie, werte23));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_842(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_842", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslEKTFG = relativeRef("AuslEK_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslEKTFGOnly{auslEKTFG};
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const StringValueSet werte23 = makeValueSet("2", "3");
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    frame.reportWhere("AuslEK_TFG", "10842",
                      "Angaben zu den ausländischen Anleger-Teilfreistellungsgewinnen (Zeile 332e) sind nur bei "
                      "der Ertragskategorie 9 oder 9a und Unterkategorie 2 oder 3 zulässig ($#0$. Anleger, "
                      "$#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, auslEKTFGOnly))) return false;
                          if (!holds(ctrl.allGiven(s, tfgOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "2"))) return false;
                          return (holds(ctrl.isNotInList(s, ertragskategorie, werte99a)) ||
                                 holds(ctrl.isNotInList(s, unterkategorie, werte23)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_843(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_843", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslEKTFG = relativeRef("AuslEK_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference anlegerTeilfreistellungsgewinne = relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslEKTFGUndAnlegerGewinn{auslEKTFG, anlegerTeilfreistellungsgewinne};
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    frame.reportWhere("AuslEK_TFG", "10843",
                      "Der Betrag in Zeile 332e darf nicht größer sein als die in den ausgeschütteten und "
                      "ausschüttungsgleichen Erträgen enthaltenen Anleger-Teilfreistellungsgewinne laut Zeile "
                      "327b ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, auslEKTFGUndAnlegerGewinn))) return false;
                          if (!holds(ctrl.allGiven(s, tfgOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "2"))) return false;
                          return holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, auslEKTFG), ctrl.getNumber(s, anlegerTeilfreistellungsgewinne)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_844(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_844", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslStTFG = relativeRef("AuslSt_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslStTFGOnly{auslStTFG};
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference auslEKTFG = relativeRef("AuslEK_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslEKTFGOnly{auslEKTFG};
    frame.reportWhere("AuslSt_TFG", "10844",
                      "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt "
                      "und bekannt gemacht wurde. Die Zeile 332f ist daher bei der Ertragskategorie 9 oder 9a "
                      "und Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, auslStTFGOnly))) return false;
                          if (!holds(ctrl.allGiven(s, tfgOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "2"))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte99a))) return false;
                          if (!holds(ctrl.isInList(s, unterkategorie, werte2))) return false;
                          return holds(ctrl.allGiven(s, auslEKTFGOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_845(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_845", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference auslStTFG = relativeRef("AuslSt_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslStTFGOnly{auslStTFG};
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    frame.reportWhere("AuslSt_TFG", "10845",
                      "Eine Angabe zu der anrechenbaren ausländischen Steuer (Zeile 332f) ist nur bei der "
                      "Ertragskategorie 9 oder 9a und Unterkategorie 2 zulässig ($#0$. Anleger, $#1$. Anlage "
                      "ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, auslStTFGOnly))) return false;
                          if (!holds(ctrl.allGiven(s, tfgOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "2"))) return false;
                          return (holds(ctrl.isNotInList(s, ertragskategorie, werte99a)) ||
                                 holds(ctrl.isNotInList(s, unterkategorie, werte2)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_846(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_846", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference abzFaehigeAuslStTFG = relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList abzFaehigeAuslStTFGOnly{abzFaehigeAuslStTFG};
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    const FieldReference ausgeschuettetErtrag = relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZufluss = relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference aglE = relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zufluss15 = relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList verwendungszeilen{ausgeschuettetErtrag, veraeusserungZufluss, aglE, zufluss15};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const StringValueSet werte2 = makeValueSet("2");
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    frame.reportWhere("AbzFaehige_AuslSt_TFG", "10846",
                      "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt "
                      "und bekannt gemacht wurde. Die Zeile 332g ist daher bei der Ertragskategorie 9 oder 9a "
                      "und Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, abzFaehigeAuslStTFGOnly))) return false;
                          if (!holds(ctrl.allGiven(s, tfgOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "2"))) return false;
                          if (!holds(ctrl.anyGiven(s, verwendungszeilen))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, werte99a))) return false;
                          return holds(ctrl.isInList(s, unterkategorie, werte2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_847(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_847", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference abzFaehigeAuslStTFG = relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList abzFaehigeAuslStTFGOnly{abzFaehigeAuslStTFG};
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList tfgOnly{tfg};
    const FieldReference teilfreistellungsgewinnAnleger = relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList teilfreistellungsgewinnAnlegerOnly{teilfreistellungsgewinnAnleger};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    frame.reportWhere("AbzFaehige_AuslSt_TFG", "10847",
                      "Eine Angabe zu der abzuziehenden ausländischen Steuer (Zeile 332g) ist nur bei der "
                      "Ertragskategorie 9 oder 9a zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, abzFaehigeAuslStTFGOnly))) return false;
                          if (!holds(ctrl.allGiven(s, tfgOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2"))) return false;
                          if (!holds(ctrl.allGiven(s, teilfreistellungsgewinnAnlegerOnly))) return false;
                          if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, teilfreistellungsgewinnAnleger), "2"))) return false;
                          return holds(ctrl.isNotInList(s, ertragskategorie, werte99a));
                      });
}

}  // namespace tazu_invstg51feststellung_4
