// Load, formal check and full validation of generated fund declarations,
// beside a bare Xerces SAX2 parse and xmllint --schema of the same payload,
// and the reference host's whole check of the transfer document as a user
// runs it (the program tazu as a child, with and without its schema step).
// The sizes of a default run finish in a few minutes; the large cases run
// with FUNDS_BENCH_GROSS=1 (or --gross): 150 investors with 60 and 120
// rows per Anlage ATV, and one investor with 10 Anlagen ATV of 180 rows.
// "--schreibe N ATV ZEILEN DATEI" writes one generated document instead.
#include "BenchmarkFloor.h"
#include "FondsErklaerungGenerator.h"
#include "RegelZeitLogger.h"

#include "ruleruntime/meta/ValidierungsModus.h"
#include "tazuapi/Defdaten.h"
#include "tazuixo2/services/DataProcessingOperations.h"
#include "tazuixo2/validator/DefdatenSteuernummerImpl.h"
#include "tazuixo2/model/IXOEErklDaten.h"
#include "tazuixo2/steps/ReadNutzdaten.h"
#include "util/port/Port.h"
#include "validator/IXValidator_tazu_invstg51feststellung_4.h"

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fb = tazu::invstg51feststellung::bench;
namespace mr = morvelrules_48_0;

namespace {

// Counts what a validation reports.
class Zaehler : public mr::IErgebnis {
public:
    void fuegeInfoEin(const std::string&, const std::string&, const mr::IIdentifier*, const std::string&) override {}
    void fuegeHinweisEin(const std::string&, const std::string&, const mr::IIdentifier*, const std::string&) override
    {
        ++hinweise;
    }
    void fuegeFehlerEin(const std::string&, const std::string& s, const mr::IIdentifier*, const std::string& t) override
    {
        if (fehler++ == 0) erster = s + ": " + t;
    }
    int getAnzahl() const override { return fehler; }
    int fehler = 0;
    int hinweise = 0;
    std::string erster;
};

tazu_invstg51feststellung_4::IXValidator_tazu_invstg51feststellung_4& validator()
{
    static tazu_invstg51feststellung_4::IXValidator_tazu_invstg51feststellung_4 v;
    return v;
}

struct Fall {
    const char* name;
    fb::FondsGroesse groesse;
    bool gross;
};

const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> f{
        {"75x3ATVx60", {75, {3}, 60}, false},
        {"150x3ATVx60", {150, {3}, 60}, true},
        {"150x3ATVx120", {150, {3}, 120}, true},
        {"1x10ATVx180", {1, {10}, 180}, true},
        {"10x1ATVx21", {10, {1}, 21}, false},
        {"10x2ATVx60", {10, {2}, 60}, false},
        {"10x3ATVx120", {10, {3}, 120}, false},
    };
    return f;
}

const std::string& nutzdaten(const Fall& f)
{
    static std::map<std::string, std::string> cache;
    auto it = cache.find(f.name);
    if (it == cache.end()) it = cache.emplace(f.name, fb::FondsErklaerungGenerator::nutzdaten(f.groesse)).first;
    return it->second;
}

// The payload's content as the plug-in reads it: inside its Nutzdaten element.
std::unique_ptr<tazu::ixo2::IXOEErklDaten> lade(const std::string& payload)
{
    auto block = std::make_unique<tazu::ixo2::IXOEErklDaten>();
    const mr::IXMLReader& reader = *tazu::ixo2::getXmlReader(validator());
    if (tazu::ixo2::readXml(nullptr, payload.data(), payload.size(), 1, reader, *block, true) != 0) return nullptr;
    return block;
}

Zaehler pruefe(tazu::ixo2::IXOEErklDaten& block, int pruefmodus, const mr::ILogger* logger)
{
    static const tazu::host::Defdaten defdaten;
    static const tazu::ixo2::DefdatenSteuernummerImpl impl(&defdaten);
    mr::ValidierungsModus modus;
    modus.defdaten = &impl;
    modus.pruefmodus = pruefmodus;
    Zaehler z;
    fb::RegelZeitLogger stumm;
    validator().checkAll(&block, {}, &z, &modus, const_cast<mr::ILogger*>(logger));
    return z;
}

void BM_BareSax2(benchmark::State& state, const Fall* f)
{
    const std::string& p = nutzdaten(*f);
    for (auto _ : state) tazu::bench::bareSax2Parse(p.data(), p.size());
    state.counters["MB"] = static_cast<double>(p.size()) / 1e6;
}

void BM_Load(benchmark::State& state, const Fall* f)
{
    const std::string& p = nutzdaten(*f);
    for (auto _ : state) benchmark::DoNotOptimize(lade(p));
}

void BM_Formal(benchmark::State& state, const Fall* f)
{
    auto block = lade(nutzdaten(*f));
    for (auto _ : state) benchmark::DoNotOptimize(pruefe(*block, 0, nullptr).fehler);
}

void BM_Full(benchmark::State& state, const Fall* f)
{
    auto block = lade(nutzdaten(*f));
    Zaehler z;
    for (auto _ : state) z = pruefe(*block, 2, nullptr);
    state.counters["errors"] = z.fehler;
    state.counters["hints"] = z.hinweise;
    if (z.fehler > 0) state.SkipWithError(("not valid: " + z.erster).c_str());
}

// A text as a file under /tmp, for as long as the benchmark that runs a
// program on it.
class BenchDatei {
public:
    BenchDatei(const std::string& name, const std::string& text) : pfad_("/tmp/fundsplug-bench-" + name + ".xml")
    {
        std::ofstream(pfad_, std::ios::binary) << text;
    }
    ~BenchDatei() { std::remove(pfad_.c_str()); }
    BenchDatei(const BenchDatei&) = delete;
    BenchDatei& operator=(const BenchDatei&) = delete;
    const std::string& pfad() const { return pfad_; }

private:
    std::string pfad_;
};

// xmllint --schema of a payload file against the data type's schema.
std::string xmllintBefehl(const BenchDatei& nutzdatenDatei)
{
    return std::string("xmllint --noout --schema '") + FUNDS_SCHEMA_DIR + "/InvStG51Feststellung-4.xsd' '" +
           nutzdatenDatei.pfad() + "' 2>/dev/null";
}

void BM_Xmllint(benchmark::State& state, const Fall* f)
{
    const BenchDatei datei(f->name, nutzdaten(*f));
    const std::string befehl = xmllintBefehl(datei);
    for (auto _ : state)
        if (std::system(befehl.c_str()) != 0) state.SkipWithError("xmllint refused the payload");
}

// The fastest wall time of each command of the end-to-end comparison, in
// milliseconds, by case.
struct Bestzeiten {
    double xmllint = 0;
    double json = 0;
    double schema = 0;
};

std::map<std::string, Bestzeiten>& bestzeiten()
{
    static std::map<std::string, Bestzeiten> zeiten;
    return zeiten;
}

// The wall time of one run of the shell command in milliseconds, from the
// child's start to its exit; negative when it did not exit with 0.
double laufzeit(const std::string& befehl)
{
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(befehl.c_str());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

// Rounds of the end-to-end comparison per run of the benchmark.
constexpr int kRunden = 5;

// The host's whole check of the transfer document as a user runs it, from
// the program's start to its exit with its report thrown away, beside
// xmllint --schema of the payload: a round runs xmllint, tazu check
// --no-schema --format json and plain tazu check one after the other, so
// that the three meet the same load of a shared machine, and the fastest
// run of each is kept. The document is valid, so each exits 0.
void BM_EndToEnd(benchmark::State& state, const Fall* f)
{
    const BenchDatei datei("dokument-" + std::string(f->name), fb::FondsErklaerungGenerator::dokument(f->groesse));
    const BenchDatei nutzdatenDatei("e2e-" + std::string(f->name), nutzdaten(*f));
    const std::string xmllint = xmllintBefehl(nutzdatenDatei);
    const std::string tazu = std::string("'") + TAZU_PROGRAM + "' check ";
    const std::string json = tazu + "--no-schema --format json '" + datei.pfad() + "' >/dev/null 2>&1";
    const std::string schema = tazu + "'" + datei.pfad() + "' >/dev/null 2>&1";
    Bestzeiten& best = bestzeiten()[f->name];
    const auto behalte = [](double& bisher, double ms) {
        if (bisher <= 0 || ms < bisher) bisher = ms;
    };
    for (auto _ : state) {
        for (int runde = 0; runde < kRunden; ++runde) {
            const double x = laufzeit(xmllint), j = laufzeit(json), s = laufzeit(schema);
            if (x < 0 || j < 0 || s < 0) {
                state.SkipWithError(x < 0 ? "xmllint refused the payload" : "tazu check did not find the document valid");
                return;
            }
            behalte(best.xmllint, x);
            behalte(best.json, j);
            behalte(best.schema, s);
        }
    }
    state.counters["xmllint_ms"] = best.xmllint;
    state.counters["json_ms"] = best.json;
    state.counters["check_ms"] = best.schema;
}

int schreibe(char** argv)
{
    const fb::FondsGroesse g{std::atoi(argv[2]), {std::atoi(argv[3])}, std::atoi(argv[4])};
    std::ofstream(argv[5], std::ios::binary) << fb::FondsErklaerungGenerator::dokument(g);
    return 0;
}

// Peak memory and the slowest rules of one full validation of a case.
void bericht(const Fall& f)
{
    const std::string& p = nutzdaten(f);
    const double vorher = static_cast<double>(tazu::util::port::peakResidentBytes());
    auto block = lade(p);
    fb::RegelZeitLogger logger;
    const auto start = std::chrono::steady_clock::now();
    const Zaehler z = pruefe(*block, 2, &logger);
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double spitze = static_cast<double>(tazu::util::port::peakResidentBytes());
    std::printf("\n%s: payload %.1f MB, full validation with rule timer %.2f s, %d errors, %d hints; "
                "peak memory %.1f MB (%.1f MB above the start, %.2f times the payload)\n",
                f.name, p.size() / 1e6, sekunden, z.fehler, z.hinweise, spitze / 1e6, (spitze - vorher) / 1e6,
                (spitze - vorher) / static_cast<double>(p.size()));
    if (z.fehler > 0) std::printf("  first error: %s\n", z.erster.c_str());
    std::printf("  slowest 20 rules by total time:\n");
    for (const auto& [methode, s] : logger.langsamste(20))
        std::printf("  %-28s %12.1f ms %8ld calls\n", methode.c_str(), s.mikrosekunden / 1000.0, s.aufrufe);
}

} // namespace

int main(int argc, char** argv)
{
    xercesc::XMLPlatformUtils::Initialize();
    if (argc == 6 && std::strcmp(argv[1], "--schreibe") == 0) return schreibe(argv);
    bool gross = std::getenv("FUNDS_BENCH_GROSS") != nullptr;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gross") == 0) gross = true;
        else rest.push_back(argv[i]);
    }
    int n = static_cast<int>(rest.size());
    // Peak memory first, before the benchmarks raise the high-water mark.
    for (const Fall& f : faelle())
        if (!f.gross || gross) {
            if (std::string(f.name) == (gross ? "150x3ATVx60" : "10x3ATVx120")) bericht(f);
        }
    for (const Fall& f : faelle()) {
        if (f.gross && !gross) continue;
        const std::string s = f.name;
        benchmark::RegisterBenchmark(("BareSax2/" + s).c_str(), BM_BareSax2, &f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Xmllint/" + s).c_str(), BM_Xmllint, &f)->Unit(benchmark::kMillisecond)->Iterations(1);
        benchmark::RegisterBenchmark(("Load/" + s).c_str(), BM_Load, &f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Formal/" + s).c_str(), BM_Formal, &f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Full/" + s).c_str(), BM_Full, &f)->Unit(benchmark::kMillisecond)->Iterations(1);
        benchmark::RegisterBenchmark(("EndToEnd/" + s).c_str(), BM_EndToEnd, &f)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&n, rest.data());
    tazu::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios to the bare SAX2 parse and to xmllint --schema of the same payload:\n");
    for (const Fall& f : faelle()) {
        if (f.gross && !gross) continue;
        const std::string s = f.name;
        const double sax = reporter.time("BareSax2/" + s), lint = reporter.time("Xmllint/" + s);
        if (sax <= 0) continue;
        std::printf("  %-18s load %7.1fx  formal %7.1fx  full %9.1fx SAX2, full %7.2fx xmllint\n", s.c_str(),
                    reporter.time("Load/" + s) / sax, reporter.time("Formal/" + s) / sax,
                    reporter.time("Full/" + s) / sax, lint > 0 ? reporter.time("Full/" + s) / lint : 0.0);
    }
    std::printf("\nend to end, tazu check of the whole document to xmllint --schema of the payload"
                " (fastest of each in rounds of the three in turn):\n");
    for (const auto& [s, best] : bestzeiten()) {
        if (best.xmllint <= 0 || best.json <= 0 || best.schema <= 0) continue;
        std::printf("  %-18s check --no-schema --format json %7.2fx xmllint, check %7.2fx xmllint"
                    " (%.0f ms, %.0f ms, xmllint %.0f ms)\n",
                    s.c_str(), best.json / best.xmllint, best.schema / best.xmllint, best.json, best.schema,
                    best.xmllint);
    }
    benchmark::Shutdown();
    return 0;
}
