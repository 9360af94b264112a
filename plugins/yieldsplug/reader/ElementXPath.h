#ifndef TAZU_IXO2_ELEMENTXPATH_H
#define TAZU_IXO2_ELEMENTXPATH_H

#include <cstddef>
#include <string>
#include <vector>

namespace tazu::ixo2 {

// The concrete XPath of the element (or attribute) a read stands on, kept
// step by step as the read goes down and up, in every form its users need:
// the text ("/A[1]/B[2]/@c"), the step path as ParsedXPath gives it
// ("/A/B/@c") with the index of each step (1 for an attribute), and the
// text as messages quote it. A step costs its name's length once, when it
// is entered, however many values are stored below it. A value type.
class ElementXPath {
public:
    void enter(const std::string& name, int index);
    // The attribute step ends the path until it is left.
    void enterAttribute(const std::string& name);
    void leave();

    std::size_t depth() const { return marks.size(); }
    const std::string& text() const { return xpath; }
    const std::string& stepPath() const { return steps; }
    const std::vector<int>& indexes() const { return indexList; }
    // Whether every step's name is of the mapping's syntax, that is whether
    // the text is an XPath ParsedXPath reads.
    bool isValid() const { return invalidSteps == 0; }
    // The text with its names cut as messages quote names
    // (morvelrules_48_0::cutPathNames of the text).
    std::string quoted() const;

private:
    void enterStep(const std::string& textStep, const std::string& pathStep, const std::string& quotedStep, bool valid);

    struct Mark {
        std::size_t xpath = 0;
        std::size_t steps = 0;
        std::size_t quoted = 0;
        bool valid = true;
    };
    std::string xpath;
    std::string steps;
    std::vector<int> indexList;
    // The steps with their names cut, each as cutPathNames cuts it.
    std::string quotedSteps;
    std::vector<Mark> marks;
    std::size_t invalidSteps = 0;
};

}  // namespace tazu::ixo2

#endif
