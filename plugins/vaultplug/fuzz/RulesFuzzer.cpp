// The whole check of TolkExtDatenhaltungCheck under the fuzzer: the input
// chooses from the data type's tables which fields get which values, how
// often each group repeats and the run's options; load, the step list with
// the formal check and every rule, and the write-back run as a host calls
// them, and a crash, a sanitizer report, a hang, an exception that reaches
// an operation's guard or a rule's evaluation-error report fails. The
// input's form is in tazuixo2/ruleset/fuzzing/FuzzInput.h; the samples
// under examples/ are seeds as they stand (an input beginning with '<' is
// a transfer document, checked as the values of its first block).
#include "binding/TolkDefinition.h"
#include "meta/MetaTabellen.h"
#include "tazuixo2/ruleset/fuzzing/RuleFuzzer.h"

namespace {

const tazu::ixo2::fuzzing::RuleFuzzTarget& tolkZiel() {
    namespace tabellen = tazu_tolkextdatenhaltungcheck_1;
    static const tazu::ixo2::fuzzing::RuleFuzzTarget ziel{
        tazu::tolk::definition(), tabellen::kDatenart, tabellen::kFeldTabellen, tabellen::kContainer, "L", "CS"};
    return ziel;
}

}  // namespace

TAZU_RULE_FUZZER(tolkZiel)
