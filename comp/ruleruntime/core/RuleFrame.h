#ifndef MORVELRULES_CORE_RULEFRAME_H
#define MORVELRULES_CORE_RULEFRAME_H

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FieldReferenceBuilder.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/ValidationResultType.h"

namespace morvelrules_48_0 {

// A test holds when its verdict is not ResultFalse; ResultUnknown lets a
// chain go on as ResultTrue does.
inline bool holds(ValidationResultType r) { return r != ResultFalse; }

// The kind a rule is filed under; the controller routes its reports by it.
enum RuleKind : int { kFehlerRegel = 0, kHinweisRegel = 1, kInfoRegel = 2 };

// Index markers of a layer in a reference or a space: the index of the
// evaluated position on the same layer, and every instance of the layer.
constexpr int kCur = -1;
constexpr int kAlle = -2;

// One layer of a reference written in a rule: an index or marker (1, -1
// for the current position, -2), or a range {lo, hi}.
struct LayerArg {
    LayerArg(int index) : spec{index, index} {}  // NOLINT: rules write plain ints
    LayerArg(int lo, int hi) : spec{lo, hi} {}
    LayerSpec spec;
};

// A reference as rules write it: first layer -2, then one entry per layer.
// relativeRef names a field by its unique name, absoluteRef a field or
// group by its path. filter is borrowed; outer resolves -1 against the
// rule's position inside a row filter.
FieldReference relativeRef(std::string name, std::initializer_list<LayerArg> layers,
                           const FilterPredicate* filter = nullptr, bool outer = false);
FieldReference absoluteRef(std::string path, std::initializer_list<LayerArg> layers,
                           const FilterPredicate* filter = nullptr, bool outer = false);

// The skeleton every generated rule shares. A rule method states only its
// own data:
//
//   RuleFrame frame(ctrl, "/Pfad/Regel_1", kFehlerRegel);
//   if (!frame.instanceSpace({kAlle, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1}).restrictTo(indexes)) return;
//   const ReferenceList given{relativeRef("Feld", {kCur, 1})};
//   frame.reportWhere("Feld", "10001", "Text ($#0$. Anleger)",
//                     [&](const IterationState& s) { return holds(ctrl.allGiven(s, given)); });
//
// The walk visits every position of the space; a std::runtime_error raised
// anywhere in it (a test, a getter, a filter, the iterator) becomes one
// evaluation-error report at the space's first position, and the rule
// ends without visiting further positions.
class RuleFrame {
public:
    // Makes the rule current: setCurrentRule(path, kind, 0).
    RuleFrame(MainValidatorController& controller, const std::string& rulePath, RuleKind kind);
    RuleFrame(const RuleFrame&) = delete;
    RuleFrame& operator=(const RuleFrame&) = delete;

    MainValidatorController& controller() const { return ctrl; }
    // Rules that own row filters do nothing in a partial validation.
    bool isPartialValidation() const;
    // The repetition count of a layer capped by its schema maximum: the cap
    // when the count exceeds cap - 1, else the count.
    int cappedCount(int layer, int cap) const;

    // Every index combination of the box.
    RuleFrame& plainSpace(std::vector<int> lower, std::vector<int> upper);
    // Only combinations of existing instances (the context's instance
    // index, fixed layer -1).
    RuleFrame& instanceSpace(std::vector<int> lower, std::vector<int> upper);
    // Applies the rule's outer index vector; false: the rule does nothing.
    bool restrictTo(const std::vector<long>& outerIndexes);
    const IterationSpace& getSpace() const;

    // Walks the space; reports the hit at each position whose chain holds.
    template <typename Chain>
    void reportWhere(const std::string& hitField, const std::string& messageId, const std::string& text, Chain chain) {
        walk(hitField, messageId, [&](const IterationState& s) {
            if (chain(s)) ctrl.reportHit(hitField, s, messageId, text);
        });
    }
    // The same where the evaluation-error report names another field or
    // id than the hit.
    template <typename Chain>
    void reportWhere(const std::string& hitField, const std::string& messageId, const std::string& text,
                     const std::string& errorField, const std::string& errorId, Chain chain) {
        walk(errorField, errorId, [&](const IterationState& s) {
            if (chain(s)) ctrl.reportHit(hitField, s, messageId, text);
        });
    }
    // The same for the mandatory-field rules: a catalogue field error.
    template <typename Chain>
    void reportFieldErrorWhere(const std::string& field, const std::string& errorKey, int errorNumber, Chain chain) {
        walk(field, errorKey, [&](const IterationState& s) {
            if (chain(s)) ctrl.reportFieldError(field, s, errorKey, errorNumber);
        });
    }
    // The general form: the body reports by itself; errorField and errorId
    // name the evaluation-error report.
    template <typename Body>
    void walk(const std::string& errorField, const std::string& errorId, Body body) {
        try {
            const IterationSpace& space = getSpace();
            IterationState state;
            for (IterationSpaceIterator it = space.begin(); it.hasNext();) {
                it.next(state);
                if (beforeChain) beforeChain(static_cast<const IterationState&>(state));
                body(static_cast<const IterationState&>(state));
            }
        } catch (const std::runtime_error& e) {
            ctrl.reportEvaluationError(errorField, safeFirstState(), errorId, e);
        }
    }

    // Work done at each position before its chain, inside the walk's
    // handler: the uniqueness rules clear their cache there and read the
    // iterator's fixed layer.
    void setBeforeChain(std::function<void(const IterationState&)> hook) { beforeChain = std::move(hook); }

private:
    IterationState safeFirstState() const;

    MainValidatorController& ctrl;
    std::optional<IterationSpace> space;
    std::function<void(const IterationState&)> beforeChain;
};

}  // namespace morvelrules_48_0

#endif
