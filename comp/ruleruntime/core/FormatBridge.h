#ifndef MORVELRULES_CORE_FORMATBRIDGE_H
#define MORVELRULES_CORE_FORMATBRIDGE_H

#include <set>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

namespace morvelrules_48_0 {

class IFormatDefinition;

// The few questions the rule API asks of a field's format. They live in
// one place so that the value and controller code does not depend on the
// concrete format classes.

// The format is a number format.
bool isNumberFormat(const IFormatDefinition* format);
// An empty field of this format may stand for a value below 0: true unless
// the format is a number format that admits no minus sign.
bool emptyNumberMayBeLess(const IFormatDefinition* format);

// Result of reading a date text.
struct ParsedDate {
    boost::posix_time::ptime value{boost::posix_time::not_a_date_time};
    // The year digits are all zeros: the date is not known.
    bool yearUnknown = false;
};

// Reads a date text under a pattern of the tokens yyyy, yy, MM, M, dd, d,
// HH, mm, ss, quoted literals ('T') and separators. Unknown parts (all
// zeros) of month and day are completed for the begin (1) or end (last
// day) bound when completeParts is set; a pattern without year takes
// defaultYear. Never throws: what does not form a date is not-a-date-time.
enum class DateBound { None, Begin, End };
ParsedDate parseDateText(const std::string& text, const std::string& pattern, long defaultYear,
                         DateBound bound);

// The pattern of a date field, empty when the format is not a date format.
std::string datePatternOf(const IFormatDefinition* format);
// Whether a date format admits partly known dates.
bool admitsPartialDate(const IFormatDefinition* format);

}  // namespace morvelrules_48_0

#endif

namespace morvelrules_48_0 {

// A parameter of the format as text ("SValue"); empty when there is none.
std::string formatParameter(const IFormatDefinition* format, const std::string& name);
// The display text of an enumeration value under a display variant.
std::string displayValueOf(const IFormatDefinition* format, const std::string& value, const std::string& variant);

}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {

class DarstellungsEinstellungen;
class ValidierungsModus;

// The internal value converted for display, with the run's settings and
// the mode's definition data; the value unchanged when the format cannot
// convert it.
std::string convertForDisplay(const IFormatDefinition* format, const std::string& raw,
                              const DarstellungsEinstellungen* settings, const ValidierungsModus* mode);

}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {

// Whole-text match of a regular expression (PCRE2, UTF); a pattern that
// does not compile raises std::runtime_error.
bool matchesWhole(const std::string& pattern, const std::string& text);
// 0 valid, 1 invalid; an unsupported type raises std::runtime_error.
int checkPredefinedValue(const std::string& typeName, const std::string& value, const ValidierungsModus* mode);
// The values of the named categories of an enumeration format.
std::set<std::string> categoryValuesOf(const IFormatDefinition* format, const std::vector<std::string>& categories);

}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {

// The begin or end of a date-range field's text as a date-time for that
// bound; not-a-date-time when the format is no range format or the text
// does not split into two dates.
boost::posix_time::ptime dateRangeBound(const IFormatDefinition* format, const std::string& text, bool begin,
                                        long vzJahr);

}  // namespace morvelrules_48_0
