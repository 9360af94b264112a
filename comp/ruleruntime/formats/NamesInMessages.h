#ifndef MORVELRULES_FORMATS_NAMESINMESSAGES_H
#define MORVELRULES_FORMATS_NAMESINMESSAGES_H

#include <cstddef>
#include <string>
#include <string_view>

namespace morvelrules_48_0 {

// Names from a document as a message quotes them. A document may give an
// element a name of any length, and a check writes a message for each of
// the element's values: quoted whole, such a name would make the report
// grow with the name's length times the number of values. A name is cut
// after kMaxNameChars characters (at a character boundary, UTF-8 taken as
// given) and "…" marks the cut; a name within the bound is quoted as it is.
inline constexpr std::size_t kMaxNameChars = 200;
// A path as a whole is cut the same way after kMaxPathChars characters, so
// that a deep path of long names is bounded too; real paths stay far below.
inline constexpr std::size_t kMaxPathChars = 1000;

std::string cutName(std::string_view name);
// A path ("/A[1]/B/@c", or a field path without indexes) with the name of
// each step cut as cutName cuts it (an index after a name stays), and the
// whole cut after kMaxPathChars characters.
std::string cutPathNames(std::string_view path);

}  // namespace morvelrules_48_0

#endif
