// The reference host: loads the plug-ins of a directory and drives them
// the way the host library's clients do.
#include "refhost/Commands.h"
#include "refhost/EndingSignals.h"
#include "refhost/HostSession.h"
#include "refhost/Options.h"
#include "refhost/OutputGuard.h"
#include "refhost/ReportWriter.h"
#include "refhost/XercesPlatform.h"
#include "tazuapi/HostContext.h"
#include "xmltext/XercesText.h"

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#ifndef TAZU_VERSION
#define TAZU_VERSION "unknown"
#endif

using namespace tazu::refhost;

namespace {

int dispatch(HostSession& session, const Options& options) {
    static const std::map<std::string, int (*)(HostSession&, const Options&)> commands = {
        {"check", &runCheck},     {"transform", &runTransform},     {"print", &runPrint},
        {"schema", &runSchema},   {"selectlists", &runSelectLists}, {"settings", &runSettings},
        {"plugins", &runPlugins},
    };
    return commands.at(options.command)(session, options);
}

// A run refused before any document is processed: its one line on
// standard error and, with --format json, the report of each document as
// one the host could not process, where the command's report goes.
int refuse(const Options& options, const std::string& error) {
    std::cerr << "tazu: " << error << "\n";
    if (options.json && isDocumentCommand(options.command)) {
        std::vector<DocumentResult> documents;
        for (const std::string& file : options.args) {
            DocumentResult r;
            r.file = file;
            r.result = kHostFailure;
            r.error = error;
            documents.push_back(std::move(r));
        }
        ReportWriter::writeJson(reportStream(options), documents);
    }
    return kExitCannotRun;
}

// The run once the XML platform is up.
int runSession(const Options& options) {
    int status = kExitCannotRun;
    {
        std::optional<HostSession> session;
        try {
            session.emplace(options);
        } catch (const std::runtime_error& e) {
            // A log or settings file that cannot be used.
            return refuse(options, e.what());
        }
        if (!session->registry().error().empty() && options.command != "plugins")
            return refuse(options, session->registry().error());
        status = dispatch(*session, options);
        // A log file that could not be written or closed is named once,
        // after the plug-ins' last lines; the result stands.
        session->unloadPlugins();
        if (const std::string failure = session->closeLog(); !failure.empty()) std::cerr << "tazu: " << failure << "\n";
    }
    // Every service deletes the context it was given; a difference
    // here is a plug-in's leak (or double delete) worth telling.
    const long open = tazu::host::HostContext::createdCount() - tazu::host::HostContext::destroyedCount();
    if (open != 0) std::cerr << "tazu: warning: " << open << " host context(s) not deleted by the plug-ins\n";
    return status;
}

int run(const Options& options) {
    // The documents first, so that no output is written over one, and
    // then the outputs, before anything is opened or written.
    recordInputDocuments(options);
    std::string error;
    if (!outputsSpareTheDocuments(options, error) || !outputsAreApart(options, error)) return refuse(options, error);
    // Xerces first: the plug-ins parse from their first call on and
    // never initialise the platform themselves.
    XercesPlatform xerces;
    // What the run lets through is answered here, while the platform is
    // still up: an exception of Xerces' holds the platform's memory, and
    // one destroyed after the platform's end touches memory gone with it.
    try {
        return runSession(options);
    } catch (const xercesc::XMLException& e) {
        std::cerr << "tazu: " << tazu::xmltext::toUtf8(e.getMessage()) << "\n";
    } catch (const xercesc::SAXException& e) {
        std::cerr << "tazu: " << tazu::xmltext::toUtf8(e.getMessage()) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "tazu: " << e.what() << "\n";
    }
    return kExitCannotRun;
}

// What went to standard output must have arrived: a full disk or a closed
// pipe is the tool failing, not a result.
bool flushStdout() {
    std::cout.flush();
    errno = 0;
    if (std::fflush(stdout) == 0 && std::cout && !std::ferror(stdout)) return true;
    const int e = errno;
    std::cerr << "tazu: cannot write to standard output" << (e ? std::string(": ") + std::strerror(e) : "") << "\n";
    return false;
}

}  // namespace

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
        // Only the platform's initialisation lets one through to here.
        std::cerr << "tazu: the XML platform cannot be initialised\n";
        return kExitCannotRun;
    } catch (const std::exception& e) {
        std::cerr << "tazu: " << e.what() << "\n";
        return kExitCannotRun;
    }
    if (!flushStdout()) return kExitCannotRun;
    return status;
}
