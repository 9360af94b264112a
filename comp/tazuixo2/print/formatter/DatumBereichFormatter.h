#pragma once

#include "tazuixo2/print/formatter/Formatter.h"

namespace tazu::print2::businesslogic::formatter {

// Date ranges; the Kennzahl text of the period fields is clipped to the assessment period.
class DatumBereichFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

} // namespace tazu::print2::businesslogic::formatter
