#pragma once

#include "tazu/print2/FormatConditionalAssignmentPredicate.h"

#include <string>

namespace tazu::print2 {

// Base of the plug-in's template conditions: reads the variables that the
// fixation published in the global store.
class Basic_Bedingung : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState& state) override = 0;

protected:
    struct Inputs {
        std::string betriebsmodus;
        std::string dokumentTyp;
        std::string istSigniert;
        int druckmodus = 0;
    };
    // The global store's variables, absent ones empty or 0. Without the
    // global store: logged and thrown as PrintException with the message.
    static Inputs readInputs(FormatState& state, const std::string& exceptionMessage, const char* file, int line);
};

} // namespace tazu::print2
