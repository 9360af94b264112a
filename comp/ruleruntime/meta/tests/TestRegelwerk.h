/*
 * Stands in for a generated rule set: the command calls it, it reads values through the controller
 * and reports findings back the same way. The full check picks its rules by the requested kind,
 * the partial check by the fields it is handed. Both also note what they were called with in
 * mutable members, which a test reads after the run. Apart from personBekannt and usbTeilmenge,
 * which show the last partial call, these records grow over all calls on one object.
 */
#ifndef MORVELRULES_META_TESTS_TESTREGELWERK_H
#define MORVELRULES_META_TESTS_TESTREGELWERK_H

#include <map>
#include <string>
#include <vector>

#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/meta/IValidatorIntern.h"
#include "ruleruntime/meta/ValidierungsModus.h"

namespace morvelrules_48_0 {
namespace test {

// A hand-written rule set for the test data type: an error rule on the
// amount of each person, a hint rule on the header name, and a record of
// what the command asked for.
class TestRegelwerk : public IValidatorIntern {
public:
    // Every call is counted, but a missing header name is reported only if the test has set
    // pflichtName before the run.
    void checkPreliminary(MainValidatorController& ctrl) const override {
        ++preliminary;
        if (pflichtName && ctrl.getRawText(RtInternalIdentifier("Kopf_Name", {1, 1}, -2)).empty()) {
            ctrl.setCurrentRule("/Kopf/Name", 0, 0);
            ctrl.reportFieldError("Kopf_Name", IterationState({-2, 1, 1}, ""), "mandatoryField", 83);
        }
    }

    // Kinds 0, 1 and 2 each run one rule. Kind 3 runs all three in this order, which is also the
    // order in which their hits are reported.
    void checkAll(MainValidatorController& ctrl, const ValidierungsModus& modus) const override {
        regelarten.push_back(modus.regelart);
        if (modus.regelart == 0 || modus.regelart == 3) betragZuHoch(ctrl);
        if (modus.regelart == 1 || modus.regelart == 3) nameHinweis(ctrl);
        if (modus.regelart == 2 || modus.regelart == 3) notizInfo(ctrl);
    }

    void checkPartial(MainValidatorController& ctrl, const ValidierungsModus& modus,
                      const std::map<std::string, RtInternalIdentifier>& felder) const override {
        regelarten.push_back(modus.regelart);
        partial.push_back(felder);
        usbTeilmenge = ctrl.getContext()->isPartialUsbSubset();
        // Starts afresh so that entry p - 1 always belongs to person p of the latest call.
        personBekannt.clear();
        for (int p = 1; p <= 3; ++p) {
            personBekannt.push_back(ctrl.getContext()->isKnown(RtInternalIdentifier("/Person", {p}, -2), true));
        }
        // The rule kind is recorded but does not decide here: the amount rule runs if its field is
        // among those handed in.
        if (felder.count("Person_Betrag") != 0) betragZuHoch(ctrl);
    }

    void betragZuHoch(MainValidatorController& ctrl) const {
        ctrl.setCurrentRule("/Person/Betrag", 0, 0);
        // Persons count from 1. The state holds the Usb number first, then the indexes, so person
        // 2 is {-2, 2, 1} and $#0$ in the text becomes 2.
        for (int p = 1; p <= ctrl.getRepetitionCount(0); ++p) {
            const IterationState state({-2, p, 1}, "");
            // Compares the raw text, not a number: only exactly "1000,00" is a hit.
            if (ctrl.getRawText(RtInternalIdentifier("Person_Betrag", {p, 1}, -2)) == "1000,00") {
                ctrl.reportHit("Person_Betrag", state, "10001", "Betrag zu hoch ($#0$. Person)");
            }
        }
    }

    void nameHinweis(MainValidatorController& ctrl) const {
        // The second argument is the kind of the rule, and a hit carries it as its art: 1 here, 0
        // for the amount, 2 for the note.
        ctrl.setCurrentRule("/Kopf/Name", 1, 0);
        if (ctrl.getRawText(RtInternalIdentifier("Kopf_Name", {1, 1}, -2)) == "Hinweis") {
            ctrl.reportHit("Kopf_Name", IterationState({-2, 1, 1}, ""), "10002", "Name ist ein Hinweis");
        }
    }

    void notizInfo(MainValidatorController& ctrl) const {
        ctrl.setCurrentRule("/Person/Notiz", 2, 0);
        const std::string notiz = ctrl.getRawText(RtInternalIdentifier("Person_Notiz", {1, 1}, -2));
        if (!notiz.empty()) {
            // Keeps the text as the rule sees it, so a test can compare it with the text that was
            // put in.
            notizen.push_back(notiz);
            ctrl.reportHit("Person_Notiz", IterationState({-2, 1, 1}, ""), "10003", "Notiz vorhanden");
        }
    }

    // Looks at full and partial checks only; a preliminary check alone does not count as a run.
    bool ran() const { return !regelarten.empty(); }

    mutable int preliminary = 0;
    mutable std::vector<int> regelarten;
    mutable std::vector<std::map<std::string, RtInternalIdentifier>> partial;
    mutable std::vector<std::string> notizen;
    // Which person groups a partial validation concerns as a whole.
    mutable std::vector<bool> personBekannt;
    mutable bool usbTeilmenge = false;
    // The header name is required (a preliminary rule).
    bool pflichtName = false;
};

}  // namespace test
}  // namespace morvelrules_48_0

#endif
