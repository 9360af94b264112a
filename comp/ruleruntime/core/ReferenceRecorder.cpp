/*
 * Keeps a per-thread chain of recorders: construction pushes, destruction pops, so they must be
 * destroyed in reverse order on the same thread.
 */
#include "ruleruntime/core/ReferenceRecorder.h"

namespace morvelrules_48_0 {

namespace {

thread_local ReferenceRecorder* active = nullptr;

}  // namespace

ReferenceRecorder::ReferenceRecorder() : previous(active) { active = this; }

ReferenceRecorder::~ReferenceRecorder() { active = previous; }

void ReferenceRecorder::record(const FieldReference& reference) {
    if (active != nullptr) active->recorded.push_back(reference);
}

}  // namespace morvelrules_48_0
