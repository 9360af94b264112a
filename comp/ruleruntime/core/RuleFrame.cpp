#include "ruleruntime/core/RuleFrame.h"

#include "ruleruntime/core/ReferenceRecorder.h"
#include "ruleruntime/core/ValidationContext.h"

namespace morvelrules_48_0 {

namespace {

// What FieldReferenceBuilder makes of the same parts, built in place: the
// rules make their references at every call.
FieldReference makeRef(std::string path, int kind, std::initializer_list<LayerArg> layers,
                       const FilterPredicate* filter, bool outer) {
    std::vector<LayerSpec> specs;
    specs.reserve(layers.size());
    for (const LayerArg& l : layers) specs.push_back(l.spec);
    FieldReference reference(std::move(path), LayerSpec{-2, -2}, std::move(specs), nullptr, kind, std::string(), filter, outer);
    ReferenceRecorder::record(reference);
    return reference;
}

}  // namespace

FieldReference relativeRef(std::string name, std::initializer_list<LayerArg> layers, const FilterPredicate* filter,
                           bool outer) {
    return makeRef(std::move(name), 1, layers, filter, outer);
}

FieldReference absoluteRef(std::string path, std::initializer_list<LayerArg> layers, const FilterPredicate* filter,
                           bool outer) {
    return makeRef(std::move(path), 2, layers, filter, outer);
}

RuleFrame::RuleFrame(MainValidatorController& controller, const std::string& rulePath, RuleKind kind) : ctrl(controller) {
    ctrl.setCurrentRule(rulePath, kind, 0);
}

bool RuleFrame::isPartialValidation() const { return ctrl.getContext()->isPartialValidation(); }

int RuleFrame::cappedCount(int layer, int cap) const {
    const int count = ctrl.getRepetitionCount(layer);
    return count > cap - 1 ? cap : count;
}

RuleFrame& RuleFrame::plainSpace(std::vector<int> lower, std::vector<int> upper) {
    space.emplace(std::move(lower), std::move(upper));
    return *this;
}

RuleFrame& RuleFrame::instanceSpace(std::vector<int> lower, std::vector<int> upper) {
    space.emplace(std::move(lower), std::move(upper), ctrl.getContext()->getInstanceIndex(), -1);
    return *this;
}

bool RuleFrame::restrictTo(const std::vector<long>& outerIndexes) {
    return space.has_value() && space->restrictTo(outerIndexes);
}

const IterationSpace& RuleFrame::getSpace() const {
    // A frame without a space is a fault of the generated code; reported
    // like every other fault inside a rule.
    if (!space.has_value()) throw std::runtime_error("Fehlerhafte Codeerzeugung: Regel ohne Iterationsraum");
    return *space;
}

IterationState RuleFrame::safeFirstState() const {
    try {
        return getSpace().firstState();
    } catch (const std::runtime_error&) {
        // The first position itself failed (a row filter that throws):
        // report at the lower bounds.
        return IterationState(getSpace().getLower(), std::string());
    }
}

}  // namespace morvelrules_48_0
