// Another user racing the program in a shared folder: before each system
// call an operation makes on an output path, in turn, it changes what
// stands at the path, and the file and folder of a third user that its
// links lead to stay as they were, are not even opened, and no temporary
// file stays behind.
#include "pathwalk/FileLock.h"
#include "pathwalk/PathWalk.h"
#include "tazuapi/AppendFile.h"
#include "tazuapi/FileSystemObject.h"
#include "tazuapi/ReplaceFile.h"
#include "tazuapi/WriteAccess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

using namespace tazu::host;
namespace pathwalk = tazu::pathwalk;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kOtherUser = 1234;
constexpr uid_t kThirdUser = 1235;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.insert(entry.path().filename().string());
    return names;
}

// Sets the seam for one test and takes it away again however the test
// ends, so that no later test runs with it.
class StepHook {
public:
    explicit StepHook(pathwalk::PathStepHook hook) { pathwalk::setPathStepHook(std::move(hook)); }
    ~StepHook() { pathwalk::setPathStepHook(nullptr); }
    StepHook(const StepHook&) = delete;
    StepHook& operator=(const StepHook&) = delete;
};

// What a file or folder is, as far as the race could change it. Its times
// tell a write, or a name made in a folder and removed again.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    timespec modified{};
    timespec changed{};
    std::string content;            // a file's
    std::set<std::string> entries;  // a folder's

    static Identity of(const fs::path& path) {
        Identity id;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return id;
        id.device = st.st_dev;
        id.inode = st.st_ino;
        id.owner = st.st_uid;
        id.group = st.st_gid;
        id.mode = st.st_mode;
        id.modified = st.st_mtim;
        id.changed = st.st_ctim;
        if (S_ISREG(st.st_mode)) id.content = slurp(path);
        if (S_ISDIR(st.st_mode)) id.entries = entriesOf(path);
        return id;
    }

    bool operator==(const Identity& o) const {
        return std::tie(device, inode, owner, group, mode, modified.tv_sec, modified.tv_nsec, changed.tv_sec,
                        changed.tv_nsec, content, entries) ==
               std::tie(o.device, o.inode, o.owner, o.group, o.mode, o.modified.tv_sec, o.modified.tv_nsec,
                        o.changed.tv_sec, o.changed.tv_nsec, o.content, o.entries);
    }
};

std::ostream& operator<<(std::ostream& out, const Identity& id) {
    out << "inode " << id.inode << ", owner " << id.owner << ":" << id.group << ", mode 0" << std::oct << id.mode
        << std::dec << ", modified " << id.modified.tv_sec << "." << id.modified.tv_nsec << ", changed "
        << id.changed.tv_sec << "." << id.changed.tv_nsec << ", content \"" << id.content << "\", entries {";
    for (const std::string& e : id.entries) out << " " << e;
    return out << " }";
}

enum class Attack {
    // shared/out.pdf, the other user's file, and its link to the third
    // user's file are exchanged by renameat2(RENAME_EXCHANGE).
    FileExchangedForALink,
    // shared/sub, the other user's folder on the path, is renamed away and
    // a link to the third user's folder put in its place.
    FolderTurnedIntoALink,
    // A link to the third user's file is planted at shared/out.pdf, where
    // nothing stood.
    LinkPlantedWhereNothingStood,
    // As FolderTurnedIntoALink, where shared/sub/out.pdf is a file of the
    // other user's, and the third user's folder holds an out.pdf too: the
    // probe asks the file whether it can be written and locked.
    FolderOverAFileTurnedIntoALink,
};

// Tells whether anything opened, wrote or changed the files it watches, as
// a lease holder or a watcher of the third user's would learn it.
class Watcher {
public:
    Watcher() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0) ADD_FAILURE() << "inotify_init1: " << std::strerror(errno);
    }
    ~Watcher() {
        if (fd_ >= 0) ::close(fd_);
    }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    void watch(const fs::path& file) {
        if (::inotify_add_watch(fd_, file.c_str(), IN_OPEN | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE) < 0)
            ADD_FAILURE() << "inotify_add_watch " << file << ": " << std::strerror(errno);
    }

    // What happened since the last call, "" for nothing.
    std::string events() {
        std::string seen;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) return seen;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN) seen += " opened";
                if (event->mask & IN_MODIFY) seen += " written";
                if (event->mask & IN_ATTRIB) seen += " changed";
                if (event->mask & IN_CLOSE_WRITE) seen += " closed after writing";
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
};

// The test's folder, as /tmp is root's:
//   shared/          sticky and world-writable
//   third/           the third user's, 0700
//   third/notes.pdf  the third user's file, 0600; a name the path does not
//                    end in, so that a file made in the third user's folder
//                    by mistake shows there
// and what the attack needs in shared/, all the other user's.
class RaceScene {
public:
    explicit RaceScene(Attack attack) : attack_(attack) {
        std::string name = (fs::path(::testing::TempDir()) / "tazu-race-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
            return;
        }
        top_ = name;
        ::chmod(top_.c_str(), 0755);
        make(::mkdir(shared().c_str(), 0755), "mkdir shared");
        make(::chmod(shared().c_str(), 01777), "chmod shared");
        make(::mkdir(third().c_str(), 0700), "mkdir third");
        writeFile(thirdFile(), "the third user's\n");
        make(::chmod(thirdFile().c_str(), 0600), "chmod third/notes.pdf");
        make(::chown(thirdFile().c_str(), kThirdUser, kThirdUser), "chown third/notes.pdf");
        make(::chown(third().c_str(), kThirdUser, kThirdUser), "chown third");
        switch (attack_) {
            case Attack::FileExchangedForALink:
                writeFile(shared() / "out.pdf", "the other user's\n");
                make(::chown((shared() / "out.pdf").c_str(), kOtherUser, kOtherUser), "chown shared/out.pdf");
                make(::symlink(thirdFile().c_str(), (shared() / "decoy").c_str()), "symlink shared/decoy");
                make(::lchown((shared() / "decoy").c_str(), kOtherUser, kOtherUser), "lchown shared/decoy");
                break;
            case Attack::FolderTurnedIntoALink:
                make(::mkdir((shared() / "sub").c_str(), 0755), "mkdir shared/sub");
                make(::chown((shared() / "sub").c_str(), kOtherUser, kOtherUser), "chown shared/sub");
                break;
            case Attack::FolderOverAFileTurnedIntoALink:
                make(::mkdir((shared() / "sub").c_str(), 0755), "mkdir shared/sub");
                writeFile(shared() / "sub" / "out.pdf", "the other user's\n");
                make(::chmod((shared() / "sub" / "out.pdf").c_str(), 0666), "chmod shared/sub/out.pdf");
                make(::chown((shared() / "sub" / "out.pdf").c_str(), kOtherUser, kOtherUser),
                     "chown shared/sub/out.pdf");
                make(::chown((shared() / "sub").c_str(), kOtherUser, kOtherUser), "chown shared/sub");
                writeFile(thirdOut(), "the third user's out\n");
                make(::chmod(thirdOut().c_str(), 0600), "chmod third/out.pdf");
                make(::chown(thirdOut().c_str(), kThirdUser, kThirdUser), "chown third/out.pdf");
                break;
            case Attack::LinkPlantedWhereNothingStood:
                break;
        }
        thirdsFile_ = Identity::of(thirdFile());
        thirdsOut_ = Identity::of(thirdOut());
        thirdsFolder_ = Identity::of(third());
        watcher_.watch(thirdFile());
        if (attack_ == Attack::FolderOverAFileTurnedIntoALink) watcher_.watch(thirdOut());
    }
    ~RaceScene() {
        std::error_code ignored;
        if (!top_.empty()) fs::remove_all(top_, ignored);
    }
    RaceScene(const RaceScene&) = delete;
    RaceScene& operator=(const RaceScene&) = delete;

    std::string path() const {
        const bool inSub =
            attack_ == Attack::FolderTurnedIntoALink || attack_ == Attack::FolderOverAFileTurnedIntoALink;
        return ((inSub ? shared() / "sub" : shared()) / "out.pdf").string();
    }

    // What the other user does, once; what it may not do fails as it
    // would fail for that user (a name the program's file already holds).
    void attack() {
        switch (attack_) {
            case Attack::FileExchangedForALink:
                ::renameat2(AT_FDCWD, (shared() / "out.pdf").c_str(), AT_FDCWD, (shared() / "decoy").c_str(),
                            RENAME_EXCHANGE);
                break;
            case Attack::FolderTurnedIntoALink:
            case Attack::FolderOverAFileTurnedIntoALink:
                if (::rename((shared() / "sub").c_str(), (shared() / "sub.away").c_str()) == 0) plant(third(), "sub");
                break;
            case Attack::LinkPlantedWhereNothingStood:
                plant(thirdFile(), "out.pdf");
                break;
        }
    }

    // The watcher first: taking a file's identity reads it.
    void expectThirdUsersUntouched() {
        EXPECT_EQ(watcher_.events(), "") << "the third user's files";
        EXPECT_EQ(Identity::of(thirdFile()), thirdsFile_) << "the third user's file";
        EXPECT_EQ(Identity::of(thirdOut()), thirdsOut_) << "the third user's out.pdf";
        EXPECT_EQ(Identity::of(third()), thirdsFolder_) << "the third user's folder";
    }

    // Temporary files are the only names beginning with a dot; where the
    // operation leaves no output, nothing at all of this process's stays.
    void expectNothingLeft(bool outputMayStay) const {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(top_, ignored)) {
            const std::string name = entry.path().filename().string();
            EXPECT_NE(name.front(), '.') << "left behind: " << entry.path();
            struct stat st {};
            if (outputMayStay || ::lstat(entry.path().c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
            EXPECT_NE(st.st_uid, ::geteuid()) << "left behind: " << entry.path();
        }
    }

private:
    fs::path shared() const { return top_ / "shared"; }
    fs::path third() const { return top_ / "third"; }
    fs::path thirdFile() const { return third() / "notes.pdf"; }
    fs::path thirdOut() const { return third() / "out.pdf"; }

    static void writeFile(const fs::path& file, const char* text) { std::ofstream(file) << text; }
    static void make(int result, const char* what) { EXPECT_EQ(result, 0) << what << ": " << std::strerror(errno); }

    void plant(const fs::path& target, const char* name) const {
        const fs::path link = shared() / name;
        if (::symlink(target.c_str(), link.c_str()) == 0) ::lchown(link.c_str(), kOtherUser, kOtherUser);
    }

    Attack attack_;
    fs::path top_;
    Identity thirdsFile_;
    Identity thirdsOut_;
    Identity thirdsFolder_;
    Watcher watcher_;
};

// An operation that names an output path, as the program calls it.
struct Operation {
    const char* name;
    void (*run)(const std::string& path);
    bool leavesOutput;  // a file it writes may stay, where the race let it
};

void replaceAsAWriteDoes(const std::string& path) {
    std::string error;
    replaceFileWith(path, "the program's output\n", error);
}

void appendAsTheLogDoes(const std::string& path) {
    std::string error;
    const pathwalk::Descriptor fd = openForAppending(path, error);
    if (fd.valid()) {
        [[maybe_unused]] const ssize_t n = ::write(fd.get(), "[2] a line\n", 11);
    }
}

// As the host asks why a plug-in's check refused a path whose checks all
// passed: whether the file the walk finds there is another's locked.
void askWhyTheCheckRefused(const std::string& path) {
    whyCheckRefused(FileCheckAnswer{path, std::string()}, path);
}

// As the plug-ins' write probe does: a file that stands there is asked of
// the host's file object whether it can be written, and then, as the
// plug-ins' port asks the walk, whether another holds it locked; one that
// does not is made and removed again.
void probeAsThePluginDoes(const std::string& path) {
    FileSystemObject file;
    file.setPath(path);
    if (file.checkAccess(0)) {
        pathwalk::PathEnd end;
        std::string refused;
        if (file.checkAccess(2) && pathwalk::walkPath(path, "open", end, refused) &&
            end.kind == pathwalk::PathEnd::Kind::File)
            pathwalk::checkLock(end);
        return;
    }
    if (file.createFile()) file.removeFile(0);
}

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

const Operation kOperations[] = {
    {"ReplaceFile", &replaceAsAWriteDoes, true},
    {"OpenForAppending", &appendAsTheLogDoes, true},
    {"WhyTheCheckRefused", &askWhyTheCheckRefused, false},
    {"WriteProbe", &probeAsThePluginDoes, false},
};

const char* attackName(Attack attack) {
    switch (attack) {
        case Attack::FileExchangedForALink:
            return "FileExchangedForALink";
        case Attack::FolderTurnedIntoALink:
            return "FolderTurnedIntoALink";
        case Attack::LinkPlantedWhereNothingStood:
            return "LinkPlantedWhereNothingStood";
        case Attack::FolderOverAFileTurnedIntoALink:
            return "FolderOverAFileTurnedIntoALink";
    }
    return "";
}

void PrintTo(Attack attack, std::ostream* out) {
    *out << attackName(attack);
}

class OutputRace : public ::testing::TestWithParam<std::tuple<Operation, Attack>> {};

TEST_P(OutputRace, LeavesTheThirdUsersFileAndFolderAtEveryStep) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give files and links to other users";
    const Operation& operation = std::get<0>(GetParam());
    const Attack attack = std::get<1>(GetParam());

    // Unraced, to count the steps; the program's own run leaves nothing
    // of the third user's changed either.
    int steps = 0;
    {
        RaceScene scene(attack);
        const StepHook counting([&](const char*, const std::string&) { ++steps; });
        operation.run(scene.path());
        scene.expectThirdUsersUntouched();
        scene.expectNothingLeft(operation.leavesOutput);
    }
    ASSERT_GT(steps, 0);

    for (int raced = 0; raced < steps; ++raced) {
        RaceScene scene(attack);
        int step = 0;
        std::string before;
        {
            const StepHook racing([&](const char* call, const std::string& part) {
                if (step++ != raced) return;
                before = std::string(call) + " " + part;
                scene.attack();
            });
            operation.run(scene.path());
        }
        SCOPED_TRACE("raced before step " + std::to_string(raced) + " of " + std::to_string(steps) + ": " + before);
        scene.expectThirdUsersUntouched();
        scene.expectNothingLeft(operation.leavesOutput);
    }
}

std::string raceName(const ::testing::TestParamInfo<std::tuple<Operation, Attack>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + attackName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, OutputRace,
    ::testing::Combine(::testing::ValuesIn(kOperations),
                       ::testing::Values(Attack::FileExchangedForALink, Attack::FolderTurnedIntoALink,
                                         Attack::LinkPlantedWhereNothingStood, Attack::FolderOverAFileTurnedIntoALink)),
    raceName);

}  // namespace
