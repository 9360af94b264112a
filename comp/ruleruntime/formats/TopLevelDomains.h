#ifndef MORVELRULES_FORMATS_TOPLEVELDOMAINS_H
#define MORVELRULES_FORMATS_TOPLEVELDOMAINS_H

#include <set>
#include <string>

namespace morvelrules_48_0 {

// Fills the set with the embedded IANA list (upper case; the header line is
// skipped, as is any empty line).
void loadTopLevelDomains(std::set<std::string>& domains);
// The process-wide set, built on first use and read-only afterwards.
const std::set<std::string>& getTopLevelDomains();

}  // namespace morvelrules_48_0

#endif
