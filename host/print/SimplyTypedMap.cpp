#include "tazu/print2/SimplyTypedMap.h"

namespace tazu::print2 {

bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& out) const {
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        return false;
    }
    out = it->second;
    return true;
}

void SimplyTypedMap::setStringVariable(const std::string& name, const std::string& value) {
    entries_[name] = value;
}

bool SimplyTypedMap::hasVariable(const std::string& name) const {
    return entries_.count(name) != 0;
}

} // namespace tazu::print2
