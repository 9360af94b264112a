#ifndef MORVELRULES_CORE_NUMBERCOMBINER_H
#define MORVELRULES_CORE_NUMBERCOMBINER_H

#include "ruleruntime/core/Combiner.h"
#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/IXORationalNumber.h"

namespace morvelrules_48_0 {

// Shared behaviour of the number aggregates: open values (an empty or
// undefined field read as 0) count as missing, and missing values leave
// the may-be marks their kind of aggregate implies.
class NumberCombiner : public Combiner<IXORationalNumber, IXORationalNumber> {
public:
    class SummeCombiner;
    class MinWertCombiner;
    class MaxWertCombiner;
    class FirstValueCombinerNumber;

    IXORationalNumber undefinedResult() const override { return IXORationalNumber::undefinedNumber(); }
    IXORationalNumber result(bool withFilter) const override;
    void add(const IXORationalNumber& value, const IFormatDefinition* format, bool skipOpen) override;
    void addMissing(const IFormatDefinition* format) override;

protected:
    virtual IXORationalNumber combine(const IXORationalNumber& accumulator, const IXORationalNumber& value) const = 0;
    virtual bool missingMayIncrease() const = 0;
    virtual bool missingMayDecrease(const IFormatDefinition* format) const = 0;

    bool missingSeen = false;
    bool missingMayDecreaseSeen = false;
    bool noValueYet = true;
    IXORationalNumber accumulator = IXORationalNumber::zero();
};

class NumberCombiner::SummeCombiner : public NumberCombiner {
protected:
    IXORationalNumber combine(const IXORationalNumber& acc, const IXORationalNumber& v) const override { return acc.add(v); }
    bool missingMayIncrease() const override { return true; }
    bool missingMayDecrease(const IFormatDefinition* format) const override;

private:
    mutable EmptyNumberBound emptyBound;
};

class NumberCombiner::MinWertCombiner : public NumberCombiner {
protected:
    IXORationalNumber combine(const IXORationalNumber& acc, const IXORationalNumber& v) const override {
        return noValueYet ? v : acc.min(v);
    }
    bool missingMayIncrease() const override { return false; }
    bool missingMayDecrease(const IFormatDefinition*) const override { return true; }
};

class NumberCombiner::MaxWertCombiner : public NumberCombiner {
protected:
    IXORationalNumber combine(const IXORationalNumber& acc, const IXORationalNumber& v) const override {
        return noValueYet ? v : acc.max(v);
    }
    bool missingMayIncrease() const override { return true; }
    bool missingMayDecrease(const IFormatDefinition*) const override { return false; }
};

class NumberCombiner::FirstValueCombinerNumber : public NumberCombiner {
protected:
    IXORationalNumber combine(const IXORationalNumber& acc, const IXORationalNumber& v) const override {
        return noValueYet ? v : acc;
    }
    bool missingMayIncrease() const override { return noValueYet && missingSeen; }
    bool missingMayDecrease(const IFormatDefinition*) const override { return noValueYet && missingSeen; }
};

}  // namespace morvelrules_48_0

#endif
