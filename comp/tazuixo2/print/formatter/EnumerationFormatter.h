#pragma once

#include "tazuixo2/print/formatter/Formatter.h"

namespace tazu::print2::businesslogic::formatter {

// Enumerations: the key, or its display text when the template asks for it.
class EnumerationFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

} // namespace tazu::print2::businesslogic::formatter
