// Every bound fund rule on an empty and on a full payload: no evaluation
// error, every name it uses known to the meta model, path, kind and hit
// field as the tables say.
#include <gtest/gtest.h>

#include "FundRegeln.h"
#include "meta/MetaTabellen.h"
#include "tazuixo2/ruleset/testing/RuleSelfCheck.h"

using namespace fundsplug_test;

TEST(FundSelfCheck, EveryBoundRuleRunsCleanOnAnEmptyAndAFullPayload)
{
    for (const auto& p :
         tazu::ixo2::testing::pruefeRegelwerk(fundMeta(), fundRegeln(), tazu_invstg51feststellung_4::kFeldTabellen)) {
        ADD_FAILURE() << p.regel << ": " << p.problem;
    }
}
