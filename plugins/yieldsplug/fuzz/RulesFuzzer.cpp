// The whole check of KapEStInvStG_Jahresvers under the fuzzer: the input
// chooses from the data type's tables which fields get which values, how
// often each group repeats and the run's options; load, the step list with
// the formal check and every rule, and the write-back run as a host calls
// them, and a crash, a sanitizer report, a hang, an exception that reaches
// an operation's guard or a rule's evaluation-error report fails. The
// input's form is in tazuixo2/ruleset/fuzzing/FuzzInput.h; the samples
// under examples/ are seeds as they stand (an input beginning with '<' is
// a transfer document, checked as the values of its first block).
#include "binding/KapEStInvStGDefinition.h"
#include "meta/MetaTabellen.h"
#include "tazuixo2/ruleset/fuzzing/RuleFuzzer.h"

namespace {

const tazu::ixo2::fuzzing::RuleFuzzTarget& kapestZiel() {
    namespace tabellen = tazu_kapestinvstg_jahresvers_2024;
    static const tazu::ixo2::fuzzing::RuleFuzzTarget ziel{tazu::kapestinvstg::definition(),
                                                          tabellen::kDatenart,
                                                          tabellen::kFeldTabellen,
                                                          tabellen::kContainer,
                                                          "F",
                                                          "2324"};
    return ziel;
}

}  // namespace

TAZU_RULE_FUZZER(kapestZiel)
