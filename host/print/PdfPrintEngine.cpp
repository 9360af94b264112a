#include "tazu/print2/PdfPrintEngine.h"

#include "PrintRun.h"
#include "TemplateNode.h"
#include "tazuapi/ProcessingRequest.h"

#include <exception>
#include <utility>

namespace tazu::print2 {

namespace {

// A request of this host learns why a print of it failed, from the engine
// itself: the code alone, which the plug-in hands back, does not say it.
void handOver(plugin2::iface::IProcessingRequest& request, std::string failure) {
    if (auto* own = dynamic_cast<host::ProcessingRequest*>(&request)) own->setPrintFailure(std::move(failure));
}

class PdfPrintEngine final : public IPrintEngine {
public:
    explicit PdfPrintEngine(PdfPrintEngineOptions options) : options_(std::move(options)) {}

    int createPdf(plugin2::iface::IProcessingRequest& request, plugin2::iface::IPrintDaten& daten,
                  ObjectFactory& factory, const PrintSettings&, const std::string& templateText, bool, int,
                  int) override {
        std::string failure;
        int code = 0;
        try {
            code = print(daten, factory, templateText, failure);
        } catch (const std::exception& e) {
            // A print class's exception goes on to the caller as it came.
            handOver(request, e.what());
            throw;
        }
        if (code != 0) handOver(request, std::move(failure));
        return code;
    }

private:
    // 0, or a code and in failure why, as the engine's error line says it.
    int print(plugin2::iface::IPrintDaten& daten, ObjectFactory& factory, const std::string& templateText,
              std::string& failure) const {
        const std::unique_ptr<engine::TemplateNode> root =
            engine::parseTemplate(templateText, failure, options_.templateName);
        if (!root) {
            log(4, failure);
            return PRINT_ENGINE_TEMPLATE_UNREADABLE;
        }
        if (root->name != "tazuprint") {
            failure = "Die Druckvorlage hat nicht das Wurzelelement tazuprint, sondern " + root->name;
            log(4, failure);
            return PRINT_ENGINE_TEMPLATE_UNREADABLE;
        }
        engine::PrintRun run(options_, daten, factory, *root);
        const int code = run.execute();
        failure = run.failure();
        return code;
    }

    void log(int level, const std::string& text) const {
        if (options_.log) {
            options_.log(level, "tazuprint " + text);
        }
    }

    PdfPrintEngineOptions options_;
};

} // namespace

std::unique_ptr<IPrintEngine> createPdfPrintEngine(const PdfPrintEngineOptions& options) {
    return std::make_unique<PdfPrintEngine>(options);
}

} // namespace tazu::print2
