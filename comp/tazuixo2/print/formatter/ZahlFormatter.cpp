#include "tazuixo2/print/formatter/ZahlFormatter.h"

#include "util/NumberText.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tazu::print2::businesslogic::formatter {

namespace {

// hectares/ares/square metres of a value in square metres.
std::string areaForm(const std::string& v) {
    const std::string padded = util::padLeft(v, 5, '0');
    const std::size_t n = padded.size();
    return padded.substr(0, n - 4) + "/" + padded.substr(n - 4, 2) + "/" + padded.substr(n - 2);
}

// Two decimal places written without a comma: the last two digits are the
// cents. The sign stays in front, so -7 cents is -0,07 and not 0,-7.
std::string centForm(const std::string& v) {
    if (v.find(',') != std::string::npos) {
        return v;
    }
    const bool negative = !v.empty() && v[0] == '-';
    const std::string digits = negative ? v.substr(1) : v;
    std::string out;
    switch (digits.size()) {
    case 0: out = "0,00"; break;
    case 1: out = "0,0" + digits; break;
    case 2: out = "0," + digits; break;
    default: out = digits.substr(0, digits.size() - 2) + "," + digits.substr(digits.size() - 2); break;
    }
    return (negative ? "-" : "") + out;
}

} // namespace

std::string ZahlFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const DataField& item = context.getDataItem();
    const std::string& v = item.getValue();
    const std::string& fmt = item.getFormat();
    std::string text;
    if (fmt == "ha/a/m") {
        text = areaForm(v);
    } else if (fmt == "JJJJ") {
        return v;
    } else {
        text = util::replaceAll(v, ".", ",");
        if (item.getDecimalPlaces() == 2) {
            text = centForm(text);
        }
        text = util::insertThousandsSeparators(text);
    }
    setKennzahl(kennzahl, text);
    return text;
}

} // namespace tazu::print2::businesslogic::formatter
