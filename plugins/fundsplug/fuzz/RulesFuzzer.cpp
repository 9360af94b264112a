// The whole check of InvStG51Feststellung under the fuzzer: the input
// chooses from the data type's field and container tables which fields
// get which values and how often each group repeats, and the options of
// the run (hints, partial validation of chosen fields, test case and test
// date); the case goes through load, the step list with the formal check
// and every rule, and the write-back, as a host calls them. A crash, a
// sanitizer report, a hang, an exception that reaches an operation's guard
// and a rule's evaluation-error report all fail. The input's form is in
// tazuixo2/ruleset/fuzzing/FuzzInput.h; the samples under examples/ are
// seeds as they stand (an input beginning with '<' is a transfer document,
// checked as the values of its first block, and mutated in that form).
#include "binding/InvStG51FeststellungDefinition.h"
#include "meta/MetaTabellen.h"
#include "tazuixo2/ruleset/fuzzing/RuleFuzzer.h"

namespace {

const tazu::ixo2::fuzzing::RuleFuzzTarget& fondsZiel() {
    namespace tabellen = tazu_invstg51feststellung_4;
    static const tazu::ixo2::fuzzing::RuleFuzzTarget ziel{tazu::invstg51feststellung::definition(),
                                                          tabellen::kDatenart,
                                                          tabellen::kFeldTabellen,
                                                          tabellen::kContainer,
                                                          "F",
                                                          "2815"};
    return ziel;
}

}  // namespace

TAZU_RULE_FUZZER(fondsZiel)
