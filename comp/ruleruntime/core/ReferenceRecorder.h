#ifndef MORVELRULES_CORE_REFERENCERECORDER_H
#define MORVELRULES_CORE_REFERENCERECORDER_H

#include <vector>

#include "ruleruntime/core/FieldReference.h"

namespace morvelrules_48_0 {

// Collects every reference that rules build on this thread while an
// object of this class lives, so that a check can resolve each name a rule
// uses against the data type's meta model. Recorders nest: the innermost
// one collects. Without a recorder, record() costs one thread-local read.
class ReferenceRecorder {
public:
    ReferenceRecorder();
    ~ReferenceRecorder();
    ReferenceRecorder(const ReferenceRecorder&) = delete;
    ReferenceRecorder& operator=(const ReferenceRecorder&) = delete;

    const std::vector<FieldReference>& references() const { return recorded; }
    void clear() { recorded.clear(); }

    // Called by the reference builders of the rules.
    static void record(const FieldReference& reference);

private:
    std::vector<FieldReference> recorded;
    ReferenceRecorder* previous;
};

}  // namespace morvelrules_48_0

#endif
