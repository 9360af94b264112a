#ifndef MORVELRULES_CORE_FORMATBRIDGE_H
#define MORVELRULES_CORE_FORMATBRIDGE_H

#include <set>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

namespace morvelrules_48_0 {

class DarstellungsEinstellungen;
class IFormatDefinition;
class IMetaDataValidierung;
class ValidierungsModus;

// The questions the rule API asks of a field's format, in one place, so
// that the value and controller code does not depend on the concrete
// format classes. None of them lets a calendar or conversion error out:
// what does not form a date is not-a-date-time.

// The format is a number format.
bool isNumberFormat(const IFormatDefinition* format);
// An empty field of this format may stand for a value below 0: true unless
// the format is a number format that admits no minus sign.
bool emptyNumberMayBeLess(const IFormatDefinition* format);
// The same with the answer for the format asked last kept: the reads of one
// controller, and the fields of one aggregate, mostly ask one format after
// another. The formats must outlive the object.
class EmptyNumberBound {
public:
    bool mayBeLess(const IFormatDefinition* format) {
        if (!known || format != asked) {
            answer = emptyNumberMayBeLess(format);
            asked = format;
            known = true;
        }
        return answer;
    }

private:
    const IFormatDefinition* asked = nullptr;
    bool known = false;
    bool answer = false;
};
// True when the format is a date format.
bool isDateFormat(const IFormatDefinition* format);

struct ParsedDate {
    boost::posix_time::ptime value{boost::posix_time::not_a_date_time};
    // The year digits are all zeros: the date is not known.
    bool yearUnknown = false;
};

// A date field's text under its format; partly known dates are completed
// for the begin bound when the format admits them; a pattern without year
// takes the data type's year; under another format the text is no date.
ParsedDate parseFieldDate(const IFormatDefinition* format, const std::string& text, long vzJahr);
// A text under a pattern, without completion of unknown parts.
boost::posix_time::ptime parseDateText(const std::string& text, const std::string& pattern, long vzJahr);
// A text under a pattern with unknown month and day completed for the
// begin (true) or end bound.
ParsedDate parseDateForBound(const std::string& text, const std::string& pattern, bool begin, long vzJahr);
// The begin or end of a date-range field's text for that bound.
boost::posix_time::ptime dateRangeBound(const IFormatDefinition* format, const std::string& text, bool begin,
                                        long vzJahr);

// A parameter of the format as text ("SValue"); empty when there is none.
std::string formatParameter(const IFormatDefinition* format, const std::string& name);
// The display text of an enumeration value under a display variant.
std::string displayValueOf(const IFormatDefinition* format, const std::string& value, const std::string& variant);
// The format's neutral value for the mode's display information.
std::string defaultValueOf(const IFormatDefinition* format, const IMetaDataValidierung& meta,
                           const ValidierungsModus* mode);
// The internal value converted for display; the value unchanged when the
// format cannot convert it.
std::string convertForDisplay(const IFormatDefinition* format, const std::string& raw,
                              const DarstellungsEinstellungen* settings, const ValidierungsModus* mode);
// Whole-text match of a regular expression.
bool matchesWhole(const std::string& pattern, const std::string& text);
// 0 valid, 1 invalid; an unsupported type raises std::runtime_error.
int checkPredefinedValue(const std::string& typeName, const std::string& value, const ValidierungsModus* mode);
// The values of the named categories of an enumeration format.
std::set<std::string> categoryValuesOf(const IFormatDefinition* format, const std::vector<std::string>& categories);

}  // namespace morvelrules_48_0

#endif
