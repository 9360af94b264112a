/*
 * Runs the engine from a template and fake data to a finished PDF and checks the printed text, the
 * order of the calls, the codes it answers and the failure text a host's request receives. Probe
 * classes are registered with the factory by name and made by the engine, and they report to one
 * list that the fixture empties before each test. Most tests use one template read from the test
 * data; the failure cases exchange a piece of it or bring a text of their own. A print goes
 * through a new engine each time.
 */
#include "FakePrintDaten.h"
#include "PdfText.h"

#include "tazu/print2/FormatConditionalAssignmentPredicate.h"
#include "tazu/print2/FormatFixationExternalClass.h"
#include "tazu/print2/IteratorAttendant.h"
#include "tazu/print2/ObjectFactory.h"
#include "tazu/print2/PdfPrintEngine.h"
#include "tazu/print2/PrintException.h"
#include "tazu/print2/PrintNames.h"
#include "tazuapi/ProcessingRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tazu::print2 {
namespace {

using testing::FakePrintDaten;
using testing::FakeRequest;
using ::testing::HasSubstr;
using ::testing::Not;

// The engine makes the probes from their class names, so a test has no hold on the objects and
// reads their calls here. The list outlives a test.
std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

// Fills the export variables before the forms are printed and carries the print mode over into a
// variable that the template can show.
class ProbeFixierung : public FormatFixationExternalClass {
public:
    void fixate(FormatState& state, std::vector<std::string> names, SimplyTypedMap& configuration,
                SimplyTypedMap& exports) override {
        events().push_back("fixate:" + std::to_string(names.size()));
        exportDataField(state, "name", exports, "export.name", false, "");
        exportDataField(state, "/Gibt/Es/Nicht", exports, "export.nichts", true, "");
        std::string prefix;
        // The configured prefix is put before the programme's version; the PDF is later searched
        // for "Name: Probe 1.0", which shows that the configuration arrived.
        configuration.getStringVariable("prefix.name", prefix);
        exports.setStringVariable("export.meta.programmversion", prefix + "Probe 1.0");
        Ptr<FormatStateVariables> globals;
        if (getVariables(state, FormatState::SCOPE_GLOBAL, globals)) {
            int mode = 0;
            // The engine's options set the mode as a number in the global variables. It is stored
            // again as text, so printMode 1 appears as "Druckmodus 1".
            globals->getIntVariable(getTAZUPRINT2_CONTEXT_PRINT_MODE(), mode);
            globals->setStringVariable("probe.druckmodus", std::to_string(mode));
        }
    }
    void finalize(FormatState&) override { events().push_back("finalize"); }
};

// Throws from the first call the engine makes to it. Tests register it under the name
// ProbeFixierung, so the unchanged template makes this class instead.
class WerfendeFixierung : public FormatFixationExternalClass {
public:
    void fixate(FormatState&, std::vector<std::string>, SimplyTypedMap&, SimplyTypedMap&) override {
        throw PrintException("kein Steuerfall", __FILE__, __LINE__);
    }
    void finalize(FormatState&) override {}
};

// Used twice by the template, as A and as B. Both record their calls, but B alone changes values
// and fills text blocks, so the output shows which of them acted.
class ProtokollBegleiter : public IteratorAttendant {
public:
    // The name comes from the attendant's own configuration and tells the two objects of this
    // class apart in the list.
    std::string tag() { std::string t; getConfiguration().getStringVariable("kennung", t); return t; }
    void onInit(FormatState&, unsigned long) override { events().push_back(tag() + ":init"); }
    void onVordruckBegin(FormatState&, FormatTemplateInstanceAbstract& form, int nr) override {
        events().push_back(tag() + ":vordruck:" + form.getTemplate().getName() + ":" + std::to_string(nr));
    }
    void onBlockBegin(FormatState&, unsigned long) override { events().push_back(tag() + ":block"); }
    void onMziBegin(FormatState& state, unsigned long, int mzi) override {
        events().push_back(tag() + ":mzi:" + std::to_string(mzi));
        Ptr<FormatStateVariables> local;
        if (state.getVariables(FormatState::SCOPE_LOCAL, local)) {
            // Leaves the number of the repetition in the local variables, where a ${mzi.nummer} in
            // the text can take it up.
            local->setStringVariable("mzi.nummer", std::to_string(mzi));
        }
    }
    void onDataItem(FormatState& state, unsigned long, DataField& item) override {
        events().push_back(tag() + ":item:" + item.getFieldId());
        Ptr<FormatStateVariables> local;
        // A feld's attributes arrive as local variables, so jaWert is set for some fields and
        // empty for others: "Köln" with a jaWert of 1 becomes "<Köln1>", "Müller" without one
        // becomes "<Müller>".
        if (tag() == "B" && state.getVariables(FormatState::SCOPE_LOCAL, local)) {
            std::string jaWert;
            local->getStringVariable("jaWert", jaWert);
            local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), "<" + item.getValue() + jaWert + ">");
            // Fills the text blocks announced since the last item with this item's value. The 11
            // is the length of the mark "$Name.Wert$", and only its first occurrence is replaced;
            // a text without the mark stays as it is.
            for (const Ptr<FormatContext>& c : pending_) {
                std::string text;
                c->getStringVariable("block.text", text);
                const auto at = text.find("$Name.Wert$");
                if (at != std::string::npos) {
                    c->setStringVariable("block.text", text.replace(at, 11, item.getValue()));
                }
            }
            // Emptied after the first item, so that a later one does not touch these blocks again.
            pending_.clear();
        }
    }
    void onTextBlock(unsigned long, Ptr<FormatContext> context) override {
        events().push_back(tag() + ":textblock");
        // The context is kept and its text changed only at the next item. This works as long as
        // the engine prints the block after that item and not at once.
        pending_.push_back(context);
    }

private:
    std::vector<Ptr<FormatContext>> pending_;
};

// Holds exactly when the parameter "erwartet" is "ja", which lets the template decide which
// alternative is taken.
class ProbeBedingung : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState&) override {
        std::string expected;
        getParameter("erwartet", expected);
        return expected == "ja";
    }
};

// A file that cannot be opened gives an empty string and no error. Used as a template, that ends
// in the code for an unreadable one.
std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class PdfPrintEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is static and would otherwise still hold the calls of the test before.
        events().clear();
        // The names must be those the template uses, since the engine finds the classes by them.
        ObjectFactory::registerClass<ProbeFixierung>(factory, "ProbeFixierung");
        ObjectFactory::registerClass<ProtokollBegleiter>(factory, "ProtokollBegleiter");
        ObjectFactory::registerClass<ProbeBedingung>(factory, "ProbeBedingung");
        templ = readFile(std::string(TAZU_TEST_DATA_DIR) + "/engine_template.xml");
        options.printMode = 1;
        options.log = [this](int level, const std::string& text) { logged << level << " " << text << "\n"; };
    }

    int print(FakePrintDaten& daten, const std::string& text) {
        auto engine = createPdfPrintEngine(options);
        return engine->createPdf(request, daten, factory, {}, text, false, 0, 0);
    }

    // As print, for a request of the host's own, which learns why it failed.
    int printForTheHost(FakePrintDaten& daten, const std::string& text) {
        auto engine = createPdfPrintEngine(options);
        return engine->createPdf(hostRequest, daten, factory, {}, text, false, 0, 0);
    }

    // The engine's error lines so far, without its lead.
    std::vector<std::string> errorLines() const {
        std::vector<std::string> lines;
        std::istringstream in(logged.str());
        // The log callback writes the level before each text, so an error line begins with "4
        // tazuprint ". What follows is returned; lines of other levels are passed over.
        const std::string lead = "4 tazuprint ";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(lead, 0) == 0) lines.push_back(line.substr(lead.size()));
        return lines;
    }

    // Two single values and two repetitions of Anleger, told apart by the second index. An empty
    // file name is allowed and is used to provoke a failure.
    FakePrintDaten filledDaten(const std::string& file) {
        FakePrintDaten daten(file);
        daten.add("/Haupt/Name", {1, 1}, "Müller");
        daten.add("/Haupt/Ort", {1, 1}, "Köln");
        daten.add("/Haupt/Anleger/Betrag", {1, 1, 1}, "100");
        daten.add("/Haupt/Anleger/Betrag", {1, 2, 1}, "250");
        // Binds the short name to the path, so that the fixation can export the field as "name"
        // without knowing where it stands.
        daten.setName("name", "/Haupt/Name");
        return daten;
    }

    ObjectFactory factory;
    FakeRequest request;
    host::ProcessingRequest hostRequest{"<Morvel/>"};
    PdfPrintEngineOptions options;
    std::string templ;
    std::ostringstream logged;
};

TEST_F(PdfPrintEngineTest, RendersFormsFieldsConditionsAndTextBlocksIntoThePdf) {
    const std::string file = testing::tempPdfName("engine-full");
    FakePrintDaten daten = filledDaten(file);
    ASSERT_EQ(0, print(daten, templ)) << logged.str();

    const std::string text = testing::pdfText(file);
    EXPECT_THAT(text, HasSubstr("Erklärung Müller"));       // export variable in a title
    EXPECT_THAT(text, HasSubstr("Name: Probe 1.0"));         // configuration of the fixation
    EXPECT_THAT(text, HasSubstr("Für Ihre Unterlagen"));     // second alternative holds
    // One alternative is printed: neither the one before it, whose condition fails, nor the one
    // after it.
    EXPECT_THAT(text, Not(HasSubstr("falsche Alternative")));
    EXPECT_THAT(text, Not(HasSubstr("letzte Alternative")));
    EXPECT_THAT(text, HasSubstr("Name: <Müller>"));          // the attendant's formatted value
    EXPECT_THAT(text, HasSubstr("Ort: <Köln1>"));            // feld attributes are local variables
    EXPECT_THAT(text, HasSubstr("Grüße an Köln aus Köln"));  // filled at the next data item
    EXPECT_THAT(text, HasSubstr("Anleger Nr. 1"));
    EXPECT_THAT(text, HasSubstr("Anleger Nr. 2"));
    EXPECT_THAT(text, HasSubstr("Betrag: <100>"));
    EXPECT_THAT(text, HasSubstr("Betrag: <250>"));
    EXPECT_THAT(text, HasSubstr("Druckmodus 1"));
    EXPECT_THAT(text, HasSubstr("Ende der Ausgabe"));
    // A variable that is not set is reported in the log but does not stop the print, which
    // answered 0 above.
    EXPECT_THAT(logged.str(), HasSubstr("Exportvariable nicht gesetzt: export.fehlt"));
}

TEST_F(PdfPrintEngineTest, CallsFixationThenAttendantsInConfiguredOrder) {
    const std::string file = testing::tempPdfName("engine-order");
    FakePrintDaten daten = filledDaten(file);
    ASSERT_EQ(0, print(daten, templ)) << logged.str();
    // For every event A comes before B, and the number after fixate is the count of names passed.
    // The text block is announced between the items Name and Ort, which is why the Ort value fills
    // it. Forms are numbered from 1, and finalize comes once, after the last form.
    const std::vector<std::string> expected = {
        "fixate:2", "A:init", "B:init",
        "A:vordruck:Hauptvordruck:1", "B:vordruck:Hauptvordruck:1",
        "A:block", "B:block",
        "A:item:/Haupt/Name", "B:item:/Haupt/Name",
        "A:textblock", "B:textblock",
        "A:item:/Haupt/Ort", "B:item:/Haupt/Ort",
        "A:block", "B:block",
        "A:mzi:1", "B:mzi:1", "A:item:/Haupt/Anleger/Betrag", "B:item:/Haupt/Anleger/Betrag",
        "A:mzi:2", "B:mzi:2", "A:item:/Haupt/Anleger/Betrag", "B:item:/Haupt/Anleger/Betrag",
        "A:vordruck:Anlage:2", "B:vordruck:Anlage:2",
        "finalize"};
    EXPECT_EQ(expected, events());
}

struct BrokenTemplate {
    const char* name;
    // Either a whole template or "REPLACE:from|to", which exchanges one piece of the common
    // template.
    std::string text;
    int code;
};

void PrintTo(const BrokenTemplate& t, std::ostream* out) { *out << t.name; }

class PdfPrintEngineFailureTest : public PdfPrintEngineTest,
                                  public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(PdfPrintEngineFailureTest, AnswersACodeAndWritesNoPdf) {
    const std::string file = testing::tempPdfName(std::string("engine-") + GetParam().name);
    FakePrintDaten daten = filledDaten(file);
    std::string text = GetParam().text;
    // The prefix is 8 characters long. The first "|" separates the two pieces, so the piece looked
    // for cannot contain one itself, while the new one may.
    if (text.rfind("REPLACE:", 0) == 0) {
        const auto sep = text.find('|');
        const std::string from = text.substr(8, sep - 8);
        const std::string to = text.substr(sep + 1);
        text = templ;
        const auto at = text.find(from);
        // Without this check a piece no longer in the template would leave it whole, and the case
        // would test nothing.
        ASSERT_NE(std::string::npos, at) << from;
        text.replace(at, from.size(), to);
    }
    EXPECT_EQ(GetParam().code, print(daten, text)) << logged.str();
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Whichever step fails, the engine hands a request of the host the failure
// its error line says, beside the code: the code alone does not say why.
TEST_P(PdfPrintEngineFailureTest, HandsTheHostsRequestItsErrorLine) {
    // A name of its own, so that this test and the one above do not share a file for the same
    // case.
    const std::string file = testing::tempPdfName(std::string("engine-host-") + GetParam().name);
    FakePrintDaten daten = filledDaten(file);
    std::string text = GetParam().text;
    if (text.rfind("REPLACE:", 0) == 0) {
        const auto sep = text.find('|');
        const std::string from = text.substr(8, sep - 8);
        text = templ;
        // The piece has to occur in the template: with a position of npos, replace throws
        // std::out_of_range and the test fails.
        text.replace(text.find(from), from.size(), GetParam().text.substr(sep + 1));
    }
    EXPECT_EQ(GetParam().code, printForTheHost(daten, text)) << logged.str();
    const std::vector<std::string> errors = errorLines();
    // Exactly one error line, so a failure is not reported a second time on its way out of the
    // engine.
    ASSERT_EQ(errors.size(), 1u) << logged.str();
    EXPECT_EQ(hostRequest.getPrintFailure(), errors.front());
}

// The doctype case is well-formed XML with its entity declared, and is still refused. In
// "wrongkind" the class is registered but is no attendant, which counts the same as an unknown
// one. "missingref" and "selfref" name a vorlage that does not exist and one that cannot be
// resolved; both make the template unreadable.
INSTANTIATE_TEST_SUITE_P(
    Templates, PdfPrintEngineFailureTest,
    ::testing::Values(
        BrokenTemplate{"notxml", "kein XML", PRINT_ENGINE_TEMPLATE_UNREADABLE},
        BrokenTemplate{"empty", "", PRINT_ENGINE_TEMPLATE_UNREADABLE},
        BrokenTemplate{"unclosed", "<?xml version=\"1.0\"?><tazuprint><laufdaten>", PRINT_ENGINE_TEMPLATE_UNREADABLE},
        BrokenTemplate{"doctype",
                       "<?xml version=\"1.0\"?><!DOCTYPE tazuprint [<!ENTITY x \"boom\">]>"
                       "<tazuprint><laufdaten><vordruck><zeile>&x;</zeile></vordruck></laufdaten></tazuprint>",
                       PRINT_ENGINE_TEMPLATE_UNREADABLE},
        BrokenTemplate{"root", "<?xml version=\"1.0\"?><andere/>", PRINT_ENGINE_TEMPLATE_UNREADABLE},
        BrokenTemplate{"nolaufdaten", "<?xml version=\"1.0\"?><tazuprint/>", PRINT_ENGINE_TEMPLATE_UNREADABLE},
        BrokenTemplate{"fixation", "REPLACE:klassenname=\"ProbeFixierung\"|klassenname=\"Unbekannt\"",
                       PRINT_ENGINE_CLASS_UNKNOWN},
        BrokenTemplate{"attendant", "REPLACE:varstringwert=\"Erster,Zweiter\"|varstringwert=\"Erster,Dritter\"",
                       PRINT_ENGINE_CLASS_UNKNOWN},
        BrokenTemplate{"wrongkind", "REPLACE:klassenname=\"ProtokollBegleiter\"|klassenname=\"ProbeBedingung\"",
                       PRINT_ENGINE_CLASS_UNKNOWN},
        BrokenTemplate{"condition", "REPLACE:auswerten=\"ProbeBedingung\"|auswerten=\"Unbekannt\"",
                       PRINT_ENGINE_CLASS_UNKNOWN},
        BrokenTemplate{"missingref", "REPLACE:<vorlage ref=\"hinweis\"/>|<vorlage ref=\"fehlt\"/>",
                       PRINT_ENGINE_TEMPLATE_UNREADABLE},
        BrokenTemplate{"selfref", "REPLACE:<vorlage ref=\"hinweis\"/>|<vorlage ref=\"kopf\"/>",
                       PRINT_ENGINE_TEMPLATE_UNREADABLE}),
    [](const ::testing::TestParamInfo<BrokenTemplate>& info) { return std::string(info.param.name); });

TEST_F(PdfPrintEngineTest, FileThatCannotBeWrittenGivesTheWriteCode) {
    FakePrintDaten daten = filledDaten("/nonexistent-dir/sub/x.pdf");
    EXPECT_EQ(PRINT_ENGINE_PDF_NOT_WRITTEN, print(daten, templ));
    // An empty name has a code of its own and is not treated as a path that cannot be opened.
    FakePrintDaten unnamed = filledDaten("");
    EXPECT_EQ(PRINT_ENGINE_NO_FILE_NAME, print(unnamed, templ));
}

// A PDF cut short, as on a full disk (here by the limit of a file's size),
// is the write code with the system's reason, and the old PDF stays whole.
TEST_F(PdfPrintEngineTest, APdfThatCannotBeWrittenToItsEndLeavesTheOldOne) {
    const std::string file = testing::tempPdfName("engine-cut");
    // Old content under the final name, to be compared after the print has failed.
    std::ofstream(file) << "old";
    FakePrintDaten daten = filledDaten(file);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit is lowered, to 1024 bytes. The hard limit stays, so the process may
    // raise the soft one again.
    small.rlim_cur = 1024;
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with "File too large" and the engine can report it.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // No check stands between setting and restoring the limit. One that returned early would leave
    // the small limit in force for the tests that follow.
    const int code = print(daten, templ);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(PRINT_ENGINE_PDF_NOT_WRITTEN, code);
    EXPECT_THAT(logged.str(), HasSubstr("PDF-Datei kann nicht geschrieben werden: cannot write "));
    EXPECT_THAT(logged.str(), HasSubstr(": File too large"));
    EXPECT_EQ(readFile(file), "old");
    // The new PDF is written beside the old one under a name that starts with a dot. After the
    // failure no such file may remain in the directory.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
        EXPECT_NE(entry.path().filename().string().rfind(".engine-cut.pdf.", 0), 0u) << entry.path();
}

// The writer's failure, a view without a file name and a print class's
// exception reach the host's request as well; a print that succeeds hands
// it nothing.
TEST_F(PdfPrintEngineTest, HandsTheHostsRequestEveryFailure) {
    FakePrintDaten printed = filledDaten(testing::tempPdfName("engine-host-ok"));
    EXPECT_EQ(0, printForTheHost(printed, templ)) << logged.str();
    EXPECT_EQ(hostRequest.getPrintFailure(), "");

    // The same request is used again. The texts are compared as a whole, so each failure has to
    // replace the one before and not be added to it.
    FakePrintDaten nowhere = filledDaten("/nonexistent-dir/sub/x.pdf");
    EXPECT_EQ(PRINT_ENGINE_PDF_NOT_WRITTEN, printForTheHost(nowhere, templ));
    EXPECT_EQ(hostRequest.getPrintFailure(),
              "PDF-Datei kann nicht angelegt werden: cannot create /nonexistent-dir/sub/x.pdf: No such file or "
              "directory");
    FakePrintDaten unnamed = filledDaten("");
    EXPECT_EQ(PRINT_ENGINE_NO_FILE_NAME, printForTheHost(unnamed, templ));
    EXPECT_EQ(hostRequest.getPrintFailure(), "Kein Dateiname fuer die PDF-Datei angegeben");

    // Registering under a known name puts the throwing class in the place of the probe. It comes
    // last because the prints above need the probe.
    ObjectFactory::registerClass<WerfendeFixierung>(factory, "ProbeFixierung");
    FakePrintDaten throwing = filledDaten(testing::tempPdfName("engine-host-throw"));
    // The exception still leaves createPdf, so there is no code to look at; the request must have
    // received the text before that.
    EXPECT_THROW(printForTheHost(throwing, templ), PrintException);
    EXPECT_EQ(hostRequest.getPrintFailure(), "kein Steuerfall");
}

TEST_F(PdfPrintEngineTest, PrintExceptionOfTheFixationReachesTheCaller) {
    ObjectFactory::registerClass<WerfendeFixierung>(factory, "ProbeFixierung");
    const std::string file = testing::tempPdfName("engine-throw");
    FakePrintDaten daten = filledDaten(file);
    EXPECT_THROW(print(daten, templ), PrintException);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PdfPrintEngineTest, AllFieldsOfAFormPartArePrintedWithTheirNames) {
    // This template names no fixation and no attendant, so the values appear without the angle
    // brackets of the probe. Within a repetition, alleFelder prints the amount of that repetition
    // only, and the path /Haupt/Nichts, which has no values, prints nothing.
    const std::string text = "<?xml version=\"1.0\"?><tazuprint><laufdaten><vordruck titel=\"Alle\">"
                             "<block kontext=\"/Haupt/Anleger\" wiederholt=\"ja\"><zeile>Nr. ${mzi.nummer}</zeile>"
                             "<alleFelder kontext=\"/Haupt/Anleger\"/></block>"
                             "<alleFelder kontext=\"/Haupt/Nichts\"/></vordruck></laufdaten></tazuprint>";
    const std::string file = testing::tempPdfName("engine-all");
    FakePrintDaten daten = filledDaten(file);
    ASSERT_EQ(0, print(daten, text)) << logged.str();
    const std::string out = testing::pdfText(file);
    EXPECT_THAT(out, HasSubstr("Betrag: 100"));
    EXPECT_THAT(out, HasSubstr("Betrag: 250"));
    EXPECT_LT(out.find("Betrag: 100"), out.find("Betrag: 250"));
    EXPECT_THAT(out, Not(HasSubstr("Köln")));
}

TEST_F(PdfPrintEngineTest, LongTextWrapsOntoFurtherPages) {
    std::string many;
    for (int i = 0; i < 120; ++i) {
        many += "<zeile>Zeile " + std::to_string(i) + " mit einem langen Text, der umbrochen werden muss, weil er "
                "breiter ist als die Seite es zulässt und deshalb auf mehrere Zeilen verteilt wird</zeile>";
    }
    const std::string text = "<?xml version=\"1.0\"?><tazuprint><laufdaten><vordruck titel=\"Lang\">" + many +
                             "</vordruck></laufdaten></tazuprint>";
    const std::string file = testing::tempPdfName("engine-long");
    // Fixed text needs no data, so the fake data stay empty.
    FakePrintDaten daten(file);
    ASSERT_EQ(0, print(daten, text)) << logged.str();
    const std::string out = testing::pdfText(file);
    EXPECT_THAT(out, HasSubstr("Zeile 0 mit"));
    EXPECT_THAT(out, HasSubstr("Zeile 119 mit"));
    // The 120 long lines need at least three sheets. Together with the first and last line found
    // above, this shows that the text goes on past a sheet's end.
    EXPECT_THAT(out, HasSubstr("Seite 3"));
}

} // namespace
} // namespace tazu::print2
