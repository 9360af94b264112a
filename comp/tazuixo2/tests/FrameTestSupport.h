#ifndef TAZU_IXO2_TESTS_FRAMETESTSUPPORT_H
#define TAZU_IXO2_TESTS_FRAMETESTSUPPORT_H

#include "tazu/plugin2/iface/IHostLogger.h"
#include "tazuapi/HostEnvironment.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ResultCollector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace frametest {

// Keeps every line the frame logs, with its level, and counts the lines
// that came from another thread than the tests' own: the frame must call
// the host only on the thread the host called in on.
class CapturingLogger : public tazu::plugin2::iface::IHostLogger {
public:
    void log(int level, const std::string& text) override {
        if (std::this_thread::get_id() != owner)
            ++foreignLines;
        lines.emplace_back(level, text);
    }
    bool has(int level, const std::string& text) const;
    bool contains(const std::string& part) const;
    std::vector<std::pair<int, std::string>> lines;
    const std::thread::id owner = std::this_thread::get_id();
    std::atomic<int> foreignLines{0};
};

CapturingLogger& capturedLog();

// A host environment whose logger is the capturing one and whose progress
// reports are kept.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<tazu::host::HostEnvironment> env;
    std::vector<std::tuple<int, int, int>> progress;
};

std::string dataPath(const std::string& name);
std::string readFixture(const std::string& name);

// A request over the fixture, loaded with the probe's reader; the load's
// code goes to loadResult.
std::unique_ptr<tazu::host::ProcessingRequest> loadFixture(const std::string& name, int& loadResult,
                                                           bool exml = true);

} // namespace frametest

#endif
