#include "pathwalk/ShownName.h"
#include "refhost/Commands.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/OutputGuard.h"
#include "refhost/ReportWriter.h"
#include "tazu/plugin2/iface/ISettingsObject.h"
#include "tazu/print2/PdfPrintEngine.h"
#include "tazuapi/WriteAccess.h"

#include <sys/stat.h>

#include <iostream>

namespace tazu::refhost {

namespace {

// The plug-in's answer for a PDF that cannot be created or written.
constexpr int kPdfNotWritable = 610501004;

// The print engine's line for a PDF it could not write, and where the
// reason, which names the file, begins in it.
std::string writeFailureIn(const std::string& text) {
    for (const char* lead :
         {"tazuprint PDF-Datei kann nicht angelegt werden: ", "tazuprint PDF-Datei kann nicht geschrieben werden: "}) {
        const std::string prefix = lead;
        if (text.rfind(prefix, 0) == 0) return text.substr(prefix.size());
    }
    return std::string();
}

}  // namespace

int runPrint(HostSession& session, const Options& options) {
    // Asked before the PDF is written: one that replaces the file standard
    // output writes into is another file afterwards.
    std::ostream& report = reportStream(options);
    print2::PdfPrintEngineOptions engineOptions;
    // 0 lets the engine derive preview or live from the parameters.
    engineOptions.printMode = options.debugPrint ? 3 : options.preview ? 1 : 0;
    engineOptions.operatingMode = options.server ? 1 : 2;
    host::HostEnvironment& env = session.environment();
    // A template setting without an XML declaration that names a file is
    // the file the plug-in reads its template from; other text is the
    // template itself.
    std::string templateSetting;
    env.getSettings().getString(plugin2::iface::kSettingDruckvorlage, templateSetting);
    struct stat st {};
    if (templateSetting.find("<?xml") == std::string::npos && ::stat(templateSetting.c_str(), &st) == 0 &&
        S_ISREG(st.st_mode))
        engineOptions.templateName = templateSetting;
    std::string writeFailure;
    engineOptions.log = [&env, &writeFailure](int level, const std::string& text) {
        if (const std::string why = writeFailureIn(text); !why.empty() && writeFailure.empty()) writeFailure = why;
        if (host::HostLogger* logger = env.getLogger()) logger->log(level, "print engine: " + text);
    };
    const std::unique_ptr<print2::IPrintEngine> engine = print2::createPdfPrintEngine(engineOptions);
    DocumentProcessor processor(session, options);
    DocumentResult r = processor.run(options.args.front(), DocumentProcessor::Mode::Print, nullptr, engine.get());
    // The plug-in's check of the path names the PDF it refused, not why:
    // the host looks at what stands there, and where nothing stands in the
    // way by now, asks what the check met at the time, so that every
    // refusal of the check tells why. Where the print engine failed to
    // write, its own line says why; with --pdf-name-only the plug-in made
    // the name, which only that line gives, so its reason is the report's.
    if (r.result == kPdfNotWritable && r.error.empty()) {
        r.error = options.pdfNameOnly ? writeFailure : host::whyUnwritable(options.pdf);
        if (r.error.empty() && writeFailure.empty()) r.error = host::whyCheckRefused(options.pdf);
    }
    if (r.result == kHostFailure) std::cerr << "tazu: " << pathwalk::shownName(r.file) << ": " << r.error << "\n";
    if (options.json)
        ReportWriter::writeJson(report, {r});
    else
        ReportWriter::writeText(report, r);
    return exitStatusOf(r.result);
}

}  // namespace tazu::refhost
