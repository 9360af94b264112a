/*
 * Implements three validation rules of the probe data type and the entry points that choose among
 * them. Each rule opens a RuleFrame, sets its iteration space, builds field references and passes
 * a condition that is true when the finding is to be reported. The mandatory-field rule is run by
 * checkPreliminary, while the other two are run by checkAll and checkPartial, selected by the rule
 * kind in the mode.
 */
#include "ProbeDatenart.h"

#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/meta/ValidierungsModus.h"

namespace tazu_probe_1 {

using namespace morvelrules_48_0;

void R_tazu_probe_1::mvk_Name_req(MainValidatorController& ctrl) const {
    RuleFrame frame(ctrl, "/Probe/Allgemein/vk_Name_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1}, {-2, 1, 1, 1});
    const ReferenceList group{absoluteRef("/Probe/Allgemein", {1, 1})};
    const ReferenceList field{relativeRef("Name_1", {1, 1, 1})};
    // The condition describes the violation, not the valid state: the group is given and the name
    // is absent. A group that is not given therefore yields no finding.
    frame.reportFieldErrorWhere("Name_1", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

void R_tazu_probe_1::mvk_AnlegerNr(MainValidatorController& ctrl) const {
    RuleFrame frame(ctrl, "/Probe/Anleger/AnlegerNr", kFehlerRegel);
    // The two bounds differ in the third position only, so that is the one that varies, up to the
    // capped count.
    frame.instanceSpace({-2, 1, 1, 1}, {-2, 1, frame.cappedCount(1, 5), 1});
    const ReferenceList name{relativeRef("AnlegerName_5", {1, -1, 1})};
    const ReferenceList nr{relativeRef("AnlegerNr_4", {1, -1, 1})};
    frame.reportWhere("AnlegerNr_4", "1000100a", "Zum Anleger fehlt die Nummer.", [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, name)) && holds(ctrl.allAbsent(s, nr));
    });
}

void R_tazu_probe_1::mvk_Bemerkung(MainValidatorController& ctrl) const {
    RuleFrame frame(ctrl, "/Probe/Allgemein/Bemerkung", kHinweisRegel);
    frame.plainSpace({-2, 1, 1, 1}, {-2, 1, 1, 1});
    const ReferenceList bemerkung{relativeRef("Bemerkung_2", {1, 1, 1})};
    frame.reportWhere("Bemerkung_2", "1000200", "Die Bemerkung wird nicht ausgewertet.",
                      [&](const IterationState& s) { return holds(ctrl.allGiven(s, bemerkung)); });
}

void R_tazu_probe_1::checkPreliminary(MainValidatorController& ctrl) const {
    mvk_Name_req(ctrl);
}

void R_tazu_probe_1::checkAll(MainValidatorController& ctrl, const ValidierungsModus& modus) const {
    // Kind 0 selects this rule, 1 the remark rule and 3 both; with 2, for example, neither runs.
    if (modus.regelart == 0 || modus.regelart == 3)
        mvk_AnlegerNr(ctrl);
    if (modus.regelart == 1 || modus.regelart == 3)
        mvk_Bemerkung(ctrl);
}

void R_tazu_probe_1::checkPartial(MainValidatorController& ctrl, const ValidierungsModus& modus,
                                  const std::map<std::string, RtInternalIdentifier>& felder) const {
    // The runtime names the relevant fields by their unique names; the
    // probe runs the rules that read them.
    // Each rule runs once, however many of its fields are named.
    const auto named = [&](const char* name) { return felder.count(name) > 0; };
    // The rule reads both fields, so a change to either must trigger it. With only AnlegerName_5
    // named and kind 3, this rule runs and the remark rule does not.
    if ((named("AnlegerNr_4") || named("AnlegerName_5")) && (modus.regelart == 0 || modus.regelart == 3))
        mvk_AnlegerNr(ctrl);
    if (named("Bemerkung_2") && (modus.regelart == 1 || modus.regelart == 3))
        mvk_Bemerkung(ctrl);
}

} // namespace tazu_probe_1
