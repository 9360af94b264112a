/*
 * Chooses between a yes and a no text by comparing the field's value with the local text "jaWert";
 * a value that differs in any way counts as no.
 */
#include "tazuixo2/print/formatter/JaNeinFormatter.h"

namespace tazu::print2::businesslogic::formatter {

std::string JaNeinFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const std::string& v = context.getDataItem().getValue();
    std::string yesText = context.globalText("k_true_drucktext");
    std::string noText = context.globalText("k_false_drucktext");
    // Copied before the plain words replace the print texts: "true" with jaWert "true" prints Ja,
    // while the Kennzahl still comes from k_true_drucktext.
    const std::string yesKennzahl = yesText;
    const std::string noKennzahl = noText;
    const std::string yesValue = context.localText("jaWert");
    // Boolean values print as plain words; the Kennzahl keeps the template.
    if (v == "true" || v == "false") {
        yesText = "Ja";
        noText = "Nein";
    }
    const bool yes = v == yesValue;
    setKennzahl(kennzahl, applyTemplate(yes ? yesKennzahl : noKennzahl, v));
    return applyTemplate(yes ? yesText : noText, v);
}

} // namespace tazu::print2::businesslogic::formatter
