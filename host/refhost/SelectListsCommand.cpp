/*
 * Fetches a data type's select list from its plug-in service and prints the XML on stdout, with
 * results other than 0 and exceptions told on stderr and turned into the exit status.
 */
#include "pathwalk/ShownName.h"
#include "refhost/Commands.h"
#include "refhost/DataTypeService.h"
#include "refhost/DocumentResult.h"

#include <iostream>

namespace tazu::refhost {

int runSelectLists(HostSession& session, const Options& options) {
    // Read without a check: the caller has to ensure at least one argument.
    const std::string& datatype = options.args[0];
    const auto service = dataTypeService(session, datatype, &PluginServices::selectList);
    if (!service)
        return kExitCannotRun;
    const std::string field = options.args.size() > 1 ? options.args[1] : std::string();
    try {
        std::string xml;
        const int rc = service->getSelectList(field, xml);
        // Printed before rc is looked at, so text that comes with a failing result is still shown.
        std::cout << xml;
        if (!xml.empty() && xml.back() != '\n')
            std::cout << "\n";
        if (rc != 0) {
            std::cerr << "tazu: " << pathwalk::shownName(datatype) << ": result " << rc;
            const std::string meaning = describeResult(rc);
            if (!meaning.empty())
                std::cerr << " (" << meaning << ")";
            std::cerr << "\n";
        }
        return exitStatusOf(rc);
    } catch (const std::exception& e) {
        std::cerr << "tazu: " << pathwalk::shownName(datatype) << ": " << e.what() << "\n";
        return kExitCannotRun;
    }
}

} // namespace tazu::refhost
