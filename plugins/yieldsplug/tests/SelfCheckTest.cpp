// Every bound withholding-tax rule on an empty and on a full payload: no
// evaluation error, every name it uses known to the meta model, path, kind
// and hit field as the tables say.
#include <gtest/gtest.h>

#include "KapEStRegeln.h"
#include "meta/MetaTabellen.h"
#include "tazuixo2/ruleset/testing/RuleSelfCheck.h"

using namespace yieldsplug_test;

TEST(KapEStSelfCheck, EveryBoundRuleRunsCleanOnAnEmptyAndAFullPayload) {
    for (const auto& p : tazu::ixo2::testing::pruefeRegelwerk(kapestMeta(), kapestRegeln(),
                                                              tazu_kapestinvstg_jahresvers_2024::kFeldTabellen)) {
        ADD_FAILURE() << p.regel << ": " << p.problem;
    }
}
