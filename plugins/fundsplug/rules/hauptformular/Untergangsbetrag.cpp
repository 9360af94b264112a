/*
 * Reports an amount lost through a sale of shares when the investor's Anlagen ATV show no sale
 * that fits the fiscal year. pruefeUntergangsbetrag first lets jederAnlegerGefiltert set up the
 * investors to visit and stops if that returns false. It then builds its references and tests them
 * once per investor, taking path, field, id and message from the row passed in.
 */
#include "rules/hauptformular/Untergangsbetrag.h"

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/RuleFrame.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4::hauptformular {

using namespace morvelrules_48_0;

bool jederAnlegerGefiltert(RuleFrame& frame, const std::vector<long>& indexes) {
    if (frame.isPartialValidation()) return false;
    return frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
        .restrictTo(indexes);
}

void pruefeUntergangsbetrag(MainValidatorController& ctrl, const std::vector<long>& indexes,
                            const Untergangsbetrag& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (!jederAnlegerGefiltert(frame, indexes)) return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    // Keeps only the Anlagen ATV whose use of income is "2". The reference below stores this
    // filter's address, so the filter must be declared before it and stay alive until reportWhere
    // has finished.
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragsverwendung, "2")});
    const FieldReference betrag = relativeRef(zeile.feld, {kCur, 1, 1, 1, 1});
    const FieldReference ertragsverwendungFilter0 =
        relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference vGnachGJAlle = relativeRef("VGnachGJ", {kCur, {1, 366}, 1, 1});
    const FieldReference ertragsverwendungAlle = relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1});
    const ReferenceList betragListe{betrag};
    const ReferenceList ertragsverwendungFilter0Liste{ertragsverwendungFilter0};
    const ReferenceList vGnachGJAlleListe{vGnachGJAlle};
    const ReferenceList ertragsverwendungAlleListe{ertragsverwendungAlle};
    frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
        // With three sales, three VGnachGJ entries of "1" give 3 = 3 and an error; two give 2
        // against 3 and pass. The absence test is needed besides the counts: without a sale, a
        // stray "1" would give 1 against 0 and hide the error.
        return holds(ctrl.allGiven(s, betragListe)) &&
               (holds(ctrl.allAbsent(s, ertragsverwendungFilter0Liste)) ||
                holds(vergleicheZahlen(ctrl, Equal,
                                       {ctrl.countEqualString("1", s, vGnachGJAlleListe),
                                        ctrl.countEqualString("2", s, ertragsverwendungAlleListe)})));
    });
}

}  // namespace tazu_invstg51feststellung_4::hauptformular
