// Loading block by block while the query pass goes on: every payload is
// read on the calling thread, and loading still reports and logs block by
// block in document order, stopping at the first block that fails.
#include "FrameTestSupport.h"

#include "ProbeDatenart.h"

#include "ruleruntime/meta/IIdentifier.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/ILogger.h"
#include "tazuixo2/services/DataProcessingOperations.h"
#include "tazuixo2/model/IXOEErklDaten.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/steps/ReadNutzdaten.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "util/xml/QueryXml.h"
#include "util/xml/TransferQuery.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using namespace tazu::ixo2;
using frametest::FrameTest;
namespace iface = tazu::plugin2::iface;

namespace {

// The threads of this process as the kernel lists them.
std::size_t threadsOfProcess() {
    // Constructor and increment both take the error code, so a listing that fails ends the loop
    // instead of throwing out of a test. If the directory can't be opened at all, the result is 0.
    std::error_code error;
    std::size_t count = 0;
    // `end` is default constructed, which makes it the end iterator. A plain ++ would report a
    // failure by throwing, hence increment with the error code.
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error))
        ++count;
    return count;
}

// Reads "<n>k</n>" payloads and notes for each where it ran: which block,
// on which thread, beside how many threads. Block `failing` throws.
class RecordingReader : public morvelrules_48_0::IXMLReader {
public:
    // Blocks are numbered from 1, so 0 for `failing` matches none of them and gives a reader that
    // doesn't throw by itself.
    explicit RecordingReader(int failing) : failing(failing) {}
    void read(const char* data, std::size_t length, morvelrules_48_0::LeseZiel& ziel, morvelrules_48_0::ILogger* logger,
              std::vector<morvelrules_48_0::LeseMeldung>*) const override {
        const std::string text(data, length);
        // The number starts behind the first '>' and stoi stops at the first character that is no
        // digit: "<n>12</n>" leaves "12</n>", which gives 12. A payload without a number there
        // makes stoi throw.
        const int k = std::stoi(text.substr(text.find('>') + 1));
        // Noted ahead of the throw below, so the failing block counts as read: with `failing` 5
        // the list ends in "5".
        blocksRead.push_back(std::to_string(k));
        if (std::this_thread::get_id() != caller)
            ++readsOnOtherThreads;
        // Counted from inside the read, so a helper thread that is running beside the calling
        // thread shows up too, even if it reads no payload itself.
        threadsWhileReading.push_back(threadsOfProcess());
        // Also ahead of the throw. This line is what readOrder later looks for, so the failing
        // block still leaves its number in the log.
        logger->warn("gelesen " + std::to_string(k));
        if (k == failing)
            throw std::runtime_error("Block " + std::to_string(k));
        // The value goes in under the same path and index with which the test asks for it again
        // through getWert; the two identifiers have to stay alike.
        const IXOIdentifier id("/n", {1});
        ziel.daten->addWert(&id, std::to_string(k));
    }

    // The interface's read is const, so whatever it records has to be mutable. The records grow
    // over the reader's whole life, which is why the tests build a new reader for each load.
    mutable std::vector<std::string> blocksRead;
    mutable std::vector<std::size_t> threadsWhileReading;
    mutable int readsOnOtherThreads = 0;

private:
    const int failing;
    // Taken when the reader is constructed, so the reader must be built on the thread that then
    // calls readNutzdaten.
    const std::thread::id caller = std::this_thread::get_id();
};

// Ticket and payload carry the same number, T7 beside <n>7</n> for block 7, so a ticket attached
// to the wrong payload is noticed.
std::string blockNumbered(int k) {
    return "<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>T" + std::to_string(k) +
           "</NutzdatenTicket></NutzdatenHeader><Nutzdaten><n>" + std::to_string(k) + "</n></Nutzdaten>"
           "</Nutzdatenblock>";
}

// Blocks 1 to `blocks`, block `odd` replaced by the given text when set.
std::string documentOf(int blocks, int odd = 0, const std::string& oddBlock = std::string()) {
    // With `odd` left at 0 no block is replaced, as k starts at 1. The replacement must bring its
    // own Nutzdatenblock tags and still counts as block `odd` of the document.
    std::string d = "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\"><TransferHeader/><DatenTeil>";
    for (int k = 1; k <= blocks; ++k)
        d += k == odd ? oddBlock : blockNumbered(k);
    return d + "</DatenTeil></Morvel>";
}

// The lines of the log that tell which block's payload was read.
std::vector<std::string> readOrder(const std::vector<std::pair<int, std::string>>& lines) {
    // The reader logs "gelesen 12" and the captured line reads "IXO  gelesen 12", with two blanks
    // behind IXO. That prefix is 13 characters long, so substr(13) leaves "12". A change to the
    // prefix text must change the 13 as well.
    std::vector<std::string> order;
    for (const auto& line : lines)
        if (line.second.rfind("IXO  gelesen ", 0) == 0)
            order.push_back(line.second.substr(13));
    return order;
}

// Both ends are included: numbers(1, 2) gives "1" and "2".
std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k)
        out.push_back(std::to_string(k));
    return out;
}

} // namespace

TEST_F(FrameTest, BlocksAreReadOnTheCallingThreadAndTakenOverInOrder) {
    frametest::CapturingLogger& logger = frametest::capturedLog();
    // The captured log is reached by reference and keeps its state, so the counter is put back to
    // 0 before the load whose lines are to be judged.
    logger.foreignLines = 0;
    constexpr int kBlocks = 12;
    // Threads the test process already runs belong to this baseline, so the checks below see just
    // what the load adds.
    const std::size_t threadsBefore = threadsOfProcess();

    const RecordingReader reader(0);
    tazu::host::ProcessingRequest request(documentOf(kBlocks));
    ASSERT_EQ(readNutzdaten(nullptr, request, &reader, false), rc::OK);
    EXPECT_EQ(reader.readsOnOtherThreads, 0);
    // Compares length and contents in one go: twelve reads took place, and during none of them did
    // the thread count differ from the baseline.
    EXPECT_EQ(reader.threadsWhileReading, std::vector<std::size_t>(kBlocks, threadsBefore));
    EXPECT_EQ(threadsOfProcess(), threadsBefore);

    const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), static_cast<std::size_t>(kBlocks));
    // Blocks count from 1 and the list from 0, so block k sits at k - 1.
    for (int k = 1; k <= kBlocks; ++k) {
        const IXOIdentifier id("/n", {1});
        EXPECT_EQ(liste->at(static_cast<std::size_t>(k - 1)).getWert(&id), std::to_string(k));
        EXPECT_EQ(liste->at(static_cast<std::size_t>(k - 1)).getNutzdatenTicket(), "T" + std::to_string(k));
    }
    EXPECT_EQ(readOrder(logger.lines), numbers(1, kBlocks));
    // Each block's own lines follow the announcement of its read.
    std::size_t announced = 0;
    for (std::size_t i = 0; i < logger.lines.size(); ++i) {
        if (logger.lines[i].second != "Lese mit IXO-XML Reader")
            continue;
        ++announced;
        // Stops the test before the access to line i + 1 if an announcement is the last line of
        // the log.
        ASSERT_LT(i + 1, logger.lines.size());
        EXPECT_EQ(logger.lines[i + 1].second, "{{ Einstieg >>tazu::ixo2::readXml<<");
    }
    // Without this count the loop above would also pass on a log that holds no announcement at
    // all.
    EXPECT_EQ(announced, static_cast<std::size_t>(kBlocks));
    EXPECT_EQ(logger.foreignLines.load(), 0);
}

// The first block that fails ends the load with its code: no payload behind
// it is read, and of those read before it only the blocks taken over show in
// the log. A document that turns out unreadable shows none of them.
TEST_F(FrameTest, TheFirstFailingBlockEndsTheLoad) {
    constexpr int kBlocks = 8;
    const struct {
        const char* name;
        std::string document;
        // The block at which the reader throws, or 0 where the document itself is at fault.
        int failing;
        int code;
        // `read` is what reached the reader, `logged` what the log shows of it. They agree except
        // in the last case: there the document ends right before "<n>5</n>", two passes hand
        // blocks 1 and 2 to the reader, and neither leaves a line. Its code is UNLESBAR although
        // the reader threw on block 2, so an unreadable document outranks a reader's failure.
        std::vector<std::string> read;
        std::vector<std::string> logged;
        std::string log;
    } cases[] = {
        {"the reader fails on block 5", documentOf(kBlocks), 5, rc::LAUFZEITFEHLER, numbers(1, 5), numbers(1, 5),
         "Laufzeitfehler aufgetreten, Nachricht: Block 5"},
        {"block 3 has an empty payload",
         documentOf(kBlocks, 3, "<Nutzdatenblock><NutzdatenHeader/><Nutzdaten></Nutzdaten></Nutzdatenblock>"), 0,
         rc::UNLESBAR, numbers(1, 2), numbers(1, 2), "Kein Nutzdaten-Element innerhalb des 3. Nutzdatenblock gefunden"},
        {"block 3 has two payloads",
         documentOf(kBlocks, 3, "<Nutzdatenblock><Nutzdaten><n>3</n></Nutzdaten><Nutzdaten><n>3</n></Nutzdaten>"
                                "</Nutzdatenblock>"),
         0, rc::MEHRERE_NUTZDATEN, numbers(1, 2), numbers(1, 2),
         "Mehrere Nutzdaten-Elemente innerhalb des 3. Nutzdatenblocks gefunden"},
        {"block 3 has a header value outside the characters a block holds",
         documentOf(kBlocks, 3, "<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>&#x1F600;</NutzdatenTicket>"
                                "</NutzdatenHeader><Nutzdaten><n>3</n></Nutzdaten></Nutzdatenblock>"),
         0, rc::UNLESBAR, numbers(1, 2), numbers(1, 2), "Fehler beim Einlesen des XML-Daten: "},
        // A pass that fails is gone through again by the exact scan.
        {"the reader fails on block 2 of a document cut off in block 5",
         documentOf(kBlocks).substr(0, documentOf(kBlocks).find("<n>5</n>")), 2, rc::UNLESBAR,
         {"1", "2", "1", "2"}, {}, "Fehler beim Lesen der XML-Daten: "},
    };
    frametest::CapturingLogger& logger = frametest::capturedLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by the cases; lines left from the one before would turn up in
        // readOrder.
        logger.lines.clear();
        const RecordingReader reader(c.failing);
        tazu::host::ProcessingRequest request(c.document);
        EXPECT_EQ(readNutzdaten(nullptr, request, &reader, false), c.code);
        // A failed load leaves no list in the request, not even one with the blocks read before
        // the failure.
        EXPECT_EQ(request.getNutzdaten(), nullptr);
        EXPECT_EQ(reader.blocksRead, c.read);
        EXPECT_EQ(readOrder(logger.lines), c.logged);
        EXPECT_TRUE(logger.contains(c.log));
    }
}

// Xerces' quick scanner, which the pass uses where it can, takes some
// faulty documents and words some faults otherwise: the load refuses them
// with the exact scanner's message all the same.
TEST_F(FrameTest, AnUnreadableDocumentIsRefusedWithTheExactScannersMessage) {
    // Three cases put the fault into block 2 of 3, behind an intact block. The last cuts the
    // document two characters into "<n>3</n>", so that it ends in "<n".
    const struct {
        const char* name;
        std::string document;
    } cases[] = {
        {"an attribute given twice", documentOf(3, 2, "<Nutzdatenblock a=\"1\" a=\"2\"><Nutzdaten><n>2</n>"
                                                      "</Nutzdaten></Nutzdatenblock>")},
        {"a reference to a control character",
         documentOf(3, 2, "<Nutzdatenblock a=\"&#8;\"><Nutzdaten><n>2</n></Nutzdaten></Nutzdatenblock>")},
        {"another prefix bound to the xml namespace",
         documentOf(3, 2, "<Nutzdatenblock xmlns:p=\"http://www.w3.org/XML/1998/namespace\"><Nutzdaten><n>2</n>"
                          "</Nutzdaten></Nutzdatenblock>")},
        {"a document cut off in a tag", documentOf(3).substr(0, documentOf(3).find("<n>3</n>") + 2)},
    };
    frametest::CapturingLogger& logger = frametest::capturedLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pass is run for its error alone, so the occurrences it reports are dropped.
        struct : tazu::util::xml::XmlOccurrenceListener {
            void occurrenceEnded(std::size_t, std::size_t, const tazu::util::xml::XmlResultSet&) override {}
        } none;
        // No scan mode is passed, so queryXml's default applies. The comparison below needs that
        // default to yield the exact scanner's message.
        const tazu::util::xml::XmlResultSet exact = tazu::util::xml::queryXml(
            c.document.data(), c.document.size(), tazu::util::xml::TransferQuery().root, none, "UTF-8");
        // Without an error there would be no message to compare with, so the case ends here.
        ASSERT_TRUE(exact.hasError());
        logger.lines.clear();
        // This reader doesn't fail on a block number, so the refusal has to come from the
        // document.
        const RecordingReader reader(0);
        tazu::host::ProcessingRequest request(c.document);
        EXPECT_EQ(readNutzdaten(nullptr, request, &reader, false), rc::UNLESBAR);
        EXPECT_TRUE(logger.contains("Fehler beim Lesen der XML-Daten: " + exact.getErrorMessage()))
            << exact.getErrorMessage();
    }
}

namespace {

// About 287,000 characters, of which the rows make up some 187,000. The &amp; makes one value
// differ from its bytes in the document, so copying bytes without resolving references would show.
std::string largeProbePayload() {
    std::string p = "<Probe xmlns=\"http://tazu.example/probe/v1\" version=\"1\"><Allgemein><Name>Fonds &amp; Co"
                    "</Name></Allgemein>\n";
    for (int row = 1; row <= 3000; ++row)
        p += "<Anleger><Nr>" + std::to_string(row) + "</Nr><Name>Anleger " + std::to_string(row) +
             " GmbH</Name></Anleger>\n";
    return p + "<Anhang><Dateiinhalt>" + std::string(100000, 'Q') + "</Dateiinhalt></Anhang></Probe>";
}

std::string transferOf(const std::string& blocks) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Morvel xmlns=\"http://tazu.example/morvel/schema/v11\">"
           "<TransferHeader/><DatenTeil>" +
           blocks + "</DatenTeil></Morvel>";
}

// `nutzdaten` includes the Nutzdaten tags, which lets a case leave the element open, empty it or
// give it twice.
std::string blockOf(const std::string& ticket, const std::string& nutzdaten) {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
           "</NutzdatenTicket></NutzdatenHeader>" + nutzdaten + "</Nutzdatenblock>";
}

} // namespace

// A large payload read while the pass goes on must give the block what a
// read of the payload on its own gives.
TEST_F(FrameTest, ALargePayloadLoadedDuringThePassEqualsAReadOfItsBytes) {
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    const std::string large = largeProbePayload();
    // Both blocks hold the same payload and differ in their ticket, so one reference read serves
    // for both.
    tazu::host::ProcessingRequest request(transferOf(blockOf("T1", "<Nutzdaten>" + large + "</Nutzdaten>") +
                                                     blockOf("T2", "<Nutzdaten>" + large + "</Nutzdaten>")));
    const std::unique_ptr<iface::IHostContext> context(env->newContext());
    ASSERT_EQ(loadNutzdatenWith(context.get(), request, validator, true), rc::OK);
    const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 2u);

    // The reference: the same bytes that stand between the Nutzdaten tags, read without a document
    // around them.
    IXOEErklDaten direct;
    ASSERT_EQ(readXml(nullptr, large.data(), large.size(), 1, *getXmlReader(validator), direct, true), rc::OK);
    // 3000 rows with Nr and Name give 6000 values, and the payload's other fields must take the
    // count beyond that. It also keeps the comparison below from passing on two empty results.
    EXPECT_GT(direct.getWertCount(), 6000u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(liste->at(i).getWerte(), direct.getWerte());
        // "1" is the version the payload's root element carries; the block's header says 11.
        EXPECT_EQ(liste->at(i).getNutzdatenVersion(), "1");
        EXPECT_EQ(liste->at(i).getNutzdatenTicket(), "T" + std::to_string(i + 1));
    }
}

TEST_F(FrameTest, APassThatEndsInsideALargePayloadFailsTheLoad) {
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    const std::string large = largeProbePayload();
    // Half of the payload, about 143,000 characters, ends among the rows, and so does the cut at
    // 150,000. In the case with two payloads the first is complete and well formed, yet the load
    // must still fail over the second.
    const struct {
        const char* name;
        std::string document;
        int code;
    } cases[] = {
        {"broken inside the payload",
         transferOf(blockOf("T1", "<Nutzdaten>" + large.substr(0, large.size() / 2) + "</Kaputt></Nutzdaten>")),
         rc::UNLESBAR},
        {"cut off inside the payload", transferOf(blockOf("T1", "<Nutzdaten>" + large)).substr(0, 150000),
         rc::UNLESBAR},
        {"a second payload behind a large one",
         transferOf(blockOf("T1", "<Nutzdaten>" + large + "</Nutzdaten><Nutzdaten>" + large + "</Nutzdaten>")),
         rc::MEHRERE_NUTZDATEN},
        {"an empty payload", transferOf(blockOf("T1", "<Nutzdaten></Nutzdaten>")), rc::UNLESBAR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tazu::host::ProcessingRequest request(c.document);
        const std::unique_ptr<iface::IHostContext> context(env->newContext());
        EXPECT_EQ(loadNutzdatenWith(context.get(), request, validator, true), c.code);
        EXPECT_EQ(request.getNutzdaten(), nullptr);
    }
}
