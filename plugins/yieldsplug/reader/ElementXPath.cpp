/*
 * Grows three parallel texts and an index list by one step on the way down and cuts them back on
 * the way up, with a stack of marks remembering the earlier lengths.
 */
#include "reader/ElementXPath.h"

#include "reader/ParsedXPath.h"
#include "ruleruntime/formats/NamesInMessages.h"

namespace tazu::ixo2 {

void ElementXPath::enter(const std::string& name, int index) {
    const std::string position = "[" + std::to_string(index) + "]";
    enterStep("/" + name + position, "/" + name, "/" + morvelrules_48_0::cutName(name) + position,
              ParsedXPath::isStepName(name, false));
    indexList.push_back(index);
}

void ElementXPath::enterAttribute(const std::string& name) {
    const std::string step = "/@" + name;
    enterStep(step, step, "/" + morvelrules_48_0::cutName("@" + name), ParsedXPath::isStepName(name, true));
    // Matches the fixed index 1 that ParsedXPath gives an attribute step, so a lookup comparing
    // the two agrees.
    indexList.push_back(1);
}

void ElementXPath::enterStep(const std::string& textStep, const std::string& pathStep, const std::string& quotedStep,
                             bool valid) {
    marks.push_back(Mark{xpath.size(), steps.size(), quotedSteps.size(), valid});
    xpath += textStep;
    steps += pathStep;
    quotedSteps += quotedStep;
    if (!valid) ++invalidSteps;
}

// Each call must pair with an earlier enter or enterAttribute. The mark is popped last because m
// refers into the stack.
void ElementXPath::leave() {
    const Mark& m = marks.back();
    xpath.resize(m.xpath);
    steps.resize(m.steps);
    quotedSteps.resize(m.quoted);
    if (!m.valid) --invalidSteps;
    indexList.pop_back();
    marks.pop_back();
}

std::string ElementXPath::quoted() const {
    return morvelrules_48_0::cutPathNames(quotedSteps);
}

}  // namespace tazu::ixo2
