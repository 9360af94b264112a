#ifndef MORVELRULES_META_IVALIDATORINTERN_H
#define MORVELRULES_META_IVALIDATORINTERN_H

#include <map>
#include <string>

namespace morvelrules_48_0 {

class MainValidatorController;
class RtInternalIdentifier;
class ValidierungsModus;

// The generated rule set of a data type.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;
    // The preliminary rules (in the generated sets: required fields).
    virtual void checkPreliminary(MainValidatorController& ctrl) const = 0;
    // All rules of the mode's rule kind (0 errors, 1 hints, 2 infos, 3 all).
    virtual void checkAll(MainValidatorController& ctrl, const ValidierungsModus& modus) const = 0;
    // For each field path: the preliminary checker, then the checker of the
    // mode's rule kind with the field's number and the entry's indexes.
    virtual void checkPartial(MainValidatorController& ctrl, const ValidierungsModus& modus,
                              const std::map<std::string, RtInternalIdentifier>& felder) const = 0;
};

}  // namespace morvelrules_48_0

#endif
