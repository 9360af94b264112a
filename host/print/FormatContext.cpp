/*
 * Keeps a text block's own string values in front of the enclosing variables: a value set here
 * hides an enclosing one of that name without changing it there.
 */
#include "tazu/print2/FormatContext.h"

#include <utility>

namespace tazu::print2 {

FormatContext::FormatContext(Ptr<FormatStateVariables> enclosing) : enclosing_(std::move(enclosing)) {}

bool FormatContext::getStringVariable(const std::string& name, std::string& out) const {
    const auto it = values_.find(name);
    if (it != values_.end()) {
        out = it->second;
        return true;
    }
    return enclosing_ && enclosing_->getStringVariable(name, out);
}

void FormatContext::setStringVariable(const std::string& name, const std::string& value) {
    values_[name] = value;
}

} // namespace tazu::print2
