/*
 * Formats dates by the date format of the field, filling in the period where the format lacks a
 * year. Each branch also sets the Kennzahl text, which is empty for some formats.
 */
#include "tazuixo2/print/formatter/DatumFormatter.h"

#include "tazuixo2/print/PrintLog.h"

#include "tazuixo2/model/IdentifierText.h"

namespace tazu::print2::businesslogic::formatter {

namespace {

// The fixed-position formats cut characters out of the value; a value too
// short for its format is printed unchanged instead of failing the field.
bool longEnough(const DataField& item, std::size_t needed) {
    if (item.getValue().size() >= needed) {
        return true;
    }
    printLog(3, "DatumFormatter: Wert '" + item.getValue() + "' von Feld " + item.getFieldId() +
                    " ist zu kurz fuer das Datumsformat " + item.getDateFormat() + " - wird unformatiert gedruckt");
    return false;
}

} // namespace

std::string DatumFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const DataField& item = context.getDataItem();
    const std::string& v = item.getValue();
    const std::string& fmt = item.getDateFormat();
    const std::string& p = context.getPeriod();
    if (fmt == "MM") {
        // Value "03" and period "2023" give "03.2023", for the Kennzahl text too.
        const std::string text = v + "." + p;
        setKennzahl(kennzahl, text);
        return text;
    }
    if (fmt == "TTMM") {
        setKennzahl(kennzahl, "");
        // "0503" becomes "05.03.". The length test must come first, as substr() throws when it
        // starts beyond the end.
        return longEnough(item, 4) ? v.substr(0, 2) + "." + v.substr(2, 2) + "." : v;
    }
    if (fmt == "TT.MM.") {
        setKennzahl(kennzahl, ixo2::keepDigits(v));
        // The value already ends in a dot, so "05.03." becomes "05.03.2023"; the Kennzahl text
        // stays "0503".
        return v + p;
    }
    if (fmt == "JJJJMMTT") {
        setKennzahl(kennzahl, "");
        // Reorders "20230305" to "05.03.2023".
        return longEnough(item, 8) ? v.substr(6, 2) + "." + v.substr(4, 2) + "." + v.substr(0, 4) : v;
    }
    setKennzahl(kennzahl, ixo2::keepDigits(v));
    return v;
}

} // namespace tazu::print2::businesslogic::formatter
