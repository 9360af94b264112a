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

// The data type has no hint rules.
class TVCheckHinweis_tazu_tolkextdatenhaltungcheck_1 : public morvelrules_48_0::ITeilValidierungChecker {
public:
    explicit TVCheckHinweis_tazu_tolkextdatenhaltungcheck_1(const R_tazu_tolkextdatenhaltungcheck_1& regeln)
        : regeln(regeln) {}
    void check(morvelrules_48_0::MainValidatorController&, int, const std::vector<int>&) const override {}

private:
    [[maybe_unused]] const R_tazu_tolkextdatenhaltungcheck_1& regeln;
};

// The data type has no info rules.
class TVCheckInfo_tazu_tolkextdatenhaltungcheck_1 : public morvelrules_48_0::ITeilValidierungChecker {
public:
    explicit TVCheckInfo_tazu_tolkextdatenhaltungcheck_1(const R_tazu_tolkextdatenhaltungcheck_1& regeln)
        : regeln(regeln) {}
    void check(morvelrules_48_0::MainValidatorController&, int, const std::vector<int>&) const override {}

private:
    [[maybe_unused]] const R_tazu_tolkextdatenhaltungcheck_1& regeln;
};

class TVCheckAlle_tazu_tolkextdatenhaltungcheck_1 : public morvelrules_48_0::ITeilValidierungChecker {
public:
    explicit TVCheckAlle_tazu_tolkextdatenhaltungcheck_1(const R_tazu_tolkextdatenhaltungcheck_1& regeln)
        : fehler(regeln), hinweis(regeln), info(regeln) {}
    void check(morvelrules_48_0::MainValidatorController& ctrl, int feldnummer,
               const std::vector<int>& indexes) const override;

private:
    TVCheckFehler_tazu_tolkextdatenhaltungcheck_1 fehler;
    TVCheckHinweis_tazu_tolkextdatenhaltungcheck_1 hinweis;
    TVCheckInfo_tazu_tolkextdatenhaltungcheck_1 info;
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
