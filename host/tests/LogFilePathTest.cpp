// What `tazu print --log-file FILE` leaves at each kind of FILE, through the
// built program: the log file keeps the rules of an output path. Another
// user's link (to a file or among the path's folders), FIFO or file in a
// shared folder, or a file there with other names, is refused before the
// run and left as it was; a missing log file is made with 0666 less the
// umask, and an existing one is appended to, the same file with its owner
// and mode.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

using namespace outputpath;

namespace {

enum class Result { Appended, Refused };

struct LogRow {
    const char* name;
    // Makes what stands at the path in the test's folder; says why the
    // row cannot run here, or nothing.
    std::string (*prepare)(const fs::path& folder);
    const char* path;  // in the test's folder
    Result result;
    // A refused log file's reason, after "cannot open log file PATH: ",
    // with the test's folder for "@".
    const char* reason;
    std::set<std::string> contents;  // the test's folder afterwards
    // What stands in the test's folder that the run must leave as it was.
    const char* untouched = nullptr;
    // A log file that stood there and was appended to: the lines it held,
    // its owner (-1 for the test's own) and mode.
    const char* earlier = nullptr;
    int uid = -1;
    mode_t mode = 0;
    // The path as the program is given it, where it is not the test's
    // (path), and the folder in the test's folder it starts in.
    const char* given = nullptr;
    const char* workIn = nullptr;
    // A folder of the test's folder the program starts with open as this
    // descriptor.
    int descriptor = -1;
    const char* descriptorFolder = nullptr;

    LogRow givenAs(const char* name, const char* folder = nullptr) const {
        LogRow row = *this;
        row.given = name;
        row.workIn = folder;
        return row;
    }
    LogRow withDescriptor(int number, const char* folder) const {
        LogRow row = *this;
        row.descriptor = number;
        row.descriptorFolder = folder;
        return row;
    }
    LogRow leaving(const char* file) const {
        LogRow row = *this;
        row.untouched = file;
        return row;
    }
    LogRow holding(const char* lines, int byUid, mode_t withMode) const {
        LogRow row = *this;
        row.earlier = lines;
        row.uid = byUid;
        row.mode = withMode;
        return row;
    }
};

constexpr const char* kEarlierLines = "[2] an earlier run\n";

std::string nothing(const fs::path&) {
    return std::string();
}

std::string logFile(const fs::path& at, int user, mode_t mode) {
    std::ofstream(at) << kEarlierLines;
    if (user >= 0) return ownedBy(at, user, mode);
    return ::chmod(at.c_str(), mode) == 0 ? std::string() : std::strerror(errno);
}

std::string subfolder(const fs::path& d) {
    fs::create_directory(d / "sub");
    return std::string();
}

std::string ownLogFile(const fs::path& d) {
    return logFile(d / "log", -1, 0640);
}

std::string otherUsersLogFile(const fs::path& d) {
    if (std::string why = needsRoot(); !why.empty()) return why;
    return logFile(d / "log", kOtherUser, 0600);
}

std::string ownLogFileInASharedFolder(const fs::path& d) {
    if (std::string why = sharedFolder(d / "shared"); !why.empty()) return why;
    return logFile(d / "shared" / "log", -1, 0640);
}

// Another user's link in a shared folder to a third user's file that only
// that user may read.
std::string linkPlanted(const fs::path& d) {
    return linkToTheNotesPlanted(d, "log");
}

std::string danglingLinkPlanted(const fs::path& d) {
    return outputpath::danglingLinkPlanted(d, "log");
}

std::string fifoPlanted(const fs::path& d) {
    return outputpath::fifoPlanted(d, "log");
}

std::string filePlanted(const fs::path& d) {
    if (std::string why = sharedFolderAsRoot(d); !why.empty()) return why;
    return logFile(d / "shared" / "log", kOtherUser, 0666);
}

// The user's own log file with a second name in a shared folder, as
// another user can give any file of theirs where fs.protected_hardlinks
// is 0: appended to, the run would write into a file it was never named.
std::string hardLinkInASharedFolder(const fs::path& d) {
    if (std::string why = sharedFolder(d / "shared"); !why.empty()) return why;
    if (std::string why = logFile(d / "own.log", -1, 0640); !why.empty()) return why;
    fs::create_hard_link(d / "own.log", d / "shared" / "log");
    return std::string();
}

constexpr const char* kPlantedReason =
    "it stands in a sticky, world-writable folder and belongs to neither this user nor the folder's owner";
constexpr const char* kPlantedFolderLinkReason =
    "the link @/shared/dirlink stands in a sticky, world-writable folder and belongs to neither this user nor "
    "the folder's owner";

constexpr Result kAppended = Result::Appended;
constexpr Result kRefused = Result::Refused;

// clang-format off
const LogRow kLogRows[] = {
    {"MissingLogFile", nothing, "log", kAppended, "", {"log", "out.pdf"}},
    LogRow{"OwnLogFile", ownLogFile, "log", kAppended, "", {"log", "out.pdf"}}
        .holding(kEarlierLines, -1, 0640),
    LogRow{"AnotherUsersLogFile", otherUsersLogFile, "log", kAppended, "", {"log", "out.pdf"}}
        .holding(kEarlierLines, kOtherUser, 0600),
    LogRow{"OwnLogFileInASharedFolder", ownLogFileInASharedFolder, "shared/log", kAppended, "",
           {"out.pdf", "shared", "shared/log"}}
        .holding(kEarlierLines, -1, 0640),
    // Followed, root would write into the third user's file, or make one
    // where the link's owner chose.
    LogRow{"LinkPlantedInASharedFolder", linkPlanted, "shared/log", kRefused, kPlantedReason,
           {"notes.txt", "shared", "shared/log"}}
        .leaving("notes.txt"),
    {"DanglingLinkPlantedInASharedFolder", danglingLinkPlanted, "shared/log", kRefused, kPlantedReason,
     {"shared", "shared/log"}},
    LogRow{"FolderLinkPlantedInASharedFolder", folderLinkPlanted, "shared/dirlink/log", kRefused,
           kPlantedFolderLinkReason, {"shared", "shared/dirlink", "third"}}
        .leaving("third"),
    LogRow{"FifoPlantedInASharedFolder", fifoPlanted, "shared/log", kRefused, kPlantedReason,
           {"shared", "shared/log"}}
        .leaving("shared/log"),
    LogRow{"HardLinkInASharedFolder", hardLinkInASharedFolder, "shared/log", kRefused,
           "it stands in a sticky, world-writable folder and has other names (hard links)",
           {"own.log", "shared", "shared/log"}}
        .leaving("own.log"),
    LogRow{"FilePlantedInASharedFolder", filePlanted, "shared/log", kRefused, kPlantedReason,
           {"shared", "shared/log"}}
        .leaving("shared/log"),
    // The program's own current folder through /proc, and a folder its
    // caller opened for it, are those folders.
    LogRow{"OwnCurrentFolderThroughProc", subfolder, "sub/log", kAppended, "", {"out.pdf", "sub", "sub/log"}}
        .givenAs("/proc/self/cwd/log", "sub"),
    LogRow{"CallersFolderDescriptor", subfolder, "sub/log", kAppended, "", {"out.pdf", "sub", "sub/log"}}
        .givenAs("/dev/fd/3/log")
        .withDescriptor(3, "sub"),
    // No descriptor has a name with a leading zero, standard output least.
    LogRow{"StandardOutputWithALeadingZero", nothing, "log", kRefused, "No such file or directory", {}}
        .givenAs("/dev/fd/01"),
};
// clang-format on

void PrintTo(const LogRow& row, std::ostream* out) {
    *out << row.name;
}

class LogFilePath : public ::testing::TestWithParam<LogRow> {
protected:
    TestFolder folder_;
};

TEST_P(LogFilePath, IsAppendedToOrRefusedBeforeTheRun) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const LogRow& row = GetParam();
    const fs::path& folder = folder_.path();
    const std::string why = row.prepare(folder);
    if (!why.empty()) GTEST_SKIP() << why;
    const std::string path = (folder / row.path).string();
    const std::string pdf = (folder / "out.pdf").string();
    std::unique_ptr<Snapshot> untouched;
    if (row.untouched) {
        untouched = std::make_unique<Snapshot>((folder / row.untouched).string());
        ASSERT_TRUE(untouched->taken()) << row.untouched;
    }
    const Snapshot old(path);
    std::unique_ptr<FifoReader> reader;
    if (kindAt(path) == Kind::Fifo) {
        reader = std::make_unique<FifoReader>(path);
        ASSERT_TRUE(reader->reading()) << std::strerror(errno);
    }

    // At level 2 the run logs lines of its own.
    const std::string given = row.given ? row.given : path;
    Launch launch;
    if (row.workIn) launch.folder = (folder / row.workIn).string();
    if (row.descriptorFolder) launch.descriptors.push_back({row.descriptor, (folder / row.descriptorFolder).string()});
    const ProgramRun run = runTazu(
        {"print", kPrintDocument, "--pdf", pdf, "--log-file", given, "--log-level", "2", kPrintPlugins}, launch);

    if (row.result == Result::Refused) {
        EXPECT_EQ(run.status, 3) << run.out << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
                  "tazu: cannot open log file " + given + ": " + inFolder(row.reason, folder) + "\n");
        EXPECT_EQ(kindAt(pdf), Kind::None);
    } else {
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        expectWritten(Command::Print, readFile(pdf), pdf);
        const std::string log = readFile(path);
        const std::string earlier = row.earlier ? row.earlier : "";
        ASSERT_EQ(log.substr(0, earlier.size()), earlier);
        EXPECT_GT(log.size(), earlier.size()) << "nothing was logged";
        EXPECT_TRUE(isLogLines(log.substr(earlier.size()))) << log;
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        const mode_t mask = ::umask(0);
        ::umask(mask);
        EXPECT_EQ(st.st_mode & 07777, row.earlier ? row.mode : 0666 & ~mask) << std::oct << (st.st_mode & 07777);
        EXPECT_EQ(st.st_uid, row.uid >= 0 ? static_cast<uid_t>(row.uid) : ::geteuid());
        // Appended to, not replaced.
        if (row.earlier) {
            EXPECT_EQ(st.st_ino, old.inode());
        }
    }
    if (untouched) untouched->expectUnchanged();
    if (reader) {
        reader->finish();
        EXPECT_EQ(reader->received(), "");
        EXPECT_EQ(reader->afterTheEnd(), "");
    }
    EXPECT_EQ(contents(folder), row.contents);
}

INSTANTIATE_TEST_SUITE_P(LogFiles, LogFilePath, ::testing::ValuesIn(kLogRows),
                         [](const ::testing::TestParamInfo<LogRow>& info) { return info.param.name; });

}  // namespace
