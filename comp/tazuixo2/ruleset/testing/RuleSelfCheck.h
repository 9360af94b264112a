#ifndef TAZU_IXO2_RULESET_TESTING_RULESELFCHECK_H
#define TAZU_IXO2_RULESET_TESTING_RULESELFCHECK_H

#include <set>
#include <string>
#include <vector>

#include "ruleruntime/meta/MetaBeschreibung.h"
#include "tazuixo2/plugin/TableMeta.h"
#include "tazuixo2/ruleset/TableRuleSet.h"

namespace tazu::ixo2::testing {

// What the self-check found wrong with one rule.
struct RegelProblem {
    std::string regel;
    std::string problem;
};

// Runs every bound rule of the set once on an empty payload and once on a
// payload with every field of the tables given, and reports per rule:
// an evaluation-error report, a field or container name that the meta
// model does not hold or that has another number of layers than its path,
// a rule path or kind other than the catalog's, and a hit on another
// field than the binding names (rules listed in mehrereTrefferfelder may
// report elsewhere too).
std::vector<RegelProblem> pruefeRegelwerk(const TableMeta& meta, const TableRuleSet& rules,
                                          const morvelrules_48_0::FeldBeschreibung* const* feldTabellen,
                                          const std::set<std::string>& mehrereTrefferfelder = {});

}  // namespace tazu::ixo2::testing

#endif
