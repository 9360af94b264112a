/*
 * Prints an enumeration by its key or display text, while the Kennzahl text is the key in both
 * cases.
 */
#include "tazuixo2/print/formatter/EnumerationFormatter.h"

namespace tazu::print2::businesslogic::formatter {

std::string EnumerationFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const DataField& item = context.getDataItem();
    const std::string& v = item.getValue();
    setKennzahl(kennzahl, v);
    // The presence of the variable counts, not its value.
    if (context.hasLocal("oberflaechenwertDrucken") && context.getPrintDaten() != nullptr) {
        return context.getPrintDaten()->getEnumerationText(item.getFieldId(), v);
    }
    return v;
}

} // namespace tazu::print2::businesslogic::formatter
