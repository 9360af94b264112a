// The fund printout of a declaration with 150 investors through the host,
// beside loading and validating the same document, and both beside a bare
// Xerces SAX2 parse of its bytes (the floor). Reports pages per second and
// the process's peak resident memory. Then the sample of three investors
// printed with a long designation, which stands in the head of every sheet
// and of every form: without a blank beside the same length with blanks
// (its floor), and 30,000 letters without one. Last, large declarations of
// the fund bench generator, investors with three Anlagen ATV of 60 income
// rows each, printed at two sizes, one twice the other, beside the sample
// as it is: a print that grows in step with its document takes about
// twice the time for twice the investors, and about as long for a sheet
// as the sample does. The sizes are 20 and 40 investors (about 3,600 and
// 7,200 sheets); with FUNDS_BENCH_GROSS=1 or --gross, 75 and 150 (about
// 13,600 and 27,200 sheets).
#include "../../bench/FondsErklaerungGenerator.h"
#include "BenchmarkFloor.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/HostSession.h"
#include "tazu/print2/PdfPrintEngine.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

using namespace tazu::refhost;
using tazu::invstg51feststellung::bench::FondsErklaerungGenerator;
using tazu::invstg51feststellung::bench::FondsGroesse;

namespace {

constexpr int kAnleger = 150;
constexpr std::size_t kDesignation = 8000;
constexpr std::size_t kLongDesignation = 30000;
constexpr int kAtvJeAnleger = 3;
constexpr int kZeilenJeAtv = 60;
constexpr int kAnlegerKlein = 20;
constexpr int kAnlegerGross = 75;

// The test fixture's declaration with its Anlage FB repeated per investor.
const std::string& document() {
    static const std::string doc = [] {
        std::ifstream in(std::string(TAZU_FUND_PRINT_DATA) + "/feststellung.xml", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t begin = text.find("<FB>");
        const std::size_t end = text.find("</FB>") + 5;
        if (begin == std::string::npos || end < begin) {
            return std::string();
        }
        const std::string fb = text.substr(begin, end - begin);
        std::string all;
        for (int i = 0; i < kAnleger; ++i) {
            all += fb;
        }
        text.replace(begin, end - begin, all);
        return text;
    }();
    return doc;
}

std::string scratch(const char* suffix) {
    return "/tmp/fundsplug-print-bench-" + std::to_string(::getpid()) + suffix;
}

const std::string& documentFile() {
    static const std::string path = [] {
        const std::string p = scratch(".xml");
        std::ofstream(p, std::ios::binary) << document();
        return p;
    }();
    return path;
}

// The sheets of a PDF that cairo wrote: one page object each.
long countPages(const std::string& pdf) {
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    long pages = 0;
    const std::string marker = "/Type /Page";
    for (std::size_t at = bytes.find(marker); at != std::string::npos; at = bytes.find(marker, at + 1)) {
        if (at + marker.size() >= bytes.size() || bytes[at + marker.size()] != 's') {
            ++pages;
        }
    }
    return pages;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The sample declaration with its designation replaced by `length`
// letters, without a blank or with one after every four.
std::string designated(std::size_t length, bool blanks) {
    std::ifstream in(std::string(TAZU_FUND_EXAMPLES) + "/gueltig-drei-anleger.xml", std::ios::binary);
    return FondsErklaerungGenerator::mitBezeichnung(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), length, blanks);
}

Options benchOptions(const char* command) {
    Options o;
    o.command = command;
    o.pluginDir = TAZU_BUILD_PLUGIN_DIR;
    o.plugin = "fundsplug";
    o.logLevel = 5;
    o.pdf = scratch(".pdf");
    return o;
}

bool continuable(int result) {
    return result == 0 || result == 610001002 || result == 610001003;
}

void BM_BareSax2Parse(benchmark::State& state) {
    const std::string& doc = document();
    for (auto _ : state) {
        tazu::bench::bareSax2Parse(doc.data(), doc.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

// The sheets each print case wrote, by its name, for the lines after the
// run.
std::map<std::string, long>& sheets() {
    static std::map<std::string, long> printed;
    return printed;
}

// Answers the sheets printed, 0 for a check.
long run(benchmark::State& state, const char* command, DocumentProcessor::Mode mode, const std::string& file,
         std::size_t bytes) {
    const Options o = benchOptions(command);
    HostSession session(o);
    DocumentProcessor processor(session, o);
    const std::unique_ptr<tazu::print2::IPrintEngine> engine = tazu::print2::createPdfPrintEngine();
    long pages = 0;
    for (auto _ : state) {
        const DocumentResult r = processor.run(file, mode, nullptr, engine.get());
        if (!continuable(r.result)) {
            state.SkipWithError(("result " + std::to_string(r.result) + ": " + r.error).c_str());
            return 0;
        }
    }
    if (mode == DocumentProcessor::Mode::Print) {
        pages = countPages(o.pdf);
        state.counters["pages"] = static_cast<double>(pages);
        state.counters["pages_per_s"] =
            benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
        state.counters["s_per_sheet"] =
            benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
        std::remove(o.pdf.c_str());
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    return pages;
}

// Load, the step list and every rule: what a host does before it prints.
void BM_LoadAndValidate(benchmark::State& state) {
    run(state, "check", DocumentProcessor::Mode::Check, documentFile(), document().size());
    state.counters["investors"] = kAnleger;
}

// Load, check and print: one PDF of every form.
void BM_Print(benchmark::State& state) {
    run(state, "print", DocumentProcessor::Mode::Print, documentFile(), document().size());
    state.counters["investors"] = kAnleger;
}

void printDesignated(benchmark::State& state, std::size_t length, bool blanks) {
    const std::string text = designated(length, blanks);
    if (text.empty()) {
        state.SkipWithError("the sample has no designation");
        return;
    }
    const std::string file = scratch(blanks ? "-blanks.xml" : "-unbroken.xml");
    std::ofstream(file, std::ios::binary) << text;
    run(state, "print", DocumentProcessor::Mode::Print, file, text.size());
    state.counters["designation_chars"] = static_cast<double>(length);
    std::remove(file.c_str());
}

void BM_PrintDesignationWithBlanks(benchmark::State& state) {
    printDesignated(state, kDesignation, true);
}

void BM_PrintDesignationUnbroken(benchmark::State& state) {
    printDesignated(state, kDesignation, false);
}

void BM_PrintDesignationUnbrokenLong(benchmark::State& state) {
    printDesignated(state, kLongDesignation, false);
}

// The sample of three investors as it is: the measure of a sheet.
void BM_PrintSample(benchmark::State& state) {
    const std::string file = std::string(TAZU_FUND_EXAMPLES) + "/gueltig-drei-anleger.xml";
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sheets()["BM_PrintSample"] = run(state, "print", DocumentProcessor::Mode::Print, file, text.size());
}

std::string fondsName(int anleger) {
    return "BM_PrintFonds/" + std::to_string(anleger) + "x" + std::to_string(kAtvJeAnleger) + "ATVx" +
           std::to_string(kZeilenJeAtv);
}

void printFonds(benchmark::State& state, int anleger) {
    const std::string text = FondsErklaerungGenerator::dokument(FondsGroesse{anleger, {kAtvJeAnleger}, kZeilenJeAtv});
    const std::string file = scratch(("-fonds-" + std::to_string(anleger) + ".xml").c_str());
    std::ofstream(file, std::ios::binary) << text;
    sheets()[fondsName(anleger)] = run(state, "print", DocumentProcessor::Mode::Print, file, text.size());
    state.counters["investors"] = anleger;
    std::remove(file.c_str());
}

void registerFonds(int anleger) {
    benchmark::RegisterBenchmark(fondsName(anleger).c_str(),
                                 [anleger](benchmark::State& state) { printFonds(state, anleger); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

// Takes --gross out of the arguments; true when it or FUNDS_BENCH_GROSS is
// given.
bool takeGross(int& argc, char** argv) {
    bool gross = std::getenv("FUNDS_BENCH_GROSS") != nullptr;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gross") == 0) {
            gross = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return gross;
}

BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_LoadAndValidate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Print)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintDesignationWithBlanks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintDesignationUnbroken)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintDesignationUnbrokenLong)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintSample)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    const int small = takeGross(argc, argv) ? kAnlegerGross : kAnlegerKlein;
    registerFonds(small);
    registerFonds(2 * small);
    const int rc = tazu::bench::runWithRatios(argc, argv, [small](const tazu::bench::RatioReporter& reporter) {
        const double bare = reporter.time("BM_BareSax2Parse");
        const double check = reporter.time("BM_LoadAndValidate");
        const double print = reporter.time("BM_Print");
        std::printf("document size: %zu bytes, %d investors\n", document().size(), kAnleger);
        if (bare > 0 && check > 0) std::printf("load and validate / bare SAX2 parse: %.1f\n", check / bare);
        if (check > 0 && print > 0)
            std::printf("print (with load and validate) / load and validate: %.2f\n", print / check);
        const double blanks = reporter.time("BM_PrintDesignationWithBlanks");
        const double unbroken = reporter.time("BM_PrintDesignationUnbroken");
        const double longer = reporter.time("BM_PrintDesignationUnbrokenLong");
        if (blanks > 0 && unbroken > 0)
            std::printf("print, designation of %zu letters without a blank / with blanks: %.2f\n", kDesignation,
                        unbroken / blanks);
        if (unbroken > 0 && longer > 0)
            std::printf("print, designation of %zu letters without a blank / of %zu: %.2f\n", kLongDesignation,
                        kDesignation, longer / unbroken);
        // Time per sheet, in the reporter's milliseconds.
        auto perSheet = [&](const std::string& name) {
            const long n = sheets()[name];
            return n > 0 ? reporter.time(name) / static_cast<double>(n) : 0.0;
        };
        const double sample = perSheet("BM_PrintSample");
        const double single = reporter.time(fondsName(small));
        const double twice = reporter.time(fondsName(2 * small));
        if (single > 0 && twice > 0)
            std::printf("print, %d investors / %d investors: %.2f\n", 2 * small, small, twice / single);
        for (const int anleger : {small, 2 * small}) {
            const double sheet = perSheet(fondsName(anleger));
            if (sample > 0 && sheet > 0)
                std::printf("print, time per sheet of %d investors / of the sample: %.2f\n", anleger, sheet / sample);
        }
    });
    std::remove(documentFile().c_str());
    return rc;
}
