#pragma once

#include "tazuixo2/print/expressions/Basic_Bedingung.h"

namespace tazu::print2 {

// Holds for a preview printout (any print mode but live) in client mode or
// an unknown operating mode.
class Bedingung_istVorschau : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) override;
};

} // namespace tazu::print2
