// Reading and writing a large payload, each beside its floor: a bare
// Xerces SAX2 parse of the same bytes with a handler that does nothing.
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "ruleruntime/meta/ISteuerungsInformation.h"

namespace morvelrules_48_0 {
namespace {

namespace xc = XERCES_CPP_NAMESPACE;

class Steuerung : public ISteuerungsInformation {
public:
    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    void setArt(const std::string& v) override { art = v; }
    void setVersion(const std::string& v) override { version = v; }
    const std::string& getAnhaengeVersion() const override { return anhaenge; }
    void setAnhaengeVersion(const std::string& v) override { anhaenge = v; }
    std::string art, version, anhaenge;
};

// 300 investors with 60 rows of three fields each, as a fund payload.
const std::string& payload() {
    static const std::string text = [] {
        std::string t = "<InvStG51Feststellung version=\"4\">";
        for (int a = 0; a < 300; ++a) {
            t += "<Anleger><Name>Anleger Nummer " + std::to_string(a) + "</Name>";
            for (int z = 0; z < 60; ++z) {
                t += "<Zeile><Betrag>" + std::to_string(z * 13) + ",50</Betrag><Art>A</Art><Datum>17.05.2024</Datum></Zeile>";
            }
            t += "</Anleger>";
        }
        return t + "</InvStG51Feststellung>";
    }();
    return text;
}

void bareParse(const std::string& text) {
    std::unique_ptr<xc::SAX2XMLReader> parser(xc::XMLReaderFactory::createXMLReader());
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    xc::DefaultHandler handler;
    parser->setContentHandler(&handler);
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "bench");
    parser->parse(source);
}

// Seconds per bare parse, measured once.
double floorSeconds() {
    static const double seconds = [] {
        const int runs = 10;
        bareParse(payload());  // warm caches and the parser's pools first
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) bareParse(payload());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
    }();
    return seconds;
}

void reportRatio(benchmark::State& state, std::chrono::steady_clock::duration spent) {
    const double perRun = std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
    state.counters["ratio_to_sax2"] = perRun / floorSeconds();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(payload().size()));
}

void BM_BareSax2Parse(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) bareParse(payload());
    reportRatio(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMillisecond);

void BM_EXMLReaderRead(benchmark::State& state) {
    const EXMLReader reader("InvStG51Feststellung", "", false, "", true, false);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        DatenImpl daten;
        Steuerung steuerung;
        std::vector<LeseMeldung> meldungen;
        LeseZiel ziel;
        ziel.steuerung = &steuerung;
        ziel.daten = &daten;
        reader.read(payload(), ziel, nullptr, &meldungen);
        benchmark::DoNotOptimize(daten.getWerte().size());
    }
    reportRatio(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_EXMLReaderRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvelrules_48_0

int main(int argc, char** argv) {
    // The host initialises the XML platform; here the benchmark stands in.
    xercesc::XMLPlatformUtils::Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
