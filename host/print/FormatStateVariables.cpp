/*
 * Stores typed variables for one scope and resolves names outwards through the enclosing stores.
 * Reads go through find and convert to the requested type, while writes touch only this store.
 */
#include "tazu/print2/FormatStateVariables.h"

#include <charconv>
#include <utility>

namespace tazu::print2 {

FormatStateVariables::FormatStateVariables(int contextId, Ptr<FormatStateVariables> enclosing)
    : contextId_(contextId), enclosing_(std::move(enclosing)) {}

const FormatStateVariables::Value* FormatStateVariables::find(const std::string& name) const {
    // The nearest store wins, so an inner value hides an outer one even if their types differ. The
    // pointer leads into that store's map and is meant for immediate use.
    for (const FormatStateVariables* store = this; store != nullptr; store = store->enclosing_.get()) {
        const auto it = store->values_.find(name);
        if (it != store->values_.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

bool FormatStateVariables::getStringVariable(const std::string& name, std::string& out) const {
    const Value* v = find(name);
    if (v == nullptr) {
        return false;
    }
    if (const auto* s = std::get_if<std::string>(v)) {
        // Text is copied as it is; both number types are written in decimal.
        out = *s;
    } else if (const auto* i = std::get_if<int>(v)) {
        out = std::to_string(*i);
    } else {
        out = std::to_string(std::get<unsigned>(*v));
    }
    return true;
}

bool FormatStateVariables::getIntVariable(const std::string& name, int& out) const {
    const Value* v = find(name);
    if (v == nullptr) {
        return false;
    }
    if (const auto* i = std::get_if<int>(v)) {
        out = *i;
        return true;
    }
    if (const auto* u = std::get_if<unsigned>(v)) {
        out = static_cast<int>(*u);
        return true;
    }
    const std::string& s = std::get<std::string>(*v);
    int parsed = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    // The whole text must be one int: "42" and "-7" pass, while "", "12a", " 5", "+5" and
    // "99999999999" fail. Comparing end with the text's end is what rejects "12a", since
    // from_chars itself stops happily after 12. On failure out keeps its value.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
        return false;
    }
    out = parsed;
    return true;
}

void FormatStateVariables::setStringVariable(const std::string& name, const std::string& value) {
    // Assignment also replaces the stored type, so a name that held an int holds text afterwards.
    values_[name] = value;
}

void FormatStateVariables::setIntVariable(const std::string& name, int value) {
    values_[name] = value;
}

void FormatStateVariables::setUnsignedVariable(const std::string& name, unsigned value) {
    values_[name] = value;
}

bool FormatStateVariables::hasVariable(const std::string& name) const {
    return find(name) != nullptr;
}

} // namespace tazu::print2
