/*
 * Checks the documents in options.args one after another with a single DocumentProcessor and
 * reports each as JSON or text; one that fails does not stop those after it.
 */
#include "pathwalk/ShownName.h"
#include "refhost/Commands.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/ReportWriter.h"

#include <algorithm>
#include <iostream>

namespace tazu::refhost {

int runCheck(HostSession& session, const Options& options) {
    DocumentProcessor processor(session, options);
    int status = kExitValid;
    if (options.json) ReportWriter::beginJson(std::cout);
    bool first = true;
    // Each report goes out when its document is done, and its findings go
    // with it.
    for (const std::string& file : options.args) {
        const DocumentResult r = processor.run(file, DocumentProcessor::Mode::Check);
        // Standard error, so that JSON on standard output stays unbroken.
        if (r.result == kHostFailure) std::cerr << "tazu: " << pathwalk::shownName(file) << ": " << r.error << "\n";
        // The highest status wins: a later valid document cannot hide an earlier failure.
        status = std::max(status, exitStatusOf(r.result));
        if (options.json)
            ReportWriter::writeJsonDocument(std::cout, r, first);
        else
            ReportWriter::writeText(std::cout, r);
        first = false;
    }
    if (options.json) ReportWriter::endJson(std::cout);
    return status;
}

}  // namespace tazu::refhost
