// The host's schema step beside the plug-in's own check of the same
// document, and both beside a bare Xerces SAX2 parse of its bytes (the
// floor). The document is a valid TolkExtDatenhaltungCheck sample, checked
// by vaultplug from the build's plug-in directory.
// Goal: validation costs less than the plug-in's check; the grammar is
// parsed once per plug-in, so its cost is per run, not per document.
#include "BenchmarkFloor.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/HostSession.h"
#include "refhost/PluginServices.h"
#include "refhost/TransferSchema.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#ifndef TAZU_BUILD_PLUGIN_DIR
#define TAZU_BUILD_PLUGIN_DIR ""
#endif
#ifndef TAZU_SOURCE_DIR
#define TAZU_SOURCE_DIR "."
#endif

using namespace tazu::refhost;

namespace {

// A valid sample: the data type's payloads are small (no group repeats
// without a bound), so the figures are per document.
const std::string& document() {
    static const std::string doc = [] {
        std::ifstream in(std::string(TAZU_SOURCE_DIR) + "/examples/vaultplug/statusinformation-gueltig.xml",
                         std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return doc;
}

// The document as a file, for the host's path through DocumentProcessor.
const std::string& documentFile() {
    static const std::string path = [] {
        std::string p = "/tmp/tazu-schema-bench-" + std::to_string(::getpid()) + ".xml";
        std::ofstream(p, std::ios::binary) << document();
        return p;
    }();
    return path;
}

Options benchOptions(bool schema) {
    Options o;
    o.command = "check";
    o.pluginDir = TAZU_BUILD_PLUGIN_DIR;
    o.plugin = "vaultplug";
    o.noSchema = !schema;
    o.logLevel = 5;
    return o;
}

void BM_BareSax2Parse(benchmark::State& state) {
    const std::string& doc = document();
    for (auto _ : state)
        tazu::bench::bareSax2Parse(doc.data(), doc.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

void BM_SchemaGrammar(benchmark::State& state) {
    const Options o = benchOptions(true);
    HostSession session(o);
    const PluginLibrary* plugin = session.registry().findByName("vaultplug");
    if (!plugin) {
        state.SkipWithError("vaultplug is not built");
        return;
    }
    const auto resolver = PluginServices(*plugin, session.environment()).schemaResolver();
    for (auto _ : state)
        benchmark::DoNotOptimize(TransferSchema(*resolver).rootName());
}

void BM_SchemaValidation(benchmark::State& state) {
    const Options o = benchOptions(true);
    HostSession session(o);
    const PluginLibrary* plugin = session.registry().findByName("vaultplug");
    std::string error;
    const TransferSchema* schema = plugin ? session.transferSchema(*plugin, error) : nullptr;
    if (!schema) {
        state.SkipWithError(plugin ? error.c_str() : "vaultplug is not built");
        return;
    }
    std::vector<SchemaError> errors;
    for (auto _ : state) {
        if (!schema->validate(document(), errors)) {
            state.SkipWithError(("not valid: " + errors.front().message).c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

// The whole check through the host, without (the plug-in alone) and with
// the schema step.
void checkThroughTheHost(benchmark::State& state, bool schema) {
    const Options o = benchOptions(schema);
    HostSession session(o);
    DocumentProcessor processor(session, o);
    for (auto _ : state) {
        const DocumentResult r = processor.run(documentFile(), DocumentProcessor::Mode::Check);
        if (r.result != 0) {
            state.SkipWithError(("result " + std::to_string(r.result) + ": " + r.error).c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

void BM_PluginCheck(benchmark::State& state) {
    checkThroughTheHost(state, false);
}

void BM_CheckWithSchema(benchmark::State& state) {
    checkThroughTheHost(state, true);
}

BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_SchemaGrammar)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_SchemaValidation)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_PluginCheck)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_CheckWithSchema)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    const int rc = tazu::bench::runWithRatios(argc, argv, [](const tazu::bench::RatioReporter& reporter) {
        const double bare = reporter.time("BM_BareSax2Parse");
        const double validation = reporter.time("BM_SchemaValidation");
        const double plugin = reporter.time("BM_PluginCheck");
        const double both = reporter.time("BM_CheckWithSchema");
        std::printf("document size: %zu bytes\n", document().size());
        if (bare > 0 && validation > 0)
            std::printf("schema validation / bare SAX2 parse: %.2f\n", validation / bare);
        if (bare > 0 && plugin > 0)
            std::printf("plug-in check / bare SAX2 parse: %.2f\n", plugin / bare);
        if (plugin > 0 && validation > 0)
            std::printf("schema validation / plug-in check: %.2f (goal: below 1.00)\n", validation / plugin);
        if (plugin > 0 && both > 0)
            std::printf("check with schema / plug-in check: %.2f\n", both / plugin);
    });
    std::remove(documentFile().c_str());
    return rc;
}
