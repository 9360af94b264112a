// A file written in place, through the built program run as another user
// over root's file that anyone may write: in root's folder that others may
// not write (it takes no temporary file), and in root's sticky folder that
// anyone may write, as /tmp is (the sticky rule refuses the rename). A
// SIGTERM sent as the old file first changes ends the program with the
// old file or the whole new one, never a part of it; and on a file system
// swept from full to 80 KiB free, every run leaves one of the two.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <tuple>

using namespace outputpath;

namespace {

const std::string kOld = "the old content\n";

// The fund sample prints a PDF of several pages.
const std::string kFundSample = std::string(TAZU_SOURCE_DIR) + "/examples/fundsplug/gueltig-drei-anleger.xml";

std::vector<std::string> printTo(const std::string& pdf) {
    return {"print", kFundSample, "--pdf", pdf, kPrintPlugins};
}

// yieldsplug's largest schema, 22,921 bytes: six pages of a file system,
// where the old file takes one.
std::vector<std::string> largeSchemaTo(const std::string& output) {
    return {"schema", "KapEStInvStG_2024", "KapEStInvStG_Jahresvers-2024.xsd", "--output", output, kPrintPlugins};
}

enum class Place { ClosedFolder, StickyFolder };

void PrintTo(Place place, std::ostream* out) {
    *out << (place == Place::ClosedFolder ? "ClosedFolder" : "StickyFolder");
}

// Root's folder at, 0755 or sticky and world-writable, holding nothing but
// root's file at/NAME, 0666, with the old content.
std::string makePlace(const fs::path& at, Place place, const std::string& name) {
    std::error_code ignored;
    fs::remove_all(at, ignored);
    if (::mkdir(at.c_str(), 0755) != 0 || ::chmod(at.c_str(), place == Place::ClosedFolder ? 0755 : 01777) != 0)
        return std::strerror(errno);
    std::ofstream(at / name) << kOld;
    return ::chmod((at / name).c_str(), 0666) == 0 ? std::string() : std::strerror(errno);
}

Launch asTheOtherUser(bool withoutFallocate = false) {
    Launch launch;
    launch.uid = kOtherUser;
    launch.withoutFallocate = withoutFallocate;
    return launch;
}

// Whether the file system reserves room for the file written in place, or
// answers EOPNOTSUPP, as some network and FUSE file systems do.
enum class Room { Reserved, NotReservable };

void PrintTo(Room room, std::ostream* out) {
    *out << (room == Room::Reserved ? "Reserved" : "NotReservable");
}

bool ended(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Tells when the content of a file first changes (IN_MODIFY: a write, a
// truncation, a reservation of room).
class FirstChange {
public:
    explicit FirstChange(const std::string& file) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0 || ::inotify_add_watch(fd_, file.c_str(), IN_MODIFY) < 0)
            ADD_FAILURE() << "inotify on " << file << ": " << std::strerror(errno);
    }
    ~FirstChange() {
        if (fd_ >= 0) ::close(fd_);
    }
    FirstChange(const FirstChange&) = delete;
    FirstChange& operator=(const FirstChange&) = delete;

    // Waits for it, or for the program to end first; true where it came.
    bool waitFor(pid_t pid) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (std::chrono::steady_clock::now() < until) {
            pollfd fd{fd_, POLLIN, 0};
            if (::poll(&fd, 1, 5) > 0) return true;
            if (ended(pid)) return false;
        }
        return false;
    }

private:
    int fd_;
};

// What a run left at the file: the old content, the new one whole, or
// something between.
enum class Left { Old, New, Between };

const char* nameOf(Left left) {
    return left == Left::Old ? "the old file" : left == Left::New ? "the whole new file" : "a file between";
}

void PrintTo(Left left, std::ostream* out) {
    *out << nameOf(left);
}

class InPlaceSignal : public ::testing::TestWithParam<Place> {};

// SIGTERM at the old file's first change, as another user prints the fund
// sample over it: the copy of the finished PDF is under way by then, and
// the signal waits until it is done. Held back no longer, it cuts the copy
// short in some of the tries.
TEST_P(InPlaceSignal, AtTheFilesFirstChangeLeavesTheOldOrTheWholeNewFile) {
    if (!hasPlugin("fundsplug")) GTEST_SKIP() << "fundsplug is not part of this build";
    const Place place = GetParam();
    const TestFolder folder;
    if (std::string why = runnableBy(kOtherUser, folder.path()); !why.empty()) GTEST_SKIP() << why;
    const std::string plain = (folder.path() / "plain.pdf").string();
    ASSERT_EQ(runTazu(printTo(plain)).status, 0);
    const std::string whole = withoutCreationDate(readFile(plain));
    const fs::path at = folder.path() / "place";
    const std::string out = (at / "out.pdf").string();

    constexpr int kTries = 12;
    int caught = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        SCOPED_TRACE("try " + std::to_string(attempt + 1));
        ASSERT_EQ(makePlace(at, place, "out.pdf"), "");
        struct stat before {};
        ASSERT_EQ(::stat(out.c_str(), &before), 0);
        const FirstChange change(out);
        StartedRun started(printTo(out), asTheOtherUser());
        if (change.waitFor(started.pid())) ::kill(started.pid(), SIGTERM);
        const ProgramRun run = started.wait();

        const std::string content = readFile(out);
        const Left left = content == kOld                         ? Left::Old
                          : withoutCreationDate(content) == whole ? Left::New
                                                                  : Left::Between;
        EXPECT_NE(left, Left::Between) << content.size() << " bytes of " << whole.size() << ", status " << run.status
                                       << ", signal " << run.signal << "\n"
                                       << run.out << run.err;
        caught += run.signal == SIGTERM;
        struct stat after {};
        ASSERT_EQ(::stat(out.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, 0u);
        EXPECT_EQ(after.st_mode & 07777, 0666u);
        EXPECT_EQ(contents(at), std::set<std::string>{"out.pdf"});
    }
    std::cout << "[          ] " << caught << " of " << kTries << " runs ended by SIGTERM\n";
    EXPECT_GE(caught, 1) << "the signal reached no run before it ended";
}

INSTANTIATE_TEST_SUITE_P(Places, InPlaceSignal, ::testing::Values(Place::ClosedFolder, Place::StickyFolder),
                         [](const ::testing::TestParamInfo<Place>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// One run of the sweep, in the mount namespace of the child that made the
// small file system: root's place on it with the file f, the rest of the
// file system taken by a filler but for free bytes, then another user's
// `schema --output f`. Answers what it left, and the program's message.
Left sweepRun(const fs::path& mounted, Place place, Room room, std::size_t free, const std::string& schema,
              std::string& said) {
    const fs::path at = mounted / "place";
    const std::string f = (at / "f").string();
    std::error_code ignored;
    fs::remove(mounted / "filler", ignored);
    if (std::string why = makePlace(at, place, "f"); !why.empty()) {
        said = "cannot make the place: " + why;
        return Left::Between;
    }
    struct statvfs st {};
    const int filler = ::open((mounted / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const bool filled = filler >= 0 && ::statvfs(mounted.c_str(), &st) == 0 &&
                        (st.f_bavail * st.f_frsize <= free ||
                         ::fallocate(filler, 0, 0, static_cast<off_t>(st.f_bavail * st.f_frsize - free)) == 0) &&
                        ::statvfs(mounted.c_str(), &st) == 0 && st.f_bavail * st.f_frsize == free;
    if (filler >= 0) ::close(filler);
    if (!filled) {
        said = "cannot leave " + std::to_string(free) + " bytes free: " + std::strerror(errno);
        return Left::Between;
    }
    const ProgramRun run = runTazu(largeSchemaTo(f), asTheOtherUser(room == Room::NotReservable));
    if (run.status == kPermissionsNotBound) {
        said = "unbound " + run.err;
        return Left::Between;
    }
    said = "status " + std::to_string(run.status) + ": " + run.err.substr(0, run.err.find('\n'));
    const std::string content = readFile(f);
    if (contents(at) != std::set<std::string>{"f"}) said += " (left beside it: another file)";
    if (content == kOld && run.status != 0) return Left::Old;
    return content == schema && run.status == 0 ? Left::New : Left::Between;
}

class InPlaceOnAFullFileSystem : public ::testing::TestWithParam<std::tuple<Place, Room>> {};

// A 512 KiB tmpfs, mounted where only a child of the test sees it (a mount
// namespace of its own), swept from 0 to 80 KiB free in steps of a page.
// After a refused rename the temporary file holds the new content and the
// old file needs its room a second time; in a closed folder the content
// waits in memory. Either run leaves the old file where the room is
// short, at the temporary file or at the reservation, and never a file cut
// short; where the file system reserves no room, the growth written first
// and cut off again holds the same. The child tells each run as a line
// "FREE LEFT MESSAGE".
TEST_P(InPlaceOnAFullFileSystem, LeavesTheOldFileOrTheWholeNewOneAtEveryStep) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const auto [place, room] = GetParam();
    const TestFolder folder;
    if (std::string why = runnableBy(kOtherUser, folder.path()); !why.empty()) GTEST_SKIP() << why;
    const ProgramRun reference =
        runTazu({"schema", "KapEStInvStG_2024", "KapEStInvStG_Jahresvers-2024.xsd", kPrintPlugins});
    ASSERT_EQ(reference.status, 0) << reference.err;
    ASSERT_GT(reference.out.size(), 5 * 4096u);
    const fs::path mounted = folder.path() / "fs";
    fs::create_directory(mounted);

    int tell[2];
    ASSERT_EQ(::pipe2(tell, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(tell[0]);
        FILE* out = ::fdopen(tell[1], "w");
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mounted.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k,mode=0755") != 0) {
            std::fprintf(out, "unmountable %s\n", std::strerror(errno));
            std::fclose(out);
            ::_exit(0);
        }
        for (std::size_t kib = 0; kib <= 80; kib += 4) {
            std::string said;
            const Left left = sweepRun(mounted, place, room, kib * 1024, reference.out, said);
            if (said.rfind("unbound ", 0) == 0) {
                std::fprintf(out, "unbound %s\n", said.c_str() + 8);
                break;
            }
            std::fprintf(out, "%zu %d %s\n", kib, static_cast<int>(left), said.c_str());
        }
        std::fclose(out);
        ::_exit(0);
    }
    ::close(tell[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t n; (n = ::read(tell[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        told.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(tell[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (told.rfind("unmountable ", 0) == 0)
        GTEST_SKIP() << "no tmpfs can be mounted in a mount namespace of its own here: " << told.substr(12);
    if (const std::size_t at = told.find("unbound "); at != std::string::npos)
        GTEST_SKIP() << "the program cannot be run so: " << told.substr(at + 8);

    std::istringstream lines(told);
    int runs = 0, old = 0, whole = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::size_t kib = 0;
        int left = 0;
        std::string said;
        fields >> kib >> left;
        std::getline(fields, said);
        ++runs;
        old += left == static_cast<int>(Left::Old);
        whole += left == static_cast<int>(Left::New);
        EXPECT_NE(left, static_cast<int>(Left::Between)) << kib << " KiB free:" << said;
        if (left == static_cast<int>(Left::Old)) {
            EXPECT_NE(said.find("No space left on device"), std::string::npos) << kib << " KiB free:" << said;
        }
        std::cout << "[          ] " << kib << " KiB free: " << nameOf(static_cast<Left>(left)) << said << "\n";
    }
    EXPECT_EQ(runs, 21) << told;
    // The sweep reaches both ends: too little room, and room enough.
    EXPECT_GT(old, 0);
    EXPECT_GT(whole, 0);
}

INSTANTIATE_TEST_SUITE_P(Places, InPlaceOnAFullFileSystem,
                         ::testing::Combine(::testing::Values(Place::ClosedFolder, Place::StickyFolder),
                                            ::testing::Values(Room::Reserved, Room::NotReservable)),
                         [](const ::testing::TestParamInfo<std::tuple<Place, Room>>& info) {
                             std::ostringstream name;
                             PrintTo(std::get<0>(info.param), &name);
                             name << "_";
                             PrintTo(std::get<1>(info.param), &name);
                             return name.str();
                         });

}  // namespace
