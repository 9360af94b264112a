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

// Not built when the library loads: a host loads every plug-in, and most
// of its commands check no e-mail address.
const std::set<std::string>& getTopLevelDomains() {
    static const std::set<std::string> domains = [] {
        std::set<std::string> s;
        loadTopLevelDomains(s);
        return s;
    }();
    return domains;
}

}  // namespace morvelrules_48_0
