#include "ruleruntime/formats/TopLevelDomains.h"

#include <istream>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

#include "morvelrules_resources/topLevelDomains.h"
#include "ruleruntime/formats/RtStrings.h"

namespace morvelrules_48_0 {

void loadTopLevelDomains(std::set<std::string>& domains) {
    namespace io = boost::iostreams;
    io::stream<io::array_source> in(reinterpret_cast<const char*>(resources::topLevelDomains_data),
                                    resources::topLevelDomains_plainSize);
    std::string zeile;
    std::getline(in, zeile);  // "# Version ..., Last Updated ..."
    while (std::getline(in, zeile)) {
        if (!zeile.empty()) domains.insert(RtStrings::toUpper(zeile));
    }
}

const std::set<std::string>& getTopLevelDomains() {
    static const std::set<std::string> domains = [] {
        std::set<std::string> s;
        loadTopLevelDomains(s);
        return s;
    }();
    return domains;
}

namespace {
// Builds the set while the library loads, so no check pays for it.
const std::set<std::string>& kBeimLadenGebaut = getTopLevelDomains();
}  // namespace

}  // namespace morvelrules_48_0
