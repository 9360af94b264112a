#pragma once

#include "tazuixo2/print/formatter/Formatter.h"

namespace tazu::print2::businesslogic::formatter {

// Numbers and amounts in German form (decimal comma, thousands points), areas as ha/a/m.
class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

} // namespace tazu::print2::businesslogic::formatter
