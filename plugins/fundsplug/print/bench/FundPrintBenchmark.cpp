// The fund printout of a declaration with 150 investors through the host,
// beside loading and validating the same document, and both beside a bare
// Xerces SAX2 parse of its bytes (the floor). Reports pages per second and
// the process's peak resident memory. Then the sample of three investors
// printed with a long designation, which stands in the head of every sheet
// and of every form: without a blank beside the same length with blanks
// (its floor), and 30,000 letters without one.
#include "../../bench/FondsErklaerungGenerator.h"
#include "BenchmarkFloor.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/HostSession.h"
#include "tazu/print2/PdfPrintEngine.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace tazu::refhost;
using tazu::invstg51feststellung::bench::FondsErklaerungGenerator;

namespace {

constexpr int kAnleger = 150;
constexpr std::size_t kDesignation = 8000;
constexpr std::size_t kLongDesignation = 30000;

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

void run(benchmark::State& state, const char* command, DocumentProcessor::Mode mode, const std::string& file,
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
            return;
        }
    }
    if (mode == DocumentProcessor::Mode::Print) {
        pages = countPages(o.pdf);
        state.counters["pages"] = static_cast<double>(pages);
        state.counters["pages_per_s"] =
            benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
        std::remove(o.pdf.c_str());
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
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

BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_LoadAndValidate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Print)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintDesignationWithBlanks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintDesignationUnbroken)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintDesignationUnbrokenLong)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    const int rc = tazu::bench::runWithRatios(argc, argv, [](const tazu::bench::RatioReporter& reporter) {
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
    });
    std::remove(documentFile().c_str());
    return rc;
}
