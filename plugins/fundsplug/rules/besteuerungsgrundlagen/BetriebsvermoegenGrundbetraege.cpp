// The base amounts of the current business-asset income (BGrl/EStLfdBV): the
// distributed and deemed-distributed income of the rows of Anlegerart "2",
// their total, the income after corrections and the deduction amounts.
#include <deque>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Feldberechnungen.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// The total after corrections less the amounts counted apart, and the
// income before corrections as the sum of the distributed and the
// deemed-distributed income.
const Differenz kGrundbetraegeBvDifferenz = {
    "/FB/AT/BGrl/EStLfdBV/Regel_338",
    "EStLfdBV_SPIF_Ertraege",
    "10338",
    "EStLfdBV_SPIF_ErtraegeVorKorr",
    "EStLfdBV_SPIF_ErtraegeVorKorr",
    {"EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "EStLfdBV_P3Nr40EStG_VG", "EStLfdBV_inlBetEin", "EStLfdBV_inlImmoErt",
     "EStLfdBV_DBAsteuerfrei", "EStLfdBV_IF_Ertraege_Aktienfonds", "EStLfdBV_IF_Ertraege_Mischfonds",
     "EStLfdBV_IF_Ertraege_Immofonds", "EStLfdBV_IF_Ertraege_AuslImmofonds", "EStLfdBV_AbkG_TFG",
     "EStLfdBV_AbzFaehigeAuslSt"}};
// Regel_370 stands between the row sums and the final income: its two addends are the fields of
// Regel_368 and Regel_369, and its result is the field that Regel_338 starts from. With 100
// distributed and 50 deemed distributed the sum is 150. The names are plain strings that the
// compiler does not compare, so a renamed field has to be changed in all of these entries.
const Summenfeld kGrundbetraegeBvSumme = {"/FB/AT/BGrl/EStLfdBV/Regel_370",
                                          "EStLfdBV_SPIF_ErtraegeVorKorr",
                                          "10370",
                                          {"EStLfdBV_ausgeschuetteteE", "EStLfdBV_agE"}};
// These entries name fields of the annex as their sources, not columns of the income rows, and so
// carry no investor kind. A pair has the same field and the same sources and differs in kind, path
// and id. The sources have to follow the calculation they go with: one field for Regel_338, both
// addends for Regel_370.
const Begleitfeld kGrundbetraegeBvBegleitfelder[] = {
    {Begleitfeld::pflicht,
     "/FB/AT/BGrl/EStLfdBV/Regel_338a",
     "EStLfdBV_SPIF_Ertraege",
     "10338a",
     {"EStLfdBV_SPIF_ErtraegeVorKorr"}},
    {Begleitfeld::verbot,
     "/FB/AT/BGrl/EStLfdBV/Regel_338b",
     "EStLfdBV_SPIF_Ertraege",
     "10338b",
     {"EStLfdBV_SPIF_ErtraegeVorKorr"}},
    {Begleitfeld::pflicht,
     "/FB/AT/BGrl/EStLfdBV/Regel_370a",
     "EStLfdBV_SPIF_ErtraegeVorKorr",
     "10370a",
     {"EStLfdBV_ausgeschuetteteE", "EStLfdBV_agE"}},
    {Begleitfeld::verbot,
     "/FB/AT/BGrl/EStLfdBV/Regel_370b",
     "EStLfdBV_SPIF_ErtraegeVorKorr",
     "10370b",
     {"EStLfdBV_ausgeschuetteteE", "EStLfdBV_agE"}},
};

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kGrundbetraegeBv[] = {
    {"/FB/AT/BGrl/EStLfdBV/Regel_368",
     "EStLfdBV_ausgeschuetteteE",
     "10368",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     {{"AusgeschuettetErtrag"}},
     {{{{"AusgeschuettetErtrag"}}}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdBV/Regel_369",
     "EStLfdBV_agE",
     "10369",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kVeraeusserungsertraege,
     {{kVeraeusserungsertraege}},
     Rundung::keine},
};

// The companions of the two row sums, with the investor kind "2" and the same columns that
// Regel_368 and Regel_369 count. The positions here are separate from those of the Begleitfeld
// table above, although both are used by the methods below.
const Begleitregel kGrundbetraegeBvBegleitregeln[] = {
    {Begleitregel::pflicht,
     "/FB/AT/BGrl/EStLfdBV/Regel_368a",
     "EStLfdBV_ausgeschuetteteE",
     "10368a",
     "2",
     {{"AusgeschuettetErtrag"}}},
    {Begleitregel::verbot,
     "/FB/AT/BGrl/EStLfdBV/Regel_368b",
     "EStLfdBV_ausgeschuetteteE",
     "10368b",
     "2",
     {{"AusgeschuettetErtrag"}}},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_369a", "EStLfdBV_agE", "10369a", "2", kVeraeusserungsertraege},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_369b", "EStLfdBV_agE", "10369b", "2", kVeraeusserungsertraege},
};

// The deduction amounts of the rows of Anlegerart "2" in categories 1, 6, 7
// and 15, the field they make up, and the two settings under which they are
// determined: the annex's income use and the main form's method. Each call
// of zeilen() makes the next row filter; the references borrow the filters,
// which borrow the columns, so all live together.
class Absetzungsbetraege {
public:
    // Keeps a reference to the controller, which has to outlive the object. The rules below meet
    // this by passing their own parameter to a local object.
    explicit Absetzungsbetraege(const MainValidatorController& ctrl) : ctrl(ctrl) {}
    // A copied filter would still refer to the columns of the source object, and lists already
    // handed out would still point to the filters of the source, so copying is ruled out.
    Absetzungsbetraege(const Absetzungsbetraege&) = delete;
    Absetzungsbetraege& operator=(const Absetzungsbetraege&) = delete;

    ReferenceList zeilen() {
        // A row has to pass both conditions: category "6" with Anlegerart "2" counts, category "6"
        // with "1" or category "5" with "2" does not. The filter is stored before its address is
        // taken in the next line. A deque keeps the addresses of its elements when it grows at the
        // end; a vector could move them and leave the lists of earlier calls with dangling
        // pointers.
        filter.emplace_back(ctrl, FilterChain{inList(kategorie, {"1", "6", "7", "15"}), strIs(art, "2")});
        // The fourth position is the range 1 to 180 instead of kCur, so one reference spans the
        // rows of the current annex and the filter picks from them. The list is valid as long as
        // this object lives.
        return {relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &filter.back())};
    }
    // Both settings have to match: use "3" with method "4" is true, use "2" with method "4" is
    // false, and so is use "3" with method "3".
    bool ermittelt(const IterationState& s) const {
        return holds(isInList(ctrl, s, verwendung, "1", "3", "5")) &&
               holds(isInList(ctrl, s, ermittlung, "1", "2", "4"));
    }

    // The name serves both the reference below and the place of the report, so the field tested
    // and the field reported cannot drift apart.
    static constexpr const char* kFeld = "EStLfdBV_Absetzungsbetraege";
    const FieldReference feld = anlagefeld(kFeld);
    // Four positions and no row range: the setting exists once for the annex, not per row.
    const FieldReference verwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference ermittlung = hauptformularfeld("ErmittlungAbsetzungsbetraege");

private:
    const MainValidatorController& ctrl;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference art = zeilenspalte("Anlegerart");
    // Members are destroyed in reverse order of declaration, so the filters go before the two
    // columns they borrow. Keep this member below kategorie and art.
    std::deque<DataFilter> filter;
};

}  // namespace

// Fields in the list of this difference are results of other rules in this folder, for instance
// EStLfdBV_inlBetEin of Regel_373 and EStLfdBV_P3Nr40EStG_VG of Regel_372. A change to such a
// field name has to reach this list as well.
void R_tazu_invstg51feststellung_4::mvk_Regel_338(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvDifferenz);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_338a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvBegleitfelder[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_338b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvBegleitfelder[1]);
}

// All three gains are offen in this entry, so there is no second entry for a nein case as the
// partial-exemption rules have. It has one column, no weight and no rounding: 10.25 and 4.50 stay
// 14.75.
void R_tazu_invstg51feststellung_4::mvk_Regel_368(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBv[0], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_368a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_368b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvBegleitregeln[1]);
}

// The same column constant is both what is counted and what is summed, so the two cannot differ
// here.
void R_tazu_invstg51feststellung_4::mvk_Regel_369(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBv[1], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_369a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_369b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvBegleitregeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_370(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvSumme);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_370a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvBegleitfelder[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_370b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegeBvBegleitfelder[3]);
}

// Hands the shared derivation check its parts: the condition from both settings, the rows that
// show whether there is anything to derive, and the sum of those rows. Both guards come first, so
// no filter is built when the rule does not run.
void R_tazu_invstg51feststellung_4::mvk_Regel_812(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_812", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    // Declared before the lists and so destroyed after them, since the lists point into its
    // filters.
    Absetzungsbetraege a(ctrl);
    // The two lists cover the same rows, but each has a filter of its own, because zeilen() adds
    // one per call.
    const ReferenceList vorhanden = a.zeilen();
    const ReferenceList summe = a.zeilen();
    pruefeAbleitung(
        frame, Absetzungsbetraege::kFeld, "10812", [&](const IterationState& s) { return a.ermittelt(s); }, vorhanden,
        [&](const IterationState& s) { return ctrl.summe(s, summe); });
}

// Reports a missing field when the settings call for it and at least one matching row has an
// amount. An amount in a row of Anlegerart "1" does not trigger it, as the filter leaves that row
// out.
void R_tazu_invstg51feststellung_4::mvk_Regel_812a(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_812a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    Absetzungsbetraege a(ctrl);
    const ReferenceList feld{a.feld};
    const ReferenceList vorhanden = a.zeilen();
    frame.reportWhere(Absetzungsbetraege::kFeld, "10812a", kTextPflicht, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, feld)) && a.ermittelt(s) && holds(ctrl.anyGiven(s, vorhanden));
    });
}

// The counterpart of Regel_812a: that rule needs the field absent and this one needs it given, so
// the two cannot both report for the same state.
void R_tazu_invstg51feststellung_4::mvk_Regel_812b(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_812b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    Absetzungsbetraege a(ctrl);
    const ReferenceList feld{a.feld};
    const ReferenceList verwendung{a.verwendung};
    const ReferenceList ermittlung{a.ermittlung};
    const ReferenceList vorhanden = a.zeilen();
    frame.reportWhere(Absetzungsbetraege::kFeld, "10812b", kTextVerbot, [&](const IterationState& s) {
        // One of five reasons is enough beside the given field: a setting absent, a setting
        // outside its list, or no amount in the matching rows. Absence is asked on its own beside
        // isNotInList instead of negating ermittelt(), so the outcome does not hang on how a list
        // test treats a missing value. The literals have to stay the same as in ermittelt(), or
        // the duty and the ban would follow different settings.
        return holds(ctrl.allGiven(s, feld)) &&
               (holds(ctrl.allAbsent(s, verwendung)) || holds(isNotInList(ctrl, s, a.verwendung, "1", "3", "5")) ||
                holds(ctrl.allAbsent(s, ermittlung)) || holds(isNotInList(ctrl, s, a.ermittlung, "1", "2", "4")) ||
                holds(ctrl.allAbsent(s, vorhanden)));
    });
}

}  // namespace tazu_invstg51feststellung_4
