#pragma once

#include "tazuixo2/print/formatter/Formatter.h"

namespace tazu::print2::businesslogic::formatter {

// Yes/no fields: the template's yes or no text, by the field's yes value.
class JaNeinFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

} // namespace tazu::print2::businesslogic::formatter
