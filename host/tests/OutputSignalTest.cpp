// A print ended by a signal whose default action ends the program, sent
// or raised by a file size limit, through the built program: the
// temporary file is removed, the old file stays as it was and the program
// ends as the signal ends it. A signal ignored at the start stays ignored.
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

// The old file as it was, and nothing beside it.
void expectTheOldFileAlone(const fs::path& folder, const std::string& out) {
    EXPECT_EQ(readFile(out), "old");
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, kOldMode);
    EXPECT_EQ(contents(folder), std::set<std::string>{"out.pdf"});
}

void makeTheOldFile(const std::string& out) {
    std::ofstream(out) << "old";
    ASSERT_EQ(::chmod(out.c_str(), kOldMode), 0);
}

struct SentSignal {
    const char* name;
    int signal;
    // Started with the signal ignored, as nohup starts it with SIGHUP: it
    // stays ignored, and every print is done.
    bool ignoredAtStart = false;
};

void PrintTo(const SentSignal& row, std::ostream* out) {
    *out << row.name;
}

// SIGQUIT ends it with a core dump, the others without; the real-time
// ones are the ends of their range. SIGXFSZ comes from a file size limit
// below.
const SentSignal kSentSignals[] = {
    {"Interrupt", SIGINT},
    {"Terminate", SIGTERM},
    {"HangUp", SIGHUP},
    {"Quit", SIGQUIT},
    {"UserSignal1", SIGUSR1},
    {"Alarm", SIGALRM},
    {"BrokenPipe", SIGPIPE},
    {"FirstRealTimeSignal", SIGRTMIN},
    {"LastRealTimeSignal", SIGRTMAX},
    {"HangUpIgnoredAtStart", SIGHUP, true},
};

class OutputSignal : public ::testing::TestWithParam<SentSignal> {};

TEST_P(OutputSignal, RemovesTheTemporaryFileAndEndsAsTheSignalWould) {
    if (!hasPlugin("fundsplug")) GTEST_SKIP() << "fundsplug is not part of this build";
    const SentSignal& row = GetParam();
    Launch launch;
    if (row.ignoredAtStart) launch.ignored = row.signal;
    int inFlight = 0, withTheTemporaryFile = 0;
    for (const Moment& moment : kMoments) {
        SCOPED_TRACE(moment.name);
        const TestFolder folder;
        const std::string out = (folder.path() / "out.pdf").string();
        makeTheOldFile(out);
        StartedRun started({"print", kFundSample, "--pdf", out, kPrintPlugins}, launch);
        const bool sawIt = moment.afterTheTemporaryFile && temporaryFileAppears(folder.path(), started.pid());
        std::this_thread::sleep_for(std::chrono::milliseconds(moment.milliseconds));
        // Sent while the program still runs: the run counts as reached in
        // flight when it is found running after the signal.
        const bool running = !ended(started.pid());
        ::kill(started.pid(), row.signal);
        const ProgramRun run = started.wait();

        if (run.signal == row.signal) {
            EXPECT_FALSE(row.ignoredAtStart) << "ended by a signal it was started with ignored";
            ++inFlight;
            withTheTemporaryFile += sawIt;
            expectTheOldFileAlone(folder.path(), out);
        } else {
            // Done before the signal came, or past it where it is ignored:
            // the PDF is there.
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.status, 0) << run.out << run.err;
            EXPECT_EQ(readFile(out).substr(0, 5), "%PDF-");
            EXPECT_EQ(contents(folder.path()), std::set<std::string>{"out.pdf"});
            if (row.ignoredAtStart && running) {
                ++inFlight;
                withTheTemporaryFile += sawIt;
            }
        }
    }
    std::cout << "[          ] " << inFlight << " of " << std::size(kMoments) << " runs reached in flight by "
              << strsignal(row.signal) << ", " << withTheTemporaryFile << " of them with the temporary file\n";
    EXPECT_GE(withTheTemporaryFile, 1) << "no run was reached while its temporary file stood";
}

INSTANTIATE_TEST_SUITE_P(Signals, OutputSignal, ::testing::ValuesIn(kSentSignals),
                         [](const ::testing::TestParamInfo<SentSignal>& info) { return std::string(info.param.name); });

// A limit on the size of a file, with SIGXFSZ at its default: the write
// into the temporary file that passes it raises the signal, which ends
// the program; early in the PDF, and late.
TEST(OutputSignal, AFileSizeLimitEndsThePrintAndRemovesTheTemporaryFile) {
    if (!hasPlugin("fundsplug")) GTEST_SKIP() << "fundsplug is not part of this build";
    for (const unsigned long limit : {512ul, 262144ul}) {
        SCOPED_TRACE("limited to " + std::to_string(limit) + " bytes");
        const TestFolder folder;
        const std::string out = (folder.path() / "out.pdf").string();
        makeTheOldFile(out);
        Launch launch;
        launch.fileSizeLimit = limit;
        launch.endedBeyondTheLimit = true;
        const ProgramRun run = runTazu({"print", kFundSample, "--pdf", out, kPrintPlugins}, launch);
        EXPECT_EQ(run.signal, SIGXFSZ) << run.status << run.out << run.err;
        expectTheOldFileAlone(folder.path(), out);
    }
}

}  // namespace
