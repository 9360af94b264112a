// The supplementary information of an income row: which amounts a row may carry
// for its income category, subcategory and Anlegerart. These rules run over
// the rows and report at the row.
#include "ruleruntime/core/ValueLists.h"
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_142(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_142", kFehlerRegel);
    if (!anlegerAnlagenUndZeilen(frame, indexes)) return;
    const FieldReference gewSt8b = relativeRef("GewSt8b", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const ReferenceList given1{gewSt8b};
    const ReferenceList given2{ertragskategorie, anlegerart};
    frame.reportWhere(
        "GewSt8b", "10142",
        "Die Zeile 323 darf nur bei der Ertragskategorie 3 und bei der Art des Anlegers 1 eingegeben werden ($#0$. "
        "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allGiven(s, given2)) &&
                   (holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, ertragskategorie), "3")) ||
                    holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, anlegerart), "1")));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_143(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_143", kFehlerRegel);
    if (!anlegerAnlagenUndZeilen(frame, indexes)) return;
    const FieldReference inlBetEinImmoErtMitAnspruch =
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference inlBetEinImmoErtOhneAnspruch =
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList anyGiven1{inlBetEinImmoErtMitAnspruch, inlBetEinImmoErtOhneAnspruch};
    const ReferenceList given2{ertragskategorie};
    frame.reportWhere("InlBetEinImmoErtMitAnspruch", "10143",
                      "Die Zeilen 324 und 326 dürfen nur bei der Ertragskategorien 5 oder 6 angegeben werden ($#0$. "
                      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          return holds(ctrl.anyGiven(s, anyGiven1)) && holds(ctrl.allGiven(s, given2)) &&
                                 holds(isNotInList(ctrl, s, ertragskategorie, "5", "6"));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_144(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_144", kFehlerRegel);
    if (!anlegerAnlagenUndZeilen(frame, indexes)) return;
    const FieldReference gewStmit = relativeRef("GewStmit", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference gewStohne = relativeRef("GewStohne", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const ReferenceList anyGiven1{gewStmit, gewStohne};
    const ReferenceList given2{ertragskategorie, unterkategorie, anlegerart};
    frame.reportWhere(
        "GewStmit", "10144",
        "Die Zeilen 325 und 327 dürfen nur bei der Ertragskategorie 5, Unterkategorie 4 und Art des Anlegers 1 "
        "angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
        [&](const IterationState& s) {
            return holds(ctrl.anyGiven(s, anyGiven1)) && holds(ctrl.allGiven(s, given2)) &&
                   (holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, ertragskategorie), "5")) ||
                    holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, unterkategorie), "4")) ||
                    holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, anlegerart), "1")));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_145(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_145", kFehlerRegel);
    if (!anlegerAnlagenUndZeilen(frame, indexes)) return;
    const FieldReference auslEK = relativeRef("AuslEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference qST_FIKTIV = relativeRef("QST_FIKTIV", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList anyGiven1{auslEK, qST_FIKTIV};
    const ReferenceList given2{ertragskategorie, unterkategorie};
    const StringValueSet k18 = makeValueSet("1", "2", "3", "4", "8", "8a", "9", "9a", "10", "10a", "11", "12", "13",
                                            "14", "16", "17", "18", "19");
    frame.reportWhere("AuslEK", "10145",
                      "Angaben zu den ausländischen Einkünften (Zeile 328) oder der fiktiven Quellensteuer (Zeile 330) "
                      "sind nur bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und Unterkategorie 2 oder 3 "
                      "zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          return holds(ctrl.anyGiven(s, anyGiven1)) && holds(ctrl.allGiven(s, given2)) &&
                                 (holds(ctrl.isNotInList(s, ertragskategorie, k18)) ||
                                  holds(isNotInList(ctrl, s, unterkategorie, "2", "3")));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_146(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_146", kFehlerRegel);
    if (!anlegerAnlagenUndZeilen(frame, indexes)) return;
    const FieldReference auslEK = relativeRef("AuslEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference qST_FIKTIV = relativeRef("QST_FIKTIV", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference auslSt = relativeRef("AuslSt", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList given1{auslEK};
    const ReferenceList allAbsent2{qST_FIKTIV, auslSt};
    const ReferenceList allAbsent3{auslEK};
    const ReferenceList anyGiven4{qST_FIKTIV, auslSt};
    const ReferenceList given5{ertragskategorie, unterkategorie};
    const StringValueSet k18 = makeValueSet("1", "2", "3", "4", "8", "8a", "9", "9a", "10", "10a", "11", "12", "13",
                                            "14", "16", "17", "18", "19");
    frame.reportWhere("AuslEK", "10146",
                      "Die ausländischen Einkünfte und die anrechenbare ausländische Steuer müssen stets gemeinsam "
                      "angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          return ((holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2))) ||
                                  (holds(ctrl.allAbsent(s, allAbsent3)) && holds(ctrl.anyGiven(s, anyGiven4)))) &&
                                 holds(ctrl.allGiven(s, given5)) &&
                                 (holds(ctrl.isInList(s, ertragskategorie, k18)) ||
                                  holds(isInList(ctrl, s, unterkategorie, "2", "3")));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_147(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_147", kFehlerRegel);
    if (!anlegerAnlagenUndZeilen(frame, indexes)) return;
    const FieldReference immoErtraegevonZSIFanDSIF =
        relativeRef("ImmoErtraegevonZSIFanDSIF", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList given1{immoErtraegevonZSIFanDSIF};
    const ReferenceList given2{ertragskategorie};
    frame.reportWhere("ImmoErtraegevonZSIFanDSIF", "10147",
                      "Eine Eintragung in Zeile 332 ist nur bei der Ertragskategorie 7 zulässig ($#0$. Anleger, $#1$. "
                      "Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allGiven(s, given2)) &&
                                 holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, ertragskategorie), "7"));
                      });
}

}  // namespace tazu_invstg51feststellung_4
