#include "tazu/print2/PdfPrintEngine.h"

#include "PrintRun.h"
#include "TemplateNode.h"

namespace tazu::print2 {

namespace {

class PdfPrintEngine final : public IPrintEngine {
public:
    explicit PdfPrintEngine(PdfPrintEngineOptions options) : options_(std::move(options)) {}

    int createPdf(plugin2::iface::IProcessingRequest&, plugin2::iface::IPrintDaten& daten, ObjectFactory& factory,
                  const PrintSettings&, const std::string& templateText, bool, int, int) override {
        std::string error;
        const std::unique_ptr<engine::TemplateNode> root =
            engine::parseTemplate(templateText, error, options_.templateName);
        if (!root) {
            log(4, error);
            return PRINT_ENGINE_TEMPLATE_UNREADABLE;
        }
        if (root->name != "tazuprint") {
            log(4, "Die Druckvorlage hat nicht das Wurzelelement tazuprint, sondern " + root->name);
            return PRINT_ENGINE_TEMPLATE_UNREADABLE;
        }
        engine::PrintRun run(options_, daten, factory, *root);
        return run.execute();
    }

private:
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
