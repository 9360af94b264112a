/*
 * Runs whole print jobs through PrintRun::printNutzdaten up to real PDF files, then checks how
 * PrintDaten prepares a single data block. For a run, the fixture puts data blocks into a request,
 * hands over a zlib-packed template and registers a fixation class. CountingEngine sits in front
 * of the PDF engine, so a test sees the file names asked for and can make a chosen call fail. The
 * PrintDaten tests fill a block, build a view on it and read the same block again, because
 * building the view renumbers its repetitions in place. Both fixtures own a CapturingLogger, which
 * shows the messages behind a result code.
 */
#include "FakePrintDaten.h"
#include "PdfText.h"
#include "PrintTestSupport.h"
#include "ProbeMeta.h"

#include "tazuixo2/print/AbortPrintException.h"
#include "tazuixo2/print/PrintDaten.h"
#include "tazuixo2/print/PrintRun.h"
#include "tazuixo2/print/PrintUtils.h"
#include "tazuixo2/print/fixations/BaseFixation2.h"

#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazu/print2/PdfPrintEngine.h"
#include "tazu/print2/PrintNames.h"
#include "tazuapi/HostEnvironment.h"
#include "tazuapi/ProcessingRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tazu::ixo2 {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The data type's fixation as a printing plug-in writes it: plug-in name
// and version, the standard run, then its own variables.
class ProbeVorbereitung : public print2::FormatFixationExternalClass {
public:
    // Sets the plug-in's globals first, then lets the standard fixation run, and adds its own
    // exports last. The template's texts are filled from these exports, which the first test reads
    // back from the PDF.
    void fixate(print2::FormatState& state, std::vector<std::string> names, print2::SimplyTypedMap& configuration,
                print2::SimplyTypedMap& exports) override {
        print2::Ptr<print2::FormatStateVariables> globals;
        // Without a global store the plug-in name and version are skipped, and the rest still
        // runs.
        if (getVariables(state, print2::FormatState::SCOPE_GLOBAL, globals)) {
            globals->setStringVariable("tazu.print.PluginName", "checkprobeplug");
            globals->setStringVariable("tazu.print.PluginVersion", "39, 2, 6, 0");
        }
        print2::businesslogic::BaseFixation2 standard;
        standard.fixate(state, names, configuration, exports);
        standard.exportUnterfallart("Probe", exports);
        print2::Ptr<print2::DataSetServiceTAZUDataImpl> service;
        print2::Ptr<print2::DataField> name;
        // The name is exported just when both the service and the field are found; a block without
        // the name leaves the variable unset instead of ending the print.
        if (getDataSetService(state, service) && service->getDataField("/Probe/Allgemeines/Name", name)) {
            exports.setStringVariable("export.steuernamen", name->getValue());
        }
        exports.setStringVariable("export.meta.veranlagungszeitraum", "2023");
    }
    void finalize(print2::FormatState&) override {}
};

// A fixation whose data set lacks what it needs.
class AbbrechendeVorbereitung : public print2::FormatFixationExternalClass {
public:
    void fixate(print2::FormatState&, std::vector<std::string>, print2::SimplyTypedMap&,
                print2::SimplyTypedMap&) override {
        // The run must catch this and turn it into a result code; FailuresBecomeResultCodes looks
        // for the start of this text in the log.
        throw print2::AbortPrintException("Feld \"X\" ist nicht in Daten vorhanden oder ist nicht eindeutig.",
                                          __FILE__, __LINE__);
    }
    void finalize(print2::FormatState&) override {}
};

// Passes every call to the PDF engine, except the one that is to fail.
class CountingEngine final : public print2::IPrintEngine {
public:
    // failingCall counts from 1. With 0 no call fails, because names already holds one entry when
    // the first comparison is made.
    CountingEngine(int failingCall, int code) : failingCall_(failingCall), code_(code) {
        print2::PdfPrintEngineOptions options;
        // Preview mode is what puts the "Vorschau" marks into the PDF that the first test looks
        // for.
        options.printMode = print2::PRINT_MODE_PREVIEW;
        engine_ = print2::createPdfPrintEngine(options);
    }
    int createPdf(plugin2::iface::IProcessingRequest& request, plugin2::iface::IPrintDaten& daten,
                  print2::ObjectFactory& factory, const print2::PrintSettings& settings, const std::string& text,
                  bool several, int a, int b) override {
        // Recorded before the failure check, so a failing call is counted too: with failingCall 2
        // the list ends with two names.
        names.push_back(daten.getDateiname());
        severalFlags.push_back(several);
        if (static_cast<int>(names.size()) == failingCall_) {
            // Returns without reaching the real engine, so no PDF is written for the failing
            // block.
            return code_;
        }
        return engine_->createPdf(request, daten, factory, settings, text, several, a, b);
    }
    std::vector<std::string> names;
    std::vector<bool> severalFlags;

private:
    int failingCall_;
    int code_;
    std::unique_ptr<print2::IPrintEngine> engine_;
};

// Builds one data block with fixed general fields and one repetition per pair in anleger. The
// pairs keep the caller's order, so a test can hand them over unsorted and watch the run sort
// them.
std::unique_ptr<IXODaten> probeBlock(const std::string& ticket, const std::string& name,
                                     const std::vector<std::pair<std::string, std::string>>& anleger) {
    auto block = std::make_unique<IXODaten>();
    block->setNutzdatenTicket(ticket);
    auto add = [&](const std::string& path, std::vector<int> idx, const std::string& value) {
        const IXOIdentifier id(path, std::move(idx));
        block->addWert(&id, value);
    };
    add("/Probe/Allgemeines/Name", {1, 1, 1}, name);
    add("/Probe/Allgemeines/Beginn", {1, 1, 1}, "20231231");
    add("/Probe/Allgemeines/Zustimmung", {1, 1, 1}, "1");
    add("/Probe/Allgemeines/Rechtsform", {1, 1, 1}, "2");
    int repetition = 0;
    for (const auto& [nr, betrag] : anleger) {
        ++repetition;
        // Number and amount share the middle index, which is what keeps them together when
        // repetitions are renumbered. The pairs {"20", ...} and {"7", ...} become {1, 1, 1} and
        // {1, 2, 1}.
        add("/Probe/Anleger/Nr", {1, repetition, 1}, nr);
        add("/Probe/Anleger/Betrag", {1, repetition, 1}, betrag);
    }
    return block;
}

// Reads the bytes unchanged, without line-end translation. A file that can't be opened gives an
// empty string and no error here, so the failure would show up later, in the print run.
std::string readTemplate() {
    std::ifstream in(std::string(TAZU_TEST_DATA_DIR) + "/probe_druckvorlage.xml", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class PrintRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(print2::testing::tempPdfName("probe")).parent_path() / "lauf";
        // Clears what an earlier test or run left behind; otherwise the checks for existing and
        // absent PDFs could see old files.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        request.parameters().pdfFileName = (dir / "druck.pdf").string();
        request.parameters().transferInfo.testmerker = "700000004";
    }
    // Count may be at most 3, the number of names. Tickets run from T-1. Investor 20 stands before
    // 7 so that renumbering has something to do, and the second amount differs per block: 500
    // prints as 5,00 in the first and 501 as 5,01 in the second.
    void addBlocks(int count) {
        auto list = std::make_unique<IXONutzdatenListe>();
        const char* names[] = {"Müller Fonds", "Schmidt Fonds", "Weber Fonds"};
        for (int i = 0; i < count; ++i) {
            list->add(probeBlock("T-" + std::to_string(i + 1), names[i],
                                 {{"20", "1234567"}, {"7", std::to_string(500 + i)}}));
        }
        // The list is given up here as a raw pointer, so the fixture no longer frees it.
        request.setNutzdaten(list.release());
    }
    // Runs the request with the packed template and the probe fixation. The engine may be null,
    // which one test uses on purpose.
    int print(print2::IPrintEngine* engine) {
        // The embedded template, as a plug-in carries it.
        const std::string templ = readTemplate();
        // compressBound is just the upper limit for the buffer. compress then overwrites size with
        // the length really written, so size and not packed.size() describes the stream.
        uLongf size = compressBound(templ.size());
        std::vector<unsigned char> packed(size);
        compress(packed.data(), &size, reinterpret_cast<const Bytef*>(templ.data()), templ.size());
        // Points into packed, which therefore has to live until the run has returned. The last
        // value is the unpacked length.
        const EmbeddedPrintTemplate embedded{packed.data(), size, templ.size()};
        // There is no host context here, so no template can come from host settings and the
        // embedded one is used.
        return PrintRun::printNutzdaten(nullptr, request, nullptr, engine, settings, validator, embedded,
                                        [&](print2::ObjectFactory& factory) {
                                            // The class is looked up by this name during the run;
                                            // a later test registers a failing class under the
                                            // same name to take its place.
                                            print2::ObjectFactory::registerClass<ProbeVorbereitung>(
                                                factory, "ProbeVorbereitung");
                                            PrintRun::registerStandardClasses(factory);
                                        });
    }

    // Declared first, so it is installed before the other members are built and goes away after
    // them.
    print2::testing::CapturingLogger logger;
    print2::testing::ProbeValidator validator;
    host::ProcessingRequest request{"<Morvel/>"};
    SettingsList settings;
    std::filesystem::path dir;
};

TEST_F(PrintRunTest, TwoBlocksGiveTwoPdfsWithVariablesValuesAndTextBlocks) {
    addBlocks(2);
    CountingEngine engine(0, 0);
    // The template comes from the settings here, so the run reads it the
    // way a host hands over an external template.
    host::HostEnvironment environment;
    // The embedded template below stays empty, so a successful run proves that the text was taken
    // from this setting.
    environment.getSettings().set(PrintUtils::getTemplateSettingKey(), readTemplate());
    std::unique_ptr<plugin2::iface::IHostContext> context(environment.newContext());
    EmbeddedPrintTemplate embedded;
    const int rc = PrintRun::printNutzdaten(
        context.get(), request, nullptr, &engine, settings, validator, embedded, [](print2::ObjectFactory& f) {
            print2::ObjectFactory::registerClass<ProbeVorbereitung>(f, "ProbeVorbereitung");
            PrintRun::registerStandardClasses(f);
        });
    ASSERT_EQ(0, rc);
    ASSERT_EQ(2u, engine.names.size());
    // With two blocks the ticket is added to the requested name: "druck.pdf" and "T-1" give
    // "druck_T-1.pdf". Without it the second PDF would overwrite the first.
    EXPECT_EQ((dir / "druck_T-1.pdf").string(), engine.names[0]);
    EXPECT_EQ((dir / "druck_T-2.pdf").string(), engine.names[1]);
    EXPECT_TRUE(engine.severalFlags[0] && engine.severalFlags[1]);

    const std::string first = print2::testing::pdfText(engine.names[0]);
    const std::string second = print2::testing::pdfText(engine.names[1]);
    // Exported variables of the fixation.
    EXPECT_THAT(first, HasSubstr("Probeerklärung Müller Fonds"));
    // The fixation set the name "checkprobeplug" and the version "39, 2, 6, 0"; the print shows
    // them without the leading "check", with dots and without the fourth number.
    EXPECT_THAT(first, HasSubstr("gedruckt mit TAZU-Print 39.2.6/probeplug 39.2.6"));
    EXPECT_THAT(first, HasSubstr("*** Vorschau ***"));
    EXPECT_THAT(first, HasSubstr("-- Vorschau - Vorschau - Vorschau --"));
    EXPECT_THAT(first, Not(HasSubstr("Für Ihre Unterlagen")));
    // Formatted values.
    EXPECT_THAT(first, HasSubstr("Beginn: 31.12.2023"));
    EXPECT_THAT(first, HasSubstr("Zustimmung: 1 (= Ja)"));
    EXPECT_THAT(first, HasSubstr("Rechtsform: Gesellschaft"));
    // Amounts are stored without a separator and the last two digits are cents, so "1234567"
    // prints as 12.345,67.
    EXPECT_THAT(first, HasSubstr("Betrag: 12.345,67"));
    EXPECT_THAT(first, HasSubstr("Betrag: 5,00"));
    // Filled text blocks; investor 7 comes first after renumbering.
    EXPECT_THAT(first, HasSubstr("Erklärung von Müller Fonds"));
    EXPECT_THAT(first, HasSubstr("1. Anleger"));
    EXPECT_THAT(first, HasSubstr("2. Anleger"));
    // Compares positions in the extracted text. Investor 20 was entered as repetition 1 but has
    // the higher number, so it has to follow investor 7.
    EXPECT_LT(first.find("Anlegernummer: 7"), first.find("Anlegernummer: 20"));
    EXPECT_LT(first.find("1. Anleger"), first.find("Anlegernummer: 7"));
    // The second PDF must show its own block's values; a variable left over from the first block
    // would show up here.
    EXPECT_THAT(second, HasSubstr("Probeerklärung Schmidt Fonds"));
    EXPECT_THAT(second, HasSubstr("Betrag: 5,01"));
}

// The second of three blocks fails. The engine's code has to come back as it is, and the third
// block must not be tried.
TEST_F(PrintRunTest, EngineFailingOnTheSecondBlockEndsTheRunWithItsCode) {
    addBlocks(3);
    CountingEngine engine(2, 4711);
    EXPECT_EQ(4711, print(&engine));
    // Two recorded calls mean that the loop stopped right after the failure.
    ASSERT_EQ(2u, engine.names.size());
    // The PDF finished before the failure stays on disk; the run doesn't undo it.
    EXPECT_TRUE(std::filesystem::exists(dir / "druck_T-1.pdf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "druck_T-3.pdf"));
    EXPECT_TRUE(logger.contains(4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 4711"));
    EXPECT_TRUE(logger.contains(2, "Beende PDF-Erstellung: Fehler sind aufgetreten"));
}

// The block has the ticket T-1, but a single block without need for telling files apart keeps the
// name the caller asked for.
TEST_F(PrintRunTest, OneBlockKeepsTheRequestedName) {
    addBlocks(1);
    CountingEngine engine(0, 0);
    EXPECT_EQ(0, print(&engine));
    ASSERT_EQ(1u, engine.names.size());
    EXPECT_EQ((dir / "druck.pdf").string(), engine.names[0]);
    EXPECT_FALSE(engine.severalFlags[0]);
    EXPECT_TRUE(std::filesystem::exists(dir / "druck.pdf"));
}

// The order of steps matters: the first call needs a request without data, and the later ones need
// a block so that they get past that check.
TEST_F(PrintRunTest, FailuresBecomeResultCodes) {
    CountingEngine engine(0, 0);
    EXPECT_EQ(610001001, print(&engine)); // no data list
    EXPECT_TRUE(logger.contains(4, "Keine Nutzdaten vorhanden"));
    addBlocks(1);
    // Data is present by now, so the code comes from the null engine.
    EXPECT_EQ(610001001, print(nullptr));
    // An exception out of a print class ends the run with the print code.
    const std::string templ = readTemplate();
    // Packed again here because print() always registers the probe fixation, and this run needs
    // another one.
    uLongf size = compressBound(templ.size());
    std::vector<unsigned char> packed(size);
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(templ.data()), templ.size());
    EXPECT_EQ(610001001, PrintRun::printNutzdaten(nullptr, request, nullptr, &engine, settings, validator,
                                                  EmbeddedPrintTemplate{packed.data(), size, templ.size()},
                                                  [](print2::ObjectFactory& f) {
                                                      // Takes the name under which the template's fixation
                                                      // is looked up, so the run meets the throwing class
                                                      // in place of the normal one.
                                                      print2::ObjectFactory::registerClass<AbbrechendeVorbereitung>(
                                                          f, "ProbeVorbereitung");
                                                      PrintRun::registerStandardClasses(f);
                                                  }));
    EXPECT_TRUE(logger.contains(4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Feld \"X\""));
    // No template at all: the engine's own code comes back unchanged.
    EXPECT_EQ(print2::PRINT_ENGINE_TEMPLATE_UNREADABLE,
              PrintRun::printNutzdaten(nullptr, request, nullptr, &engine, settings, validator,
                                       EmbeddedPrintTemplate{}, {}));
}

// Tests PrintDaten on a block that the fixture owns. The constructor changes that block, so values
// are read from the block afterwards with at() and seldom from the view.
class PrintDatenTest : public ::testing::Test {
protected:
    void add(const std::string& path, std::vector<int> idx, const std::string& value) {
        const IXOIdentifier id(path, std::move(idx));
        block.addWert(&id, value);
    }
    // A position without a value reads as an empty string, which the tests use to show that a
    // repetition is gone.
    std::string at(const std::string& path, std::vector<int> idx) const {
        const IXOIdentifier id(path, std::move(idx));
        return block.getWert(&id);
    }
    print2::testing::CapturingLogger logger;
    print2::testing::ProbeValidator validator;
    IXODaten block;
};

// The numbers 10, 2 and 7 must be ordered as numbers, 2, 7, 10, which moves the amounts to 200,
// 300, 100. Ordered as text, "10" would come first.
TEST_F(PrintDatenTest, RepetitionsAreRenumberedByTheirNumberIndexField) {
    add("/Probe/Anleger/Nr", {1, 1, 1}, "10");
    add("/Probe/Anleger/Betrag", {1, 1, 1}, "100");
    add("/Probe/Anleger/Nr", {1, 2, 1}, "2");
    add("/Probe/Anleger/Betrag", {1, 2, 1}, "200");
    add("/Probe/Anleger/Nr", {1, 3, 1}, "7");
    add("/Probe/Anleger/Betrag", {1, 3, 1}, "300");
    add("/Probe/Allgemeines/Name", {1, 1, 1}, "X");
    // Building the view does the renumbering. The two numbers are the block's index, counted from
    // 0, and the block count.
    PrintDaten view(block, 0, 1, validator, nullptr, "x.pdf", nullptr);
    const std::pair<int, const char*> expected[] = {{1, "200"}, {2, "300"}, {3, "100"}};
    for (const auto& [repetition, betrag] : expected) {
        EXPECT_EQ(betrag, at("/Probe/Anleger/Betrag", {1, repetition, 1})) << repetition;
    }
    EXPECT_EQ("X", at("/Probe/Allgemeines/Name", {1, 1, 1}));
    // Three repetitions with two values each plus the name: moving values must neither lose nor
    // double one.
    EXPECT_EQ(7u, block.getWertCount());
}

// Both repetitions have the number 5 and so land on repetition 1. The value that was there first
// wins, and the other is dropped with a log entry at level 3, because a lost value must not go
// unnoticed.
TEST_F(PrintDatenTest, EqualIndexValuesShareARepetitionAndTheLossIsLogged) {
    add("/Probe/Anleger/Nr", {1, 1, 1}, "5");
    add("/Probe/Anleger/Betrag", {1, 1, 1}, "erster");
    add("/Probe/Anleger/Nr", {1, 2, 1}, "5");
    add("/Probe/Anleger/Betrag", {1, 2, 1}, "zweiter");
    PrintDaten view(block, 0, 1, validator, nullptr, "x.pdf", nullptr);
    EXPECT_EQ("erster", at("/Probe/Anleger/Betrag", {1, 1, 1}));
    // No second repetition remains, since the two were merged.
    EXPECT_EQ("", at("/Probe/Anleger/Betrag", {1, 2, 1}));
    EXPECT_TRUE(logger.contains(3, "Wert 'zweiter' von /Probe/Anleger/Betrag faellt beim Umnummerieren"));
}

TEST_F(PrintDatenTest, EnumerationIndexOrdersByListPositionAndStartValuesFillGaps) {
    // Repetition 1 has no kind: it gets the start value "A", which is the
    // second value of the list, so it moves behind the "B" account.
    add("/Probe/Konto/Saldo", {1, 1, 1}, "ohne Art");
    add("/Probe/Konto/Art", {1, 2, 1}, "B");
    add("/Probe/Konto/Saldo", {1, 2, 1}, "Art B");
    PrintDaten view(block, 0, 1, validator, nullptr, "x.pdf", nullptr);
    EXPECT_EQ("Art B", at("/Probe/Konto/Saldo", {1, 1, 1}));
    EXPECT_EQ("B", at("/Probe/Konto/Art", {1, 1, 1}));
    EXPECT_EQ("ohne Art", at("/Probe/Konto/Saldo", {1, 2, 1}));
    // The start value is really written into the block, not just used for sorting: no "A" was
    // added above.
    EXPECT_EQ("A", at("/Probe/Konto/Art", {1, 2, 1}));
}

TEST_F(PrintDatenTest, BlockWithoutIndexedValuesKeepsItsValues) {
    add("/Probe/Allgemeines/Name", {1, 1, 1}, "X");
    add("/Probe/Allgemeines/Beginn", {1, 1, 1}, "20240101");
    // A copy taken before the view is built, as the constructor works on the block itself.
    const IXODaten::Werte before = block.getWerte();
    PrintDaten view(block, 0, 1, validator, nullptr, "x.pdf", nullptr);
    EXPECT_EQ(before, block.getWerte());
}

// "abc" can't be ordered as a number. Its repetition is kept and goes behind the one with number
// 3, so the amounts change places.
TEST_F(PrintDatenTest, IndexValueThatIsNoNumberDoesNotStopThePrint) {
    add("/Probe/Anleger/Nr", {1, 1, 1}, "abc");
    add("/Probe/Anleger/Betrag", {1, 1, 1}, "1");
    add("/Probe/Anleger/Nr", {1, 2, 1}, "3");
    add("/Probe/Anleger/Betrag", {1, 2, 1}, "2");
    // The view is a temporary and gone after this line; the new order stays because it was written
    // to the block.
    EXPECT_NO_THROW(PrintDaten(block, 0, 1, validator, nullptr, "x.pdf", nullptr));
    EXPECT_EQ("2", at("/Probe/Anleger/Betrag", {1, 1, 1}));
    EXPECT_EQ("1", at("/Probe/Anleger/Betrag", {1, 2, 1}));
}

// For a receiver with id "F" the number is looked up and the two name parts are joined by a space,
// which is left out when the second part is empty. An unknown number, or another receiver id,
// exports the number itself.
TEST_F(PrintDatenTest, TaxOfficeNameFromTheReceiver) {
    print2::testing::StubDefdaten defdaten;
    defdaten.finanzaemter = {{"9198", {"Finanzamt", "München"}}, {"2201", {"Finanzamt Hamburg-Mitte", ""}}};
    const struct {
        const char* id;
        const char* nummer;
        const char* expected;
    } cases[] = {
        {"F", "9198", "Finanzamt München"},
        {"F", "2201", "Finanzamt Hamburg-Mitte"},
        {"F", "0000", "0000"},
        {"L", "9198", "9198"},
    };
    print2::businesslogic::BaseFixation2 fixation;
    for (const auto& c : cases) {
        // The block is reused, so id and number are set anew before each view is built.
        block.setEmpfaengerId(c.id);
        block.setEmpfaenger(c.nummer);
        PrintDaten view(block, 0, 1, validator, nullptr, "x.pdf", &defdaten);
        // A fresh map for each row, so that a missing export can't be hidden by the previous row's
        // name.
        print2::SimplyTypedMap exports;
        fixation.exportFinanzamtname(&view, exports);
        std::string name;
        exports.getStringVariable("export.meta.finanzamtname", name);
        EXPECT_EQ(c.expected, name) << c.id << " " << c.nummer;
    }
    // This comes from the row with id "L": number 9198 is in the table, but it isn't resolved for
    // that receiver.
    EXPECT_TRUE(logger.contains(4, "Kann Namen fuer Finanzamt mit Nr=9198 nicht ermitteln - vermerke Nummer"));
    print2::testing::FakePrintDaten other("x.pdf");
    // One map serves both calls below. Data of another type and a null pointer are each logged and
    // export nothing, so the map must still lack the variable.
    print2::SimplyTypedMap exports;
    fixation.exportFinanzamtname(&other, exports);
    fixation.exportFinanzamtname(nullptr, exports);
    EXPECT_FALSE(exports.hasVariable("export.meta.finanzamtname"));
    EXPECT_TRUE(logger.contains(4, "Steuerfalldaten liegen nicht im erwarteten Format vor"));
    EXPECT_TRUE(logger.contains(4, "Steuerfall ist nicht gesetzt!"));
}

// Checks the answers templates rely on, above all that unknown fields and missing values give
// defaults and don't stop the print.
TEST_F(PrintDatenTest, MetaQueriesAndTheirDefaults) {
    add("/Probe/Allgemeines/Name", {1, 1, 1}, "Anna");
    add("/Probe/Allgemeines/Rechtsform", {1, 1, 1}, "1");
    PrintDaten view(block, 1, 2, validator, nullptr, "y.pdf", nullptr);
    const IXOIdentifier betrag("/Probe/Anleger/Betrag", {1, 1, 1});
    const IXOIdentifier name("/Probe/Allgemeines/Name", {1, 1, 1});
    const IXOIdentifier unknown("/Probe/Unbekannt", {1, 1});
    EXPECT_EQ(2, view.getNachkommastellen(betrag));
    // A field without metadata counts as having no decimals and an empty type; the log notes it at
    // level 3.
    EXPECT_EQ(0, view.getNachkommastellen(unknown));
    EXPECT_EQ("GeldBetragMitCent", view.getFeldtyp(betrag));
    EXPECT_EQ("String", view.getFeldtyp(name));
    EXPECT_EQ("", view.getFeldtyp(unknown));
    EXPECT_TRUE(logger.contains(3, "Meta-Informationen zum Feld /Probe/Unbekannt nicht gefunden"));
    EXPECT_EQ("Einzelperson", view.getEnumerationText("/Probe/Allgemeines/Rechtsform", "1"));
    // The code "9" isn't in the list, so it is returned as its own text; the same goes for a field
    // that has no list.
    EXPECT_EQ("9", view.getEnumerationText("/Probe/Allgemeines/Rechtsform", "9"));
    EXPECT_EQ("Anna", view.getEnumerationText("/Probe/Allgemeines/Name", "Anna"));
    EXPECT_TRUE(view.isA12DV());
    EXPECT_TRUE(view.hasFeld("/Probe/Allgemeines/Name"));
    // The field exists in the metadata, but this block has no value for it, and hasFeld goes by
    // the data.
    EXPECT_FALSE(view.hasFeld("/Probe/Anleger/Nr"));
    std::shared_ptr<plugin2::iface::IPrintDatenIterator> it;
    ASSERT_TRUE(view.getFeldwert("/Probe/Allgemeines/Name", it));
    EXPECT_EQ("Anna", it->getWert());
    EXPECT_EQ("Anna", view.getEindeutigenFeldwert("Name_1"));
    try {
        view.getEindeutigenFeldwert("Gibtsnicht");
        // Reached just when nothing was thrown. Unlike the plain queries, a lookup that demands a
        // unique field must end the print when it finds none.
        FAIL();
    } catch (const print2::AbortPrintException& e) {
        EXPECT_EQ("Feld \"Gibtsnicht\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", e.getMessage());
    }
    view.setStatusFlag(true);
    // Both queries stay empty even with the status flag set.
    EXPECT_EQ("", view.getSbKz(name));
    EXPECT_EQ("", view.getSbKzWert(name));
    EXPECT_EQ(1, view.getBlockIndex());
    EXPECT_EQ(2, view.getBlockCount());
    EXPECT_EQ("y.pdf", view.getDateiname());
    // The view gives back the caller's block itself, not a copy.
    EXPECT_EQ(&block, dynamic_cast<IXODaten*>(view.getSteuerfall()));
    EXPECT_EQ("", view.getWert(IXOIdentifier("/Probe/Allgemeines/Name", {2, 1, 1})));
}

} // namespace
} // namespace tazu::ixo2
