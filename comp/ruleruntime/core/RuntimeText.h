#ifndef MORVELRULES_CORE_RUNTIMETEXT_H
#define MORVELRULES_CORE_RUNTIMETEXT_H

#include <string>

// The decimal and UTF-8 text functions live with the formats, which use
// them too; rule code finds them here together with the path functions.
#include "ruleruntime/formats/Utf8Text.h"

namespace morvelrules_48_0 {

// Number of "/" in the path.
int pathDepth(const std::string& path);
int parentLevelCount(const std::string& path);
// The first n + 1 segments of a path ("/FB/AT/EK", 0 -> "/FB").
std::string pathPrefix(const std::string& path, int n);
// The first segment of a path without its leading "/" ("/FB/AT" -> "FB").
std::string firstPathSegment(const std::string& path);

}  // namespace morvelrules_48_0

#endif
