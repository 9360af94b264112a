#ifndef TAZU_TESTSUPPORT_BENCHMARKFLOOR_H
#define TAZU_TESTSUPPORT_BENCHMARKFLOOR_H
// What every benchmark measures itself against: a bare Xerces SAX2 parse of
// the same bytes, and a console reporter that keeps each benchmark's time
// for the ratio lines printed after the run, and the main that runs them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tazu::bench {

// Parses the bytes with namespaces on, validation off and a handler that
// does nothing; the Xerces platform must be initialised.
void bareSax2Parse(const char* data, std::size_t size);

// Keeps the fastest run of each benchmark (by function name): with
// repetitions that is the run least disturbed by other work on the machine;
// with only aggregates reported the median stands in.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // The kept time of a benchmark, 0 when it did not run.
    double time(const std::string& name) const;

private:
    std::map<std::string, double> times_;
};

// A benchmark program's main: inside an initialised Xerces platform, runs
// the benchmarks the command line selects through a RatioReporter, then
// `report`, which prints the ratio lines from the kept times. Returns the
// program's exit code.
int runWithRatios(int argc, char** argv, const std::function<void(const RatioReporter&)>& report);

} // namespace tazu::bench

#endif
