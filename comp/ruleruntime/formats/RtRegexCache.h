#ifndef MORVELRULES_FORMATS_RTREGEXCACHE_H
#define MORVELRULES_FORMATS_RTREGEXCACHE_H

#include <string>

#include "ruleruntime/formats/RtRegex.h"

namespace morvelrules_48_0 {

// The process-wide cache of compiled patterns: each distinct pattern text
// is compiled once; the returned object lives until unload. A pattern that
// does not compile throws every time it is asked for and is not cached.
const RtRegex& getCachedRegex(const std::string& pattern);

}  // namespace morvelrules_48_0

#endif
