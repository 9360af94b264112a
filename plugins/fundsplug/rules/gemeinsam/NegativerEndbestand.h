#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_NEGATIVERENDBESTAND_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_NEGATIVERENDBESTAND_H

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/RuntimeController.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

// Row filter of the breakdown rows (line 336) whose end value is negative:
// a row passes when Endbestand < 0 does not yield ResultFalse. An empty end
// value reads as 0 and does not pass. The data filters compare two fields
// only, hence this small class. Controller and reference are borrowed from
// the rule that owns the filter.
class NegativerEndbestand : public morvelrules_48_0::FilterPredicate {
public:
    NegativerEndbestand(const morvelrules_48_0::RuntimeController& ctrl,
                        const morvelrules_48_0::FieldReference& endbestand)
        : ctrl(ctrl), endbestand(endbestand), null("0")
    {
    }

    bool evaluate(const morvelrules_48_0::IterationState& state) const override;

private:
    const morvelrules_48_0::RuntimeController& ctrl;
    const morvelrules_48_0::FieldReference& endbestand;
    const morvelrules_48_0::IXORationalNumber null;
};

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
