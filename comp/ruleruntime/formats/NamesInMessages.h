#ifndef MORVELRULES_FORMATS_NAMESINMESSAGES_H
#define MORVELRULES_FORMATS_NAMESINMESSAGES_H

#include <cstddef>
#include <string>
#include <string_view>

namespace morvelrules_48_0 {

// Names from a document as a message or a finding's path quotes them. A
// document may give an element a name of any length, and a check writes a
// message and a finding for each of the element's values: quoted whole,
// such a name would make the report grow with the name's length times the
// number of values. A name of more than kMaxNameChars characters (UTF-8
// taken as given) is quoted in kMaxNameChars characters: its first ones up
// to a character boundary, then "…#" and kDigestHexDigits hex digits of
// the MD5 digest of the whole name. No name of a document holds "…", so
// the mark tells a cut name from a real one, and two long names that begin
// alike are still quoted apart. A name within the bound is quoted as it is.
inline constexpr std::size_t kMaxNameChars = 200;
// A path as a whole is cut the same way after kMaxPathChars characters, its
// digest taken of the path with its names cut, so that a deep path of long
// names is bounded too; real paths stay far below.
inline constexpr std::size_t kMaxPathChars = 1000;
inline constexpr std::size_t kDigestHexDigits = 16;

std::string cutName(std::string_view name);
// A path ("/A[1]/B/@c", or a field path without indexes) with the name of
// each step cut as cutName cuts it (an index after a name stays): a key
// that stands for the whole path and is bounded by the number of its steps.
// It keeps a path that it was made of.
std::string cutStepNames(std::string_view path);
// cutStepNames of the path, and that cut after kMaxPathChars characters:
// the path as a message quotes it. cutPathNames(cutStepNames(p)) is
// cutPathNames(p).
std::string cutPathNames(std::string_view path);

}  // namespace morvelrules_48_0

#endif
