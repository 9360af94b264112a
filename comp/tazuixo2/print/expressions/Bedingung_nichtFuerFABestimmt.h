#pragma once

#include "tazuixo2/print/expressions/Basic_Bedingung.h"

namespace tazu::print2 {

// Holds for a live, signed printout made in client mode: a copy that is
// not meant for the tax office.
class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) override;
};

} // namespace tazu::print2
