// The fund rule set and a harness over it, made once for all tests.
#ifndef FUNDSPLUG_TESTS_FUNDREGELN_H
#define FUNDSPLUG_TESTS_FUNDREGELN_H

#include "meta/Meta_tazu_invstg51feststellung_4.h"
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "tazuixo2/ruleset/testing/RuleHarness.h"

namespace fundsplug_test {

inline const tazu_invstg51feststellung_4::Meta_tazu_invstg51feststellung_4& fundMeta()
{
    return tazu_invstg51feststellung_4::Meta_tazu_invstg51feststellung_4::getInstance();
}

inline const tazu_invstg51feststellung_4::R_tazu_invstg51feststellung_4& fundRegeln()
{
    static const tazu_invstg51feststellung_4::R_tazu_invstg51feststellung_4 regeln(fundMeta());
    return regeln;
}

// A fresh harness: read a payload with lese() (the content of the
// InvStG51Feststellung element is enough), then run one rule with regel()
// or the whole set with validiere().
inline tazu::ixo2::testing::RuleHarness harness()
{
    return tazu::ixo2::testing::RuleHarness(fundMeta(), fundRegeln());
}

}  // namespace fundsplug_test

#endif
