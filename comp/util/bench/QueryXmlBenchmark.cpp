// Throughput of the query reader on a large transfer document, beside a bare
// Xerces SAX2 parse of the same bytes, which is the floor it cannot beat.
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

#include "BenchmarkFloor.h"
#include "util/port/Port.h"
#include "util/xml/QueryXml.h"
#include "util/xml/TransferQuery.h"

XERCES_CPP_NAMESPACE_USE
using namespace tazu::util::xml;

namespace {

constexpr std::size_t kTargetSize = 60u * 1024u * 1024u;

// A transfer document of many blocks, each with a full header and a payload
// of repeated groups, generated in memory.
const std::string& document() {
    static const std::string doc = [] {
        std::string d;
        // One block more than the target may follow; reserve for it so the
        // text is never copied while it grows.
        d.reserve(kTargetSize + (1u << 20));
        d += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<Morvel xmlns=\"http://www.morvel.de/2025/transfer\" version=\"11\">\n"
             "<TransferHeader><Verfahren>MorvelErklaerung</Verfahren></TransferHeader>\n<DatenTeil>\n";
        for (std::size_t block = 1; d.size() < kTargetSize; ++block) {
            const std::string n = std::to_string(block);
            d += "<Nutzdatenblock>\n<NutzdatenHeader version=\"11\"><NutzdatenTicket>T" + n +
                 "</NutzdatenTicket><Empfaenger id=\"F\">9198</Empfaenger><Hersteller><ProduktName>Bench"
                 "</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller><DatenLieferant>Lieferant "
                 "&amp; Sohn</DatenLieferant><Zusatz><Info>a</Info><Info>b</Info></Zusatz></NutzdatenHeader>\n"
                 "<Nutzdaten><Erklaerung xmlns=\"urn:payload\" art=\"InvSt1\">\n";
            for (int row = 0; row < 200; ++row) {
                const std::string r = std::to_string(row);
                d += "  <Anleger nr=\"" + r + "\"><Name>Anleger " + r + " GmbH</Name><Betrag>1234," + r +
                     "</Betrag><Datum>17.03.2024</Datum><Text>&lt;frei&gt; " + n + "</Text></Anleger>\n";
            }
            d += "</Erklaerung></Nutzdaten>\n</Nutzdatenblock>\n";
        }
        d += "</DatenTeil>\n</Morvel>\n";
        return d;
    }();
    return doc;
}

void BM_BareSax2Parse(benchmark::State& state) {
    const std::string& doc = document();
    for (auto _ : state) {
        tazu::bench::bareSax2Parse(doc.data(), doc.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

void BM_QueryXmlTransferDocument(benchmark::State& state) {
    const std::string& doc = document();
    const XmlQuery query = TransferQuery().root;
    std::size_t blocks = 0;
    for (auto _ : state) {
        const XmlResultSet result = queryXml(doc.data(), doc.size(), query, "", nullptr, "UTF-8");
        if (result.hasError()) state.SkipWithError(result.getErrorMessage().c_str());
        blocks = result.getValueCount(0);
        benchmark::DoNotOptimize(blocks);
    }
    state.counters["blocks"] = static_cast<double>(blocks);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

// Several repetitions each: the ratio uses the fastest run of each, which is
// the least disturbed by other work on the machine.
BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
BENCHMARK(BM_QueryXmlTransferDocument)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    XMLPlatformUtils::Initialize();
    {
        benchmark::Initialize(&argc, argv);
        const std::size_t size = document().size();
        const std::uint64_t beforeParse = tazu::util::port::peakResidentBytes();
        tazu::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const std::uint64_t peak = tazu::util::port::peakResidentBytes();
        const double bare = reporter.time("BM_BareSax2Parse");
        const double query = reporter.time("BM_QueryXmlTransferDocument");
        std::printf("document size: %.1f MB\n", static_cast<double>(size) / 1e6);
        if (bare > 0 && query > 0)
            std::printf("queryXml / bare SAX2 parse: %.2f (goal: at most 1.50)\n", query / bare);
        std::printf("peak resident memory: %.1f MB = %.2f x document (after generating it: %.2f x; goal: at "
                    "most 2.00)\n",
                    static_cast<double>(peak) / 1e6, static_cast<double>(peak) / static_cast<double>(size),
                    static_cast<double>(beforeParse) / static_cast<double>(size));
        benchmark::Shutdown();
    }
    XMLPlatformUtils::Terminate();
    return 0;
}
