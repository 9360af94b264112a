// Blocks read beside the query pass: the work queue that does it, and that
// loading still reports and logs block by block in document order.
#include "FrameTestSupport.h"

#include "ProbeDatenart.h"

#include "ruleruntime/core/IIdentifier.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/ILogger.h"
#include "tazuixo2/DataProcessingOperations.h"
#include "tazuixo2/IXOEErklDaten.h"
#include "tazuixo2/IXONutzdatenListe.h"
#include "tazuixo2/OrderedWorkQueue.h"
#include "tazuixo2/ReadNutzdaten.h"
#include "tazuixo2/ResultCodes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace tazu::ixo2;
using frametest::FrameTest;
namespace iface = tazu::plugin2::iface;

TEST(OrderedWorkQueue, EveryPieceIsDoneOnceAndCollectedInOrder) {
    for (const std::size_t threads : {0u, 1u, 4u}) {
        SCOPED_TRACE(threads);
        OrderedWorkQueue queue(threads);
        constexpr std::size_t kPieces = 300;
        std::vector<std::atomic<int>> runs(kPieces);
        std::vector<std::thread::id> ranOn(kPieces);
        for (std::size_t i = 0; i < kPieces; ++i)
            queue.add([&, i] {
                ++runs[i];
                ranOn[i] = std::this_thread::get_id();
            });
        EXPECT_EQ(queue.size(), kPieces);
        for (std::size_t i = 0; i < kPieces; ++i) {
            queue.finish(i);
            EXPECT_EQ(runs[i].load(), 1) << i;
        }
        if (threads == 0)
            for (const auto& id : ranOn)
                EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST(OrderedWorkQueue, AFailingPieceThrowsAtItsFinishOnly) {
    OrderedWorkQueue queue(2);
    queue.add([] {});
    queue.add([] { throw std::runtime_error("zweites"); });
    queue.add([] {});
    EXPECT_NO_THROW(queue.finish(0));
    try {
        queue.finish(1);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "zweites");
    }
    EXPECT_NO_THROW(queue.finish(2));
    EXPECT_THROW(queue.finish(3), std::out_of_range);
}

TEST(OrderedWorkQueue, EndingTheQueueDropsWhatNobodyTook) {
    std::atomic<int> done{0};
    std::atomic<bool> release{false};
    std::thread releaser;
    {
        OrderedWorkQueue queue(1);
        // The second piece holds its thread until the queue is ending.
        queue.add([&] { ++done; });
        queue.add([&] {
            while (!release)
                std::this_thread::yield();
            ++done;
        });
        for (int i = 0; i < 50; ++i)
            queue.add([&] { ++done; });
        queue.finish(0);
        releaser = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release = true;
        });
    }
    releaser.join();
    // The first and at most the second, which the thread may have taken
    // before the queue ended; none of the others.
    EXPECT_GE(done.load(), 1);
    EXPECT_LE(done.load(), 2);
}

namespace {

// Reads "<n>k</n>" payloads: block k takes the longer the earlier it comes,
// so that later blocks are done first; block `failing` throws.
class SlowReader : public morvelrules_48_0::IXMLReader {
public:
    SlowReader(int blocks, int failing) : blocks(blocks), failing(failing) {}
    void read(const char* data, std::size_t length, morvelrules_48_0::LeseZiel& ziel, morvelrules_48_0::ILogger* logger,
              std::vector<morvelrules_48_0::LeseMeldung>*) const override {
        const std::string text(data, length);
        const int k = std::stoi(text.substr(text.find('>') + 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(blocks - k));
        logger->warn("gelesen " + std::to_string(k));
        if (k == failing)
            throw std::runtime_error("Block " + std::to_string(k));
        const IXOIdentifier id("/n", {1});
        ziel.daten->addWert(&id, std::to_string(k));
    }

private:
    const int blocks;
    const int failing;
};

std::string documentOf(int blocks) {
    std::string d = "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\"><TransferHeader/><DatenTeil>";
    for (int k = 1; k <= blocks; ++k)
        d += "<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>T" + std::to_string(k) +
             "</NutzdatenTicket></NutzdatenHeader><Nutzdaten><n>" + std::to_string(k) + "</n></Nutzdaten>"
             "</Nutzdatenblock>";
    return d + "</DatenTeil></Morvel>";
}

// The lines of the log that tell which block's payload was read.
std::vector<std::string> readOrder(const std::vector<std::pair<int, std::string>>& lines) {
    std::vector<std::string> order;
    for (const auto& line : lines)
        if (line.second.rfind("IXO  gelesen ", 0) == 0)
            order.push_back(line.second.substr(13));
    return order;
}

} // namespace

TEST_F(FrameTest, BlocksReadAlongsideAreTakenOverAndLoggedInOrder) {
    frametest::CapturingLogger& logger = frametest::capturedLog();
    logger.foreignLines = 0;
    constexpr int kBlocks = 12;

    {
        const SlowReader reader(kBlocks, 0);
        tazu::host::ProcessingRequest request(documentOf(kBlocks));
        ASSERT_EQ(readNutzdaten(nullptr, request, &reader, false), rc::OK);
        const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->size(), static_cast<std::size_t>(kBlocks));
        std::vector<std::string> expected;
        for (int k = 1; k <= kBlocks; ++k) {
            const IXOIdentifier id("/n", {1});
            EXPECT_EQ(liste->at(static_cast<std::size_t>(k - 1)).getWert(&id), std::to_string(k));
            EXPECT_EQ(liste->at(static_cast<std::size_t>(k - 1)).getNutzdatenTicket(), "T" + std::to_string(k));
            expected.push_back(std::to_string(k));
        }
        EXPECT_EQ(readOrder(logger.lines), expected);
        // Each block's own lines follow the announcement of its read.
        std::size_t announced = 0;
        for (std::size_t i = 0; i < logger.lines.size(); ++i) {
            if (logger.lines[i].second != "Lese mit IXO-XML Reader")
                continue;
            ++announced;
            ASSERT_LT(i + 1, logger.lines.size());
            EXPECT_EQ(logger.lines[i + 1].second, "{{ Einstieg >>tazu::ixo2::readXml<<");
        }
        EXPECT_EQ(announced, static_cast<std::size_t>(kBlocks));
    }

    // Block 5 fails: the load answers its code, and nothing read of the
    // blocks behind it shows in the log.
    logger.lines.clear();
    {
        const SlowReader reader(kBlocks, 5);
        tazu::host::ProcessingRequest request(documentOf(kBlocks));
        EXPECT_EQ(readNutzdaten(nullptr, request, &reader, false), rc::LAUFZEITFEHLER);
        EXPECT_EQ(request.getNutzdaten(), nullptr);
        EXPECT_EQ(readOrder(logger.lines), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
        EXPECT_TRUE(std::any_of(logger.lines.begin(), logger.lines.end(), [](const auto& line) {
            return line.second == "Laufzeitfehler aufgetreten, Nachricht: Block 5";
        }));
    }
    EXPECT_EQ(logger.foreignLines.load(), 0);
}

namespace {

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

std::string blockOf(const std::string& ticket, const std::string& nutzdaten) {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
           "</NutzdatenTicket></NutzdatenHeader>" + nutzdaten + "</Nutzdatenblock>";
}

} // namespace

// A payload far larger than the steps in which the pass makes its bytes
// known is read right behind the pass; the block must hold what a read of
// the finished payload gives.
TEST_F(FrameTest, APayloadReadBehindThePassEqualsAReadOfItsBytes) {
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    const std::string large = largeProbePayload();
    tazu::host::ProcessingRequest request(transferOf(blockOf("T1", "<Nutzdaten>" + large + "</Nutzdaten>") +
                                                     blockOf("T2", "<Nutzdaten>" + large + "</Nutzdaten>")));
    const std::unique_ptr<iface::IHostContext> context(env->newContext());
    ASSERT_EQ(loadNutzdatenWith(context.get(), request, validator, true), rc::OK);
    const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 2u);

    IXOEErklDaten direct;
    ASSERT_EQ(readXml(nullptr, large.data(), large.size(), 1, *getXmlReader(validator), direct, true), rc::OK);
    EXPECT_GT(direct.getWertCount(), 6000u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(liste->at(i).getWerte(), direct.getWerte());
        EXPECT_EQ(liste->at(i).getNutzdatenVersion(), "1");
        EXPECT_EQ(liste->at(i).getNutzdatenTicket(), "T" + std::to_string(i + 1));
    }
}

TEST_F(FrameTest, APassThatEndsInsideALargePayloadLeavesNoReaderWaiting) {
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    const std::string large = largeProbePayload();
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
