/*
 * Runs each test against a host environment of its own, with one process-wide logger behind the
 * host's factory table. SetUp registers that logger and empties its lines, so log checks see what
 * the current test caused. loadFixture reads a file as raw bytes, wraps it in a request and loads
 * it through a context of the current environment, and so relies on SetUp having run.
 */
#include "FrameTestSupport.h"

#include "ProbeDatenart.h"
#include "tazuapi/HostFactoryTable.h"
#include "tazuixo2/services/DataProcessingOperations.h"

#include <fstream>
#include <sstream>

namespace frametest {

namespace iface = tazu::plugin2::iface;

namespace {

iface::IHostLogger* captureFactory() {
    return &capturedLog();
}

} // namespace

bool CapturingLogger::has(int level, const std::string& text) const {
    for (const auto& line : lines)
        if (line.first == level && line.second == text)
            return true;
    return false;
}

bool CapturingLogger::contains(const std::string& part) const {
    for (const auto& line : lines)
        if (line.second.find(part) != std::string::npos)
            return true;
    return false;
}

CapturingLogger& capturedLog() {
    // Built on the first call, which also fixes the owner thread that later lines are compared
    // with.
    static CapturingLogger logger;
    return logger;
}

void FrameTest::SetUp() {
    env = std::make_unique<tazu::host::HostEnvironment>();
    tazu::host::HostFactoryTable::set(iface::FactoryLogger, reinterpret_cast<iface::UntypedFactory>(&captureFactory));
    env->setProgressSink([this](int phase, int done, int total) { progress.emplace_back(phase, done, total); });
    capturedLog().lines.clear();
}

void FrameTest::TearDown() {
    // The sink writes to progress, which is declared after env and would be destroyed before it,
    // so the environment has to go first, here.
    env.reset();
}

std::string dataPath(const std::string& name) {
    // The fixtures live beside these sources, whatever folder declared the test.
    return std::string(TAZU_SOURCE_DIR) + "/comp/tazuixo2/tests/data/" + name;
}

std::string readFixture(const std::string& name) {
    std::ifstream in(dataPath(name), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::unique_ptr<tazu::host::ProcessingRequest> loadFixture(const std::string& name, int& loadResult, bool exml) {
    static tazu_probe_1::IXValidator_tazu_probe_1 validator;
    auto request = std::make_unique<tazu::host::ProcessingRequest>(readFixture(name));
    const std::unique_ptr<iface::IHostContext> context(tazu::host::HostEnvironment::current()->newContext());
    loadResult = tazu::ixo2::loadNutzdatenWith(context.get(), *request, validator, exml);
    return request;
}

} // namespace frametest
