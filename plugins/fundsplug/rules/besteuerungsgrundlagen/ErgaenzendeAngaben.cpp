// The supplementary information of an income row: which amounts a row may carry
// for its income category, subcategory and Anlegerart. These rules run over
// the rows and report at the row.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "ruleruntime/core/ValueLists.h"
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/anlegerdaten/Leerlauf.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// A row amount that only some rows may carry: where the amount (or any of
// the amounts) and the row's columns are given, a column that differs from
// its value is reported at the row.
struct Vorgabe {
    // Column and value are compared as text, so "8" and "8a" are different values.
    const char* spalte;
    const char* wert;
};

// An initializer_list only refers to its elements. In the static table below the arrays behind the
// lists live as long as the table; an entry filled by later assignment from a braced list would be
// left with dangling lists. The list betraege must not be empty, since pruefe() reads its first
// element.
struct Zeilenvorgabe {
    const char* pfad;
    const char* id;
    const char* text;
    std::initializer_list<const char*> betraege;  // the first is the reported field
    std::initializer_list<Vorgabe> vorgaben;
};

const Zeilenvorgabe kZeilenvorgaben[] = {
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_142",
     "10142",
     "Die Zeile 323 darf nur bei der Ertragskategorie 3 und bei der Art des Anlegers 1 eingegeben werden ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {"GewSt8b"},
     {{"Ertragskategorie", "3"}, {"Anlegerart", "1"}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_144",
     "10144",
     "Die Zeilen 325 und 327 dürfen nur bei der Ertragskategorie 5, Unterkategorie 4 und Art des Anlegers 1 "
     "angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {"GewStmit", "GewStohne"},
     {{"Ertragskategorie", "5"}, {"Unterkategorie", "4"}, {"Anlegerart", "1"}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_147",
     "10147",
     "Eine Eintragung in Zeile 332 ist nur bei der Ertragskategorie 7 zulässig ($#0$. Anleger, $#1$. "
     "Anlage ATV, $#3$. Anlage WAGE).",
     {"ImmoErtraegevonZSIFanDSIF"},
     {{"Ertragskategorie", "7"}}},
};

// One amount is asked whether it is given, several whether any is.
void pruefe(MainValidatorController& ctrl, const std::vector<long>& indexes, const Zeilenvorgabe& regel) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (!anlagenAtvZeilen(frame, indexes)) return;
    ReferenceList betraege;
    // Amounts have six positions and the columns five, with the first four alike, so both belong
    // to the same row. The positions holding kCur are 0, 1 and 3, the numbers that the
    // placeholders in the texts use.
    for (const char* name : regel.betraege) betraege.push_back(relativeRef(name, {kCur, kCur, 1, kCur, 1, 1}));
    ReferenceList spalten;
    // Filled in the order of regel.vorgaben; the comparison below depends on this to match a
    // column with its value.
    for (const Vorgabe& v : regel.vorgaben) spalten.push_back(zeilenspalte(v.spalte));
    // With a single amount "all given" and "any given" mean the same. With several the question
    // has to be "any", or a row with GewStmit but no GewStohne would slip through Regel_144.
    const bool einBetrag = betraege.size() == 1;
    // Leaves early when no row has such an amount. The question is of the same kind as the first
    // test in the lambda, so a row that could be reported is not skipped.
    if (einBetrag ? anlegerdaten::nirgendsAlleGegeben(ctrl, betraege)
                  : anlegerdaten::nirgendsEinerGegeben(ctrl, betraege)) {
        return;
    }
    frame.reportWhere(*regel.betraege.begin(), regel.id, regel.text, [&](const IterationState& s) {
        if (!holds(einBetrag ? ctrl.allGiven(s, betraege) : ctrl.anyGiven(s, betraege))) return false;
        // A row with a missing column is not reported here, even if another column already
        // differs.
        if (!holds(ctrl.allGiven(s, spalten))) return false;
        std::size_t i = 0;
        for (const Vorgabe& v : regel.vorgaben) {
            // The first difference settles it. For Regel_144 a row with category "5", subcategory
            // "3" and Anlegerart "1" passes the first comparison and is reported at the second.
            // The index advances once per value and so stays in step with the column list.
            if (holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, spalten[i++]), v.wert))) return true;
        }
        return false;
    });
}

// The categories that may carry foreign income: 1 to 4, 8 to 14 and 16 to 19.
StringValueSet auslandsKategorien() {
    // The lettered categories 8a, 9a and 10a are values of their own and have to be listed,
    // although the text of Regel_145 speaks of 8 to 14. Left out are 5, 6, 7 and 15. Regel_145 and
    // Regel_146 both build their set here, so a new category reaches both.
    return makeValueSet("1", "2", "3", "4", "8", "8a", "9", "9a", "10", "10a", "11", "12", "13", "14", "16", "17", "18",
                        "19");
}

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_142(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kZeilenvorgaben[0]);
}

// Written out because a Vorgabe holds one value per column, while two categories are allowed here.
// One of the two amounts is enough: a row with only the second amount and category "7" is reported
// too, at the field of the first.
void R_tazu_invstg51feststellung_4::mvk_Regel_143(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_143", kFehlerRegel);
    if (!anlagenAtvZeilen(frame, indexes)) return;
    const FieldReference inlBetEinImmoErtMitAnspruch =
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference inlBetEinImmoErtOhneAnspruch =
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList anyGiven1{inlBetEinImmoErtMitAnspruch, inlBetEinImmoErtOhneAnspruch};
    const ReferenceList given2{ertragskategorie};
    if (anlegerdaten::nirgendsEinerGegeben(ctrl, anyGiven1)) return;
    frame.reportWhere("InlBetEinImmoErtMitAnspruch", "10143",
                      "Die Zeilen 324 und 326 dürfen nur bei der Ertragskategorien 5 oder 6 angegeben werden ($#0$. "
                      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          return holds(ctrl.anyGiven(s, anyGiven1)) && holds(ctrl.allGiven(s, given2)) &&
                                 holds(isNotInList(ctrl, s, ertragskategorie, "5", "6"));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_144(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kZeilenvorgaben[1]);
}

// Allows a list of categories and two subcategories, which the table form cannot express.
void R_tazu_invstg51feststellung_4::mvk_Regel_145(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_145", kFehlerRegel);
    if (!anlagenAtvZeilen(frame, indexes)) return;
    const FieldReference auslEK = relativeRef("AuslEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference qST_FIKTIV = relativeRef("QST_FIKTIV", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList anyGiven1{auslEK, qST_FIKTIV};
    const ReferenceList given2{ertragskategorie, unterkategorie};
    const StringValueSet k18 = auslandsKategorien();
    if (anlegerdaten::nirgendsEinerGegeben(ctrl, anyGiven1)) return;
    frame.reportWhere("AuslEK", "10145",
                      "Angaben zu den ausländischen Einkünften (Zeile 328) oder der fiktiven Quellensteuer (Zeile 330) "
                      "sind nur bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und Unterkategorie 2 oder 3 "
                      "zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          // Category and subcategory must both fit, so one misfit is enough for a
                          // report: "9a" with "2" passes, "5" with "2" and "9a" with "4" are
                          // reported. Both columns have to be given first; an incomplete row is
                          // left alone.
                          return holds(ctrl.anyGiven(s, anyGiven1)) && holds(ctrl.allGiven(s, given2)) &&
                                 (holds(ctrl.isNotInList(s, ertragskategorie, k18)) ||
                                  holds(isNotInList(ctrl, s, unterkategorie, "2", "3")));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_146(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Erg_Ang/Regel_146", kFehlerRegel);
    if (!anlagenAtvZeilen(frame, indexes)) return;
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
    const StringValueSet k18 = auslandsKategorien();
    // No early exit stands before this call, unlike in Regel_143 and Regel_145. An exit on AuslEK
    // alone would lose the rows where only the tax is given.
    frame.reportWhere("AuslEK", "10146",
                      "Die ausländischen Einkünfte und die anrechenbare ausländische Steuer müssen stets gemeinsam "
                      "angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          // The two halves exclude each other, since one needs AuslEK given and
                          // the other needs it absent. The fictitious tax counts as well as the
                          // paid one: AuslEK with only QST_FIKTIV meets neither half, and neither
                          // does a row without any of the three amounts.
                          return ((holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2))) ||
                                  (holds(ctrl.allAbsent(s, allAbsent3)) && holds(ctrl.anyGiven(s, anyGiven4)))) &&
                                 holds(ctrl.allGiven(s, given5)) &&
                                 (holds(ctrl.isInList(s, ertragskategorie, k18)) ||
                                  holds(isInList(ctrl, s, unterkategorie, "2", "3")));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_147(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kZeilenvorgaben[2]);
}

}  // namespace tazu_invstg51feststellung_4
