#ifndef TAZU_PRINT2_DATAFIELD_H
#define TAZU_PRINT2_DATAFIELD_H

#include "tazu/print2/BaseObject.h"
#include "tazu/print2/PrintApi.h"

#include <string>

namespace tazu::print2 {

// The engine's data item of one printed value: where it comes from, its
// text and how the template and the data type describe its format.
class TAZU_PRINT_API DataField : public BaseObject {
public:
    struct Description {
        std::string fieldId;        // the path of the field
        std::string value;
        std::string fieldFormat;    // formatter choice ("Zahl", "Datum", ...)
        std::string format;         // e.g. "ha/a/m", "JJJJ"
        std::string dateFormat;     // e.g. "TTMM", "JJJJMMTT"
        std::string predefinedType; // e.g. "Steuernummer", "EMail"
        int decimalPlaces = -1;
        std::string sachbereich;
        std::string kennzahl;
        bool tolkField = false;
    };

    explicit DataField(Description description);

    const std::string& getFieldId() const noexcept { return d_.fieldId; }
    const std::string& getValue() const noexcept { return d_.value; }
    const std::string& getFieldFormat() const noexcept { return d_.fieldFormat; }
    const std::string& getFormat() const noexcept { return d_.format; }
    const std::string& getDateFormat() const noexcept { return d_.dateFormat; }
    const std::string& getPredefinedType() const noexcept { return d_.predefinedType; }
    int getDecimalPlaces() const noexcept { return d_.decimalPlaces; }
    const std::string& getSachbereich() const noexcept { return d_.sachbereich; }
    const std::string& getKennzahl() const noexcept { return d_.kennzahl; }
    bool hasSachbereich() const noexcept { return !d_.sachbereich.empty(); }
    bool hasKennzahl() const noexcept { return !d_.kennzahl.empty(); }
    bool isTolkField() const noexcept { return d_.tolkField; }

private:
    Description d_;
};

} // namespace tazu::print2

#endif
