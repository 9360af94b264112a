/*
 * Hands the field's value to applyTemplate with two global texts, one for the returned print text
 * and one for the Kennzahl; the value itself is not tested.
 */
#include "tazuixo2/print/formatter/JaFormatter.h"

namespace tazu::print2::businesslogic::formatter {

std::string JaFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const std::string& v = context.getDataItem().getValue();
    setKennzahl(kennzahl, applyTemplate(context.globalText("k_true_kennzahltext"), v));
    return applyTemplate(context.globalText("k_true_drucktext"), v);
}

} // namespace tazu::print2::businesslogic::formatter
