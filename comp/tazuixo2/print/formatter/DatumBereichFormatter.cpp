/*
 * Prints a date range unchanged and derives its Kennzahl text from the digits. For three period
 * fields, recognised by the end of their path, the Kennzahl text drops the years and is cut to the
 * period of the context.
 */
#include "tazuixo2/print/formatter/DatumBereichFormatter.h"

#include "tazuixo2/print/PrintLog.h"

#include "tazuixo2/model/IdentifierText.h"

namespace tazu::print2::businesslogic::formatter {

namespace {

bool isClippedPeriodField(const std::string& path) {
    // Keeps size() - 8 from wrapping around on short paths. The compared tail includes the slash,
    // so a longer last segment with the same ending does not match.
    if (path.size() < 8) {
        return false;
    }
    const std::string tail = path.substr(path.size() - 8);
    return tail == "/0500703" || tail == "/0501903" || tail == "/0503903";
}

} // namespace

std::string DatumBereichFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const DataField& item = context.getDataItem();
    const std::string& v = item.getValue();
    if (kennzahl == nullptr) {
        return v;
    }
    const std::string d = ixo2::keepDigits(v);
    if (v.size() == 21 && isClippedPeriodField(item.getFieldId())) {
        // DDMMYYYYDDMMYYYY; a range with fewer digits cannot be clipped and
        // keeps its digits.
        if (d.size() < 16) {
            printLog(3, "DatumBereichFormatter: Zeitraum '" + v + "' von Feld " + item.getFieldId() +
                            " hat nicht 16 Ziffern - Kennzahltext ungekuerzt");
            *kennzahl = d;
            return v;
        }
        const std::string fromYear = d.substr(4, 4);
        const std::string toYear = d.substr(12, 4);
        std::string fromDay = d.substr(0, 4);
        std::string toDay = d.substr(8, 4);
        const std::string& y = context.getPeriod();
        // Years compare correctly as text because they have four digits. For period "2023",
        // "15.11.2022-31.03.2023" gives "01013103"; a range wholly in 2022 gives "keinWert".
        if ((fromYear < y && toYear < y) || (fromYear > y && toYear > y)) {
            fromDay = "keinWert";
            toDay.clear();
        } else {
            if (fromYear < y) {
                fromDay = "0101";
            }
            if (toYear > y) {
                toDay = "3112";
            }
        }
        *kennzahl = fromDay + toDay;
    } else {
        *kennzahl = d;
    }
    return v;
}

} // namespace tazu::print2::businesslogic::formatter
