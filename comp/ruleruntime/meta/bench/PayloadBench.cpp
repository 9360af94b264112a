// Reading a large payload beside its floor: a bare Xerces SAX2 parse of the
// same bytes (the frame tags included) with a handler that does nothing.
//
// Each reader iteration parses the bytes bare as well, untimed for the
// reader's own figure, so that reader and floor are measured side by side
// under the same load of the machine. Every row shows the reader's time per
// read, the floor's ("sax2_ms") and their ratio ("ratio_to_sax2").
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "../tests/TestSteuerung.h"
#include "BenchmarkFloor.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "ruleruntime/meta/IDaten.h"

namespace morvelrules_48_0 {
namespace {

using Clock = std::chrono::steady_clock;

using test::Steuerung;

// Takes every value and keeps nothing: what is left is the reader's own cost.
class Verwerfen : public IDaten {
public:
    std::string getWert(const IIdentifier*) const override { return std::string(); }
    std::string getXPath(const IIdentifier*) const override { return std::string(); }
    IDatenIterator* createIterator() const override { return nullptr; }
    void addWert(const IIdentifier* id, const std::string& wert) override {
        benchmark::DoNotOptimize(id);
        benchmark::DoNotOptimize(wert.data());
        ++anzahl;
    }
    std::size_t anzahl = 0;
};

// A fund payload: investors with rows of three fields each, and optionally
// an attachments section of a later version with files in base64.
std::string fundPayload(int anleger, int zeilen, int anhaenge) {
    std::string t = "<InvStG51Feststellung version=\"4\">";
    for (int a = 0; a < anleger; ++a) {
        t += "<Anleger><Name>Anleger Nummer " + std::to_string(a) + "</Name>";
        for (int z = 0; z < zeilen; ++z) {
            t += "<Zeile><Betrag>" + std::to_string(z * 13) +
                 ",50</Betrag><Art>A</Art><Datum>17.05.2024</Datum></Zeile>";
        }
        t += "</Anleger>";
    }
    if (anhaenge > 0) {
        const std::string inhalt(1200, 'Q');
        t += "<Anhaenge version=\"2\">";
        for (int n = 0; n < anhaenge; ++n) {
            t += "<Anhang><Dateiname>anlage-" + std::to_string(n) +
                 ".pdf</Dateiname><Dateityp>pdf</Dateityp><Dateigroesse>" +
                 std::to_string(900 + n) + "</Dateigroesse><Dateiinhalt>" + inhalt +
                 "</Dateiinhalt></Anhang>";
        }
        t += "</Anhaenge>";
    }
    return t + "</InvStG51Feststellung>";
}

struct Fixture {
    std::string text;    // what the frame hands to the reader
    std::string framed;  // the bytes the parser sees: text inside the frame tags
};

const Fixture& fixture(int which) {
    static const std::vector<Fixture> fixtures = [] {
        std::vector<Fixture> out;
        for (const std::string& text : {fundPayload(300, 60, 0), fundPayload(150, 30, 400)}) {
            out.push_back(Fixture{text, "<Nutzdaten>" + text + "</Nutzdaten>"});
        }
        return out;
    }();
    return fixtures.at(static_cast<std::size_t>(which));
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void report(benchmark::State& state, const Fixture& f, double spent, double floor) {
    const double n = static_cast<double>(state.iterations());
    state.counters["sax2_ms"] = floor / n * 1e3;
    state.counters["ratio_to_sax2"] = spent / floor;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(f.framed.size()));
}

void BM_BareSax2Parse(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    double spent = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        tazu::bench::bareSax2Parse(f.framed.data(), f.framed.size());
        const double s = seconds(Clock::now() - start);
        state.SetIterationTime(s);
        spent += s;
    }
    report(state, f, spent, spent);
}

// One read into the store, the store's release included: the frame drops
// each data block's values after use.
template <class Store>
void readBeside(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    const EXMLReader reader("InvStG51Feststellung", "", false, "", true, false);
    double spent = 0;
    double floor = 0;
    for (auto _ : state) {
        const auto before = Clock::now();
        tazu::bench::bareSax2Parse(f.framed.data(), f.framed.size());
        const auto start = Clock::now();
        {
            Store daten;
            Steuerung steuerung;
            std::vector<LeseMeldung> meldungen;
            LeseZiel ziel;
            ziel.steuerung = &steuerung;
            ziel.daten = &daten;
            reader.read(f.text, ziel, nullptr, &meldungen);
            benchmark::DoNotOptimize(&daten);
        }
        const auto end = Clock::now();
        state.SetIterationTime(seconds(end - start));
        spent += seconds(end - start);
        floor += seconds(start - before);
    }
    report(state, f, spent, floor);
}

void BM_EXMLReaderRead(benchmark::State& state) { readBeside<DatenImpl>(state); }
void BM_EXMLReaderReadDiscarding(benchmark::State& state) { readBeside<Verwerfen>(state); }

// Argument 0: 300 investors with 60 rows each; 1: 150 investors with 30
// rows each and 400 attachments.
BENCHMARK(BM_BareSax2Parse)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EXMLReaderRead)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EXMLReaderReadDiscarding)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
