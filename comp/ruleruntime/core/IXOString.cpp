/*
 * Joins field texts while working out their marks, and hands out one shared constant per mark.
 */
#include "ruleruntime/core/IXOString.h"

namespace morvelrules_48_0 {

IXOString IXOString::concat(const IXOString& other) const {
    // Empty holds only if both sides are empty; undefined spreads from either side.
    return IXOString(text + other.text, empty && other.empty, undefined || other.undefined);
}

IXOString IXOString::concat(const std::string& other) const {
    return IXOString(text + other, empty && other.empty(), undefined);
}

const IXOString& IXOString::emptyString() {
    static const IXOString value("", true, false);
    return value;
}

const IXOString& IXOString::undefinedString() {
    static const IXOString value("", false, true);
    return value;
}

}  // namespace morvelrules_48_0
