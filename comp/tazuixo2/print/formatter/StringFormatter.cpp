/*
 * Returns the field's value unchanged and hands the same text to the Kennzahl, with no template
 * applied.
 */
#include "tazuixo2/print/formatter/StringFormatter.h"

namespace tazu::print2::businesslogic::formatter {

std::string StringFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const std::string& v = context.getDataItem().getValue();
    setKennzahl(kennzahl, v);
    return v;
}

} // namespace tazu::print2::businesslogic::formatter
