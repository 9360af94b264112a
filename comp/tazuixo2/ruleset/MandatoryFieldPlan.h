#ifndef TAZU_IXO2_RULESET_MANDATORYFIELDPLAN_H
#define TAZU_IXO2_RULESET_MANDATORYFIELDPLAN_H

#include <string>
#include <vector>

#include "ruleruntime/core/RuleFrame.h"
#include "tazuixo2/ruleset/RuleCatalog.h"

namespace morvelrules_48_0 {
class IMetaDataValidierung;
}

namespace tazu::ixo2 {

// What a mandatory-field rule checks, worked out once from the meta model:
// at every position of the field's group (each repeated layer walked over
// its existing instances, capped by the container's maximum) the group
// given and the field absent is the catalogue error "mandatoryField" (83)
// at the field.
class MandatoryFieldPlan {
public:
    // std::logic_error when the field or its group is not in the model.
    MandatoryFieldPlan(const RuleDeclaration& rule, const RuleBinding& binding,
                       const morvelrules_48_0::IMetaDataValidierung& meta);

    void run(morvelrules_48_0::MainValidatorController& ctrl, const RuleIndexes& indexes) const;

private:
    std::string rulePath;
    morvelrules_48_0::RuleKind kind;
    std::string field;
    std::string groupPath;
    std::vector<long> caps;  // per layer from 1: 1 for a single instance, else the maximum
    bool repeated = false;
};

}  // namespace tazu::ixo2

#endif
