/*
 * Provides a minimal Xerces parse as a baseline and gathers one time per benchmark function, so
 * that a callback can print ratios once the runs are over. The Xerces platform stays initialised
 * from before the first benchmark until after that callback.
 */
#include "BenchmarkFloor.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

namespace tazu::bench {

using namespace xercesc;

void bareSax2Parse(const char* data, std::size_t size)
{
    DefaultHandler handler;
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(data), size, "bench", false);
    // The parser reads the caller's buffer directly, so the baseline does not include copying the
    // input.
    source.setCopyBufToStream(false);
    reader->parse(source);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        // The function name leaves out arguments, so variants of one function share an entry.
        const std::string name = run.run_name.function_name;
        const double t = run.GetAdjustedRealTime();
        if (run.run_type == Run::RT_Aggregate) {
            // A median only fills a gap: after runs of 5 and 4 the entry is 4, and a later median
            // of 4.5 is ignored.
            if (run.aggregate_name == "median" && times_.find(name) == times_.end()) {
                times_[name] = t;
            }
            continue;
        }
        const auto it = times_.find(name);
        if (it == times_.end() || t < it->second) {
            times_[name] = t;
        }
    }
}

double RatioReporter::time(const std::string& name) const
{
    const auto it = times_.find(name);
    return it == times_.end() ? 0.0 : it->second;
}

int runWithRatios(int argc, char** argv, const std::function<void(const RatioReporter&)>& report) {
    XMLPlatformUtils::Initialize();
    {
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        report(reporter);
        benchmark::Shutdown();
    }
    XMLPlatformUtils::Terminate();
    return 0;
}

} // namespace tazu::bench
