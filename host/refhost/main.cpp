// The reference host: loads the plug-ins of a directory and drives them
// the way the host library's clients do.
#include "refhost/Commands.h"
#include "refhost/HostSession.h"
#include "refhost/Options.h"
#include "refhost/XercesPlatform.h"
#include "tazuapi/HostContext.h"

#include <xercesc/util/XMLException.hpp>

#include <iostream>
#include <map>

using namespace tazu::refhost;

namespace {

int dispatch(HostSession& session, const Options& options) {
    static const std::map<std::string, int (*)(HostSession&, const Options&)> commands = {
        {"check", &runCheck},     {"transform", &runTransform},      {"print", &runPrint},
        {"schema", &runSchema},   {"selectlists", &runSelectLists}, {"settings", &runSettings},
        {"plugins", &runPlugins},
    };
    return commands.at(options.command)(session, options);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::cerr << "tazu: " << error << "\n" << usageText(options.command);
        return kExitUsage;
    }
    if (options.help) {
        std::cout << usageText(options.command);
        return 0;
    }
    int status = 2;
    try {
        // Xerces first: the plug-ins parse from their first call on and
        // never initialise the platform themselves.
        XercesPlatform xerces;
        {
            HostSession session(options);
            status = dispatch(session, options);
        }
        // Every service deletes the context it was given; a difference
        // here is a plug-in's leak (or double delete) worth telling.
        const long open = tazu::host::HostContext::createdCount() - tazu::host::HostContext::destroyedCount();
        if (open != 0)
            std::cerr << "tazu: warning: " << open << " host context(s) not deleted by the plug-ins\n";
    } catch (const xercesc::XMLException&) {
        std::cerr << "tazu: the XML platform cannot be initialised\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "tazu: " << e.what() << "\n";
        return 2;
    }
    return status;
}
