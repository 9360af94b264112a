#ifndef MORVELRULES_META_ITEILVALIDIERUNGCHECKER_H
#define MORVELRULES_META_ITEILVALIDIERUNGCHECKER_H

#include <vector>

namespace morvelrules_48_0 {

class MainValidatorController;

// Runs the rules of one kind that read a given field.
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;
    // indexes: outer repetition indexes, 0 meaning no restriction.
    virtual void check(MainValidatorController& ctrl, int feldnummer,
                       const std::vector<int>& indexes) const = 0;
};

}  // namespace morvelrules_48_0

#endif
