#include "refhost/Commands.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/ReportWriter.h"

#include <algorithm>
#include <iostream>

namespace tazu::refhost {

int runCheck(HostSession& session, const Options& options) {
    DocumentProcessor processor(session, options);
    std::vector<DocumentResult> results;
    int status = 0;
    for (const std::string& file : options.args) {
        DocumentResult r = processor.run(file, DocumentProcessor::Mode::Check);
        if (!r.error.empty())
            std::cerr << "tazu: " << file << ": " << r.error << "\n";
        status = std::max(status, exitStatusOf(r.result));
        if (!options.json)
            ReportWriter::writeText(std::cout, r);
        results.push_back(std::move(r));
    }
    if (options.json)
        ReportWriter::writeJson(std::cout, results);
    return status;
}

} // namespace tazu::refhost
