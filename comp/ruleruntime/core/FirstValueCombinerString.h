/*
 * Keeps the first text with a non-empty getText() across a run of add calls; result ignores its
 * flag and gives the empty constant until such a text arrives.
 */
#ifndef MORVELRULES_CORE_FIRSTVALUECOMBINERSTRING_H
#define MORVELRULES_CORE_FIRSTVALUECOMBINERSTRING_H

#include "ruleruntime/core/Combiner.h"
#include "ruleruntime/core/IXOString.h"

namespace morvelrules_48_0 {

// The first non-empty text with its flags; filters do not affect it.
class FirstValueCombinerString : public Combiner<IXOString, IXOString> {
public:
    IXOString undefinedResult() const override { return IXOString::undefinedString(); }
    IXOString result(bool) const override { return value; }
    void add(const IXOString& v, const IFormatDefinition*, bool) override {
        // An empty text does not use up the place: after "", "A", "B" the result is "A".
        if (noValueYet && !v.getText().empty()) {
            value = v;
            noValueYet = false;
        }
    }
    void addMissing(const IFormatDefinition*) override {}

private:
    IXOString value = IXOString::emptyString();
    bool noValueYet = true;
};

}  // namespace morvelrules_48_0

#endif
