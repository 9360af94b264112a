// KSt_Absetzungsbetraege derived from the distributed deduction amounts of
// the income rows of investor kind 1 in the categories 1, 6, 7 and 15.
#include <optional>

#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

// The derivation and its two companions; the amounts count where the
// income use is 1, 3 or 5 and the fund determined its deduction amounts
// as 1, 2 or 4.
struct Absetzungsregel {
    // Handed to the RuleFrame as the path of the rule that is running.
    const char* pfad;
    // Decides which condition is reported and whether the second filter is built.
    Pruefung pruefung;  // Abgeleitet, Pflicht or Verbot
    // A string because the companions carry a letter, as in 10811a.
    const char* id;
    const char* text;
};

// The methods at the end of the file pick their row by index, so the order here is fixed:
// derivation, Pflicht, Verbot.
const Absetzungsregel kAbsetzungsregeln[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_811", Pruefung::Abgeleitet, "10811", kTextFehlerhaftAbgeleitet},
    {"/FB/AT/BGrl/KStLfd/Regel_811a", Pruefung::Pflicht, "10811a", kTextMussAngegebenWerden},
    {"/FB/AT/BGrl/KStLfd/Regel_811b", Pruefung::Verbot, "10811b", kTextDarfNichtAngegebenWerden},
};

// Three conditions decide: the income use is 1, 3 or 5, the determination is 1, 2 or 4, and at
// least one filtered amount is given. If they hold, an absent field is reported by 811a and a
// wrong one by 811; if one fails, a given field is reported by 811b. With use 3, determination 2
// and amounts of 100 and 50, a field of 150 passes, 140 is reported by 811 and a missing field by
// 811a. With use 2, a field of 150 is reported by 811b.
void pruefeAbsetzungsbetraege(MainValidatorController& ctrl, const std::vector<long>& indexes,
                              const Absetzungsregel& regel) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    // These rules take part in full validation only; a partial validation leaves here before any
    // reference is built.
    if (frame.isPartialValidation()) return;
    // Has to come before the reports, which are evaluated per iteration state. When it returns
    // false, the rule ends without a message.
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    // The two filter fields carry kCur in the fourth position, where the summed amounts below have
    // the range of rows, so that category and investor kind are read from the same row as the
    // amount being tested.
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    // A row has to meet both conditions. One of category 6 and investor kind 1 counts; one of
    // category 6 and another kind does not, nor does one of category 9. The reference list below
    // keeps the address of this filter, so the filter must stay in scope until the reports have
    // run.
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "1")});
    // The derivation sums the amounts through a filter of its own.
    std::optional<DataFilter> FP_filterCond1;
    // Only the derivation adds up amounts, so the other checks leave the optional empty and must
    // not dereference it. Its conditions repeat those of FP_filterCond0 and have to change with
    // them; otherwise the test for a given amount and the sum would look at different rows.
    if (regel.pruefung == Pruefung::Abgeleitet) {
        // FilterChain has to be named here, because emplace forwards its arguments and cannot
        // deduce a type from a bare braced list.
        FP_filterCond1.emplace(ctrl,
                               FilterChain{inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "1")});
    }
    const FieldReference kstAbsetzungsbetraege = relativeRef("KSt_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    // All indices are fixed at 1 and none is kCur: the fund states this once, and the same value
    // applies to every investor and Anlage ATV.
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    // allGiven and allAbsent take a list, while the comparison takes the reference itself, so the
    // field is kept in both forms.
    const ReferenceList kstAbsetzungsbetraegeListe{kstAbsetzungsbetraege};
    // Covers rows 1 to 180 at the fourth index and lets through only those the filter accepts. An
    // amount in a row of category 9 alone therefore does not count as given.
    const ReferenceList ausgeschAbsetzungsbetraege0{
        relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    // In each branch the lambda returns true when the rule is violated, and the message then goes
    // to KSt_Absetzungsbetraege.
    switch (regel.pruefung) {
        case Pruefung::Abgeleitet: {
            const ReferenceList ausgeschAbsetzungsbetraege1{
                relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &*FP_filterCond1)};
            frame.reportWhere("KSt_Absetzungsbetraege", regel.id, regel.text, [&](const IterationState& s) {
                // When the field is absent or a condition fails, this rule stays silent and leaves
                // the case to 811a or 811b, so that one mistake does not bring two messages.
                if (!(holds(ctrl.allGiven(s, kstAbsetzungsbetraegeListe)) &&
                      holds(isInList(ctrl, s, ertragsverwendung, "1", "3", "5")) &&
                      holds(isInList(ctrl, s, ermittlungAbsetzungsbetraege, "1", "2", "4")) &&
                      holds(ctrl.anyGiven(s, ausgeschAbsetzungsbetraege0))))
                    return false;
                const IXORationalNumber abgeleitet = ctrl.summe(s, ausgeschAbsetzungsbetraege1);
                // Any difference from the sum is reported, upwards as well as downwards; no
                // tolerance is passed. Amounts of 100 and 50 ask for 150.
                return zahlVergleich(ctrl, s, kstAbsetzungsbetraege, NotEqual, abgeleitet);
            });
            break;
        }
        case Pruefung::Pflicht:
            frame.reportWhere("KSt_Absetzungsbetraege", regel.id, regel.text, [&](const IterationState& s) {
                // The same conditions as in the derivation, with only the first test turned round
                // from given to absent. No sum is needed, because a single given amount already
                // makes the field mandatory, whatever its value.
                return holds(ctrl.allAbsent(s, kstAbsetzungsbetraegeListe)) &&
                       holds(isInList(ctrl, s, ertragsverwendung, "1", "3", "5")) &&
                       holds(isInList(ctrl, s, ermittlungAbsetzungsbetraege, "1", "2", "4")) &&
                       holds(ctrl.anyGiven(s, ausgeschAbsetzungsbetraege0));
            });
            break;
        case Pruefung::Verbot:
        case Pruefung::Null: {
            // Lists of one field each, needed only in this branch, which also has to ask whether
            // the two declarations are missing.
            const ReferenceList ertragsverwendungListe{ertragsverwendung};
            const ReferenceList ermittlungAbsetzungsbetraegeListe{ermittlungAbsetzungsbetraege};
            frame.reportWhere("KSt_Absetzungsbetraege", regel.id, regel.text, [&](const IterationState& s) {
                // The negation of the conditions in the Pflicht branch, joined with "or", so one
                // failed condition is enough. Absence is tested separately from isNotInList, so
                // that a missing declaration counts as failed however that comparison treats an
                // absent value. If a code is added to one of the lists, the same list in the other
                // two branches has to follow, or a field could be demanded and forbidden at once.
                return holds(ctrl.allGiven(s, kstAbsetzungsbetraegeListe)) &&
                       (holds(ctrl.allAbsent(s, ertragsverwendungListe)) ||
                        holds(isNotInList(ctrl, s, ertragsverwendung, "1", "3", "5")) ||
                        holds(ctrl.allAbsent(s, ermittlungAbsetzungsbetraegeListe)) ||
                        holds(isNotInList(ctrl, s, ermittlungAbsetzungsbetraege, "1", "2", "4")) ||
                        holds(ctrl.allAbsent(s, ausgeschAbsetzungsbetraege0)));
            });
            break;
        }
    }
}

}  // namespace

// All three rules of this file stand in kFehlerGlobal and run once per payload, the companions
// included; the steps through the investors come from the iteration set up in
// pruefeAbsetzungsbetraege.
void R_tazu_invstg51feststellung_4::mvk_Regel_811(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbsetzungsbetraege(ctrl, indexes, kAbsetzungsregeln[0]);
}

// Row 1, the Pflicht check: reports only when the field is absent, so it cannot fire together with
// 811 or 811b for the same iteration state.
void R_tazu_invstg51feststellung_4::mvk_Regel_811a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbsetzungsbetraege(ctrl, indexes, kAbsetzungsregeln[1]);
}

// Row 2, the Verbot check: reports a given field whose conditions are not met, without looking at
// its amount, so even a given 0 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_811b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbsetzungsbetraege(ctrl, indexes, kAbsetzungsregeln[2]);
}

}  // namespace tazu_invstg51feststellung_4
