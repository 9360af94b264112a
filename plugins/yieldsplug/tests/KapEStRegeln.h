// The withholding-tax rule set and a harness over it, made once for all
// tests.
#ifndef YIELDSPLUG_TESTS_KAPESTREGELN_H
#define YIELDSPLUG_TESTS_KAPESTREGELN_H

#include "meta/Meta_tazu_kapestinvstg_jahresvers_2024.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"
#include "tazuixo2/ruleset/testing/RuleHarness.h"

namespace yieldsplug_test {

inline const tazu_kapestinvstg_jahresvers_2024::Meta_tazu_kapestinvstg_jahresvers_2024& kapestMeta() {
    return tazu_kapestinvstg_jahresvers_2024::Meta_tazu_kapestinvstg_jahresvers_2024::getInstance();
}

inline const tazu_kapestinvstg_jahresvers_2024::R_tazu_kapestinvstg_jahresvers_2024& kapestRegeln() {
    static const tazu_kapestinvstg_jahresvers_2024::R_tazu_kapestinvstg_jahresvers_2024 regeln(kapestMeta());
    return regeln;
}

// A fresh harness: read a payload with lese(), then run one rule with
// regel() or the whole set with validiere().
inline tazu::ixo2::testing::RuleHarness harness() {
    return tazu::ixo2::testing::RuleHarness(kapestMeta(), kapestRegeln());
}

}  // namespace yieldsplug_test

#endif
