#include "pathwalk/ShownName.h"
#include "refhost/Commands.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/OutputGuard.h"
#include "refhost/ReportWriter.h"
#include "tazu/plugin2/iface/ISettingsObject.h"
#include "tazu/print2/PdfPrintEngine.h"

#include <sys/stat.h>

#include <iostream>

namespace tazu::refhost {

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
    engineOptions.log = [&env](int level, const std::string& text) {
        if (host::HostLogger* logger = env.getLogger()) logger->log(level, "print engine: " + text);
    };
    const std::unique_ptr<print2::IPrintEngine> engine = print2::createPdfPrintEngine(engineOptions);
    DocumentProcessor processor(session, options);
    DocumentResult r = processor.run(options.args.front(), DocumentProcessor::Mode::Print, nullptr, engine.get());
    if (r.result == kHostFailure) std::cerr << "tazu: " << pathwalk::shownName(r.file) << ": " << r.error << "\n";
    if (options.json)
        ReportWriter::writeJson(report, {r});
    else
        ReportWriter::writeText(report, r);
    return exitStatusOf(r.result);
}

}  // namespace tazu::refhost
