// The request-level and per-block checks and the enrichments, each on a
// small transfer document or a block made for the case.
#include "FrameTestSupport.h"

#include "ProbeDatenart.h"
#include "tazuapi/Defdaten.h"
#include "tazuapi/HostFactoryTable.h"
#include "tazuixo2/steps/AnreichernAnhaengeDateigroesse.h"
#include "tazuixo2/steps/AnreichernEmpfaenger.h"
#include "tazuixo2/steps/AnreichernMappingInfos.h"
#include "tazuixo2/steps/CheckAnhaengeVersion.h"
#include "tazuixo2/steps/CheckCompressedSize.h"
#include "tazuixo2/steps/CheckContent.h"
#include "tazuixo2/steps/CheckEingefuegtKennzeichen.h"
#include "tazuixo2/steps/CheckEmpfaenger.h"
#include "tazuixo2/steps/CheckMaxNumSammeldaten.h"
#include "tazuixo2/steps/CheckNdhZusatzInfo.h"
#include "tazuixo2/steps/CheckNutzdatenTickets.h"
#include "tazuixo2/steps/CheckPrintWriteAccess.h"
#include "tazuixo2/steps/CheckTolkDaten.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "util/Deflater.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include <fstream>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace tazu::ixo2;
using frametest::capturedLog;
using frametest::FrameTest;
using frametest::loadFixture;
namespace iface = tazu::plugin2::iface;
namespace fs = std::filesystem;

namespace {

// Adds nothing to its base but a name and takes over the base's constructors, so a test can build
// one straight from a SettingsList, as Info(c.settings) does.
class Info : public DataProcessingInfo {
public:
    using DataProcessingInfo::DataProcessingInfo;
};

// The result is a reference into the request's own block list, so it is usable only while that
// request lives and must be fetched again once another fixture replaces the request. The index
// counts from 0, and the default is the first block.
IXODaten& blockOf(tazu::host::ProcessingRequest& request, std::size_t i = 0) {
    return asNutzdatenListe(request.getNutzdaten())->at(i);
}

// Loads the fixture, runs the step once and lets the request go on return. Only the answer, the
// collector and the captured log outlive the call, so a test that looks at what a step changed in
// the request has to load the fixture itself. The host context is null, so a step that needs the
// host's file system cannot be run through here.
int runRequestStep(IProcessingStep& step, const std::string& fixture, tazu::host::ResultCollector& collector,
                   iface::IDefdaten* defdaten = nullptr) {
    int loaded = -1;
    const auto request = loadFixture(fixture, loaded);
    // EXPECT and not ASSERT, because ASSERT needs a void function and this one returns the step's
    // answer.
    EXPECT_EQ(loaded, rc::OK) << fixture;
    return step.run(*request, ProcessingContext(nullptr, defdaten), collector);
}

// The block is passed by reference and stays with the caller, so a test can read afterwards what
// an enrichment wrote into it. As in runRequestStep, the host context is null and only the
// definition data can be supplied.
int runBlockStep(INutzdatenProcessingStep& step, IXODaten& block, tazu::host::ResultCollector& collector,
                 const iface::IProcessingParameters& parameters, iface::IDefdaten* defdaten = nullptr) {
    return step.run(parameters, block, ProcessingContext(nullptr, defdaten), collector);
}

} // namespace

// Without the setting one block is allowed, with "3" three are. An excess is answered in one of
// two ways: with error code 0 as a plain result code and no finding, with a code such as 77 as
// FEHLER plus one finding that carries this code.
TEST_F(FrameTest, BlockCountAgainstAllowMultipleData) {
    struct Case {
        SettingsList settings;
        int blockErrorCode;
        std::string fixture;
        int expected;
    };
    const Case cases[] = {
        {SettingsList(), 0, "ok.xml", rc::OK},
        {SettingsList(), 0, "repeated-ticket.xml", rc::NUR_EIN_BLOCK},
        {SettingsList{{"allowMultipleData", "3"}}, 0, "three-blocks.xml", rc::OK},
        {SettingsList{{"allowMultipleData", "3"}}, 0, "four-blocks.xml", rc::ZU_VIELE_BLOECKE},
        {SettingsList{{"allowMultipleData", "3"}}, 77, "four-blocks.xml", rc::FEHLER},
    };
    for (const Case& c : cases) {
        tazu::host::ResultCollector collector;
        CheckMaxNumSammeldaten step(Info(c.settings), c.blockErrorCode);
        EXPECT_EQ(runRequestStep(step, c.fixture, collector), c.expected) << c.fixture;
        if (c.expected == rc::FEHLER) {
            ASSERT_EQ(collector.getFindings().size(), 1u);
            // With a limit of three, the finding names T4, the ticket of the block in excess, and
            // there is one finding for the document.
            EXPECT_EQ(collector.getFindings()[0].fields.ticket, std::string("T4"));
            EXPECT_EQ(collector.getFindings()[0].code, 77);
        } else {
            EXPECT_TRUE(collector.getFindings().empty());
        }
    }
    tazu::host::ProcessingRequest empty("<x/>");
    // The list exists but holds no block. That is answered as an internal error and not as a count
    // of zero within the limit.
    empty.setNutzdaten(new IXONutzdatenListe());
    tazu::host::ResultCollector collector;
    EXPECT_EQ(CheckMaxNumSammeldaten(Info(SettingsList()), 0).run(empty, ProcessingContext(nullptr, nullptr), collector),
              rc::INTERN);
}

// Tickets are compared as they stand, with no change of letter case: "A" and "a" are two tickets.
// Two empty tickets are equal like any other equal texts and so count as a repetition.
TEST_F(FrameTest, TicketsMustBeUniqueByteForByte) {
    tazu::host::ResultCollector collector;
    CheckNutzdatenTickets step;
    EXPECT_EQ(runRequestStep(step, "repeated-ticket.xml", collector), rc::TICKET_MEHRFACH);
    EXPECT_TRUE(capturedLog().has(4, "Nutzdatenticket A kommt mehrfach vor"));
    EXPECT_EQ(runRequestStep(step, "three-blocks.xml", collector), rc::OK);

    for (const auto& tickets : {std::vector<std::string>{"A", "a"}, std::vector<std::string>{"", ""}}) {
        tazu::host::ProcessingRequest request("<x/>");
        auto* liste = new IXONutzdatenListe();
        for (const std::string& t : tickets) {
            // Built anew in every pass, since add takes the block over by move.
            auto block = std::make_unique<IXODaten>();
            block->setNutzdatenTicket(t);
            liste->add(std::move(block));
        }
        request.setNutzdaten(liste);
        // The two ticket lists are told apart by their first entry: the pair of empty tickets must
        // be refused, the pair "A" and "a" accepted.
        EXPECT_EQ(step.run(request, ProcessingContext(nullptr, nullptr), collector),
                  tickets[0].empty() ? rc::TICKET_MEHRFACH : rc::OK);
    }
}

// Limits here apply to the size after Base64 and line breaks, not to the compressed bytes
// themselves. 3 bytes give 4 characters and no full line; 48 bytes give 64 characters, one full
// line, so 64 + 2 = 66.
TEST_F(FrameTest, CompressedSizeLimitAtItsBoundary) {
    // a = Base64 length of n bytes, plus two characters per full 64.
    EXPECT_EQ(CheckCompressedSize::transferSize(3), 4u);
    EXPECT_EQ(CheckCompressedSize::transferSize(48), 66u);
    // The fund data type's limit: the last stream length that passes and
    // the first that does not; a Base64 length equal to the limit alone
    // fails because the line breaks are added.
    EXPECT_EQ(CheckCompressedSize::transferSize(38124219), 52420800u);
    EXPECT_EQ(CheckCompressedSize::transferSize(38124220), 52420804u);
    // 39315600 bytes give exactly 52420800 Base64 characters, so only the two characters added per
    // line push this size over the limit.
    EXPECT_GT(CheckCompressedSize::transferSize(39315600), 52420800u);
    // Beyond 32 bits only the bound's count keeps the size.
    EXPECT_EQ(CheckCompressedSize::boundTransferSize(38124219), 52420800u);
    // 3221225472 bytes give 4294967296 Base64 characters, which is 2^32 and would be 0 in 32 bits.
    // With 2 * 67108864 for the line breaks the sum is 4429185024.
    EXPECT_EQ(CheckCompressedSize::boundTransferSize(3221225472u), 4429185024u);
}

namespace {

// A request whose data part is the given bytes.
struct DatenTeilRequest {
    // The bytes are moved into the request first and then read back from it, because the argument
    // is empty or unspecified after the move. The data part is thus the whole transfer text, with
    // no XML around it, so its length is exactly the length the test chose.
    explicit DatenTeilRequest(std::string bytes) : request(std::move(bytes)) {
        const std::string& text = request.getTransferXml();
        request.setDatenTeil(text.data(), text.size());
    }
    tazu::host::ProcessingRequest request;
};

// The fixed seed gives the same bytes on every run, so the sizes derived from them are repeatable.
// Each byte is the low eight bits of one generator value, which leaves deflate nothing to shorten.
std::string randomBytes(std::size_t n) {
    std::mt19937 random(17);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

std::string fixtureDatenTeil(const std::string& fixture) {
    int loaded = -1;
    const auto request = loadFixture(fixture, loaded);
    return request->getDatenTeilText();
}

} // namespace

// The step answers what the full compression answers, whether zlib's bound
// decides (limits from the bound's size B up) or the data part is compressed
// (below B): the real size S is the boundary. For incompressible bytes the
// bound is tight, B = S, so there the bound decides at the limit itself and
// compression one byte below it.
TEST_F(FrameTest, CompressedSizeDecidedByBoundOrCompression) {
    // Three kinds of input: nothing at all, real XML that shrinks well, and bytes that do not
    // shrink. In the last case the two bases coincide, so both groups of limits test the same
    // boundary.
    const std::pair<std::string, std::string> inputs[] = {
        {"empty", ""},
        {"payload", fixtureDatenTeil("three-blocks.xml")},
        {"incompressible", randomBytes(200000)},
    };
    enum Base { REAL, BOUND };
    struct Case {
        Base base;
        int offset;
    };
    const Case cases[] = {{REAL, -1}, {REAL, 0}, {REAL, 1}, {BOUND, -1}, {BOUND, 0}, {BOUND, 1}};
    for (const auto& [name, bytes] : inputs) {
        DatenTeilRequest fixture(bytes);
        // The expected size is computed with level 9, the same level as the bound below. Even
        // empty input yields a stream of some bytes, so real is above 0 and a limit of real - 1
        // does not wrap around.
        const std::uint32_t real = CheckCompressedSize::transferSize(
            ::tazu::common::zip::compressedSize(bytes.data(), bytes.size(), 9));
        const std::uint64_t bound =
            CheckCompressedSize::boundTransferSize(::tazu::common::zip::Deflater(9).bound(bytes.size()));
        // The bound may only settle the question if it is never below the real size. Were it
        // smaller, a limit between the two would let a data part through that is too large.
        ASSERT_LE(real, bound) << name;
        for (const Case& c : cases) {
            // The sum is formed in 64 bits, where adding -1 wraps to one less, and is then
            // narrowed. The inputs are at most 200000 bytes, so the limit fits into 32 bits.
            const auto limit = static_cast<std::uint32_t>((c.base == REAL ? real : bound) + c.offset);
            // The log is checked for absence as well as presence, so lines from the previous limit
            // must be gone.
            capturedLog().lines.clear();
            tazu::host::ResultCollector collector;
            const int answer =
                CheckCompressedSize(limit).run(fixture.request, ProcessingContext(nullptr, nullptr), collector);
            // A size equal to the limit passes. For a real size S the limits S - 1, S and S + 1
            // therefore give refused, accepted, accepted, whichever way the step reaches its
            // answer.
            const bool passes = real <= limit;
            EXPECT_EQ(answer, passes ? rc::OK : rc::DATENTEIL_ZU_GROSS) << name << " limit " << limit;
            // The message must state the real size even when the limit is close to the bound, so
            // an estimate in its place would fail this comparison.
            EXPECT_EQ(capturedLog().has(4, "Die berechnete Groesse des komprimierten Datenteils ist zu gross: " +
                                               std::to_string(real) + ", erlaubt: " + std::to_string(limit)),
                      !passes)
                << name << " limit " << limit;
            EXPECT_TRUE(collector.getFindings().empty());
        }
    }
}

namespace {

// A file-system object that records the paths and can refuse to remove.
struct FakeFileSystem : iface::IFileSystemObject {
    // Static because the step gets its objects through the factory and the test never holds one of
    // them. For the same reason the state outlasts a test: paths is to be cleared before it is
    // compared, and removeFails set back after use.
    static std::vector<std::string> paths;
    static bool removeFails;
    std::string path;
    const std::string& getPath() const override { return path; }
    void setPath(const std::string& p) override {
        // Recorded on setting and not on creation, so the list shows the names the step chose, in
        // the order it chose them.
        path = p;
        paths.push_back(p);
    }
    // Creation is reported as successful without touching the disk, so paths such as /out/x.pdf
    // need no real directory.
    bool createFile() override { return true; }
    bool removeFile(int) override { return !removeFails; }
    bool readFile(std::string&) const override { return false; }
    bool checkAccess(int) const override { return false; }
};
std::vector<std::string> FakeFileSystem::paths;
bool FakeFileSystem::removeFails = false;

iface::IFileSystemObject* makeFake(iface::IHostContext*) {
    return new FakeFileSystem();
}

// Gives each test an empty directory of its own and runs the step against the host's file system,
// unless the test has put another factory into the table.
class PrintWriteAccess : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's
        // directory. The tests check that the directory is empty, so a foreign file would make
        // them fail.
        dir = fs::temp_directory_path() / ("tazuixo2-pdf-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        FrameTest::TearDown();
    }
    // Requests a printout to pdfName, since without that the step answers OK and checks nothing.
    // The host context is created for this one run and is needed because the step obtains its
    // file-system objects through the host. Request, context and collector are gone on return, so
    // tests look at the disk and the log.
    int run(const std::string& fixture, const std::string& pdfName) {
        int loaded = -1;
        const auto request = loadFixture(fixture, loaded);
        request->parameters().printRequested = true;
        request->parameters().pdfFileName = pdfName;
        const std::unique_ptr<iface::IHostContext> context(env->newContext());
        tazu::host::ResultCollector collector;
        return CheckPrintWriteAccess().run(*request, ProcessingContext(context.get(), nullptr), collector);
    }
    fs::path dir;
};

} // namespace

TEST_F(PrintWriteAccess, ProbesEveryPdfAndLeavesNothingBehind) {
    // %t stands for the ticket, so a document with several blocks leads to several file names.
    EXPECT_EQ(run("three-blocks.xml", (dir / "prot_%t.pdf").string()), rc::OK);
    // The probe files must be gone after the check: the step answers whether printing would work
    // and does not begin to print.
    EXPECT_TRUE(fs::is_empty(dir));
    // An existing file is opened, not changed.
    std::ofstream(dir / "einzel.pdf") << "alt";
    EXPECT_EQ(run("ok.xml", (dir / "einzel.pdf").string()), rc::OK);
    // "alt" is three bytes long. Opening the file with truncation, or deleting it as if it were a
    // probe, would show here.
    EXPECT_EQ(fs::file_size(dir / "einzel.pdf"), 3u);
    // A file another program holds locked cannot be printed to.
    const int holder = ::open((dir / "einzel.pdf").c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    EXPECT_EQ(run("ok.xml", (dir / "einzel.pdf").string()), rc::PDF_NICHT_SCHREIBBAR);
    ::close(holder);
    EXPECT_TRUE(capturedLog().contains("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: "));
    // A directory in the way cannot be written as a PDF.
    fs::create_directory(dir / "belegt.pdf");
    // A directory and a missing parent directory end in the same result code as the locked file;
    // only the log tells a file that cannot be written from one that cannot be created.
    EXPECT_EQ(run("ok.xml", (dir / "belegt.pdf").string()), rc::PDF_NICHT_SCHREIBBAR);
    EXPECT_EQ(run("ok.xml", (dir / "fehlt" / "x.pdf").string()), rc::PDF_NICHT_SCHREIBBAR);
    EXPECT_TRUE(capturedLog().contains("PDF-Datei fuer Ausdruck kann nicht angelegt werden: "));
}

// A ticket is text from the document and becomes part of a file name, so path separators in it
// must not lead out of the directory that was asked for.
TEST_F(PrintWriteAccess, TicketsStayInsideTheRequestedDirectory) {
    EXPECT_EQ(run("ticket-paths.xml", (dir / "prot_%t.pdf").string()), rc::OK);
    EXPECT_TRUE(fs::is_empty(dir));
    // The first run above used the real file system. The list is static and is cleared so that the
    // comparison sees only the paths of the second run.
    FakeFileSystem::paths.clear();
    tazu::host::HostFactoryTable::set(iface::FactoryFileSystem, reinterpret_cast<iface::UntypedFactory>(&makeFake));
    EXPECT_EQ(run("ticket-paths.xml", "/out/prot_%t.pdf"), rc::OK);
    // After "/out/" no slash is left in either name. The dots of the first ticket stay, but
    // without separators they are only characters of a file name. The second name has two
    // underscores, one from the pattern and one from the ticket's leading slash.
    EXPECT_EQ(FakeFileSystem::paths,
              (std::vector<std::string>{"/out/prot_.._.._etc_passwd.pdf", "/out/prot__tmp_abs.pdf"}));
}

// Creating the file succeeds here and only removing it fails. This must not pass, because an empty
// PDF would stay behind at the place where the printout is expected.
TEST_F(PrintWriteAccess, AProbeThatCannotBeRemovedIsAFailure) {
    tazu::host::HostFactoryTable::set(iface::FactoryFileSystem, reinterpret_cast<iface::UntypedFactory>(&makeFake));
    FakeFileSystem::removeFails = true;
    EXPECT_EQ(run("ok.xml", "/out/x.pdf"), rc::PDF_NICHT_SCHREIBBAR);
    // Reached even if the expectation before it fails, as EXPECT does not leave the test.
    // Otherwise the static flag would spoil the tests that follow.
    FakeFileSystem::removeFails = false;
    EXPECT_TRUE(capturedLog().contains("kann aber nicht wieder entfernt werden: /out/x.pdf"));
}

// The factory is taken out of the table, so needing a file-system object ends in INTERN. The first
// two runs answer OK and thereby show that they return before they ask for one; the third run,
// with the printout requested and name-only mode off, shows that the missing factory is noticed.
TEST_F(PrintWriteAccess, NothingIsCheckedWithoutAPrintoutOrInNameOnlyMode) {
    tazu::host::HostFactoryTable::set(iface::FactoryFileSystem, nullptr);
    int loaded = -1;
    const auto request = loadFixture("ok.xml", loaded);
    tazu::host::ResultCollector collector;
    EXPECT_EQ(CheckPrintWriteAccess().run(*request, ProcessingContext(nullptr, nullptr), collector), rc::OK);
    request->parameters().printRequested = true;
    request->parameters().pdfNameOnly = true;
    EXPECT_EQ(CheckPrintWriteAccess().run(*request, ProcessingContext(nullptr, nullptr), collector), rc::OK);
    request->parameters().pdfNameOnly = false;
    EXPECT_EQ(CheckPrintWriteAccess().run(*request, ProcessingContext(nullptr, nullptr), collector), rc::INTERN);
    EXPECT_TRUE(capturedLog().has(4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden"));
}

// A text is refused if it begins with "#!", wherever it stands in the list. "#" alone is too
// short, and " #!" passes because blanks are not trimmed. AnreichernMappingInfos appends a text
// with this very beginning, so the check has to run before that enrichment or it would refuse the
// block for it.
TEST_F(FrameTest, ReservedZusatzInfoTexts) {
    struct Case {
        std::vector<std::string> infos;
        int expected;
    };
    const Case cases[] = {
        {{"#"}, rc::OK}, {{"#!"}, rc::UNLESBAR}, {{"frei", "#!abc"}, rc::UNLESBAR}, {{" #!"}, rc::OK}, {{}, rc::OK}};
    tazu::host::ProcessingParameters parameters;
    tazu::host::ResultCollector collector;
    for (const Case& c : cases) {
        IXODaten block;
        for (const std::string& info : c.infos)
            block.addZusatzInfo(info);
        CheckNdhZusatzInfo step;
        EXPECT_EQ(runBlockStep(step, block, collector, parameters), c.expected);
    }
    int loaded = -1;
    const auto request = loadFixture("zusatz-reserved.xml", loaded);
    CheckNdhZusatzInfo step;
    EXPECT_EQ(runBlockStep(step, blockOf(*request), collector, parameters), rc::UNLESBAR);
}

// The same step has two forms. With a result code it answers that code and enters no finding; with
// an error code and a text it answers FEHLER and enters one finding under the block's ticket.
TEST_F(FrameTest, ContentCheckComparesTrimmedValues) {
    tazu::host::ProcessingParameters parameters;
    struct Case {
        std::string id;
        int expected;
    };
    // Blanks, tabs and line ends around the value are ignored, but letter case counts and an empty
    // value does not match.
    for (const Case& c : {Case{"F", rc::OK}, Case{" F\t\n", rc::OK}, Case{"f", rc::EMPFAENGER}, Case{"", rc::EMPFAENGER}}) {
        IXODaten block;
        block.setEmpfaengerId(c.id);
        tazu::host::ResultCollector collector;
        CheckContent step("EmpfaengerId", &IXODaten::getEmpfaengerId, "F", rc::EMPFAENGER);
        EXPECT_EQ(runBlockStep(step, block, collector, parameters), c.expected) << c.id;
        EXPECT_TRUE(collector.getFindings().empty());
    }
    EXPECT_TRUE(capturedLog().has(4, "\"EmpfaengerId\" ist nicht F"));
    // The reporting form enters a coded error with the ticket.
    IXODaten block;
    block.setNutzdatenTicket("T7");
    block.setEmpfaengerId("X");
    tazu::host::ResultCollector collector;
    // The semicolon separates alternatives: "F;L" accepts either value and appears in the message
    // as "F oder L".
    CheckContent step("EmpfaengerId", &IXODaten::getEmpfaengerId, "F;L", 4711, "Empfaenger passt nicht");
    EXPECT_EQ(runBlockStep(step, block, collector, parameters), rc::FEHLER);
    EXPECT_TRUE(capturedLog().has(4, "\"EmpfaengerId\" ist nicht F oder L"));
    ASSERT_EQ(collector.getFindings().size(), 1u);
    EXPECT_EQ(collector.getFindings()[0].code, 4711);
    EXPECT_EQ(collector.getFindings()[0].fields.ticket, std::string("T7"));
}

// The kind decides which id and which value are expected. A wrong id gives EMPFAENGER whatever the
// value is, as with 'F', "L" and the otherwise good number 9101. A wrong value has its own code
// for kinds 'F' and 'L', but not for 'C'.
TEST_F(FrameTest, ReceiverByKind) {
    tazu::host::Defdaten defdaten;
    struct Case {
        char kind;
        std::string id, empfaenger;
        int expected;
    };
    // "91x1" is no number and "9999" is well formed but not accepted either, so both the form and
    // the number itself count. 'X' and 'Z' let every value through; what sets them apart from a
    // real match is the log, which is checked after the loop.
    const Case cases[] = {
        {'F', "F", "9101", rc::OK},
        {'F', " F ", " 9101\n", rc::OK},
        {'F', "F", "91x1", rc::EMPFAENGER_BUFA},
        {'F', "F", "", rc::EMPFAENGER_BUFA},
        {'F', "F", "9999", rc::EMPFAENGER_BUFA},
        // Known as a number, but the enrichment would read Land "00" or "+9".
        {'F', "F", "0009101", rc::EMPFAENGER_BUFA},
        {'F', "F", "+9101", rc::EMPFAENGER_BUFA},
        {'F', "L", "9101", rc::EMPFAENGER},
        {'C', "L", "CS", rc::OK},
        {'C', "L", "OP", rc::EMPFAENGER},
        {'C', "F", "CS", rc::EMPFAENGER},
        {'O', "L", "OP", rc::OK},
        {'L', "L", "BY", rc::OK},
        {'L', "L", "XX", rc::EMPFAENGER_LAND},
        {'X', "?", "?", rc::OK},
        {'Z', "?", "?", rc::OK},
    };
    tazu::host::ProcessingParameters parameters;
    tazu::host::ResultCollector collector;
    for (const Case& c : cases) {
        IXODaten block;
        block.setEmpfaengerId(c.id);
        block.setEmpfaenger(c.empfaenger);
        CheckEmpfaenger step(c.kind);
        EXPECT_EQ(runBlockStep(step, block, collector, parameters, &defdaten), c.expected)
            << c.kind << " " << c.id << " " << c.empfaenger;
    }
    EXPECT_TRUE(capturedLog().has(1, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert"));
    EXPECT_TRUE(capturedLog().has(3, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"));
}

namespace {

// The probe's meta object as one built without the runtime's model: it
// answers only through getWert and getWertParams, so the steps read it
// through boost::any as they read any such meta object.
class OhneModell : public morvelrules_48_0::IMetaDatenartVZApp {
public:
    // Keeps only a reference, so the wrapped meta object must outlive this one.
    explicit OhneModell(const morvelrules_48_0::IMetaDatenartVZApp& meta) : meta(meta) {}
    const std::set<std::string>& getSchluessel() const override { return meta.getSchluessel(); }
    const std::string& getName() const override { return meta.getName(); }
    const boost::any& getWert(const std::string& key) const override { return meta.getWert(key); }
    boost::any getWertParams(const std::string& key, const morvelrules_48_0::MetaParameter& params) const override {
        return meta.getWertParams(key, params);
    }

private:
    const morvelrules_48_0::IMetaDatenartVZApp& meta;
};

// The steps' look-ups per value give the same answers from the typed model
// and through boost::any.
std::vector<std::pair<std::string, const morvelrules_48_0::IMetaDatenartVZApp*>> probeMetas() {
    static const OhneModell ohneModell(tazu_probe_1::probeMeta());
    return {{"typed", &tazu_probe_1::probeMeta()}, {"any", &ohneModell}};
}

} // namespace

TEST_F(FrameTest, InsertedFieldMarkerAndUnknownFields) {
    // Without a model in the probe both passes of the loop would read through boost::any, and the
    // typed way would go untested without anyone noticing.
    ASSERT_NE(tazu_probe_1::probeMeta().getModell(), nullptr);
    for (const auto& [name, meta] : probeMetas()) {
        SCOPED_TRACE(name);
        // Both passes expect the same messages, so lines left by the first would satisfy the
        // second.
        capturedLog().lines.clear();
        tazu::host::ProcessingParameters parameters;
        tazu::host::ResultCollector collector;
        int loaded = -1;
        const auto request = loadFixture("inserted-field.xml", loaded);
        CheckEingefuegtKennzeichen step(*meta);
        EXPECT_EQ(runBlockStep(step, blockOf(*request), collector, parameters), rc::EINGEFUEGT);
        EXPECT_TRUE(capturedLog().has(
            4, "Nutzdaten enthalten das Feld \"/Probe/Allgemein/Intern\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""));

        IXODaten block;
        // The index list has one number per path segment: two for /Probe/Gibtsnicht, three for
        // /Probe/Allgemein/Name. A second occurrence of a field differs only in these numbers, as
        // {1, 1, 2} does below.
        const IXOIdentifier unbekannt("/Probe/Gibtsnicht", {1, 1});
        const IXOIdentifier frei("/Probe/Allgemein/Name", {1, 1, 1});
        block.addWert(&unbekannt, "x");
        block.addWert(&frei, "Fonds");
        // An unknown field is only logged, at level 3, and does not change the answer. A marked
        // field is logged at level 4 and makes the step refuse the block.
        EXPECT_EQ(runBlockStep(step, block, collector, parameters), rc::OK);
        EXPECT_TRUE(capturedLog().has(3, "Unbekanntes Feld \"/Probe/Gibtsnicht\" - Meta-Informationen nicht gefunden, "
                                         "evtl. ist der XML-Datensatz nicht korrekt aufgebaut."));

        // Every value is reported, also the second of a path and a free
        // field between marked and unknown ones.
        capturedLog().lines.clear();
        // The block now holds unknown, free, marked, marked and unknown, in that order of adding.
        // "a" and "b" are arbitrary: the marker comes from the meta object and not from the value.
        const IXOIdentifier intern1("/Probe/Allgemein/Intern", {1, 1, 1});
        const IXOIdentifier intern2("/Probe/Allgemein/Intern", {1, 1, 2});
        const IXOIdentifier unbekannt2("/Probe/Gibtsnicht", {1, 2});
        block.addWert(&intern1, "a");
        block.addWert(&intern2, "b");
        block.addWert(&unbekannt2, "y");
        EXPECT_EQ(runBlockStep(step, block, collector, parameters), rc::EINGEFUEGT);
        // Counts exact pairs of level and text, because has can only tell that a line occurs and
        // not that it occurs twice.
        const auto count = [](int level, const std::string& text) {
            const auto& lines = capturedLog().lines;
            return std::count(lines.begin(), lines.end(), std::make_pair(level, text));
        };
        EXPECT_EQ(count(4, "Nutzdaten enthalten das Feld \"/Probe/Allgemein/Intern\" mit dem Eingefuegt-Kennzeichen "
                           "\"J\" oder \"P\""),
                  2);
        EXPECT_EQ(count(3, "Unbekanntes Feld \"/Probe/Gibtsnicht\" - Meta-Informationen nicht gefunden, evtl. ist der "
                           "XML-Datensatz nicht korrekt aufgebaut."),
                  2);
        // Two lines for marked values and two for unknown ones make four, so the free field must
        // not have produced a line.
        EXPECT_EQ(capturedLog().lines.size(), 4u);
    }
}

TEST_F(FrameTest, AttachmentVersion) {
    tazu::host::ProcessingParameters parameters;
    tazu::host::ResultCollector collector;
    // A missing version passes, and one that is present must equal the expected text. The
    // comparison is not numeric, so "2.0" is not "2".
    for (const auto& c : std::vector<std::pair<std::string, int>>{
             {"", rc::OK}, {"2", rc::OK}, {"1", rc::ANHAENGE_ZUSATZINFO}, {"2.0", rc::ANHAENGE_ZUSATZINFO}}) {
        IXODaten block;
        block.setAnhaengeVersion(c.first);
        CheckAnhaengeVersion step("2");
        EXPECT_EQ(runBlockStep(step, block, collector, parameters), c.second) << c.first;
    }
}

// An id has 32 characters, of which the last depends on those before it: the valid ones end in 1,
// 6 and n. Letter case counts, since the id ending in n is valid and the same id ending in N is
// not.
TEST(TolkFormate, TolkIds) {
    const std::string valid[] = {"rc123000000000000000000000000001", "rc001000000000000000000000000006",
                                 "rc36600000000000000000000000000n"};
    for (const std::string& id : valid) {
        EXPECT_TRUE(isGueltigeTolkId(id)) << id;
        std::string changed = id;
        // Index 31 is the last character. It becomes '0', or '1' if it was '0' already, so the
        // changed id really differs from the valid one.
        changed[31] = changed[31] == '0' ? '1' : '0';
        EXPECT_FALSE(isGueltigeTolkId(changed)) << changed;
        EXPECT_FALSE(isGueltigeTolkId(id + "0"));
    }
    EXPECT_FALSE(isGueltigeTolkId("rc36600000000000000000000000000N"));
    EXPECT_FALSE(isGueltigeTolkId("rc000000000000000000000000000000"));
    EXPECT_FALSE(isGueltigeTolkId("rc367000000000000000000000000000"));
    EXPECT_FALSE(isGueltigeTolkId("xx123000000000000000000000000001"));
}

// Each wrong case differs from the first one in a single respect, so the reason is unambiguous.
// The version is the character at index 14, where '3' replaces '4'. The variant is the one at
// index 19: 'a' is 1010 in bits and begins with the required 10, while 'c' is 1100 and does not.
TEST(TolkFormate, ReferenzIdsAreVersion4Uuids) {
    struct Case {
        std::string uuid;
        bool ok;
        std::string reason;
    };
    const Case cases[] = {
        {"123e4567-e89b-42d3-a456-426614174000", true, ""},
        {"123E4567-E89B-42D3-A456-426614174000", true, ""},
        {"123e4567-e89b-42d3-a456-42661417400", false, "Falsche Laenge"},
        {"123e4567xe89b-42d3-a456-426614174000", false, "Bindestriche \"-\" nicht richtig gesetzt"},
        {"123e4567-e89b-32d3-a456-426614174000", false, "Falsche UUID-Version"},
        {"123e4567-e89b-42d3-c456-426614174000", false, "Falsche Variant-Bits"},
        {"123g4567-e89b-42d3-a456-426614174000", false, "Unerlaubte Zeichen"},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that a successful check leaves the caller's text alone.
        std::string reason = "unchanged";
        EXPECT_EQ(pruefeUuidFormat(c.uuid, reason), c.ok) << c.uuid;
        EXPECT_EQ(reason, c.ok ? std::string("unchanged") : c.reason) << c.uuid;
    }
}

// The checks build on each other: whether the data type admits such data, whether there is an id,
// whether it is valid, then the verification id and the references. All of it may be absent, as
// the first case shows.
TEST_F(FrameTest, DocumentRetrievalDataOfABlock) {
    for (const auto& [metaName, metaObject] : probeMetas()) {
        SCOPED_TRACE(metaName);
        const morvelrules_48_0::IMetaDatenartVZApp& meta = *metaObject;
        const std::string erlaubt = "!ESt_2023@R7T2K9M4Q8B3N6X1";
        const IXOIdentifier name("/Probe/Allgemein/Name", {1, 1, 1});
        const IXOIdentifier bemerkung("/Probe/Allgemein/Bemerkung", {1, 1, 1});
        const IXOIdentifier geheim("/Probe/Allgemein/Geheim", {1, 1, 1});
        const std::string uuid = "123e4567-e89b-42d3-a456-426614174000";
        struct Case {
            std::string datenart, tolkId, verifikation;
            std::vector<std::pair<const IXOIdentifier*, std::string>> referenzen;
            int expected;
        };
        const std::string gut = "rc123000000000000000000000000001";
        // With "Probe_1" a single verification id is already too much. With the admitted type the
        // same value lacks its id instead. 250 characters are still accepted and 251 are not; a
        // blank is refused at any length.
        const Case cases[] = {
            {"Probe_1", "", "", {}, rc::OK},
            {"Probe_1", "", "V", {}, rc::TOLK_NICHT_ZUGELASSEN},
            {erlaubt, "", "V", {}, rc::TOLK_KEINE_TOLKID},
            {erlaubt, "rc123000000000000000000000000002", "", {}, rc::TOLK_TOLKID},
            {erlaubt, gut, std::string(250, 'v'), {}, rc::OK},
            {erlaubt, gut, std::string(251, 'v'), {}, rc::TOLK_VERIFIKATIONSID},
            {erlaubt, gut, "mit blank", {}, rc::TOLK_VERIFIKATIONSID},
            {erlaubt, gut, "", {{&name, "keine-uuid"}}, rc::TOLK_REFERENZID},
            {erlaubt, gut, "", {{&bemerkung, uuid}}, rc::TOLK_REFERENZID},  // no value beside it
            {erlaubt, gut, "", {{&geheim, uuid}}, rc::TOLK_REFERENZID_VERBOTEN},
            {erlaubt, gut, "", {{&name, uuid}}, rc::OK},
        };
        tazu::host::ResultCollector collector;
        for (const Case& c : cases) {
            IXODaten block;
            // Name and Geheim have values in every case, and Bemerkung has none. The reference on
            // Bemerkung therefore fails for want of a value, although its UUID is well formed, and
            // the one on Geheim fails because that field may not carry a reference.
            block.addWert(&name, "Fonds");
            block.addWert(&geheim, "g");
            block.getTolkDaten().setTolkId(c.tolkId);
            block.getTolkDaten().setVerifikationsId(c.verifikation);
            for (const auto& r : c.referenzen)
                block.getTolkDaten().setReferenzId(r.first, r.second);
            tazu::host::ProcessingParameters parameters;
            parameters.datenartId = c.datenart;
            CheckTolkDaten step(meta);
            EXPECT_EQ(runBlockStep(step, block, collector, parameters), c.expected)
                << c.datenart << " " << c.tolkId << " " << c.verifikation;
        }
        // The length counts characters: 200 umlauts are not too many, only not allowed.
        {
            IXODaten block;
            block.addWert(&name, "Fonds");
            block.getTolkDaten().setTolkId(gut);
            std::string umlaute;
            // One umlaut is two bytes in UTF-8, so the text has 400 bytes but 200 characters. A
            // count of bytes would exceed 250.
            for (int i = 0; i < 200; ++i) umlaute += "\xC3\xA4";
            block.getTolkDaten().setVerifikationsId(umlaute);
            tazu::host::ProcessingParameters parameters;
            parameters.datenartId = erlaubt;
            CheckTolkDaten step(meta);
            // Too long and wrong characters share one result code, so the log must tell them
            // apart. The case with 251 characters ran before, and its lines must not be mistaken
            // for this one's.
            capturedLog().lines.clear();
            EXPECT_EQ(runBlockStep(step, block, collector, parameters), rc::TOLK_VERIFIKATIONSID);
            EXPECT_TRUE(capturedLog().contains("enthaelt unerlaubte Zeichen"));
            EXPECT_FALSE(capturedLog().contains("enthaelt zu viele Zeichen"));
        }
        // The same id in other letter case on a second field is a duplicate.
        IXODaten block;
        const IXOIdentifier zweiter("/Probe/Anleger/Name", {1, 1, 1});
        block.addWert(&name, "Fonds");
        // The second field needs a value as well; otherwise its reference would be refused for
        // that reason and not as a duplicate.
        block.addWert(&zweiter, "A");
        block.getTolkDaten().setTolkId(gut);
        block.getTolkDaten().setReferenzId(&name, "123E4567-E89B-42D3-A456-426614174000");
        block.getTolkDaten().setReferenzId(&zweiter, uuid);
        tazu::host::ProcessingParameters parameters;
        parameters.datenartId = erlaubt;
        CheckTolkDaten step(meta);
        EXPECT_EQ(runBlockStep(step, block, collector, parameters), rc::TOLK_REFERENZID_MEHRFACH);
    }
}

// Here the id comes from a loaded document. It equals a valid one except for its last character, x
// in place of 1. The same step object gives both answers, because it takes the data type from the
// parameters of each run.
TEST_F(FrameTest, DocumentRetrievalIdsFromTheTransferDocument) {
    int loaded = -1;
    const auto request = loadFixture("tolk-id.xml", loaded);
    ASSERT_EQ(loaded, rc::OK);
    IXODaten& block = blockOf(*request);
    EXPECT_EQ(block.getTolkDaten().getTolkId(), "rc12300000000000000000000000000x");
    tazu::host::ResultCollector collector;
    CheckTolkDaten step(tazu_probe_1::probeMeta());
    tazu::host::ProcessingParameters parameters;
    EXPECT_EQ(runBlockStep(step, block, collector, parameters), rc::TOLK_NICHT_ZUGELASSEN);
    parameters.datenartId = "!ESt_2023@R7T2K9M4Q8B3N6X1";
    EXPECT_EQ(runBlockStep(step, block, collector, parameters), rc::TOLK_TOLKID);
}

// The step is given the path prefix and finds the content below it. It writes the size as decimal
// text beside that content, under the same indices.
TEST_F(FrameTest, AttachmentSizesReplaceWhatWasSent) {
    int loaded = -1;
    const auto request = loadFixture("attachment.xml", loaded);
    ASSERT_EQ(loaded, rc::OK);
    IXODaten& block = blockOf(*request);
    tazu::host::ProcessingParameters parameters;
    tazu::host::ResultCollector collector;
    AnreichernAnhaengeDateigroesse step("/Probe/Anhang/");
    EXPECT_EQ(runBlockStep(step, block, collector, parameters), rc::OK);
    const IXOIdentifier groesse("/Probe/Anhang/Dateigroesse", {1, 1, 1});
    EXPECT_EQ(block.getWert(&groesse), "6");  // "QUJD\nREVG": 8 characters, the line break not counted

    struct Case {
        std::string inhalt, groesse;
    };
    // Four Base64 characters stand for three bytes, less one per "=": "QUJD" gives 3, "QUI=" gives
    // 2. Carriage return and line feed are not counted, so "QU\r\nJD" is again 3, and empty
    // content gives "0" and not a missing size.
    for (const Case& c : {Case{"QUJD", "3"}, Case{"QUI=", "2"}, Case{"", "0"}, Case{"QU\r\nJD", "3"}}) {
        IXODaten b;
        const IXOIdentifier inhalt("/Probe/Anhang/Dateiinhalt", {1, 2, 1});
        b.addWert(&inhalt, c.inhalt);
        EXPECT_EQ(runBlockStep(step, b, collector, parameters), rc::OK);
        // A fresh identifier finds the value the step added, so values are looked up by path and
        // indices and not by the identifier's address. The indices {1, 2, 1} must be those of the
        // content.
        const IXOIdentifier neu("/Probe/Anhang/Dateigroesse", {1, 2, 1});
        EXPECT_EQ(b.getWert(&neu), c.groesse) << c.inhalt;
    }
}

// The text is "#!", the name, an underscore and the version. Nine texts leave room for it as the
// tenth; with ten present the step refuses the block and leaves the list as it was.
TEST_F(FrameTest, MappingInformationIsAppendedUpToTenTexts) {
    const morvelrules_48_0::IMetaDatenartVZApp& meta = tazu_probe_1::probeMeta();
    EXPECT_EQ(buildMappingInfo(meta), "#!Probe_1_1.0");
    AnreichernMappingInfos step(meta);
    tazu::host::ProcessingParameters parameters;
    tazu::host::ResultCollector collector;
    int loaded = -1;
    auto request = loadFixture("zusatz-nine.xml", loaded);
    EXPECT_EQ(runBlockStep(step, blockOf(*request), collector, parameters), rc::OK);
    EXPECT_EQ(blockOf(*request).getZusatzInfos().back(), "#!Probe_1_1.0");
    // This replaces the first request, so blockOf is called anew and no reference from before is
    // kept.
    request = loadFixture("zusatz-ten.xml", loaded);
    EXPECT_EQ(runBlockStep(step, blockOf(*request), collector, parameters), rc::ANHAENGE_ZUSATZINFO);
    EXPECT_EQ(blockOf(*request).getZusatzInfos().size(), 10u);
}

// The result goes into the transfer header of the request's parameters and not into a block. With
// these fixtures the id becomes "L" and the receiver "BY", even where the document's own receiver
// is written with blanks.
TEST_F(FrameTest, ReceiverEnrichmentUsesTheTrimmedValuesOfTheFirstBlock) {
    tazu::host::Defdaten defdaten;
    struct Case {
        std::string fixture, empfaenger;
    };
    for (const Case& c : {Case{"ok.xml", "BY"}, Case{"receiver-blanks.xml", "BY"}, Case{"wrong-receiver.xml", "BY"}}) {
        int loaded = -1;
        const auto request = loadFixture(c.fixture, loaded);
        tazu::host::ResultCollector collector;
        EXPECT_EQ(AnreichernEmpfaenger().run(*request, ProcessingContext(nullptr, &defdaten), collector), rc::OK);
        EXPECT_EQ(request->parameters().transferHeader.getEmpfaengerId(), "L") << c.fixture;
        EXPECT_EQ(request->parameters().transferHeader.getEmpfaenger(), c.empfaenger) << c.fixture;
    }
    // No block list was set at all, so there is no first block to read the receiver from, and the
    // step answers INTERN.
    tazu::host::ProcessingRequest leer("<x/>");
    tazu::host::ResultCollector collector;
    EXPECT_EQ(AnreichernEmpfaenger().run(leer, ProcessingContext(nullptr, &defdaten), collector), rc::INTERN);
}
