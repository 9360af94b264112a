// A print ended by SIGINT, SIGTERM or SIGHUP, through the built program:
// the temporary file is removed, the old file stays as it was and the
// program ends as the signal ends it.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

using namespace outputpath;

namespace {

// The fund sample takes long enough to print to be caught at it.
const std::string kFundSample = std::string(TAZU_SOURCE_DIR) + "/examples/fundsplug/gueltig-drei-anleger.xml";

constexpr mode_t kOldMode = 0640;

// When the signal is sent: a while after the start, or a while after the
// temporary file has appeared beside the old one.
struct Moment {
    const char* name;
    bool afterTheTemporaryFile;
    int milliseconds;
};

const Moment kMoments[] = {
    {"during the check", false, 100}, {"as the temporary file appears", true, 0},
    {"while it is filled", true, 20}, {"later while it is filled", true, 100},
    {"later still", true, 400},
};

bool ended(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Waits for a second entry in folder, or for the program to end.
bool temporaryFileAppears(const fs::path& folder, pid_t pid) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < until) {
        if (contents(folder).size() > 1) return true;
        if (ended(pid)) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

class OutputSignal : public ::testing::TestWithParam<int> {};

TEST_P(OutputSignal, RemovesTheTemporaryFileAndEndsAsTheSignalWould) {
    if (!hasPlugin("fundsplug")) GTEST_SKIP() << "fundsplug is not part of this build";
    const int signal = GetParam();
    int inFlight = 0, withTheTemporaryFile = 0;
    for (const Moment& moment : kMoments) {
        SCOPED_TRACE(moment.name);
        const TestFolder folder;
        const std::string out = (folder.path() / "out.pdf").string();
        std::ofstream(out) << "old";
        ASSERT_EQ(::chmod(out.c_str(), kOldMode), 0);
        StartedRun started({"print", kFundSample, "--pdf", out, kPrintPlugins}, Launch{});
        const bool sawIt = moment.afterTheTemporaryFile && temporaryFileAppears(folder.path(), started.pid());
        std::this_thread::sleep_for(std::chrono::milliseconds(moment.milliseconds));
        ::kill(started.pid(), signal);
        const ProgramRun run = started.wait();

        if (run.signal == signal) {
            // Reached in flight: the old file stays, and nothing beside it.
            ++inFlight;
            withTheTemporaryFile += sawIt;
            EXPECT_EQ(readFile(out), "old");
            struct stat st {};
            ASSERT_EQ(::stat(out.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, kOldMode);
        } else {
            // Done before the signal came: the PDF is there.
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.status, 0) << run.out << run.err;
            EXPECT_EQ(readFile(out).substr(0, 5), "%PDF-");
        }
        EXPECT_EQ(contents(folder.path()), std::set<std::string>{"out.pdf"});
    }
    std::cout << "[          ] " << inFlight << " of " << std::size(kMoments) << " runs reached in flight by "
              << strsignal(signal) << ", " << withTheTemporaryFile << " of them with the temporary file\n";
    EXPECT_GE(withTheTemporaryFile, 1) << "no run was reached while its temporary file stood";
}

INSTANTIATE_TEST_SUITE_P(
    Signals, OutputSignal, ::testing::Values(SIGINT, SIGTERM, SIGHUP), [](const ::testing::TestParamInfo<int>& info) {
        return std::string(info.param == SIGINT ? "Interrupt" : info.param == SIGTERM ? "Terminate" : "HangUp");
    });

}  // namespace
