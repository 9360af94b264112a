#include "pathwalk/ShownName.h"
#include "refhost/Commands.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/ReportWriter.h"

#include <iostream>

namespace tazu::refhost {

int runTransform(HostSession& session, const Options& options) {
    DocumentProcessor processor(session, options);
    std::string transformed;
    const DocumentResult r = processor.run(options.args.front(), DocumentProcessor::Mode::Transform, &transformed);
    if (r.result == kHostFailure) std::cerr << "tazu: " << pathwalk::shownName(r.file) << ": " << r.error << "\n";
    if (r.result == 0 || r.result == 610001002 || r.result == 610001003) {
        std::cout << transformed;
        if (!transformed.empty() && transformed.back() != '\n') std::cout << "\n";
    }
    // The findings of the checks (--process) and any failure go to stderr,
    // so that stdout holds only the XML.
    if (r.result != 0 || !r.findings.empty()) {
        if (options.json)
            ReportWriter::writeJson(std::cerr, {r});
        else
            ReportWriter::writeText(std::cerr, r);
    }
    return exitStatusOf(r.result);
}

}  // namespace tazu::refhost
