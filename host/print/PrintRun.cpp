/*
 * Prints the data through a parsed template into a PDF file. A run sets up globals, the data
 * service, the fixation and the attendants, indexes the values by path, and then walks laufdaten
 * recursively, appending lines to pages_. Placeholders are resolved from the local scopes, then
 * the globals, then the fixation's exports. Repeated blocks push onto filter_, which narrows the
 * fields and value checks inside them to one repetition. After the walk the lines become writer
 * pages, with text blocks and the page frame resolved last. Template errors travel as RunError up
 * to execute, which turns them into a code and a message.
 */
#include "PrintRun.h"

#include "TemplateExpansion.h"

#include "tazu/print2/DataItemDataField.h"
#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/FormatConditionalAssignmentPredicate.h"
#include "tazu/print2/PrintNames.h"
#include "tazu/plugin2/iface/IProcessingParameters.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tazu::print2::engine {

namespace {

using plugin2::iface::IPrintDatenIterator;
using plugin2::iface::IPrintIdentifier;

// The most columns a tabelle keeps; renderTable logs the overrun and ignores the spalte elements
// after it.
constexpr std::size_t kMaxColumns = 16;

// Yields one cell more than there are bars, so the result is never empty and callers may use
// back(). "Name | 5" gives "Name" and "5", "A|" gives "A" and an empty cell, and an empty text
// gives one empty cell.
std::vector<std::string> splitCells(const std::string& text) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
        cells.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    cells.push_back(text.substr(from));
    for (std::string& c : cells) {
        const std::size_t first = c.find_first_not_of(' ');
        const std::size_t last = c.find_last_not_of(' ');
        // A cell without any character but blanks has no first position, and substr would throw on
        // npos, so it becomes empty here.
        c = first == std::string::npos ? std::string() : c.substr(first, last - first + 1);
    }
    return cells;
}

// The values are those of PageLine::alignment. A missing or unknown word gives -1, which leaves
// the choice to the column.
signed char alignmentOf(const std::string& text) {
    return text == "rechts" ? 1 : text == "links" ? 0 : -1;
}

// Hands the form's name to the attendants in the type their hooks take. It lives on the stack of
// renderForm, so a reference to it is good for that one form.
class FormInstance final : public FormatTemplateInstanceAbstract {
public:
    explicit FormInstance(std::string name) : template_(std::move(name)) {}
    const FormatTemplate& getTemplate() const override { return template_; }

private:
    FormatTemplate template_;
};

// Template text is indented XML: runs of white space are one blank.
std::string normalizeSpace(const std::string& text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // A blank is remembered here and written before the next visible character, so white
            // space at the start and at the end disappears: "  a \n b " becomes "a b".
            blank = !out.empty();
        } else {
            if (blank) {
                out += ' ';
                blank = false;
            }
            out += c;
        }
    }
    return out;
}

// Collects the variable children of a node; their values are taken as the template writes them,
// with no placeholders expanded.
SimplyTypedMap variablesOf(const TemplateNode& node) {
    SimplyTypedMap map;
    for (const TemplateNode* v : node.childrenNamed("variable")) {
        map.setStringVariable(v->attribute("varname"), v->attribute("varstringwert"));
    }
    return map;
}

// The number has to fill the text up to its end. "12" gives 12, while "12px", an empty text and a
// number too large for int give the fallback; stoi throws for the last two.
int toInt(const std::string& text, int fallback) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

// Field attributes that are kept out of the item's variables. Other attributes of a feld are
// copied into the item's scope by renderItem, where attendants and placeholders find them; a name
// added here is no longer copied.
const std::set<std::string>& engineFieldAttributes() {
    static const std::set<std::string> names = {"id",          "bezeichnung", "muster",   "feldformat",
                                                "format",      "typ",         "kontext",  "nachkommastellen",
                                                "sachbereich", "kennzahl",    "datumsformat"};
    return names;
}

// Restores a counter when a nested walk ends, exceptions included.
class DepthGuard {
public:
    // The counter goes up before the caller compares it with its bound. If the caller then throws,
    // the finished guard still counts down again.
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

// One level of local variables tied to a C++ scope, popped on an exception too. popLocal names no
// level, so scopes have to end in the reverse order of their start, which objects on the stack do
// by themselves.
class LocalScope {
public:
    LocalScope(FormatState& state, bool item) : state_(state), store_(state.pushLocal(item)) {}
    ~LocalScope() { state_.popLocal(); }
    LocalScope(const LocalScope&) = delete;
    LocalScope& operator=(const LocalScope&) = delete;
    FormatStateVariables& store() const { return *store_; }

private:
    FormatState& state_;
    Ptr<FormatStateVariables> store_;
};

} // namespace

PrintRun::PrintRun(const PdfPrintEngineOptions& options, plugin2::iface::IPrintDaten& daten, ObjectFactory& factory,
                   const TemplateNode& root)
    : options_(options), daten_(daten), factory_(factory), root_(root) {}

PrintRun::~PrintRun() {
    // The stores and the service refer to the view; drop them before the
    // print classes go.
    state_.clearLocals();
    state_.removeService(DataSetServiceTAZUDataImpl::getDataSetServiceName());
}

// The log callback is optional; without one the message is dropped.
void PrintRun::log(int level, const std::string& text) const {
    if (options_.log) {
        options_.log(level, "tazuprint " + text);
    }
}

// Logs the message, keeps it for failure() and passes the code through, so that execute can report
// and return in one statement.
int PrintRun::fail(int code, std::string message) {
    log(4, message);
    failure_ = std::move(message);
    return code;
}

// Calls the hook on the attendants in the order of benutzeKomponenten. End hooks run in that same
// order, not reversed.
template <class Hook>
void PrintRun::forEachAttendant(Hook hook) {
    for (const auto& attendant : attendants_) {
        hook(*attendant);
    }
}

// Returns 0 or an error code. A RunError from the set-up or the walk ends here; other exceptions,
// such as those thrown by print classes, pass through to the caller.
int PrintRun::execute() {
    try {
        if (const TemplateNode* vorlagen = root_.child("formatvorlagen")) {
            for (const auto& t : vorlagen->children) {
                if (t->hasAttribute("name")) {
                    // Raw pointers into the template tree. When two templates share a name, the
                    // later one replaces the earlier.
                    templates_[t->attribute("name")] = t.get();
                }
            }
        }
        // Needs templates_ filled, because the count follows references through it, and has to
        // come before anything that calls print classes.
        refuseExpansionBeyondBound();
        setUpGlobals();
        setUpDataSetService();
        // The fixation is handed state_, so the globals and the data service have to be in place
        // by now.
        runFixation();
        // What the fixation exported is visible to the attendants as the
        // outermost local variables of the document.
        const Ptr<FormatStateVariables> document = state_.pushLocal(false);
        for (const auto& [name, value] : exports_.entries()) {
            document->setStringVariable(name, value);
        }
        createAttendants();
        // Blocks and fields find their values through this index, so it has to be complete before
        // walkLaufdaten.
        buildIndex();
        forEachAttendant([&](IteratorAttendant& a) { a.onInit(state_, 0); });
        forEachAttendant([&](IteratorAttendant& a) { a.onDocumentBegin(state_, 0); });
        walkLaufdaten();
        forEachAttendant([&](IteratorAttendant& a) { a.onDocumentEnd(state_, 0); });
        forEachAttendant([&](IteratorAttendant& a) { a.onInitEnd(state_, 0); });
        // The fixation is optional; it is finalized after the attendants have closed the document.
        if (fixation_) {
            fixation_->finalize(state_);
        }
    } catch (const RunError& e) {
        return fail(e.code, e.message);
    }
    state_.clearLocals();

    const std::string fileName = daten_.getDateiname();
    // The name is checked after the walk, so the attendants have already seen the whole document
    // when this fails.
    if (fileName.empty()) return fail(PRINT_ENGINE_NO_FILE_NAME, "Kein Dateiname fuer die PDF-Datei angegeben");
    // The lines move over to the writer's pages, and each page's contexts
    // go once its text blocks are resolved: a large document is not held
    // twice.
    std::vector<Page> pages;
    pages.reserve(pages_.size());
    for (auto& pending : pages_) {
        Page page;
        page.reserve(pending.size());
        for (PendingLine& p : pending) {
            PageLine line = std::move(p.line);
            // Lines other than text blocks have no context and were expanded when they were added.
            if (p.context) {
                std::string text;
                // Attendants were given this context in onTextBlock and may have changed the text
                // since, so it is read now and not while walking.
                p.context->getStringVariable("block.text", text);
                // The placeholders are looked up after clearLocals, at the end of the run, and not
                // in the scope where the block stood.
                line.text = expand(normalizeSpace(text));
            }
            page.push_back(std::move(line));
        }
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<PendingLine>().swap(pending);
        pages.push_back(std::move(page));
    }
    // The frame is expanded after the walk as well, outside the scopes of forms and blocks.
    readFrame();
    std::string error;
    // The writer's reason names the file.
    if (!PdfPageWriter::write(fileName, pages, frame_, error)) return fail(PRINT_ENGINE_PDF_NOT_WRITTEN, error);
    log(1, "PDF geschrieben: " + fileName);
    return 0;
}

void PrintRun::refuseExpansionBeyondBound() const {
    // Counted before anything runs: a template whose references double
    // what its forms print, link by link, is refused before it is walked.
    const TemplateNode* laufdaten = root_.child("laufdaten");
    // Nothing to count without laufdaten; walkLaufdaten reports the missing element later.
    if (laufdaten == nullptr) {
        return;
    }
    // An empty answer means the template stays within the bound; otherwise the text goes into the
    // message in parentheses.
    const std::string beyond = TemplateExpansion(templates_).referenceBeyondBound(*laufdaten);
    if (!beyond.empty()) {
        const std::string& name = options_.templateName;
        throw RunError{PRINT_ENGINE_TEMPLATE_UNREADABLE, "Druckvorlage " + (name.empty() ? "" : name + " ") +
                                                             "bringt mit ihren Vorlagenverweisen mehr als " +
                                                             std::to_string(kMaxTemplateExpansion) + " Elemente ein (" +
                                                             beyond + ")"};
    }
}

void PrintRun::setUpGlobals() {
    globals_ = new FormatStateVariables(0);
    int printMode = options_.printMode;
    // A mode given in the options wins. With 0 the print parameters of the data decide, and
    // missing parameters count as a live print.
    if (printMode == 0) {
        const plugin2::iface::IProcessingParameters* parameters = daten_.getDruckParameter();
        printMode = parameters != nullptr && parameters->isVorschau() ? PRINT_MODE_PREVIEW : PRINT_MODE_LIVE;
    }
    globals_->setIntVariable(getTAZUPRINT2_CONTEXT_PRINT_MODE(), printMode);
    globals_->setStringVariable("tazu.print.tazuPrintVersion", options_.engineVersion);
    // With 0 the variable stays unset, so print classes can tell "not given" from a mode.
    if (options_.operatingMode != 0) {
        globals_->setStringVariable("tazu.betriebsmodus", std::to_string(options_.operatingMode));
    }
    // The template's own globals are set last, after the engine's.
    if (const TemplateNode* fix = root_.child("fixierungen")) {
        for (const TemplateNode* g : fix->childrenNamed("globalevariablen")) {
            const SimplyTypedMap variables = variablesOf(*g);
            for (const auto& [name, value] : variables.entries()) {
                globals_->setStringVariable(name, value);
            }
        }
    }
    state_.setGlobalVariables(globals_);
}

void PrintRun::setUpDataSetService() {
    // The callback captures this, so the service must not be used beyond the run; the destructor
    // takes it out of the state.
    Ptr<DataSetServiceTAZUDataImpl> service(new DataSetServiceTAZUDataImpl(
        &daten_, [this](const std::string& name, Ptr<DataField>& out) { return lookupDataField(name, out); }));
    state_.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(), service);
}

// Resolves a name to a data field for the service. A name that starts with '/' is already a path;
// any other goes through findPfadName. On failure it returns false and leaves out as it was.
bool PrintRun::lookupDataField(const std::string& name, Ptr<DataField>& out) const {
    std::string path = name;
    if (name.empty()) {
        return false;
    }
    if (name.front() != '/' && !daten_.findPfadName(name, path)) {
        return false;
    }
    std::shared_ptr<IPrintDatenIterator> holder;
    // A path that exists but has no value counts as not found. Of several values the first is
    // taken, since the iterator is not advanced.
    if (!daten_.getFeldwert(path, holder) || !holder || !holder->hasNext()) {
        return false;
    }
    DataField::Description d;
    d.fieldId = path;
    d.value = holder->getWert();
    // The set is named after the name asked for, while fieldId and the Feldkennung property hold
    // the resolved path.
    auto properties = std::make_shared<DataItemPropertySet>(name);
    properties->add(DataItemSetTAZUData2::getPropertyFeldkennung(), PropertyValue(path));
    properties->add(DataItemSetTAZUData2::getPropertyWert(), PropertyValue(d.value));
    // The description is moved away here, so the properties that read d.value have to be filled
    // before.
    out = new DataItemDataField(std::move(d), std::move(properties));
    return true;
}

// A template may do without a fixation class, which is merely logged. A class that is named but
// cannot be created ends the run.
void PrintRun::runFixation() {
    const TemplateNode* fix = root_.child("fixierungen");
    const TemplateNode* klasse = fix != nullptr ? fix->child("fixierungsklasse") : nullptr;
    if (klasse == nullptr) {
        log(2, "Die Druckvorlage nennt keine Fixierungsklasse");
        return;
    }
    const std::string className = klasse->attribute("klassenname");
    std::unique_ptr<BaseObject> instance = factory_.createInstance(className);
    // The cast gives null both for a class the factory does not know and for one of another kind,
    // so one check covers both.
    auto* typed = dynamic_cast<FormatFixationExternalClass*>(instance.get());
    if (typed == nullptr) {
        throw RunError{PRINT_ENGINE_CLASS_UNKNOWN,
                       "Fixierungsklasse '" + className + "' ist nicht registriert oder keine Fixierungsklasse"};
    }
    // Ownership changes hands after the cast has succeeded. Until then instance still deletes the
    // object when the error is thrown.
    instance.release();
    fixation_.reset(typed);
    SimplyTypedMap configuration = variablesOf(*klasse);
    std::vector<std::string> names;
    PrintUtil_splitStringX(klasse->attribute("exportvariablen"), ",", names);
    fixation_->fixate(state_, names, configuration, exports_);
    for (const std::string& name : names) {
        // A promised variable the fixation did not set is worth a log line but does not stop the
        // print.
        if (!exports_.hasVariable(name)) {
            log(1, "Exportvariable nicht gesetzt: " + name);
        }
    }
}

// Builds the attendants from the chosen konfiguration: its FormatTemplateRenderer component lists
// in benutzeKomponenten which other components to create. A missing configuration or renderer
// means a print without attendants; a listed component that is missing or of the wrong class ends
// the run.
void PrintRun::createAttendants() {
    const TemplateNode* konfigurationen = root_.child("konfigurationen");
    if (konfigurationen == nullptr) {
        log(2, "Die Druckvorlage nennt keine Konfiguration - keine Begleiter");
        return;
    }
    const auto all = konfigurationen->childrenNamed("konfiguration");
    if (all.empty()) {
        return;
    }
    // The configuration asked for; without one, a server run takes the
    // "server" configuration when the template has one.
    const std::string wanted =
        !options_.configuration.empty() ? options_.configuration : options_.operatingMode == 1 ? "server" : "";
    // The first configuration is the fallback when none is wanted or the wanted one is not there.
    const TemplateNode* chosen = all.front();
    if (!wanted.empty()) {
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&](const TemplateNode* k) { return k->attribute("name") == wanted; });
        if (it != all.end()) {
            chosen = *it;
        } else if (!options_.configuration.empty()) {
            // Logged for a configuration the caller asked for. A server run without a "server"
            // entry takes the first one silently.
            log(3, "Konfiguration '" + options_.configuration + "' fehlt - verwende die erste");
        }
    }
    auto component = [&](const std::string& name) -> const TemplateNode* {
        for (const TemplateNode* k : chosen->childrenNamed("komponente")) {
            if (k->attribute("name") == name) {
                return k;
            }
        }
        return nullptr;
    };
    const TemplateNode* renderer = component("FormatTemplateRenderer");
    if (renderer == nullptr) {
        log(2, "Kein FormatTemplateRenderer konfiguriert - keine Begleiter");
        return;
    }
    std::string list;
    variablesOf(*renderer).getStringVariable("benutzeKomponenten", list);
    std::vector<std::string> names;
    // The order of this list becomes the order in which the attendants are called.
    PrintUtil_splitStringX(list, ",", names);
    int number = 0;
    for (const std::string& name : names) {
        const TemplateNode* k = component(name);
        if (k == nullptr) {
            throw RunError{PRINT_ENGINE_CLASS_UNKNOWN, "Komponente '" + name + "' ist nicht konfiguriert"};
        }
        const std::string className = k->attribute("klassenname");
        std::unique_ptr<BaseObject> instance = factory_.createInstance(className);
        auto* typed = dynamic_cast<IteratorAttendant*>(instance.get());
        if (typed == nullptr) {
            throw RunError{PRINT_ENGINE_CLASS_UNKNOWN,
                           "Klasse '" + className + "' der Komponente '" + name + "' ist nicht registriert"};
        }
        instance.release();
        attendants_.emplace_back(typed);
        typed->setName(name);
        // Attendants are numbered from 1 in list order; name, number and configuration are set
        // before the first hook runs.
        typed->setNumber(++number);
        typed->setConfiguration(variablesOf(*k));
    }
}

void PrintRun::walkLaufdaten() {
    const TemplateNode* laufdaten = root_.child("laufdaten");
    if (laufdaten == nullptr) {
        throw RunError{PRINT_ENGINE_TEMPLATE_UNREADABLE, "Die Druckvorlage hat keine laufdaten"};
    }
    int formNumber = 0;
    for (const auto& child : laufdaten->children) {
        if (child->name == "vordruck") {
            // A form of a part the data leave empty is not printed at all.
            if (child->attribute("nurMitWerten") == "ja" && !hasValueBelow(child->attribute("kontext"))) {
                // The form number is raised further down, so a skipped form leaves no gap: of
                // three forms with the second one empty, the others get 1 and 2.
                continue;
            }
            renderForm(*child, ++formNumber);
        } else if (child->name == "hinweistext") {
            // The attribute wins over the element's text when both are there, even if the
            // attribute is empty.
            const std::string text = child->hasAttribute("text") ? child->attribute("text") : child->text;
            addLine(PageLine::Style::Note, expand(normalizeSpace(text)), 0);
        }
    }
}

// Prints one form on a fresh page inside its own scope. The attendants see the form begin before
// the page and the page end before the form. A referenced template is printed first, then the
// title, then the form's own children.
void PrintRun::renderForm(const TemplateNode& form, int formNumber) {
    pages_.emplace_back();
    formNumber_ = formNumber;
    LocalScope scope(state_, false);
    FormInstance instance(form.attribute("name"));
    forEachAttendant([&](IteratorAttendant& a) { a.onVordruckBegin(state_, instance, formNumber); });
    // Pages are numbered from 1 over the whole document, because the form's page has just been
    // added to pages_.
    forEachAttendant([&](IteratorAttendant& a) { a.onPageBegin(state_, pages_.size()); });
    if (form.hasAttribute("vorlageRef")) {
        renderTemplateRef(form.attribute("vorlageRef"), 0);
    }
    if (form.hasAttribute("titel")) {
        addLine(PageLine::Style::Title, expand(form.attribute("titel")), 0);
    }
    renderChildren(form, 0);
    // The number is that of the last page by now. A form that starts on page 3 and holds one
    // seitenumbruch reports 3 at its begin and 4 here.
    forEachAttendant([&](IteratorAttendant& a) { a.onPageEnd(state_, pages_.size()); });
    forEachAttendant([&](IteratorAttendant& a) { a.onVordruckEnd(state_, instance, formNumber); });
}

void PrintRun::renderChildren(const TemplateNode& node, int depth) {
    for (const auto& child : node.children) {
        renderNode(*child, depth);
    }
}

// Dispatches one element by its name; containers come back here through renderChildren. The depth
// passed along is the indent of the lines, while nesting_ counts the elements currently open.
void PrintRun::renderNode(const TemplateNode& node, int depth) {
    // The tree is bounded as it is read; references to format templates
    // nest one tree into another, and that nesting is bounded here.
    DepthGuard nesting(nesting_);
    if (static_cast<std::size_t>(nesting_) > kMaxTemplateNesting) {
        const std::string& name = options_.templateName;
        throw RunError{PRINT_ENGINE_TEMPLATE_UNREADABLE, "Druckvorlage " + (name.empty() ? "" : name + " ") +
                                                             "ist mit ihren Vorlagenverweisen tiefer als " +
                                                             std::to_string(kMaxTemplateNesting) +
                                                             " Ebenen verschachtelt"};
    }
    if (node.name == "zeile" || node.name == "ueberschrift") {
        PageLine::Style style = node.name == "ueberschrift" ? PageLine::Style::Heading : PageLine::Style::Text;
        const std::string stil = node.attribute("stil");
        // A known stil overrides the style the element name gives; an unknown one leaves it as it
        // is.
        if (stil == "titel") {
            style = PageLine::Style::Title;
        } else if (stil == "ueberschrift") {
            style = PageLine::Style::Heading;
        } else if (stil == "hinweis") {
            style = PageLine::Style::Note;
        }
        std::string text = expand(normalizeSpace(node.text));
        // Tested after the expansion, so a line made of nothing but "${x}" is dropped when x is
        // empty or unknown.
        if (node.attribute("nurMitText") == "ja" && normalizeSpace(text).empty()) {
            return;
        }
        addLine(style, std::move(text), depth);
    } else if (node.name == "block") {
        renderBlock(node, depth);
    } else if (node.name == "feld") {
        renderField(node, depth);
    } else if (node.name == "alleFelder") {
        renderAllFields(node, depth);
    } else if (node.name == "textblock") {
        renderTextBlock(node, depth);
    } else if (node.name == "vorlage") {
        renderTemplateRef(node.attribute("ref"), depth);
    } else if (node.name == "bedingtevorlage") {
        renderConditional(node, depth);
    } else if (node.name == "tabelle") {
        renderTable(node, depth);
    } else if (node.name == "reihe") {
        renderRow(node, depth);
    } else if (node.name == "spalte") {
        // read by the table
    } else if (node.name == "seitenumbruch") {
        // Adds a page unconditionally, so two breaks in a row leave an empty page between them;
        // startPage, used by blocks, does not.
        pages_.emplace_back();
    } else {
        // An unknown element is skipped with its children, and the rest of the template still
        // prints.
        log(1, "Unbekanntes Element in der Druckvorlage ignoriert: " + node.name);
    }
}

// Prints a format template at the place of the reference, at the caller's indent. A name that is
// not in templates_ ends the run.
void PrintRun::renderTemplateRef(const std::string& name, int depth) {
    DepthGuard guard(refDepth_);
    // Counts open references, so a template that refers to itself, directly or through others,
    // ends in an error and not in endless recursion.
    if (refDepth_ > kMaxTemplateReferenceDepth) {
        throw RunError{PRINT_ENGINE_TEMPLATE_UNREADABLE, "Vorlagenverweise zu tief verschachtelt bei '" + name + "'"};
    }
    const auto it = templates_.find(name);
    if (it == templates_.end()) {
        throw RunError{PRINT_ENGINE_TEMPLATE_UNREADABLE, "Formatvorlage '" + name + "' nicht gefunden"};
    }
    // A conditional template chooses among its alternatives; for other kinds the root element
    // itself is not interpreted, just its children.
    if (it->second->name == "bedingtevorlage") {
        renderConditional(*it->second, depth);
    } else {
        renderChildren(*it->second, depth);
    }
}

// Prints the first alternative whose condition holds and does not evaluate the ones after it. The
// hooks get its place counted from 1: if the first fails and the second holds, they get 2. If none
// holds, nothing is printed.
void PrintRun::renderConditional(const TemplateNode& conditional, int depth) {
    unsigned long alternative = 0;
    for (const TemplateNode* b : conditional.childrenNamed("bedingung")) {
        ++alternative;
        if (evaluateCondition(*b)) {
            forEachAttendant([&](IteratorAttendant& a) { a.onConditionBegin(state_, alternative); });
            renderChildren(*b, depth);
            forEachAttendant([&](IteratorAttendant& a) { a.onConditionEnd(state_, alternative); });
            return;
        }
    }
}

bool PrintRun::evaluateCondition(const TemplateNode& alternative) {
    const std::string className = alternative.attribute("auswerten");
    // An alternative without a class is true, so placed last it serves as the default.
    if (className.empty() || className == "immer") {
        return true;
    }
    // The predicate is created anew for each evaluation and deleted on return, so it carries no
    // state from one condition to the next.
    std::unique_ptr<BaseObject> instance = factory_.createInstance(className);
    auto* predicate = dynamic_cast<FormatConditionalAssignmentPredicate*>(instance.get());
    if (predicate == nullptr) {
        throw RunError{PRINT_ENGINE_CLASS_UNKNOWN,
                       "Bedingung '" + className + "' ist nicht registriert oder keine Bedingung"};
    }
    FormatConditionalAssignmentPredicate::Parameters parameters;
    for (const TemplateNode* p : alternative.childrenNamed("parameter")) {
        // If a parameter name occurs twice, the later value counts.
        parameters[p->attribute("name")] = p->attribute("wert");
    }
    predicate->setParameters(parameters);
    return predicate->evaluate(state_);
}

void PrintRun::renderBlock(const TemplateNode& block, int depth) {
    // A block that is to print only what the data hold leaves out its title
    // as well when nothing below its context is filled in this repetition.
    if (block.attribute("nurMitWerten") == "ja" && !hasValueBelow(block.attribute("kontext"))) {
        return;
    }
    // Kept in a local variable because nested blocks raise the counter before the end hook needs
    // this number.
    const unsigned long blockNumber = ++blockCounter_;
    LocalScope scope(state_, false);
    if (block.hasAttribute("kontext")) {
        scope.store().setStringVariable("kontext", block.attribute("kontext"));
    }
    forEachAttendant([&](IteratorAttendant& a) { a.onBlockBegin(state_, blockNumber); });
    const bool hasUsb = block.hasAttribute("usb");
    const int previousUsb = usb_;
    // The usb number holds for the block and what is nested in it; items put it among their
    // properties. The enclosing value is restored after the end hook.
    if (hasUsb) {
        usb_ = toInt(block.attribute("usb"), 0);
        forEachAttendant([&](IteratorAttendant& a) { a.onUntersachbereichBegin(state_, 0, usb_); });
    }
    const bool repeated = block.attribute("wiederholt") == "ja";
    // A repeated block breaks the page per repetition, in renderRepetitions, and not once more
    // here.
    if (block.attribute("neueSeite") == "ja" && !repeated) {
        startPage();
    }
    if (block.hasAttribute("titel")) {
        addLine(PageLine::Style::Heading, expand(block.attribute("titel")), depth);
    }
    // The contents go one level deeper than the title unless einruecken is "nein".
    const int inner = block.attribute("einruecken") == "nein" ? depth : depth + 1;
    if (repeated) {
        // renderRepetitions adds the level back. At depth 0 with einruecken="nein" it is given -1
        // and prints its children at 0.
        renderRepetitions(block, inner - 1);
    } else {
        renderChildren(block, inner);
    }
    if (hasUsb) {
        forEachAttendant([&](IteratorAttendant& a) { a.onUntersachbereichEnd(state_, 0, usb_); });
        usb_ = previousUsb;
    }
    forEachAttendant([&](IteratorAttendant& a) { a.onBlockEnd(state_, blockNumber); });
}

// Prints the block once for each repetition number found in the data at or below its context.
// Without such values nothing is printed but the title, which renderBlock has already added.
void PrintRun::renderRepetitions(const TemplateNode& block, int depth) {
    const std::string kontext = block.attribute("kontext");
    // The place of the repetition in a value's indexes follows from the number of steps in the
    // path: "/A" has one slash and gives 0, "/A/B" gives 1. A context without a slash gives -1 and
    // is refused.
    const long layer = static_cast<long>(std::count(kontext.begin(), kontext.end(), '/')) - 1;
    if (layer < 0) {
        throw RunError{PRINT_ENGINE_TEMPLATE_UNREADABLE, "Wiederholter Block ohne Kontextpfad"};
    }
    const auto at = static_cast<std::size_t>(layer);
    // The set removes duplicates, since many fields share a repetition, and puts the numbers in
    // ascending order.
    std::set<int> repetitions;
    // The filter of the enclosing repetitions applies here, so an inner block finds the numbers
    // that occur within the current outer one.
    auto note = [&](const PathValues& values) { values.indexesAt(filter_, at, repetitions); };
    // Values at the context path itself are asked separately, because forEachBelow leaves them
    // out.
    if (const PathValues* values = valuesAt(kontext)) {
        note(*values);
    }
    forEachBelow(kontext, note);
    const int previousMzi = mzi_;
    const bool newPage = block.attribute("neueSeite") == "ja";
    for (const int r : repetitions) {
        // While this entry is on the filter, fields and nested blocks see the values of repetition
        // r. It has to be popped before the next number, or the conditions would pile up.
        filter_.emplace_back(at, r);
        mzi_ = r;
        if (newPage) {
            startPage();
        }
        {
            LocalScope scope(state_, false);
            // The repetition's number, for titles and lines of the block.
            scope.store().setStringVariable("wiederholung", std::to_string(r));
            // A nested repeated block sets its own "wiederholung"; under the key with the path the
            // number of this one can still be told apart.
            scope.store().setStringVariable("wiederholung." + kontext, std::to_string(r));
            forEachAttendant([&](IteratorAttendant& a) { a.onMziBegin(state_, 0, r); });
            renderChildren(block, depth + 1);
            forEachAttendant([&](IteratorAttendant& a) { a.onMziEnd(state_, 0, r); });
        }
        filter_.pop_back();
    }
    mzi_ = previousMzi;
}

// Prints the field once for each value the current filter lets through, so a field without a value
// leaves no line.
void PrintRun::renderField(const TemplateNode& field, int depth) {
    const std::string id = field.attribute("id");
    if (id.empty()) {
        log(3, "Feld ohne id in der Druckvorlage ignoriert");
        return;
    }
    std::vector<std::size_t> positions;
    if (const PathValues* values = valuesAt(id)) {
        values->select(filter_, positions);
    }
    // Expanded before renderItem opens the item's scope, so the label cannot refer to variables of
    // the item.
    const std::string label = expand(field.attribute("bezeichnung"));
    for (const std::size_t position : positions) {
        const auto& [ident, value] = values_[position];
        renderItem(field, *ident, value, label, depth);
    }
}

void PrintRun::renderAllFields(const TemplateNode& node, int depth) {
    // Every value below the context, labelled with its last path step:
    // a template can print a whole form part without listing its fields.
    const std::string kontext = node.attribute("kontext");
    std::vector<std::size_t> positions;
    auto select = [&](const PathValues& values) { values.select(filter_, positions); };
    // Without a context the whole index is taken. With one, a value at the context path itself is
    // not included.
    if (kontext.empty()) {
        for (const auto& [path, values] : index_) {
            select(values);
        }
    } else {
        forEachBelow(kontext, select);
    }
    // In the data's order, not in the order of the paths.
    std::sort(positions.begin(), positions.end());
    for (const std::size_t position : positions) {
        const auto& [ident, value] = values_[position];
        const std::string& path = ident->getPath();
        // "/A/B" is labelled "B". A path without a slash keeps its whole text, since npos + 1 is
        // 0.
        renderItem(node, *ident, value, path.substr(path.rfind('/') + 1), depth);
    }
}

// Prints one value: it opens an item scope, describes the value, lets the attendants work on it,
// and adds the line or table row from what they left in the scope. The end hook comes after the
// line has been added.
void PrintRun::renderItem(const TemplateNode& field, const IPrintIdentifier& identifier, const std::string& value,
                          const std::string& label, int depth) {
    const IPrintIdentifier* ident = &identifier;
    const unsigned long itemNumber = ++itemCounter_;
    LocalScope scope(state_, true);
    // Attributes the engine does not use itself become variables of the item, so a template can
    // hand hints to its attendants.
    for (const auto& [k, v] : field.attributes) {
        if (engineFieldAttributes().count(k) == 0) {
            scope.store().setStringVariable(k, v);
        }
    }
    scope.store().setStringVariable("bezeichnung", label);

    DataField::Description d;
    d.fieldId = ident->getPath();
    d.value = value;
    const std::string feldtyp = daten_.getFeldtyp(*ident);
    // Here and below, an attribute in the template takes precedence over what the data say about
    // the field.
    d.fieldFormat = field.hasAttribute("feldformat") ? field.attribute("feldformat") : feldtyp;
    if (d.fieldFormat.empty()) {
        d.fieldFormat = "String";
    }
    d.format = field.hasAttribute("format") ? field.attribute("format") : daten_.getFormat(*ident);
    // Falls back to the general format settled in the line before, so the order of the two
    // matters.
    d.dateFormat = field.hasAttribute("datumsformat") ? field.attribute("datumsformat") : d.format;
    d.predefinedType = field.hasAttribute("typ") ? field.attribute("typ") : feldtyp;
    // An attribute that is not a whole number gives -1.
    d.decimalPlaces = field.hasAttribute("nachkommastellen") ? toInt(field.attribute("nachkommastellen"), -1)
                                                             : daten_.getNachkommastellen(*ident);
    d.sachbereich = field.attribute("sachbereich");
    d.kennzahl = field.hasAttribute("kennzahl") ? field.attribute("kennzahl") : daten_.getSbKz(*ident);
    const std::string referenzId = daten_.getTolkDatenValue(*ident);
    d.tolkField = !referenzId.empty();

    // Filled from d before it is moved into the item below.
    auto properties = std::make_shared<DataItemPropertySet>(d.fieldId);
    using P = DataItemSetTAZUData2;
    properties->add(P::getPropertyFeldkennung(), PropertyValue(d.fieldId));
    properties->add(P::getPropertyWert(), PropertyValue(d.value));
    properties->add(P::getPropertyWertlaenge(), PropertyValue(static_cast<int>(d.value.size())));
    const auto& indexes = ident->getIndices();
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        // One property per index level: the indexes 2 and 5 become "Index.0" = 2 and "Index.1" =
        // 5.
        properties->add(P::getPropertyIndex() + std::to_string(i), PropertyValue(indexes[i]));
    }
    properties->add(P::getPropertyKennzahl(), PropertyValue(d.kennzahl));
    properties->add(P::getPropertySachbereich(), PropertyValue(d.sachbereich));
    properties->add(P::getPropertyFormat(), PropertyValue(d.format));
    properties->add(P::getPropertyAnzahlnachkommastellen(), PropertyValue(d.decimalPlaces));
    properties->add(P::getPropertyFeldformat(), PropertyValue(d.fieldFormat));
    properties->add(P::getPropertyErste_seite_feld(),
                    PropertyValue(std::string(daten_.isErsteSeiteFeld(*ident) ? "ja" : "nein")));
    properties->add(P::getPropertyReferenzId(), PropertyValue(referenzId));
    properties->add(P::getPropertyMzi(), PropertyValue(mzi_));
    properties->add(P::getPropertyUntersachbereich(), PropertyValue(usb_));
    properties->add(P::getPropertyLfdnr_vordruck(), PropertyValue(formNumber_));
    properties->add(P::getPropertySonderdruck(), PropertyValue(daten_.getSonderdruck(*ident)));

    Ptr<DataItemDataField> item(new DataItemDataField(std::move(d), properties));
    // This is where attendants can format the value; the results they leave in the item's scope
    // are read below.
    forEachAttendant([&](IteratorAttendant& a) { a.onDataItem(state_, itemNumber, *item); });

    std::string text;
    if (field.hasAttribute("muster")) {
        text = expand(field.attribute("muster"));
    } else {
        std::string shown;
        // Without a value set by an attendant the item's own value is shown.
        if (!scope.store().getStringVariable(getPrintOutput_VAR_FIELD_VALUE(), shown)) {
            shown = item->getValue();
        }
        std::string kz;
        scope.store().getStringVariable(getPrintOutput_VAR_FIELD_KZ(), kz);
        // With kz "12", label "Name" and value "X" the line reads "12  Name: X"; without kz and
        // label it is just "X".
        text = (kz.empty() ? "" : kz + "  ") + label + (label.empty() ? "" : ": ") + shown;
    }
    if (table_) {
        std::vector<std::string> cells;
        if (field.hasAttribute("muster")) {
            // A muster lays out the row itself, so its number of cells may differ from the number
            // of columns.
            cells = splitCells(text);
        } else {
            std::string shown;
            if (!scope.store().getStringVariable(getPrintOutput_VAR_FIELD_VALUE(), shown)) {
                shown = item->getValue();
            }
            std::string kz;
            scope.store().getStringVariable(getPrintOutput_VAR_FIELD_KZ(), kz);
            const std::string named = kz.empty() ? label : kz + "  " + label;
            const std::size_t n = table_->columns.size();
            // The cells are filled from the right: the value goes last and the label before it.
            // With four columns the zeile text is in the first, the second stays empty, then come
            // label and value. renderTable provides at least one column, so n - 1 is valid.
            cells.assign(n, std::string());
            cells[n - 1] = shown;
            if (n >= 2) {
                cells[n - 2] = named;
            }
            if (n >= 3) {
                cells[0] = expand(field.attribute("zeile"));
            }
        }
        std::vector<signed char> alignment(cells.size(), -1);
        if (!alignment.empty()) {
            // The field's ausrichtung concerns its last cell, the value; the other cells follow
            // their columns.
            alignment.back() = alignmentOf(field.attribute("ausrichtung"));
        }
        addRow(std::move(cells), std::move(alignment), depth);
    } else {
        addLine(PageLine::Style::Field, text, depth);
    }
    forEachAttendant([&](IteratorAttendant& a) { a.onDataItemEnd(state_, itemNumber, *item); });
}

// Adds an empty line as a place holder that keeps its context; execute fills in the text after the
// walk. Attendants receive the same context and can still change the text until then.
void PrintRun::renderTextBlock(const TemplateNode& textBlock, int depth) {
    const unsigned long number = ++textBlockCounter_;
    Ptr<FormatStateVariables> local;
    state_.getVariables(FormatState::SCOPE_LOCAL, local);
    Ptr<FormatContext> context(new FormatContext(local));
    // Stored with its placeholders; they are expanded when execute builds the pages.
    context->setStringVariable("block.text", normalizeSpace(textBlock.text));
    if (textBlock.hasAttribute("kontext")) {
        context->setStringVariable("kontext", textBlock.attribute("kontext"));
    }
    forEachAttendant([&](IteratorAttendant& a) { a.onTextBlock(number, context); });
    addLine(PageLine::Style::Text, {}, depth, context);
}

void PrintRun::addLine(PageLine::Style style, std::string text, int depth, Ptr<FormatContext> context) {
    // A hinweistext before the first form has no page yet, so one is opened for it.
    if (pages_.empty()) {
        pages_.emplace_back();
    }
    PendingLine pending;
    pending.line.style = style;
    pending.line.text = std::move(text);
    pending.line.indent = depth;
    pending.context = std::move(context);
    pages_.back().push_back(std::move(pending));
}

// Reads the columns first and then walks the children, whose rows and fields become table rows as
// long as table_ is set. Blocks and conditions inside work as usual.
void PrintRun::renderTable(const TemplateNode& table, int depth) {
    auto columns = std::make_shared<TableColumns>();
    for (const TemplateNode* c : table.childrenNamed("spalte")) {
        if (columns->columns.size() == kMaxColumns) {
            log(3, "Tabelle mit mehr als " + std::to_string(kMaxColumns) + " Spalten - weitere ignoriert");
            break;
        }
        TableColumns::Column column;
        // The width is a percentage: "25" gives 0.25 and "150" is held to 1. A missing or
        // unreadable width gives 0, which the writer takes as an equal part of the rest.
        column.share = std::clamp(toInt(c->attribute("breite"), 0), 0, 100) / 100.0;
        column.right = c->attribute("ausrichtung") == "rechts";
        column.title = expand(c->attribute("titel"));
        columns->columns.push_back(std::move(column));
    }
    // A table without spalte gets one plain column, which renderItem relies on when it fills the
    // last cell.
    if (columns->columns.empty()) {
        columns->columns.emplace_back();
    }
    // A nested table replaces the current one for its own rows; the saved values bring the outer
    // table back afterwards.
    const std::shared_ptr<const TableColumns> enclosing = table_;
    const int enclosingDepth = tableDepth_;
    table_ = columns;
    tableDepth_ = depth;
    for (const auto& child : table.children) {
        renderNode(*child, depth);
    }
    table_ = enclosing;
    tableDepth_ = enclosingDepth;
}

void PrintRun::renderRow(const TemplateNode& row, int depth) {
    // Expanded first and split afterwards, so the bars are looked for in the finished text.
    std::vector<std::string> cells = splitCells(expand(normalizeSpace(row.text)));
    // The last cell decides: "Summe | ${x}" is dropped when x is empty, although the first cell
    // has text.
    if (row.attribute("nurMitText") == "ja" && normalizeSpace(cells.back()).empty()) {
        return;
    }
    // Outside a table the row becomes a text line with two blanks between the cells; empty cells
    // add no gap.
    if (!table_) {
        std::string joined;
        for (const std::string& c : cells) {
            joined += (joined.empty() || c.empty() ? "" : "  ") + c;
        }
        addLine(PageLine::Style::Text, joined, depth);
        return;
    }
    std::vector<signed char> alignment(cells.size(), -1);
    if (!alignment.empty()) {
        alignment.back() = alignmentOf(row.attribute("ausrichtung"));
    }
    addRow(std::move(cells), std::move(alignment), depth);
}

// The depth passed in is ignored: rows take the table's indent, so rows from nested blocks still
// line up with the others.
void PrintRun::addRow(std::vector<std::string> cells, std::vector<signed char> alignment, int) {
    if (pages_.empty()) {
        pages_.emplace_back();
    }
    PendingLine pending;
    pending.line.style = PageLine::Style::Row;
    pending.line.indent = tableDepth_;
    pending.line.cells = std::move(cells);
    pending.line.alignment = std::move(alignment);
    // Rows share the column description, which therefore lives on after renderTable has returned.
    pending.line.table = table_;
    pages_.back().push_back(std::move(pending));
}

// Opens a page unless the last one is still empty, so a block with neueSeite right at the start of
// a form leaves no blank page.
void PrintRun::startPage() {
    if (pages_.empty() || !pages_.back().empty()) {
        pages_.emplace_back();
    }
}

// Reads the data once and files each value under its path, together with its position in values_.
// Those positions are the data's order, which renderAllFields restores by sorting.
void PrintRun::buildIndex() {
    indexIterator_.reset(daten_.getIterator());
    for (; indexIterator_ && indexIterator_->hasNext(); indexIterator_->next()) {
        const IPrintIdentifier* ident = indexIterator_->getIdentifier();
        if (ident != nullptr) {
            index_[ident->getPath()].add(values_.size(), ident->getIndices());
            // The identifier is kept as a raw pointer; the iterator it came from stays in a member
            // beyond this loop.
            values_.emplace_back(ident, indexIterator_->getWert());
        }
    }
    // Done once all values are in; the lookups start after that.
    for (auto& [path, values] : index_) {
        values.seal();
    }
}

const PathValues* PrintRun::valuesAt(const std::string& path) const {
    const auto it = index_.find(path);
    return it == index_.end() ? nullptr : &it->second;
}

// Visits the paths strictly below the given one. For "/A" that includes "/A/B" but neither "/A"
// itself nor "/AB". The range search relies on index_ being sorted by path.
template <class Visit>
void PrintRun::forEachBelow(const std::string& path, Visit visit) const {
    // The paths below "/A" sort between "/A/" and "/A0", '0' following '/'.
    for (auto it = index_.lower_bound(path + "/"), end = index_.lower_bound(path + "0"); it != end; ++it) {
        visit(it->second);
    }
}

// Tells whether the data hold something at or below the path within the current repetitions. An
// empty path, as from a block without kontext, covers all paths that start with '/'.
bool PrintRun::hasValueBelow(const std::string& path) const {
    if (const PathValues* values = valuesAt(path); values != nullptr && values->any(filter_)) {
        return true;
    }
    bool found = false;
    forEachBelow(path, [&](const PathValues& values) { found = found || values.any(filter_); });
    return found;
}

void PrintRun::readFrame() {
    const TemplateNode* r = root_.child("seitenrahmen");
    if (r == nullptr) {
        // Without a seitenrahmen the defaults of PageFrame stay, and so does each part whose
        // attribute is missing.
        return;
    }
    // The sheet numbers are the writer's; they pass the expansion untouched.
    auto text = [&](const char* key, std::string& out) {
        if (!r->hasAttribute(key)) {
            return;
        }
        std::string t = r->attribute(key);
        // expand would look the two sheet placeholders up as variables, so control characters
        // stand in for them meanwhile; normalizeSpace does not treat these as white space.
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"${seite}", "\x01"},
                                       std::pair<std::string, std::string>{"${seiten}", "\x02"}}) {
            for (std::size_t pos = t.find(from); pos != std::string::npos; pos = t.find(from, pos)) {
                t.replace(pos, from.size(), to);
            }
        }
        t = normalizeSpace(expand(t));
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"\x01", "${seite}"},
                                       std::pair<std::string, std::string>{"\x02", "${seiten}"}}) {
            // Puts the placeholders back for the writer, which knows the sheet numbers.
            for (std::size_t pos = t.find(from); pos != std::string::npos; pos = t.find(from, pos + to.size())) {
                t.replace(pos, from.size(), to);
            }
        }
        out = t;
    };
    text("kopfLinks", frame_.headerLeft);
    text("kopfRechts", frame_.headerRight);
    text("fussLinks", frame_.footerLeft);
    text("fussRechts", frame_.footerRight);
    text("wasserzeichen", frame_.watermark);
}

// The innermost source wins: local variables, then globals, then exports. An unknown name gives an
// empty text and no error.
std::string PrintRun::lookup(const std::string& name) const {
    std::string value;
    Ptr<FormatStateVariables> local;
    if (state_.getVariables(FormatState::SCOPE_LOCAL, local) && local->getStringVariable(name, value)) {
        return value;
    }
    if (globals_ && globals_->getStringVariable(name, value)) {
        return value;
    }
    // During the walk the exports are already local variables; this step serves the texts expanded
    // after the locals have been cleared.
    exports_.getStringVariable(name, value);
    return value;
}

// Replaces each "${name}" in one pass from left to right. Inserted values are not searched again,
// so a value that contains "${" is printed as it is and cannot cause a loop.
std::string PrintRun::expand(const std::string& text) const {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find("${", pos);
        if (open == std::string::npos) {
            break;
        }
        const std::size_t close = text.find('}', open + 2);
        // A placeholder without its closing brace stays in the text: "a ${b" comes out unchanged.
        if (close == std::string::npos) {
            break;
        }
        out.append(text, pos, open - pos);
        out += lookup(text.substr(open + 2, close - open - 2));
        pos = close + 1;
    }
    // Adds what follows the last placeholder, or the whole text when there was none.
    out.append(text, pos, std::string::npos);
    return out;
}

} // namespace tazu::print2::engine
