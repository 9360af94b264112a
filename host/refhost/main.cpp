// The reference host: loads the plug-ins of a directory and drives them
// the way the host library's clients do.
#include "refhost/Commands.h"
#include "refhost/EndingSignals.h"
#include "refhost/HostSession.h"
#include "refhost/Options.h"
#include "refhost/OutputGuard.h"
#include "refhost/XercesPlatform.h"
#include "tazuapi/HostContext.h"

#include <xercesc/util/XMLException.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>

#ifndef TAZU_VERSION
#define TAZU_VERSION "unknown"
#endif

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

int run(const Options& options) {
    std::string error;
    if (!outputsSpareTheDocuments(options, error)) {
        std::cerr << "tazu: " << error << "\n";
        return kExitCannotRun;
    }
    // Xerces first: the plug-ins parse from their first call on and
    // never initialise the platform themselves.
    XercesPlatform xerces;
    int status = kExitCannotRun;
    {
        HostSession session(options);
        if (!session.registry().error().empty() && options.command != "plugins") {
            std::cerr << "tazu: " << session.registry().error() << "\n";
            return kExitCannotRun;
        }
        status = dispatch(session, options);
    }
    // Every service deletes the context it was given; a difference
    // here is a plug-in's leak (or double delete) worth telling.
    const long open = tazu::host::HostContext::createdCount() - tazu::host::HostContext::destroyedCount();
    if (open != 0)
        std::cerr << "tazu: warning: " << open << " host context(s) not deleted by the plug-ins\n";
    return status;
}

// What went to standard output must have arrived: a full disk or a closed
// pipe is the tool failing, not a result.
bool flushStdout() {
    std::cout.flush();
    errno = 0;
    if (std::fflush(stdout) == 0 && std::cout && !std::ferror(stdout))
        return true;
    const int e = errno;
    std::cerr << "tazu: cannot write to standard output" << (e ? std::string(": ") + std::strerror(e) : "")
              << "\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::cerr << "tazu: " << error << "\n" << usageHint(options.command) << "\n";
        return kExitUsage;
    }
    if (options.version) {
        std::cout << "tazu " << TAZU_VERSION << "\n";
        return flushStdout() ? 0 : kExitCannotRun;
    }
    if (options.help) {
        std::cout << usageText(options.command);
        return flushStdout() ? 0 : kExitCannotRun;
    }
    removeTemporaryFilesOnEndingSignals();
    int status = kExitCannotRun;
    try {
        status = run(options);
    } catch (const xercesc::XMLException&) {
        std::cerr << "tazu: the XML platform cannot be initialised\n";
        return kExitCannotRun;
    } catch (const std::exception& e) {
        std::cerr << "tazu: " << e.what() << "\n";
        return kExitCannotRun;
    }
    if (!flushStdout())
        return kExitCannotRun;
    return status;
}
