/*
 * Checks that a field is given wherever its group is. The constructor resolves the field's name to
 * its group and the maximum of each layer, and throws if the model lacks either; run works from
 * these stored results and changes none of them, so one plan serves many runs.
 */
#include "tazuixo2/ruleset/MandatoryFieldPlan.h"

#include <stdexcept>

#include "ruleruntime/core/FieldReferenceBuilder.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace tazu::ixo2 {

using namespace morvelrules_48_0;

namespace {

// Layers beyond caps get index 1, which covers the field's own layer. With caps {1, 9} and three
// layers the indexes are kAlle, then 1, kCur, 1.
FieldReference reference(const std::string& path, bool relative, const std::vector<long>& caps, std::size_t layers)
{
    FieldReferenceBuilder b;
    b.setPath(path).setRelative(relative ? 1 : 0).setFirstLayerIndex(kAlle);
    for (std::size_t i = 0; i < layers; ++i) {
        b.addLayerIndex(i < caps.size() && caps[i] > 1 ? kCur : 1);
    }
    return b.build();
}

}  // namespace

MandatoryFieldPlan::MandatoryFieldPlan(const RuleDeclaration& rule, const RuleBinding& binding,
                                       const IMetaDataValidierung& meta)
    : rulePath(rule.path), kind(rule.kind), field(binding.mandatory->uniqueName)
{
    if (!meta.hasFeldEindeutig(field)) {
        throw std::logic_error(std::string("Regel ") + rule.method + ": Pflichtfeld " + field +
                               " ist im Metamodell nicht definiert");
    }
    const std::string path = meta.getPfadName(field);
    const std::size_t slash = path.rfind('/');
    // "/Probe/Anleger/Betrag" gives the group "/Probe/Anleger"; a path without a parent gives an
    // empty group and is refused below.
    groupPath = slash == std::string::npos ? std::string() : path.substr(0, slash);
    if (groupPath.empty() || !meta.hasContainer(groupPath)) {
        throw std::logic_error(std::string("Regel ") + rule.method + ": Gruppe des Pflichtfelds " + field +
                               " ist im Metamodell nicht definiert");
    }
    caps = meta.getContainerMaxIndices(groupPath);
    for (long cap : caps) repeated = repeated || cap > 1;
}

void MandatoryFieldPlan::run(MainValidatorController& ctrl, const RuleIndexes& indexes) const
{
    RuleFrame frame(ctrl, rulePath, kind);
    // Layer 0, one layer per group element, the field's own layer.
    std::vector<int> lower(caps.size() + 2, 1);
    // With caps {1, 9} and four existing instances, upper becomes {kAlle, 1, 4, 1} while lower
    // stays {kAlle, 1, 1, 1}.
    std::vector<int> upper(caps.size() + 2, 1);
    lower[0] = upper[0] = kAlle;
    for (std::size_t i = 0; i < caps.size(); ++i) {
        if (caps[i] > 1) upper[i + 1] = frame.cappedCount(static_cast<int>(i), static_cast<int>(caps[i]));
    }
    if (repeated) {
        // A false result from restrictTo ends the rule without a report.
        if (!frame.instanceSpace(std::move(lower), std::move(upper)).restrictTo(indexes)) return;
    } else {
        frame.plainSpace(std::move(lower), std::move(upper));
    }
    const ReferenceList group{reference(groupPath, false, caps, caps.size())};
    const ReferenceList given{reference(field, true, caps, caps.size() + 1)};
    // The group is tested first, so an absent group yields no error and the field is not looked
    // at.
    frame.reportFieldErrorWhere(field, "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, given));
    });
}

}  // namespace tazu::ixo2
