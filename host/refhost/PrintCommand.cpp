#include "refhost/Commands.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/ReportWriter.h"
#include "tazuapi/WriteAccess.h"
#include "tazu/print2/PdfPrintEngine.h"

#include <iostream>

namespace tazu::refhost {

namespace {

// The plug-in's answer for a PDF that cannot be created or written.
constexpr int kPdfNotWritable = 610501004;

}  // namespace

int runPrint(HostSession& session, const Options& options) {
    print2::PdfPrintEngineOptions engineOptions;
    // 0 lets the engine derive preview or live from the parameters.
    engineOptions.printMode = options.debugPrint ? 3 : options.preview ? 1 : 0;
    engineOptions.operatingMode = options.server ? 1 : 2;
    host::HostEnvironment& env = session.environment();
    engineOptions.log = [&env](int level, const std::string& text) {
        if (host::HostLogger* logger = env.getLogger())
            logger->log(level, "print engine: " + text);
    };
    const std::unique_ptr<print2::IPrintEngine> engine = print2::createPdfPrintEngine(engineOptions);
    DocumentProcessor processor(session, options);
    DocumentResult r = processor.run(options.args.front(), DocumentProcessor::Mode::Print, nullptr, engine.get());
    // The plug-in's check of the path names the PDF it refused, not why:
    // the host looks at what stands there. Where the print engine failed
    // to write, its own line says why and the host sees nothing here.
    if (r.result == kPdfNotWritable && r.error.empty() && !options.pdfNameOnly) r.error = host::whyUnwritable(options.pdf);
    if (r.result == kHostFailure)
        std::cerr << "tazu: " << r.file << ": " << r.error << "\n";
    if (options.json)
        ReportWriter::writeJson(std::cout, {r});
    else
        ReportWriter::writeText(std::cout, r);
    return exitStatusOf(r.result);
}

} // namespace tazu::refhost
