#ifndef MORVELRULES_CORE_VALIDATIONRESULTTYPE_H
#define MORVELRULES_CORE_VALIDATIONRESULTTYPE_H

namespace morvelrules_48_0 {

// Verdict of every rule test. Generated code only asks whether a verdict
// is ResultFalse; ResultUnknown holds but rests on something open.
enum ValidationResultType : int { ResultTrue = 0, ResultUnknown = 1, ResultFalse = 2 };

// Comparison codes passed by generated code.
enum Vergleichsoperator : int {
    Greater = 0,
    NotEqual = 1,
    Less = 2,
    Equal = 3,
    GreaterEqual = 4,
    LessEqual = 5,
    DiffersBy10 = 8,
    DiffersBy5 = 9,
    DiffersBy2 = 10,
    DiffersBy1 = 11,
    // Only the pattern test knows it: the text must not match.
    NotMatching = 12
};

}  // namespace morvelrules_48_0

#endif
