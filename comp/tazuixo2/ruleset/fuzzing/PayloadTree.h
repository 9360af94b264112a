#ifndef TAZU_IXO2_RULESET_FUZZING_PAYLOADTREE_H
#define TAZU_IXO2_RULESET_FUZZING_PAYLOADTREE_H

#include <cstddef>
#include <string>
#include <vector>

#include "tazuixo2/ruleset/fuzzing/PayloadModel.h"

namespace tazu::ixo2::fuzzing {

// The elements of one payload as the fuzz input builds them, addressed as
// the runtime addresses values: path steps and one 1-based index per step.
// An index beyond the elements there adds empty ones before it, as a
// payload with an emptied group has them. The tree never holds more than
// its budget of elements; what would exceed it is left out.
class PayloadTree {
public:
    PayloadTree(const PayloadModel& model, std::size_t elementBudget);

    // Gives the element at steps/indexes the value, making the elements on
    // the way. False when it would exceed the budget.
    bool setValue(const std::vector<std::string>& steps, const std::vector<int>& indexes, const std::string& value);
    // Adds an element of the given name with the value under the element
    // at steps/indexes, after what it holds.
    bool addElement(const std::vector<std::string>& steps, const std::vector<int>& indexes, const std::string& name,
                    const std::string& value);
    // Extends every run of the elements at steps (whatever the indexes
    // above them) to count elements, by copies of the run's first element.
    void repeat(const std::vector<std::string>& steps, int count);

    std::size_t size() const { return elements; }
    // The payload text: the data type's document element with what the
    // tree holds, followed by the attachments' element when it holds any.
    std::string xml() const;

    struct Node;
    // The elements of one name under a parent, in index order.
    struct Run {
        std::string name;
        std::vector<Node> nodes;
    };
    struct Node {
        std::string value;
        bool hasValue = false;
        std::vector<Run> runs;
    };

private:
    Node* descend(const std::vector<std::string>& steps, const std::vector<int>& indexes);

    const PayloadModel& model;
    const std::size_t budget;
    std::size_t elements = 0;
    Node root;
};

}  // namespace tazu::ixo2::fuzzing

#endif
