// A validator that runs the rules it names, in the order given, in one
// run, each at one position: for tests of what rules that share a run's
// caches report together.
#ifndef FUNDSPLUG_TESTS_RULES_REGELFOLGE_H
#define FUNDSPLUG_TESTS_RULES_REGELFOLGE_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../FundRegeln.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/meta/IValidatorIntern.h"

namespace fundsplug_test {

class Regelfolge : public morvelrules_48_0::IValidatorIntern {
public:
    // position: the investor's index the rules run at, 0 for every one.
    Regelfolge(std::vector<const char*> regeln, long position) : regeln(std::move(regeln)), position(position) {}

    void checkPreliminary(morvelrules_48_0::MainValidatorController&) const override {}
    void checkAll(morvelrules_48_0::MainValidatorController& ctrl,
                  const morvelrules_48_0::ValidierungsModus&) const override {
        for (const char* name : regeln) fundRegeln().runTimed(ctrl, *fundRegeln().find(name), {position});
    }
    void checkPartial(morvelrules_48_0::MainValidatorController&, const morvelrules_48_0::ValidierungsModus&,
                      const std::map<std::string, morvelrules_48_0::RtInternalIdentifier>&) const override {}

private:
    std::vector<const char*> regeln;
    long position;
};

}  // namespace fundsplug_test

#endif
