// An ending signal that comes while a file is made and recorded, renamed
// and forgotten, or removed, is held back until the step is done: tazu's
// handler (removeTemporaryFilesOnEndingSignals) then finds the file
// recorded and removes it, or finds it in place and leaves it. The walk's
// step seam runs inside that window: a child process sends itself the
// signal there, tells through a pipe whether it is still pending, and goes
// on until the signal ends it. Without the hold the signal ends the child
// at the seam, before it tells.
#include "pathwalk/PathWalk.h"
#include "refhost/EndingSignals.h"
#include "tazuapi/FileSystemObject.h"
#include "tazuapi/ReplaceFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace tazu;

// What the child does after it has set the seam: the write or the probe
// that takes the step.
enum class Action { Replace, Create, CreateAndRemove };

struct HeldStep {
    const char* name;
    Action action;
    const char* call;    // the step's system call
    bool temporaryName;  // its part is a temporary file's name (".out.XXXXXX"), not "out"
    int nth;             // which such step: the walk looks at "out" first
    // What the folder holds once the signal has ended the child, and what
    // "out" holds then where it was replaced.
    std::set<std::string> contents;
    const char* content;
};

const HeldStep kSteps[] = {
    // Made and recorded, then removed by the handler: the old file stays.
    {"MakingTheTemporaryFile", Action::Replace, "openat", true, 1, {"out"}, "old"},
    // Renamed into place and forgotten: the handler leaves the new file.
    {"RenamingItIntoPlace", Action::Replace, "renameat", false, 1, {"out"}, "new"},
    // The probe's file, made and recorded, then removed by the handler.
    {"MakingTheProbesFile", Action::Create, "openat", false, 2, {}, nullptr},
    // Removed by the probe while the signal waits: nothing is left.
    {"RemovingTheProbesFile", Action::CreateAndRemove, "unlinkat", false, 1, {}, nullptr},
};

void PrintTo(const HeldStep& step, std::ostream* out) {
    *out << step.name;
}

std::set<std::string> contentsOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool isTheStep(const HeldStep& step, const char* call, const std::string& part) {
    if (std::string(call) != step.call) return false;
    return step.temporaryName ? part.rfind(".out.", 0) == 0 : part == "out";
}

// The child: SIGTERM at its default, tazu's handlers installed, the seam
// set; it tells "held" where the signal it sent itself at the step is
// pending afterwards. A signal let through there ends it before it tells.
[[noreturn]] void runChild(const HeldStep& step, const std::string& out, int tell) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(SIGTERM, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    refhost::removeTemporaryFilesOnEndingSignals();
    int seen = 0;
    pathwalk::setPathStepHook([&](const char* call, const std::string& part) {
        if (!isTheStep(step, call, part) || ++seen != step.nth) return;
        ::kill(::getpid(), SIGTERM);
        sigset_t pending;
        sigemptyset(&pending);
        const bool held = ::sigpending(&pending) == 0 && sigismember(&pending, SIGTERM) == 1;
        const char* said = held ? "held" : "not pending";
        [[maybe_unused]] const ssize_t n = ::write(tell, said, std::char_traits<char>::length(said));
    });
    switch (step.action) {
        case Action::Replace: {
            std::string error;
            host::replaceFileWith(out, "new", error);
            break;
        }
        case Action::Create:
        case Action::CreateAndRemove: {
            host::FileSystemObject probe;
            probe.setPath(out);
            if (probe.createFile() && step.action == Action::CreateAndRemove) probe.removeFile(0);
            // Ended by the signal at the latest here: the probe's file is
            // to be removed until the object goes.
            ::kill(::getpid(), SIGTERM);
            break;
        }
    }
    ::_exit(0);
}

class HeldEndingSignal : public ::testing::TestWithParam<HeldStep> {};

TEST_P(HeldEndingSignal, WaitsUntilTheFileIsRecordedOrInPlace) {
    const HeldStep& step = GetParam();
    char name[] = "/tmp/tazu-held-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const fs::path folder = name;
    const fs::path out = folder / "out";
    if (step.action == Action::Replace) std::ofstream(out) << "old";
    int tell[2];
    ASSERT_EQ(::pipe(tell), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(tell[0]);
        runChild(step, out.string(), tell[1]);
    }
    ::close(tell[1]);
    std::string told;
    char buffer[64];
    for (ssize_t n; (n = ::read(tell[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) break;
        told.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(tell[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_EQ(told, "held") << "the signal sent at the step was not held back until it was done";
    EXPECT_EQ(contentsOf(folder), step.contents);
    if (step.content) {
        EXPECT_EQ(slurp(out), step.content);
    }
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Steps, HeldEndingSignal, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<HeldStep>& info) { return std::string(info.param.name); });

}  // namespace
