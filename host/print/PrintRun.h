#pragma once

#include "PathValues.h"
#include "PdfPageWriter.h"
#include "TemplateNode.h"

#include "tazu/print2/FormatFixationExternalClass.h"
#include "tazu/print2/FormatState.h"
#include "tazu/print2/IPrintDaten.h"
#include "tazu/print2/IteratorAttendant.h"
#include "tazu/print2/ObjectFactory.h"
#include "tazu/print2/PdfPrintEngine.h"
#include "tazu/print2/SimplyTypedMap.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tazu::print2::engine {

// One PDF: walks the template over the data of one view, calls the
// fixation, the attendants and the conditions, and collects the pages.
class PrintRun {
public:
    PrintRun(const PdfPrintEngineOptions& options, plugin2::iface::IPrintDaten& daten, ObjectFactory& factory,
             const TemplateNode& root);
    ~PrintRun();

    // 0 or a PdfPrintEngineCode; print classes' exceptions pass through.
    int execute();
    // Why execute answered a code other than 0, as its error line says it
    // (without the engine's "tazuprint " lead); empty otherwise.
    const std::string& failure() const { return failure_; }

private:
    struct RunError {
        int code;
        std::string message;
    };
    // A line of the document; text blocks are resolved when the pages are
    // laid out, after the attendants have had their chance to fill them.
    struct PendingLine {
        PageLine line;
        Ptr<FormatContext> context;
    };

    void log(int level, const std::string& text) const;
    void refuseExpansionBeyondBound() const;
    // Logs message as an error and keeps it as the failure of the run.
    int fail(int code, std::string message);
    void setUpGlobals();
    void setUpDataSetService();
    void runFixation();
    void createAttendants();
    void walkLaufdaten();
    void renderForm(const TemplateNode& form, int formNumber);
    void renderChildren(const TemplateNode& node, int depth);
    void renderNode(const TemplateNode& node, int depth);
    void renderBlock(const TemplateNode& block, int depth);
    void renderRepetitions(const TemplateNode& block, int depth);
    void renderField(const TemplateNode& field, int depth);
    void renderAllFields(const TemplateNode& node, int depth);
    void renderItem(const TemplateNode& field, const plugin2::iface::IPrintIdentifier& ident,
                    const std::string& value, const std::string& label, int depth);
    void renderTextBlock(const TemplateNode& textBlock, int depth);
    void renderTemplateRef(const std::string& name, int depth);
    void renderConditional(const TemplateNode& conditional, int depth);
    void renderTable(const TemplateNode& table, int depth);
    void renderRow(const TemplateNode& row, int depth);
    void readFrame();
    void buildIndex();
    using Value = std::pair<const plugin2::iface::IPrintIdentifier*, std::string>;
    // The values at one path; null when it has none.
    const PathValues* valuesAt(const std::string& path) const;
    // The values of each path below the path, path by path.
    template <class Visit>
    void forEachBelow(const std::string& path, Visit visit) const;
    bool hasValueBelow(const std::string& path) const;
    void startPage();
    bool evaluateCondition(const TemplateNode& alternative);
    void addLine(PageLine::Style style, std::string text, int depth, Ptr<FormatContext> context = {});
    void addRow(std::vector<std::string> cells, std::vector<signed char> alignment, int depth);
    std::string expand(const std::string& text) const;
    std::string lookup(const std::string& name) const;
    bool lookupDataField(const std::string& name, Ptr<DataField>& out) const;
    template <class Hook>
    void forEachAttendant(Hook hook);

    const PdfPrintEngineOptions& options_;
    plugin2::iface::IPrintDaten& daten_;
    ObjectFactory& factory_;
    const TemplateNode& root_;
    FormatState state_;
    Ptr<FormatStateVariables> globals_;
    SimplyTypedMap exports_;
    std::unique_ptr<FormatFixationExternalClass> fixation_;
    std::vector<std::unique_ptr<IteratorAttendant>> attendants_;
    std::map<std::string, const TemplateNode*> templates_;
    std::vector<std::vector<PendingLine>> pages_;
    // Every value of the view by its path, built once per run: a field of
    // the template looks up its own values instead of walking all of them.
    std::vector<Value> values_;
    std::map<std::string, PathValues> index_;
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> indexIterator_;
    std::shared_ptr<const TableColumns> table_; // the table being filled
    int tableDepth_ = 0;
    PageFrame frame_;
    IndexFilter filter_;
    int refDepth_ = 0;
    int nesting_ = 0;  // the template elements being rendered, one in another
    std::string failure_;
    int formNumber_ = 0;
    int mzi_ = 0;
    int usb_ = 0;
    unsigned long blockCounter_ = 0;
    unsigned long itemCounter_ = 0;
    unsigned long textBlockCounter_ = 0;
};

} // namespace tazu::print2::engine
