#ifndef TAZU_TOLKEXTDATENHALTUNGCHECK_1_TVCHECK_H
#define TAZU_TOLKEXTDATENHALTUNGCHECK_1_TVCHECK_H

#include <vector>

#include "ruleruntime/meta/ITeilValidierungChecker.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

class R_tazu_tolkextdatenhaltungcheck_1;

// Partial-validation checkers: given the internal number of a field and
// the indexes of one of its values, each runs the rules of its kind that
// read that field.

class TVCheckFehler_tazu_tolkextdatenhaltungcheck_1 : public morvelrules_48_0::ITeilValidierungChecker {
public:
    explicit TVCheckFehler_tazu_tolkextdatenhaltungcheck_1(const R_tazu_tolkextdatenhaltungcheck_1& regeln)
        : regeln(regeln) {}
    void check(morvelrules_48_0::MainValidatorController& ctrl, int feldnummer,
               const std::vector<int>& indexes) const override;

private:
    const R_tazu_tolkextdatenhaltungcheck_1& regeln;
};

// The checker of a kind without rules: the data type has no hint and no
// info rules.
class TVCheckLeer_tazu_tolkextdatenhaltungcheck_1 : public morvelrules_48_0::ITeilValidierungChecker {
public:
    void check(morvelrules_48_0::MainValidatorController&, int, const std::vector<int>&) const override {}
};

// The mandatory-field rule of the field, if it has one.
class TVCheckPreliminary_tazu_tolkextdatenhaltungcheck_1 : public morvelrules_48_0::ITeilValidierungChecker {
public:
    explicit TVCheckPreliminary_tazu_tolkextdatenhaltungcheck_1(const R_tazu_tolkextdatenhaltungcheck_1& regeln)
        : regeln(regeln) {}
    void check(morvelrules_48_0::MainValidatorController& ctrl, int feldnummer,
               const std::vector<int>& indexes) const override;

private:
    const R_tazu_tolkextdatenhaltungcheck_1& regeln;
};

}  // namespace tazu_tolkextdatenhaltungcheck_1

#endif
