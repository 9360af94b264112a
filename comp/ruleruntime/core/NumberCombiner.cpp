#include "ruleruntime/core/NumberCombiner.h"

#include "ruleruntime/core/FormatBridge.h"

namespace morvelrules_48_0 {

IXORationalNumber NumberCombiner::result(bool withFilter) const {
    if (withFilter) return IXORationalNumber(accumulator.getValue(), false, true, true, false);
    if (!missingSeen) return accumulator;
    return IXORationalNumber(accumulator.getValue(), false, noValueYet || missingMayIncrease(),
                             missingMayDecreaseSeen || noValueYet, false);
}

void NumberCombiner::add(const IXORationalNumber& value, const IFormatDefinition* format, bool skipOpen) {
    // The marks first: a plain value, the usual one, is never open.
    if (skipOpen && (value.isUndefined() || value.mayBeGreater() || value.mayBeLess()) &&
        value.getValue() == RationalNumber(0)) {
        addMissing(format);
        return;
    }
    accumulator = combine(accumulator, value);
    noValueYet = false;
}

void NumberCombiner::addMissing(const IFormatDefinition* format) {
    missingSeen = true;
    missingMayDecreaseSeen = missingMayDecreaseSeen || missingMayDecrease(format);
}

bool NumberCombiner::SummeCombiner::missingMayDecrease(const IFormatDefinition* format) const {
    // An empty field of a number format without minus sign cannot stand for
    // something below 0.
    return emptyBound.mayBeLess(format);
}

}  // namespace morvelrules_48_0
