/*
 * Holds the named parameters of a condition and answers them by name; a miss returns false and
 * leaves out unchanged.
 */
#include "tazu/print2/FormatConditionalAssignmentPredicate.h"

namespace tazu::print2 {

FormatConditionalAssignmentPredicate::FormatConditionalAssignmentPredicate() = default;
FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() = default;

bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& out) const {
    const auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        return false;
    }
    out = it->second;
    return true;
}

void FormatConditionalAssignmentPredicate::setParameters(const Parameters& parameters) {
    // Replaces the whole set, so parameters from an earlier call do not linger.
    parameters_ = parameters;
}

} // namespace tazu::print2
