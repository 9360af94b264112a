// Every rule of the set on an empty and on a full payload: no evaluation
// error, every name it uses known to the meta model, path, kind and hit
// field as the tables say.
#include <gtest/gtest.h>

#include "meta/Meta_tazu_tolkextdatenhaltungcheck_1.h"
#include "meta/MetaTabellen.h"
#include "rules/R_tazu_tolkextdatenhaltungcheck_1.h"
#include "tazuixo2/ruleset/testing/RuleSelfCheck.h"

using namespace tazu_tolkextdatenhaltungcheck_1;

TEST(SelfCheck, EveryRuleRunsCleanOnAnEmptyAndAFullPayload)
{
    const Meta_tazu_tolkextdatenhaltungcheck_1& meta = Meta_tazu_tolkextdatenhaltungcheck_1::getInstance();
    const R_tazu_tolkextdatenhaltungcheck_1 rules(meta);
    EXPECT_TRUE(rules.unboundRules().empty());
    for (const auto& p : tazu::ixo2::testing::pruefeRegelwerk(meta, rules, kFeldTabellen)) {
        ADD_FAILURE() << p.regel << ": " << p.problem;
    }
}
