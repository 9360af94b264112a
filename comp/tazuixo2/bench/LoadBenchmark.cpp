// Loading and processing a large transfer document, beside a bare Xerces
// SAX2 parse of the same bytes (the floor loading cannot beat). Loading runs
// on the calling thread alone; goals: many small blocks at most three times
// the bare parse, one large block at most twice, peak memory of loading at
// most four times the document.
#include "BenchmarkFloor.h"
#include "ProbeDatenart.h"
#include "tazuapi/Defdaten.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ResultCollector.h"
#include "tazuixo2/steps/CheckEmpfaenger.h"
#include "tazuixo2/steps/CheckNdhZusatzInfo.h"
#include "tazuixo2/services/DataProcessingOperations.h"
#include "tazuixo2/model/IXOEErklDaten.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/steps/ReadNutzdaten.h"
#include "util/xml/QueryXml.h"
#include "util/xml/TransferQuery.h"
#include "tazuixo2/validator/IxoValidator.h"
#include "tazuixo2/steps/LoopNutzdaten.h"
#include "tazuixo2/steps/NutzdatenProcessingSteps.h"
#include "tazuixo2/steps/ProcessingSteps.h"
#include "util/port/Port.h"

#include <benchmark/benchmark.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

XERCES_CPP_NAMESPACE_USE

namespace {

constexpr std::size_t kTargetSize = 40u * 1024u * 1024u;

// Many blocks, each with a full header and a payload of the probe: a few
// investors and an attachment of Base64 text.
std::string generateDocument() {
        std::string d;
        // The loop tests the size before it adds a block, so the last block runs past the target.
        // The extra 1 MiB takes that block and the closing tags without a reallocation.
        d.reserve(kTargetSize + (1u << 20));
        d += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\" version=\"11\">\n"
             "<TransferHeader><DatenArt>Probe</DatenArt></TransferHeader>\n<DatenTeil>\n";
        const std::string base64(3000, 'Q');
        for (std::size_t block = 1; d.size() < kTargetSize; ++block) {
            const std::string n = std::to_string(block);
            // The number makes each ticket and fund name different, and the &amp; gives every
            // payload an entity to decode.
            d += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T" + n +
                 "</NutzdatenTicket><Empfaenger id=\"F\">9101</Empfaenger><Hersteller><ProduktName>Bench"
                 "</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller><Zusatz><Info>a</Info></Zusatz>"
                 "</NutzdatenHeader>\n<Nutzdaten><Probe xmlns=\"http://tazu.example/probe/v1\" version=\"1\">"
                 "<Allgemein><Name>Fonds " + n + " &amp; Co</Name><Bemerkung>frei</Bemerkung></Allgemein>\n";
            for (int row = 1; row <= 5; ++row) {
                const std::string r = std::to_string(row);
                d += "<Anleger><Nr>" + r + "</Nr><Name>Anleger " + r + " GmbH</Name></Anleger>\n";
            }
            d += "<Anhang><Dateiinhalt>" + base64 + "</Dateiinhalt></Anhang></Probe></Nutzdaten></Nutzdatenblock>\n";
        }
        d += "</DatenTeil>\n</Morvel>\n";
        return d;
}

// Built on the first call and kept until the process ends. The memory measurement calls
// generateDocument instead, so that this copy does not exist yet when the peak is read.
const std::string& document() {
    static const std::string doc = generateDocument();
    return doc;
}

// One large fund in one block: 150 investors and 300 attachments of 64 KB
// of Base64 text, nearly all of it one payload read behind the query pass.
const std::string& fundDocument() {
    static const std::string doc = [] {
        std::string d = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\" version=\"11\">\n"
                        "<TransferHeader><DatenArt>Probe</DatenArt></TransferHeader>\n<DatenTeil>\n"
                        "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>F1</NutzdatenTicket>"
                        "<Empfaenger id=\"F\">9101</Empfaenger></NutzdatenHeader>\n<Nutzdaten><Probe "
                        "xmlns=\"http://tazu.example/probe/v1\" version=\"1\"><Allgemein><Name>Fonds</Name>"
                        "</Allgemein>\n";
        for (int row = 1; row <= 150; ++row) {
            const std::string r = std::to_string(row);
            d += "<Anleger><Nr>" + r + "</Nr><Name>Anleger " + r + " GmbH</Name></Anleger>\n";
        }
        // 300 annexes of 65,536 characters come to about 19.7 MB, against which the investor rows
        // hardly count.
        const std::string base64(64 * 1024, 'Q');
        for (int annex = 0; annex < 300; ++annex)
            d += "<Anhang><Dateiinhalt>" + base64 + "</Dateiinhalt></Anhang>\n";
        d += "</Probe></Nutzdaten></Nutzdatenblock>\n</DatenTeil>\n</Morvel>\n";
        return d;
    }();
    return doc;
}

// One instance serves the memory measurement and all benchmarks, so what it sets up on first use
// is paid for once.
tazu_probe_1::IXValidator_tazu_probe_1& validator() {
    static tazu_probe_1::IXValidator_tazu_probe_1 instance;
    return instance;
}

// Peak memory of a process that holds the document once, as a host does,
// and loads it; measured before anything else has raised the high-water
// mark.
struct LoadingMemory {
    double documentSize = 0;
    double before = 0;
    double peak = 0;
};

// Has to run before document() or fundDocument() is first called: a high-water mark never falls,
// so their memory would stay in both figures.
LoadingMemory measureLoadingMemory() {
    // Called ahead of the first reading, so that memory taken for the metadata shows up in before
    // and not as a cost of loading.
    validator().getMetaDaten();
    LoadingMemory m;
    m.before = static_cast<double>(tazu::util::port::peakResidentBytes());
    tazu::host::ProcessingRequest request(generateDocument());
    m.documentSize = static_cast<double>(request.getTransferXml().size());
    // A failed load is only reported on stderr; the figures are still taken and returned.
    if (tazu::ixo2::loadNutzdatenWith(nullptr, request, validator(), true) != 0)
        std::fprintf(stderr, "load failed\n");
    m.peak = static_cast<double>(tazu::util::port::peakResidentBytes());
    return m;
}

void bareParse(benchmark::State& state, const std::string& doc) {
    for (auto _ : state)
        tazu::bench::bareSax2Parse(doc.data(), doc.size());
    // Bytes over all iterations, from which the library derives the throughput it prints.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

void BM_BareSax2Parse(benchmark::State& state) { bareParse(state, document()); }

// Loads the document from scratch in each iteration and reports how many blocks the last one held.
void loadAll(benchmark::State& state, const std::string& doc) {
    // Done outside the timed loop, so that first-use work of the validator does not burden the
    // first iteration.
    validator().getMetaDaten();
    std::size_t blocks = 0;
    for (auto _ : state) {
        // The host's copy of the document and the end of the request with
        // all its blocks are not part of loading.
        state.PauseTiming();
        // Held by pointer so that reset can destroy it while the clock is stopped. A plain local
        // would be destroyed at the end of the loop body, after timing has resumed.
        auto request = std::make_unique<tazu::host::ProcessingRequest>(doc);
        state.ResumeTiming();
        if (tazu::ixo2::loadNutzdatenWith(nullptr, *request, validator(), true) != 0)
            state.SkipWithError("load failed");
        state.PauseTiming();
        // Has to come before reset, as the list is reached through the request.
        blocks = tazu::ixo2::asNutzdatenListe(request->getNutzdaten())->size();
        request.reset();
        state.ResumeTiming();
    }
    state.counters["blocks"] = static_cast<double>(blocks);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

void BM_LoadNutzdaten(benchmark::State& state) { loadAll(state, document()); }

void BM_BareSax2ParseFund(benchmark::State& state) { bareParse(state, fundDocument()); }

void BM_LoadFund(benchmark::State& state) { loadAll(state, fundDocument()); }

// The two passes loading consists of, measured apart: the query pass over
// the whole document and the runtime reader over each payload.
const tazu::util::xml::XmlQuery& transferQuery() {
    // Static, because the function returns a reference to a member of this object.
    static const tazu::util::xml::TransferQuery query;
    return query.root;
}

// Runs the query pass alone, without a validator or a payload reader; DoNotOptimize keeps the
// otherwise unused result from being optimised away.
void queryPass(benchmark::State& state, const std::string& doc) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tazu::util::xml::queryXml(doc.data(), doc.size(), transferQuery(), "", nullptr, "UTF-8"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

void BM_QueryPass(benchmark::State& state) { queryPass(state, document()); }
void BM_QueryPassFund(benchmark::State& state) { queryPass(state, fundDocument()); }

// Locates the payloads once, outside the timing, and then reads all of them in each iteration. The
// stored pointers lead into doc, which must therefore stay unchanged and outlive the call; both
// callers pass a static string.
void payloadReader(benchmark::State& state, const std::string& doc) {
    std::vector<std::pair<const char*, std::size_t>> payloads;
    // The closing bracket in the search text keeps "<Nutzdatenblock>" and "<NutzdatenHeader" from
    // matching.
    for (std::size_t at = doc.find("<Nutzdaten>"); at != std::string::npos; at = doc.find("<Nutzdaten>", at + 1)) {
        // 11 is the length of "<Nutzdaten>". With the tag at 100 the payload starts at 111, and an
        // end tag at 500 gives a length of 389.
        const std::size_t start = at + 11;
        payloads.emplace_back(doc.data() + start, doc.find("</Nutzdaten>", start) - start);
    }
    const morvelrules_48_0::IXMLReader& reader = *tazu::ixo2::getXmlReader(validator());
    for (auto _ : state) {
        int n = 0;
        for (const auto& payload : payloads) {
            // A fresh block for each payload, so building and destroying it is part of the
            // measured time.
            tazu::ixo2::IXOEErklDaten block;
            n += tazu::ixo2::readXml(nullptr, payload.first, payload.second, 1, reader, block, true);
        }
        benchmark::DoNotOptimize(n);
    }
    // Counts the whole document, not just the payload bytes, so that the rate compares directly
    // with those of the other passes over the same document.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

void BM_PayloadReader(benchmark::State& state) { payloadReader(state, document()); }
void BM_PayloadReaderFund(benchmark::State& state) { payloadReader(state, fundDocument()); }

// Measures the checks and the validation without the loading: the request is loaded once before
// the loop, and each iteration runs over the same blocks.
void BM_ProcessNutzdaten(benchmark::State& state) {
    using namespace tazu::ixo2;
    tazu::host::ProcessingRequest request(document());
    loadNutzdatenWith(nullptr, request, validator(), true);
    tazu::host::Defdaten defdaten;
    for (auto _ : state) {
        // The step chain and the collector are built anew in each iteration, so no results pile up
        // from one to the next; their setup is within the measured time.
        ProcessingSteps steps("Bench");
        auto block = std::make_unique<NutzdatenProcessingSteps>();
        block->add(std::make_unique<CheckNdhZusatzInfo>());
        block->add(std::make_unique<CheckEmpfaenger>('F'));
        block->add(std::make_unique<IxoValidator>(validator()));
        steps.add(std::make_unique<LoopNutzdaten>(std::move(block)));
        tazu::host::ResultCollector collector;
        benchmark::DoNotOptimize(steps.run(request, ProcessingContext(nullptr, &defdaten), collector));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

// Several repetitions: the ratio uses the fastest run of each, which is the
// least disturbed by other work on the machine.
BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
BENCHMARK(BM_LoadNutzdaten)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
BENCHMARK(BM_BareSax2ParseFund)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
BENCHMARK(BM_LoadFund)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
// The two passes are measured in a single, longer run each, as their times enter none of the
// ratios printed at the end.
BENCHMARK(BM_QueryPass)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_QueryPassFund)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PayloadReader)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PayloadReaderFund)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Also a single run; its ratio to the bare parse is printed without a goal.
BENCHMARK(BM_ProcessNutzdaten)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    // Xerces has to be initialised before the first parse and terminated after the last. The inner
    // block makes sure that the reporter and the other locals are gone before Terminate.
    XMLPlatformUtils::Initialize();
    {
        // Takes the library's own options out of argc and argv before anything is measured.
        benchmark::Initialize(&argc, argv);
        // Must stay ahead of the next line, whose document() call creates the shared copy and
        // would raise the peak.
        const LoadingMemory memory = measureLoadingMemory();
        const double size = static_cast<double>(document().size());
        tazu::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        // The names have to match the registered functions exactly, as the times are looked up by
        // them.
        const double bare = reporter.time("BM_BareSax2Parse");
        const double load = reporter.time("BM_LoadNutzdaten");
        const double process = reporter.time("BM_ProcessNutzdaten");
        const double bareFund = reporter.time("BM_BareSax2ParseFund");
        const double loadFund = reporter.time("BM_LoadFund");
        // Divides by a million, so the 40 MiB target shows as about 41.9 MB.
        std::printf("document size: %.1f MB\n", size / 1e6);
        // A ratio is printed only if both of its times are above zero, which also keeps the
        // division valid. A load of 300 ms against a bare parse of 200 ms prints 1.50.
        if (bare > 0) {
            if (load > 0)
                std::printf("load / bare SAX2 parse: %.2f (goal: at most 3.00)\n", load / bare);
            if (process > 0)
                std::printf("process / bare SAX2 parse: %.2f\n", process / bare);
        }
        if (bareFund > 0 && loadFund > 0)
            std::printf("one large block of %.1f MB: load / bare SAX2 parse: %.2f (goal: at most 2.00)\n",
                        static_cast<double>(fundDocument().size()) / 1e6, loadFund / bareFund);
        // The peak covers the whole process, including what was resident before loading and the
        // document itself. A peak of 126 MB for a document of 42 MB prints 3.00.
        std::printf("peak resident memory of a process loading the document: %.1f MB = %.2f x document "
                    "(%.1f MB before the document was read; goal: at most 4.00)\n",
                    memory.peak / 1e6, memory.peak / memory.documentSize, memory.before / 1e6);
        benchmark::Shutdown();
    }
    XMLPlatformUtils::Terminate();
    return 0;
}
