// The frame's own machinery: result codes, step lists, settings, the
// services that need no payload, PDF names, identifiers and logging.
#include "FrameTestSupport.h"

#include "tazuixo2/services/BaseResolverService.h"
#include "tazuixo2/services/DataProcessingInfo.h"
#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/model/IXOEErklDaten.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/model/IdentifierText.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/LoopNutzdaten.h"
#include "tazuixo2/steps/NutzdatenProcessingSteps.h"
#include "tazuixo2/print/PdfFileName.h"
#include "tazuixo2/services/ProcessingInfoService.h"
#include "tazuixo2/steps/ProcessingSteps.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/logging/ScopeTracer.h"
#include "tazuixo2/services/ServiceGuard.h"

#include <algorithm>
#include <iterator>
#include <locale>
#include <memory>
#include <stdexcept>

using namespace tazu::ixo2;
using frametest::capturedLog;
using frametest::FrameTest;
namespace iface = tazu::plugin2::iface;

// Severity rises from 0 through HINWEISE and FEHLER to the fatal codes, and the more severe code
// wins in either order. Between two fatal codes the left one stays: UNLESBAR with INTERN gives
// UNLESBAR, so the first cause is what gets reported.
TEST(ResultCodes, CombineBySeverityAndKeepTheFirstFatal) {
    struct Case {
        int a, b, expected;
    };
    const int fatal = rc::UNLESBAR, otherFatal = rc::INTERN;
    const Case cases[] = {
        {0, 0, 0},
        {0, rc::HINWEISE, rc::HINWEISE},
        {rc::HINWEISE, 0, rc::HINWEISE},
        {rc::HINWEISE, rc::FEHLER, rc::FEHLER},
        {rc::FEHLER, rc::HINWEISE, rc::FEHLER},
        {rc::FEHLER, 0, rc::FEHLER},
        {rc::FEHLER, fatal, fatal},
        {rc::HINWEISE, fatal, fatal},
        {fatal, 0, fatal},
        {fatal, otherFatal, fatal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(combineResults(c.a, c.b), c.expected) << c.a << " + " << c.b;
    // The codes a run may carry on with are 0, hints and errors. A step list that combined them
    // wrongly would either stop early or run on after a fatal code.
    EXPECT_TRUE(isContinuableResult(0));
    EXPECT_TRUE(isContinuableResult(rc::HINWEISE));
    EXPECT_TRUE(isContinuableResult(rc::FEHLER));
    EXPECT_FALSE(isContinuableResult(rc::LAUFZEITFEHLER));
}

namespace {

// A request-level step that answers a fixed code and counts its runs.
class FixedStep : public IProcessingStep {
public:
    // The counter belongs to the test and is shared by several steps, so it gives the total number
    // of runs in a list. It must outlive the list that owns the steps.
    FixedStep(int code, int& runs) : code(code), runs(runs) {}
    int run(iface::IProcessingRequest&, const ProcessingContext&, iface::IResultCollector&) override {
        ++runs;
        return code;
    }

private:
    const int code;
    int& runs;
};

// A per-block step whose code depends on the block's ticket.
class TicketStep : public INutzdatenProcessingStep {
public:
    // The visited tickets go to a vector owned by the test, because the step itself disappears
    // into the list that runs it.
    TicketStep(std::string fatalTicket, std::vector<std::string>& seen) : fatalTicket(std::move(fatalTicket)), seen(seen) {}
    int run(const iface::IProcessingParameters&, IXODaten& block, const ProcessingContext&,
            iface::IResultCollector&) override {
        // Noted before the code is chosen, so the block that ends the loop shows up among the
        // visited ones.
        seen.push_back(block.getNutzdatenTicket());
        // Other blocks answer FEHLER rather than 0, which shows that the loop carries on after
        // errors and not just after success.
        return block.getNutzdatenTicket() == fatalTicket ? rc::UNLESBAR : rc::FEHLER;
    }

private:
    const std::string fatalTicket;
    std::vector<std::string>& seen;
};

// Builds the list as loading would leave it, but with nothing in the blocks except their tickets.
std::unique_ptr<IXONutzdatenListe> listeOf(std::initializer_list<const char*> tickets) {
    auto liste = std::make_unique<IXONutzdatenListe>();
    for (const char* ticket : tickets) {
        auto block = std::make_unique<IXODaten>();
        block->setNutzdatenTicket(ticket);
        liste->add(std::move(block));
    }
    return liste;
}

} // namespace

TEST_F(FrameTest, StepListStopsAtTheFirstFatalCodeAndLogsItsFrame) {
    int runs = 0;
    ProcessingSteps steps("Probe-Liste");
    steps.add(std::make_unique<FixedStep>(rc::HINWEISE, runs));
    steps.add(std::make_unique<FixedStep>(rc::FEHLER, runs));
    steps.add(std::make_unique<FixedStep>(rc::UNLESBAR, runs));
    steps.add(std::make_unique<FixedStep>(0, runs));
    tazu::host::ProcessingRequest request("<x/>");
    tazu::host::ResultCollector collector;
    // HINWEISE and FEHLER let the list go on and UNLESBAR ends it, so the fourth step is not
    // reached and its 0 cannot soften the result.
    EXPECT_EQ(steps.run(request, ProcessingContext(nullptr, nullptr), collector), rc::UNLESBAR);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(capturedLog().has(1, "Beginne Verarbeitung von Probe-Liste"));
    // The closing line is written although a step ended the list early.
    EXPECT_TRUE(capturedLog().has(1, "Beende Verarbeitung von Probe-Liste"));
    // Steps are counted by class name as they stand in the list, run or not: four here against
    // three runs above.
    EXPECT_EQ(steps.countSteps("FixedStep"), 4);
}

TEST_F(FrameTest, LoopRunsBlocksUntilAFatalCodeAndReportsProgress) {
    std::vector<std::string> seen;
    auto inner = std::make_unique<NutzdatenProcessingSteps>();
    // B is the fatal ticket. It stands in the middle so that one block is handled before it and
    // one is left over.
    inner->add(std::make_unique<TicketStep>("B", seen));
    LoopNutzdaten loop(std::move(inner));
    tazu::host::ProcessingRequest request("<x/>");
    // release gives up the pointer's ownership, because the request takes the list as a raw
    // pointer.
    request.setNutzdaten(listeOf({"A", "B", "C"}).release());
    tazu::host::ResultCollector collector;
    // The processing context below gets the bare pointer, so this owner has to live until the loop
    // has returned.
    const std::unique_ptr<iface::IHostContext> context(env->newContext());
    // A answers FEHLER and the loop goes on, B answers UNLESBAR and ends it, and C is not visited.
    // The fatal code outranks the error of A in the combined result.
    EXPECT_EQ(loop.run(request, ProcessingContext(context.get(), nullptr), collector), rc::UNLESBAR);
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
    // The last two numbers are blocks done and blocks in total. There is one report before A (0 of
    // 3), one before B (1 of 3) and a closing one that says 3 of 3 although C was skipped, so a
    // progress display still reaches its end.
    EXPECT_EQ(progress, (std::vector<std::tuple<int, int, int>>{{30, 0, 3}, {30, 1, 3}, {30, 3, 3}}));
    // An unnamed per-block list writes no frame lines.
    EXPECT_FALSE(capturedLog().contains("Beginne Verarbeitung"));
    // The count looks into the list inside the loop, and the next line shows that the loop counts
    // itself too.
    EXPECT_EQ(loop.countSteps("TicketStep"), 1);
    EXPECT_EQ(loop.countSteps("LoopNutzdaten"), 1);
}

TEST_F(FrameTest, LoopWithoutTheFramesListIsAnInconsistentState) {
    LoopNutzdaten loop(std::make_unique<NutzdatenProcessingSteps>());
    // No block list is set on this request. The loop has to answer with a code and a log line at
    // level 4 instead of using a list that is not there.
    tazu::host::ProcessingRequest request("<x/>");
    tazu::host::ResultCollector collector;
    EXPECT_EQ(loop.run(request, ProcessingContext(nullptr, nullptr), collector), rc::INKONSISTENT);
    EXPECT_TRUE(capturedLog().has(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"));
}

namespace {
// Adds nothing but the inherited constructors, so the tests below see the base class's own answers
// for a given settings list.
class TestInfo : public DataProcessingInfo {
public:
    using DataProcessingInfo::DataProcessingInfo;
};
} // namespace

TEST(SettingsList, BetaFlagComesFirstOnceAndLookupsTakeTheFirstPair) {
    const SettingsList leer;
    // An empty list still has the beta flag. The size is asserted because the next line reads the
    // first pair.
    ASSERT_EQ(leer.size(), 1u);
    EXPECT_EQ(leer.getPairs()[0], (SettingsList::Pair{"isBetaVersion", "false"}));

    // Four pairs become three: the two beta flags leave a single one, moved to the front with the
    // value false, while both pairs of "a" stay. A lookup of "a" then stops at the first of them
    // and gives 1.
    const SettingsList list{{"a", "1"}, {"isBetaVersion", "true"}, {"a", "2"}, {"isBetaVersion", "false"}};
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.getPairs()[0], (SettingsList::Pair{"isBetaVersion", "false"}));
    EXPECT_EQ(*list.find("a"), "1");
    // find returns a pointer to the value, so a missing key is null and has to be tested before it
    // is dereferenced.
    EXPECT_EQ(list.find("b"), nullptr);
}

TEST(DataProcessingInfo, AllowMultipleDataAndValidReceiver) {
    // Without the setting one block is allowed.
    EXPECT_EQ(TestInfo(SettingsList()).allowMultipleData(), 1u);
    EXPECT_EQ(TestInfo(SettingsList{{"allowMultipleData", "3"}}).allowMultipleData(), 3u);
    // The result is unsigned, so a negative number must be refused; a plain conversion would turn
    // -3 into a huge limit. Text that is no number is refused in the same way.
    EXPECT_ANY_THROW(TestInfo(SettingsList{{"allowMultipleData", "-3"}}).allowMultipleData());
    EXPECT_ANY_THROW(TestInfo(SettingsList{{"allowMultipleData", "drei"}}).allowMultipleData());
    // F is the answer for a missing setting and for an empty one. Otherwise the first character
    // counts, so CX gives C.
    EXPECT_EQ(TestInfo(SettingsList()).validReceiver(), 'F');
    EXPECT_EQ(TestInfo(SettingsList{{"validReceiver", ""}}).validReceiver(), 'F');
    EXPECT_EQ(TestInfo(SettingsList{{"validReceiver", "CX"}}).validReceiver(), 'C');
}

TEST(ProcessingInfoService, FirstValueOfAKeyWins) {
    ProcessingInfoService service(nullptr);
    fillProcessingInfoService(&service, SettingsList{{"allowPrinting", "true"}, {"maxInputSize", "104857600"}});
    // A null service is handed back as null, so the caller needs no check before filling.
    EXPECT_EQ(fillProcessingInfoService(nullptr, SettingsList()), nullptr);
    std::string value = "unchanged";
    // On a missing key the out parameter keeps its old content. Callers can put a default into it
    // and ignore the return value.
    EXPECT_FALSE(service.getValue("fehlt", value));
    EXPECT_EQ(value, "unchanged");
    // The key was already filled with true, so this later value is dropped and the lookup below
    // still gives true.
    service.setValue("allowPrinting", "false");
    ASSERT_TRUE(service.getValue("allowPrinting", value));
    EXPECT_EQ(value, "true");
    ASSERT_TRUE(service.getValue("maxInputSize", value));
    EXPECT_EQ(value, "104857600");
}

TEST(BaseResolverService, ResolvesRegisteredNamesExactly) {
    // The service hands out the very pointer it was given, as the comparison with a below shows.
    // The bytes must therefore live as long as the service is used.
    static const unsigned char a[] = {1, 2, 3};
    static const unsigned char b[] = {4};
    // Four arrays that belong together by position and end with a null entry. The third entry
    // repeats A.xsd with other sizes, so a 99 in an answer would mean that the first registration
    // had been replaced.
    const unsigned char* const streams[] = {a, b, a, nullptr};
    const char* const names[] = {"A.xsd", "B.xsd", "A.xsd", nullptr};
    const std::uint32_t compressed[] = {3, 1, 99, 0};
    const std::uint32_t inflated[] = {30, 10, 99, 0};
    BaseResolverService service(nullptr, "A.xsd", nullptr, nullptr);
    service.addSchemas(streams, names, compressed, inflated);

    const unsigned char* stream = nullptr;
    // 7 fits none of the registered sizes, so the checks can tell a value that was set from one
    // that was left alone.
    std::uint32_t plain = 7, packed = 7;
    // The order of the sizes differs between the calls: this one gives the inflated size first,
    // while addSchemas takes the compressed sizes first. Both have the same type, so a mix-up
    // would compile.
    ASSERT_TRUE(service.resolveSchema("A.xsd", stream, plain, packed));
    EXPECT_EQ(stream, a);
    EXPECT_EQ(plain, 30u);  // the first registration of a name stays
    EXPECT_EQ(packed, 3u);
    packed = 7;
    // Names are matched with their case. A miss sets the inflated size to 0 but leaves the packed
    // size as it was, so the return value is what a caller has to go by.
    EXPECT_FALSE(service.resolveSchema("a.xsd", stream, plain, packed));
    EXPECT_EQ(plain, 0u);
    EXPECT_EQ(packed, 7u);
    std::string name = "unchanged";
    // No second schema was given to the constructor, so the answer is false and the name stays
    // untouched.
    EXPECT_FALSE(service.getSecondSchemaName(name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_TRUE(service.getRootSchemaName(name));
    EXPECT_EQ(name, "A.xsd");
    // The constructor got null for its other texts: the description then reads NN, while the
    // annotation is empty.
    EXPECT_EQ(service.getDescription(), "NN");
    EXPECT_EQ(service.getAnnotation(), "");
}

TEST(PdfFileName, NamesByBlockCountAndTicket) {
    struct Case {
        std::string requested, ticket;
        bool nameOnly, several;
        std::string expected;
    };
    // With several blocks the ticket replaces each %t, in directories too, and without %t it goes
    // before the extension, or at the end if there is none. With a single block the requested name
    // stays as it is, even with %t in it. With nameOnly the requested path is ignored: the ticket
    // is the name, and an empty ticket gives a fixed word.
    const Case cases[] = {
        {"/out/druck.pdf", "ABC", false, true, "/out/druck_ABC.pdf"},
        {"D:\\out\\druck.pdf", "ABC", false, true, "D:\\out\\druck_ABC.pdf"},
        {"/out/prot_%t.pdf", "ABC", false, true, "/out/prot_ABC.pdf"},
        {"/out/%t/prot_%t.pdf", "T1", false, true, "/out/T1/prot_T1.pdf"},
        {"/out/prot_%t.pdf", "ABC", false, false, "/out/prot_%t.pdf"},
        {"/out/druck.pdf", "ABC", false, false, "/out/druck.pdf"},
        {"/p/x", "T1", false, true, "/p/x_T1"},
        {"x.pdf", "T1", false, true, "x_T1.pdf"},
        {"/ignored.pdf", "", true, true, "Uebertragungsprotokoll"},
        {"/ignored.pdf", "T9", true, false, "T9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildPdfFileName(c.requested, c.ticket, c.nameOnly, c.several), c.expected) << c.requested;
}

TEST(PdfFileName, ATicketNeverLeadsIntoAnotherDirectory) {
    struct Case {
        std::string ticket, expected;
    };
    // Separators, colons and control characters each become one underscore, so the length stays
    // the same. Dots are kept inside a longer ticket, but a ticket made up of just "." or ".." is
    // replaced whole, since those two name directories.
    const Case cases[] = {
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"/tmp/abs", "_tmp_abs"},
        {"..", "__"},
        {".", "_"},
        {"a\\b:c", "a_b_c"},
        {std::string("a\nb\x01", 4), "a_b_"},
        {"ok-1.2", "ok-1.2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(safeTicket(c.ticket), c.expected) << c.ticket;
        const std::string name = buildPdfFileName("/out/prot_%t.pdf", c.ticket, false, true);
        EXPECT_EQ(name, "/out/prot_" + c.expected + ".pdf");
        // "/out/" fills positions 0 to 4, so the search starts behind the last slash that belongs
        // there. A hit would be a slash brought in by the ticket.
        EXPECT_EQ(name.find('/', 5), std::string::npos) << name;
        // The ticket is cleaned for the bare name as well, not just where it is put into a path.
        EXPECT_EQ(buildPdfFileName("/out/druck.pdf", c.ticket, true, true), c.expected);
    }
    EXPECT_TRUE(isAscii("abc"));
    // The two bytes are one umlaut in UTF-8. Plain ASCII text passes the conversion below
    // unchanged.
    EXPECT_FALSE(isAscii("\xc3\xa4"));
    EXPECT_EQ(toFileApiCodepage("T-1"), "T-1");
}

// The order decides how a block's values are sorted. Indexes compare like words: {1} comes before
// {1, 2}, and that before {2}. An Usb of 5 puts {1} behind {2} with the default Usb, and a
// different path outweighs both.
TEST(IXOIdentifier, OrderIsPathThenUsbThenIndexes) {
    const IXOIdentifier x1("/X", {1});
    const IXOIdentifier x1usb("/X", {1}, 5);
    const IXOIdentifier x12("/X", {1, 2});
    const IXOIdentifier x2("/X", {2});
    const IXOIdentifier y("/Y", {1});
    EXPECT_TRUE(x1 < x12);
    EXPECT_TRUE(x12 < x2);
    EXPECT_TRUE(x2 < x1usb);  // Usb before indexes
    EXPECT_TRUE(x1usb < y);
    EXPECT_NE(x1, x1usb);
    // An identifier needs at least one index, so an empty vector is refused when it is built.
    EXPECT_THROW(IXOIdentifier("/X", std::vector<int>{}), std::invalid_argument);
    // clone returns a new object that the caller owns, hence the unique_ptr.
    const std::unique_ptr<morvelrules_48_0::IIdentifier> copy(x12.clone());
    EXPECT_EQ(IXOIdentifier(*copy), x12);
    EXPECT_EQ(x1.getIndexLieferung(), "DEFAULT");
}

TEST(IdentifierText, XPathAndDeclarationForms) {
    struct Case {
        IXOIdentifier id;
        std::string xpath, erkl, last, first;
    };
    // In the XPath the first index goes to the first step and the last index to the last step.
    // Steps between get their own index if the counts match, otherwise a star: {4, 2} on three
    // steps gives 4, star, 2. A single index goes to the last step, a surplus middle one is left
    // out, and a negative one shows as 0. The declaration form takes the last step with first and
    // last index, so {7} gives 7.7; it keeps the minus sign and adds the Usb after an @.
    const Case cases[] = {
        {IXOIdentifier("/X/Y/Z", {1, 2, 3}), "/X[1]/Y[2]/Z[3]", "Z/1.3", "Z", "X"},
        {IXOIdentifier("/X/Y/Z", {4, 2}), "/X[4]/Y[*]/Z[2]", "Z/4.2", "Z", "X"},
        {IXOIdentifier("/X/Y/Z", {7}), "/X[*]/Y[*]/Z[7]", "Z/7.7", "Z", "X"},
        {IXOIdentifier("/X/Y/Z", {-5, 1, 1}), "/X[0]/Y[1]/Z[1]", "Z/-5.1", "Z", "X"},
        {IXOIdentifier("/X/Y", {1, 2, 3}), "/X[1]/Y[3]", "Y/1.3", "Y", "X"},
        {IXOIdentifier("/X/Feld", {2, 5}, 4), "/X[2]/Feld[5]", "Feld/2.5@4", "Feld", "X"},
        {IXOIdentifier("/X", {3}), "/X[3]", "X/3.3", "X", ""},
        {IXOIdentifier("Feld", {1}), "", "Feld/1.1", "Feld", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toXPath(c.id), c.xpath) << c.id.getPath();
        EXPECT_EQ(toErklXPath(c.id), c.erkl) << c.id.getPath();
        EXPECT_EQ(lastPathStep(c.id), c.last);
        // A path with one step has a last step but no first one. Without a leading slash there is
        // no XPath either.
        EXPECT_EQ(firstPathStep(c.id), c.first);
    }
    EXPECT_EQ(keepDigits("1.2.3"), "123");
    EXPECT_EQ(keepDigits("abc"), "");
}

TEST_F(FrameTest, DataBlockValuesHeaderAndDump) {
    IXODaten block("/Morvel[1]/DatenTeil[1]/Nutzdatenblock[3]/Nutzdaten[1]");
    // Null identifiers are answered with empty text instead of being dereferenced.
    EXPECT_EQ(block.getWert(nullptr), "");
    EXPECT_EQ(block.getXPath(nullptr), "");
    EXPECT_TRUE(block.getTolkDaten().isEmpty());
    const IXOIdentifier id("/A/B", {1, 2});
    const IXOIdentifier other("/A/B", {1, 2}, 3);
    // addWert overwrites a value that is already there, whereas insertWert leaves it and returns
    // false. After the three calls the value is therefore still "zwei".
    block.addWert(&id, "eins");
    block.addWert(&id, "zwei");
    EXPECT_FALSE(block.insertWert(id, "drei"));
    EXPECT_EQ(block.getWert(&id), "zwei");
    // The Usb is part of the key, so the same path and indexes with Usb 3 find nothing, and a
    // missing value reads as empty text.
    EXPECT_EQ(block.getWert(&other), "");
    // The block's own path is put in front of the identifier's XPath, which gives a position in
    // the whole document.
    EXPECT_EQ(block.getXPath(&id), "/Morvel[1]/DatenTeil[1]/Nutzdatenblock[3]/Nutzdaten[1]/A[1]/B[2]");
    block.setNutzdatenTicket("T1");
    // The ticket is the first item of the header, so setting it also fills the header that gets
    // written out.
    EXPECT_EQ(block.getHeader().at(0), "T1");

    // A fresh block, so that the dump reports exactly one field.
    IXODaten dumpBlock;
    const IXOIdentifier drei("/P", {3}, 7);
    dumpBlock.addWert(&drei, "x");
    dumpBlock.dump();
    EXPECT_TRUE(capturedLog().has(1, "IXODaten  Nutzdaten mit 1 Feldern."));
    EXPECT_TRUE(capturedLog().has(1, "IXODaten  /P (3), Usb: 7, Index Lieferung: DEFAULT"));

    const IXODaten copy(block);
    EXPECT_EQ(copy.getWert(&id), "zwei");
    EXPECT_THROW(IXONutzdatenListe().at(0), std::out_of_range);
}

TEST(IXODaten, ValuesFedInAnyOrderGiveTheSameBlock) {
    // Several paths interleaved, with Usb variants and a value given twice:
    // the later value of an identifier wins whatever the order.
    std::vector<std::pair<IXOIdentifier, std::string>> folge;
    // Each of the 12 rounds adds eight identifiers: three each for B and C, one B with Usb 2 and
    // one A. That makes 96, all different, which the size check below relies on.
    for (int i = 1; i <= 12; ++i) {
        for (int j = 1; j <= 3; ++j) {
            folge.emplace_back(IXOIdentifier("/A/B", {i, j}), "b" + std::to_string(i * 10 + j));
            folge.emplace_back(IXOIdentifier("/A/C", {i, j}), "c" + std::to_string(i * 10 + j));
        }
        folge.emplace_back(IXOIdentifier("/A/B", {i, 1}, 2), "u" + std::to_string(i));
        folge.emplace_back(IXOIdentifier("/A", {i}), "a" + std::to_string(i));
    }
    const auto load = [](const std::vector<std::pair<IXOIdentifier, std::string>>& werte) {
        IXODaten block;
        for (const auto& wert : werte)
            block.addWert(&wert.first, wert.second);
        // The entries at positions 3 and 0 are written a second time. For the results to be
        // comparable, each order passed in must have the same identifiers at these two places.
        block.addWert(&werte[3].first, "neu");
        block.addWert(&werte[0].first, "erst");
        // Returns a copy, since the block ends with the call.
        return block.getWerte();
    };
    const IXODaten::Werte steigend = load(folge);
    ASSERT_EQ(steigend.size(), folge.size());

    std::vector<std::pair<IXOIdentifier, std::string>> umgekehrt(folge.rbegin(), folge.rend());
    // Reversing moved entry 0 to position 95 and entry 3 to position 92. These two swaps bring
    // them back to 0 and 3, where the loader overwrites them.
    std::swap(umgekehrt[0], umgekehrt[umgekehrt.size() - 1]);
    std::swap(umgekehrt[3], umgekehrt[umgekehrt.size() - 4]);
    EXPECT_EQ(load(umgekehrt), steigend);

    std::vector<std::pair<IXOIdentifier, std::string>> gemischt;
    // A step of 7 shares no factor with 96, so taking the remainder visits each entry exactly
    // once, in the order 0, 7, 14, 21 and so on.
    for (std::size_t i = 0; i < folge.size(); ++i)
        gemischt.push_back(folge[(i * 7) % folge.size()]);
    std::swap(gemischt[0], gemischt[std::find(gemischt.begin(), gemischt.end(), folge[0]) - gemischt.begin()]);
    // Position 3 holds entry 21 after the shuffle and entry 3 sits at position 69, so the two
    // change places. Entry 0 was already in front, which makes the swap above a harmless one with
    // itself.
    std::swap(gemischt[3], gemischt[std::find(gemischt.begin(), gemischt.end(), folge[3]) - gemischt.begin()]);
    EXPECT_EQ(load(gemischt), steigend);

    // A value given again in between overwrites in place.
    IXODaten block;
    for (const auto& wert : folge)
        block.addWert(&wert.first, wert.second);
    // Entry 5 is C {1, 3}, in the middle of the sorted values. Overwriting it must not add a
    // second entry, and neither must writing entry 6 again with its old value.
    block.addWert(&folge[5].first, "mitte");
    block.addWert(&folge[6].first, folge[6].second);
    EXPECT_EQ(block.getWertCount(), folge.size());
    EXPECT_EQ(block.getWert(&folge[5].first), "mitte");
    // The second index runs to 3 in the loop above, so {9, 9} is new and the count goes up to 97.
    // The write after it checks that addWert still finds an existing key once a value was put in
    // by the other route.
    EXPECT_TRUE(block.insertWert(IXOIdentifier("/A/B", {9, 9}), "x"));
    block.addWert(&folge[7].first, "nach insert");
    EXPECT_EQ(block.getWert(&folge[7].first), "nach insert");
    EXPECT_EQ(block.getWertCount(), folge.size() + 1);

    // Once loading is over, values still go to their place.
    block.loadFinished();
    block.addWert(&folge[2].first, "danach");
    block.addWert(&folge[folge.size() - 1].first, "letzter");
    EXPECT_EQ(block.getWert(&folge[2].first), "danach");
    EXPECT_EQ(block.getWert(&folge[folge.size() - 1].first), "letzter");
    EXPECT_EQ(block.getWertCount(), folge.size() + 1);
}

// A block's keys borrow their path and position from the block; whatever
// is taken out of it (a copy of its values, of a key, of the block) must
// stand on its own once the block is gone.
TEST(IXODaten, CopiesOfKeysAndValuesOutliveTheBlock) {
    // IXOIdentifier refuses an empty index vector in its constructor, so an identifier without
    // indexes can reach the block just through another implementation of the interface.
    struct OhneIndex : morvelrules_48_0::IIdentifier {
        const std::string& getPath() const override { return path; }
        const std::vector<int>& getIndices() const override { return indexes; }
        int getUsb() const override { return -2; }
        IIdentifier* clone() const override { return new OhneIndex(*this); }
        std::string path = "/A/B";
        std::vector<int> indexes;
    };
    IXODaten::Werte werte;
    std::unique_ptr<IXODaten> kopie;
    std::unique_ptr<morvelrules_48_0::IIdentifier> geklont;
    // Declared outside the inner scope, like the three above, so that they are still there when
    // the block is destroyed.
    IXOIdentifier zugewiesen("/frei");
    {
        IXODaten block;
        // 40 rows with two fields give 80 values under two paths, enough for many keys to share
        // one path.
        for (int zeile = 1; zeile <= 40; ++zeile) {
            const IXOIdentifier b("/A/Zeile/B", {1, zeile}, 3);
            const IXOIdentifier c("/A/Zeile/C", {1, zeile}, 3);
            block.addWert(&b, "b" + std::to_string(zeile));
            block.addWert(&c, "c" + std::to_string(zeile));
        }
        const OhneIndex ohne;
        // Both ways in refuse the identifier. The count of 80 below also shows that the failed
        // write left nothing behind.
        EXPECT_THROW(block.addWert(&ohne, "x"), std::invalid_argument);
        EXPECT_THROW(block.getWert(&ohne), std::invalid_argument);
        werte = block.getWerte();
        kopie = std::make_unique<IXODaten>(block);
        // The first key in order is B {1, 1}. Cloning it must copy the borrowed path as well, as
        // the lookup with it further down needs that text.
        geklont.reset(block.getWerte().begin()->first.clone());
        // The last key is C {1, 40}, since the path is compared before the indexes. This covers
        // assignment, where the clone above covers copying through the interface.
        zugewiesen = std::prev(block.getWerte().end())->first;
        // Moves the key out and assigns it back. The object in between dies with this scope too,
        // so the result may not lean on it any more than on the block.
        IXOIdentifier verschoben(std::move(zugewiesen));
        zugewiesen = verschoben;
    }
    // Asserted before begin() is dereferenced. From here on the block is gone, and any borrowed
    // path would be a dangling one.
    ASSERT_EQ(werte.size(), 80u);
    EXPECT_EQ(werte.begin()->first, IXOIdentifier("/A/Zeile/B", {1, 1}, 3));
    EXPECT_EQ(werte.begin()->second, "b1");
    EXPECT_EQ(kopie->getWerte(), werte);
    const IXOIdentifier c7("/A/Zeile/C", {1, 7}, 3);
    EXPECT_EQ(kopie->getWert(&c7), "c7");
    EXPECT_EQ(kopie->getWert(geklont.get()), "b1");
    EXPECT_EQ(zugewiesen, IXOIdentifier("/A/Zeile/C", {1, 40}, 3));
    // The copied block has to take new values as well: the write overwrites its own entry, and the
    // count stays at 80.
    kopie->addWert(&c7, "neu");
    EXPECT_EQ(kopie->getWert(&c7), "neu");
    EXPECT_EQ(kopie->getWertCount(), 80u);
}

TEST(IXOEErklDaten, StNrFollowsTheOrdnungsbegriffKind) {
    IXOEErklDaten block;
    const IXOIdentifier stnr("/Vorsatz/StNr", {1, 1});
    const IXOIdentifier ordnung("/Vorsatz/Ordnungsbegriff", {1, 1});
    block.addWert(&stnr, "111");
    block.addWert(&ordnung, "222");
    // Both numbers are present, and without a kind the Ordnungsbegriff is the one returned.
    // Setting the kind to S switches the answer to the StNr field; the stored values do not
    // change.
    EXPECT_EQ(block.getStNr(), "222");
    block.setOrdNrArt("S");
    EXPECT_EQ(block.getStNr(), "111");
    // This block was built without a path of its own, so the XPath starts at the identifier's
    // first step.
    EXPECT_EQ(block.getXPath(&stnr), "/Vorsatz[1]/StNr[1]");
    block.addPrivateKennnummer(stnr, "K1");
    // A second number for the same identifier throws, and the first one is kept. This differs from
    // addWert, which overwrites.
    EXPECT_THROW(block.addPrivateKennnummer(stnr, "K2"), std::runtime_error);
    EXPECT_EQ(block.getPrivateKennnummer(&stnr), "K1");
}

TEST_F(FrameTest, TracerWritesItsExitLineAlsoWhenTheScopeThrows) {
    try {
        // The tracer needs a name: a temporary would be destroyed at the end of the statement and
        // write its exit line before the scope does any work. The throw unwinds the scope, so the
        // destructor has run by the time the handler is entered.
        const ScopeTracer tracer(2, "tazu::ixo2::probe");
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    // Asserted because both lines are read by index below.
    ASSERT_EQ(capturedLog().lines.size(), 2u);
    EXPECT_EQ(capturedLog().lines[0], (std::pair<int, std::string>{2, "{{ Einstieg >>tazu::ixo2::probe<<"}));
    EXPECT_EQ(capturedLog().lines[1], (std::pair<int, std::string>{2, "}} Ausstieg >>tazu::ixo2::probe<<"}));
}

TEST_F(FrameTest, NumbersAreLoggedWithoutGroupingWhateverTheGlobalLocale) {
    // Groups of three digits with a dot between them. A stream that takes over the global locale
    // would write 1234567 as 1.234.567.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale takes over the facet and frees it with its last copy, so there is no delete
    // here. The old global locale is kept to be put back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    logLine(2, "n=", 1234567);
    // Restored before the check, so the expectation and the tests after it run under the usual
    // locale.
    std::locale::global(before);
    EXPECT_TRUE(capturedLog().has(2, "n=1234567"));
}

TEST_F(FrameTest, GuardTurnsEveryExceptionIntoTheCode) {
    EXPECT_EQ(guardedCall("op", rc::INTERN, [] { return 5; }), 5);
    // The return type is spelled out because a body that just throws would otherwise make the
    // lambda return void. The text of a standard exception goes into the log along with the name
    // of the operation.
    EXPECT_EQ(guardedCall("op", rc::INTERN, []() -> int { throw std::runtime_error("kaputt"); }), rc::INTERN);
    EXPECT_TRUE(capturedLog().has(4, "Interner Fehler: Unerwartete Ausnahme in op: kaputt"));
    // A thrown int has no common base with the standard exceptions, so this needs a handler for
    // everything. The code that comes back is the one the caller passed in, not a fixed one.
    EXPECT_EQ(guardedCall("op", rc::UNLESBAR, []() -> int { throw 42; }), rc::UNLESBAR);
    EXPECT_EQ(guardedCall("op", rc::UNLESBAR, []() -> int { throw std::bad_alloc(); }), rc::UNLESBAR);
}
