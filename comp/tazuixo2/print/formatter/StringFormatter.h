#pragma once

#include "tazuixo2/print/formatter/Formatter.h"

namespace tazu::print2::businesslogic::formatter {

// Prints the value as it is.
class StringFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

} // namespace tazu::print2::businesslogic::formatter
