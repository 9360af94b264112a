#include "refhost/Commands.h"
#include "refhost/DocumentResult.h"
#include "refhost/PluginServices.h"

#include <iostream>

namespace tazu::refhost {

int runSelectLists(HostSession& session, const Options& options) {
    const std::string& datatype = options.args[0];
    const PluginLibrary* plugin = session.registry().findByName(datatype);
    if (!plugin) {
        std::cerr << "tazu: no plug-in for data type '" << datatype << "'\n";
        return kExitCannotRun;
    }
    const std::string field = options.args.size() > 1 ? options.args[1] : std::string();
    try {
        auto service = PluginServices(*plugin, session.environment()).selectList();
        std::string xml;
        const int rc = service->getSelectList(field, xml);
        std::cout << xml;
        if (!xml.empty() && xml.back() != '\n')
            std::cout << "\n";
        if (rc != 0) {
            std::cerr << "tazu: " << datatype << ": result " << rc;
            const std::string meaning = describeResult(rc);
            if (!meaning.empty())
                std::cerr << " (" << meaning << ")";
            std::cerr << "\n";
        }
        return exitStatusOf(rc);
    } catch (const std::exception& e) {
        std::cerr << "tazu: " << datatype << ": " << e.what() << "\n";
        return kExitCannotRun;
    }
}

} // namespace tazu::refhost
