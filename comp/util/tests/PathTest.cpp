#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "pathwalk/CallerDescriptors.h"
#include "pathwalk/PathWalk.h"
#include "util/FileApiCodepage.h"
#include "util/Path.h"
#include "util/TazuException.h"
#include "util/port/Port.h"

using tazu::exception::TazuException;
using tazu::util::Path;

TEST(Path, SeparatorsAndComposition) {
    // '\' is an ordinary character on POSIX; nothing is rewritten.
    EXPECT_EQ(Path("/data/out.pdf").string(), "/data/out.pdf");
    EXPECT_EQ(Path("a\\b").string(), "a\\b");
    EXPECT_EQ(Path(static_cast<const char*>(nullptr)).string(), "");

    struct Case {
        const char* left;
        const char* right;
        const char* appended;
    };
    const Case cases[] = {
        {"/data", "x.pdf", "/data/x.pdf"},
        {"/data/", "x.pdf", "/data/x.pdf"},
        {"", "x.pdf", "x.pdf"},
        {"/data", "", "/data"},
        {"/data/", "/x.pdf", "/data//x.pdf"},  // both separators stay
        {"/data", "/x.pdf", "/data/x.pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ((Path(c.left) / c.right).string(), c.appended) << c.left << " + " << c.right;
    Path p("/data");
    p /= Path("sub");
    p += "_1";
    p += '.';
    p += std::string("pdf");
    EXPECT_EQ(p, "/data/sub_1.pdf");
    EXPECT_EQ(Path("a") + Path("b"), Path("ab"));
    EXPECT_NE(Path("a"), "A");
}

TEST(Path, Split) {
    struct Case {
        const char* path;
        const char* directory;
        const char* stem;
        const char* extension;
    };
    const Case cases[] = {
        {"/data/report.final.pdf", "/data", "report.final", ".pdf"},
        {"/data/..", "/data", "..", ""},
        {"README", "", "README", ""},
        {"/file.pdf", "/", "file", ".pdf"},
        {"/data/", "/data", ".", ""},
        {"/", "/", "", ""},
        {"dir/.profile", "dir", "", ".profile"},
        {"dir.d/file", "dir.d", "file", ""},
        {"", "", "", ""},
        {"a\\b.txt", "", "a\\b", ".txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Path d, s, e;
        Path(c.path).split(d, s, e);
        EXPECT_EQ(d.string(), c.directory);
        EXPECT_EQ(s.string(), c.stem);
        EXPECT_EQ(e.string(), c.extension);
        EXPECT_EQ(Path(c.path).filename().string(), std::string(c.stem) + c.extension);
    }
}

TEST(Path, ExtensionAndFilenameRemoval) {
    struct Case {
        const char* path;
        const char* extension;
        const char* replaced;
    };
    const Case cases[] = {
        {"a.txt", "pdf", "a.pdf"},
        {"dir.d/file", ".pdf", "dir.d/file.pdf"},
        {"a.txt", "", "a"},
        {"/x/..", "pdf", "/x/...pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(Path(c.path).replaceExtension(c.extension).string(), c.replaced) << c.path;

    const std::pair<const char*, const char*> removals[] = {
        {"/dir/file", "/dir"}, {"/file", "/"}, {"file", ""}, {"/dir/", "/dir"}, {"dir/sub/f", "dir/sub"}, {"/", "/"},
    };
    for (const auto& r : removals) EXPECT_EQ(Path(r.first).parentPath().string(), r.second) << r.first;
    EXPECT_TRUE(Path("/x").isAbsolute());
    EXPECT_FALSE(Path("x/y").isAbsolute());
    EXPECT_FALSE(Path("C:\\x").isAbsolute());  // no drive letters here
    EXPECT_EQ(Path("/x").rootLength(), 0);
    EXPECT_EQ(Path("x").rootLength(), -1);
}

class PathFiles : public testing::Test {
protected:
    void SetUp() override {
        dir_ = tazu::util::tempDirectory() / ("tazu-path-" + std::to_string(::getpid()));
        ::mkdir(dir_.c_str(), 0700);
        std::ofstream(file().string()) << "x";
    }
    void TearDown() override {
        ::chmod(dir_.c_str(), 0700);
        std::remove(file().c_str());
        std::remove(longFile_.c_str());
        ::rmdir(dir_.c_str());
    }
    Path file() const { return dir_ / "f.pdf"; }
    Path dir_;
    Path longFile_;
};

TEST_F(PathFiles, FileTypes) {
    EXPECT_EQ(dir_.fileType(), Path::kDirectory);
    EXPECT_EQ(file().fileType(), Path::kFile);
    EXPECT_TRUE(file().exists());
    EXPECT_EQ((dir_ / "missing.pdf").fileType(), Path::kNone);
    EXPECT_EQ((dir_ / "missing/deeper/x.pdf").fileType(), Path::kNone);  // the POSIX "missing drive"
    EXPECT_EQ((file() / "below-a-file").fileType(), Path::kNone);
    EXPECT_EQ(Path().fileType(), Path::kNone);
    // A path longer than the old 260-byte limit to an existing file.
    std::string name(250, 'n');
    longFile_ = dir_ / (name + ".pdf");
    std::ofstream(longFile_.string()) << "x";
    ASSERT_GT(longFile_.string().size(), 260u);
    EXPECT_EQ(longFile_.fileType(), Path::kFile);
}

TEST_F(PathFiles, UnreadableAttributesThrow) {
    if (::geteuid() == 0) {
        // root passes every permission check; a name too long for one
        // component fails with ENAMETOOLONG and counts as "nothing there".
        EXPECT_EQ((dir_ / std::string(300, 'x')).fileType(), Path::kNone);
        // A symbolic-link loop is a real failure.
        const Path loop = dir_ / "loop";
        ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
        try {
            loop.fileType();
            ADD_FAILURE() << "no exception";
        } catch (const TazuException& e) {
            EXPECT_EQ(e.getCode(), 610001053);
            EXPECT_EQ(
                e.getMessage().rfind("Die Dateiattribute von " + loop.string() +
                                         " konnten nicht gelesen werden, Systemfehlercode " + std::to_string(ELOOP),
                                     0),
                0u)
                << e.getMessage();
        }
        std::remove(loop.c_str());
        return;
    }
    ::chmod(dir_.c_str(), 0);
    EXPECT_THROW(file().fileType(), TazuException);
}

TEST_F(PathFiles, OpeningUnsharedFailsWhileAnotherHolderLocksTheFile) {
    namespace port = tazu::util::port;
    namespace pathwalk = tazu::pathwalk;
    EXPECT_TRUE(port::openUnshared(file().string()));
    EXPECT_FALSE(port::openUnshared((dir_ / "missing.pdf").string()));
    EXPECT_FALSE(port::openUnshared(dir_.string()));  // a directory opens for reading only
    {
        // flock: a second open of the file is a holder of its own.
        const int fd = ::open(file().c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_SH), 0);
        EXPECT_FALSE(port::openUnshared(file().string()));
        ::close(fd);
        EXPECT_TRUE(port::openUnshared(file().string()));
    }
    {
        // A record lock counts only when another process holds it.
        int ready[2];
        int done[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = ::open(file().c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const char ok = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? '1' : '0';
            (void)!::write(ready[1], &ok, 1);
            char end = 0;
            (void)!::read(done[0], &end, 1);
            ::_exit(0);
        }
        char ok = 0;
        ASSERT_EQ(::read(ready[0], &ok, 1), 1);
        EXPECT_EQ(ok, '1');
        EXPECT_FALSE(port::openUnshared(file().string()));
        (void)!::write(done[1], "x", 1);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (const int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
        EXPECT_TRUE(port::openUnshared(file().string()));
    }
    std::ifstream in(file().string());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");  // nothing changed
}

// A reader waiting on a FIFO takes any writer that opens and closes it for
// one that came and went: the FIFO is asked, not opened.
TEST_F(PathFiles, AFifoIsNotOpenedToLearnWhetherItIsShared) {
    namespace port = tazu::util::port;
    namespace pathwalk = tazu::pathwalk;
    const std::string fifo = (dir_ / "out.pdf.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Poll reports a hangup once a writer has opened and closed the FIFO
    // since the reader opened it.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(port::openUnshared(fifo));
    pollfd waiting{reader, POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "revents " << waiting.revents;
    ::close(reader);
    ::chmod(fifo.c_str(), 0400);
    if (::geteuid() != 0) {
        EXPECT_FALSE(port::openUnshared(fifo));  // root writes it all the same
    }
    std::remove(fifo.c_str());
}

// A name of one of the caller's descriptors is that descriptor, open for
// writing or not, and nothing is opened by the name: a socket could not be
// opened so, a pipe only by the user who made it, and a file the caller
// opened for the program is not another holder's to lock. A link to an
// ordinary file is still opened and asked for locks. The descriptors this
// test opens stand for the caller's once they are recorded; one opened
// after that, or a number opened anew for another file, is none of the
// caller's, and a number the kernel never writes so names none.
TEST_F(PathFiles, ANameOfACallersDescriptorIsThatDescriptor) {
    namespace port = tazu::util::port;
    namespace pathwalk = tazu::pathwalk;
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    const int opened = ::open(file().c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    const int holder = ::open(file().c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_SH), 0);
    const int closed = ::dup(opened);
    ::close(closed);
    const int reused = ::open(file().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reused, 0);
    pathwalk::adoptOpenDescriptors();
    ::close(reused);
    const std::string another = (dir_ / "g.pdf").string();
    const int reopened = ::open(another.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(reopened, reused);  // the lowest free number again, for another file
    const int afterwards = ::open(file().c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(afterwards, 0);
    const auto fd = [](int n) { return "/dev/fd/" + std::to_string(n); };
    const auto self = [](int n) { return "/proc/self/fd/" + std::to_string(n); };
    const std::string chain = (dir_ / "chain").string();
    const std::string toLocked = (dir_ / "locked").string();
    ASSERT_EQ(::symlink("chain.next", chain.c_str()), 0);
    ASSERT_EQ(::symlink(fd(sockets[1]).c_str(), (chain + ".next").c_str()), 0);
    ASSERT_EQ(::symlink("f.pdf", toLocked.c_str()), 0);

    const struct {
        const char* what;
        std::string path;
        bool writable;
    } cases[] = {
        {"a socket by /dev/fd", fd(sockets[0]), true},
        {"a socket by /proc/self/fd", self(sockets[1]), true},
        {"a socket through a chain of links", chain, true},
        {"a pipe's write end", fd(pipeEnds[1]), true},
        {"a pipe's read end", self(pipeEnds[0]), false},
        {"a file the caller opened for writing, locked by another", self(opened), true},
        {"a descriptor number that is not open", fd(closed), false},
        {"a descriptor opened after the caller's were recorded", fd(afterwards), false},
        {"a caller's number opened anew for another file", self(reused), false},
        {"standard output with a leading zero", "/dev/fd/01", false},
        {"standard output with leading zeros", "/proc/self/fd/000001", false},
        {"a link to the locked file", toLocked, false},
        {"the locked file", file().string(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(port::openUnshared(c.path), c.writable) << c.what << ": " << c.path;

    ::flock(holder, LOCK_UN);
    EXPECT_TRUE(port::openUnshared(toLocked));
    for (const int open : {sockets[0], sockets[1], pipeEnds[0], pipeEnds[1], opened, holder, reopened, afterwards})
        ::close(open);
    for (const std::string& link : {chain, chain + ".next", toLocked, another}) std::remove(link.c_str());
}

// The program's own folders through /proc and a caller's descriptor of a
// folder are that folder; a link of another process's stays refused.
TEST_F(PathFiles, TheProgramsOwnFoldersThroughProcAreThoseFolders) {
    namespace port = tazu::util::port;
    namespace pathwalk = tazu::pathwalk;
    const int folder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    pathwalk::adoptOpenDescriptors();
    const int before = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(before, 0);
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    // Another process, in the same folder, until the test lets it go.
    int hold[2];
    ASSERT_EQ(::pipe2(hold, O_CLOEXEC), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ::close(hold[1]);
        char end = 0;
        (void)!::read(hold[0], &end, 1);
        ::_exit(0);
    }
    ::close(hold[0]);
    const std::string others = "/proc/" + std::to_string(other);
    const std::string fd = std::to_string(folder);
    const struct {
        std::string path;
        bool writable;
    } cases[] = {
        {"/proc/self/cwd/f.pdf", true},
        {"/proc/thread-self/cwd/f.pdf", true},
        {"/proc/self/root" + file().string(), true},
        {"/proc/thread-self/root/proc/self/cwd/f.pdf", true},
        {"/dev/fd/" + fd + "/f.pdf", true},
        {"/proc/self/fd/" + fd + "/./f.pdf", true},
        {"/proc/self/cwd/missing.pdf", false},
        {others + "/cwd/f.pdf", false},
        {others + "/root" + file().string(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(port::openUnshared(c.path), c.writable) << c.path;
    pathwalk::PathEnd end;
    std::string error;
    EXPECT_FALSE(pathwalk::walkPath(others + "/cwd/f.pdf", "create", end, error));
    EXPECT_EQ(error, "cannot follow " + others + "/cwd/f.pdf: the link " + others +
                         "/cwd stands for a file a process holds open");
    ::close(hold[1]);
    ::waitpid(other, nullptr, 0);
    EXPECT_TRUE(pathwalk::walkPath("/dev/fd/" + fd + "/f.pdf", "create", end, error)) << error;
    EXPECT_EQ(end.kind, pathwalk::PathEnd::Kind::File);
    EXPECT_EQ(::fchdir(before), 0);
    ::close(before);
    ::close(folder);
}

namespace {

// Removes name in folder (a descriptor, closed here) and all below it, by
// descriptors, so that no path grows beyond PATH_MAX.
void removeTree(int folder, const std::string& name) {
    if (folder < 0) return;
    const int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner >= 0) {
        std::vector<std::string> names;
        if (DIR* listing = ::fdopendir(::dup(inner))) {
            while (const dirent* entry = ::readdir(listing))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    names.emplace_back(entry->d_name);
            ::closedir(listing);
        }
        for (const std::string& n : names)
            if (::unlinkat(inner, n.c_str(), 0) != 0) removeTree(::dup(inner), n);
        ::close(inner);
    }
    ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    ::close(folder);
}

}  // namespace

// The walk takes a path part by part: a file beyond PATH_MAX is found and
// asked as any other.
TEST_F(PathFiles, AFileBeyondTheLongestPathIsAskedAsAnyOther) {
    namespace port = tazu::util::port;
    namespace pathwalk = tazu::pathwalk;
    const std::string part(200, 'd');
    std::string path = dir_.string();
    int at = ::open(dir_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int depth = 0; depth < 25 && at >= 0; ++depth) {
        ASSERT_EQ(::mkdirat(at, part.c_str(), 0700), 0);
        const int next = ::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = next;
        path += "/" + part;
    }
    ASSERT_GE(at, 0);
    ASSERT_GT(path.size(), static_cast<std::size_t>(PATH_MAX));
    const int made = ::openat(at, "f.pdf", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(made, 0);
    ::close(made);
    EXPECT_TRUE(port::openUnshared(path + "/f.pdf"));
    EXPECT_FALSE(port::openUnshared(path + "/missing.pdf"));
    ::close(at);
    removeTree(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), part);
}

TEST_F(PathFiles, CanonicalForms) {
    EXPECT_EQ(Path().canonical(), tazu::util::currentDirectory());
    EXPECT_EQ((dir_ / "a/../b/./c.pdf").canonical(), dir_ / "b/c.pdf");  // need not exist
    EXPECT_EQ(Path("rel.pdf").canonical(), tazu::util::currentDirectory() / "rel.pdf");
    std::wstring wide;
    Path("/tmp/\xC3\xA4.pdf").toWide(wide);
    EXPECT_EQ(wide, L"/tmp/\u00e4.pdf");
    EXPECT_EQ(tazu::util::fromWide(L"/tmp/\u00e4.pdf"), "/tmp/\xC3\xA4.pdf");
    EXPECT_EQ(tazu::util::fromWide(nullptr), "");
}

TEST(Path, DirectoriesAndModules) {
    EXPECT_TRUE(tazu::util::currentDirectory().isAbsolute());
    EXPECT_EQ(Path(Path::kCurrentDirectory), tazu::util::currentDirectory());
    EXPECT_EQ(Path(Path::kTempDirectory).fileType(), Path::kDirectory);
    EXPECT_EQ(Path(7), Path());
    const Path exe = tazu::util::moduleFileName();
    EXPECT_EQ(exe.fileType(), Path::kFile);
    // The library is linked statically, so its module is this executable.
    EXPECT_EQ(tazu::util::moduleFileNameOf(), exe);
    EXPECT_EQ(tazu::util::moduleDirectory(), exe.parentPath());
    // An address inside a shared library names that library.
    const Path xerces =
        tazu::util::moduleFileNameOf(reinterpret_cast<const void*>(&xercesc::XMLPlatformUtils::Terminate));
    EXPECT_NE(xerces.string().find("libxerces-c"), std::string::npos) << xerces;
    EXPECT_TRUE(xerces.isAbsolute());
}

TEST(FileApiCodepage, IdentityOnUtf8) {
    if (tazu::util::fileApiCodepageName() != "UTF-8") GTEST_SKIP() << "locale is not UTF-8";
    const auto r = tazu::util::convertToFileApiCodepage("T\xC3\xA4-1");
    EXPECT_EQ(r.text, "T\xC3\xA4-1");
    EXPECT_EQ(r.status, tazu::util::FileApiConversion::kConverted);
}

TEST(FileApiCodepage, ConversionToAnotherCharset) {
    // The iconv step behind the file API conversion, with a set that lacks
    // some characters: each missing one becomes '_' and is counted.
    struct Case {
        std::string in;
        bool ok;
        std::string out;
        std::size_t replaced;
    };
    const Case cases[] = {
        {"Ticket-1", true, "Ticket-1", 0},
        {"a\xE2\x82\xAC\xC5\x81"
         "b",
         true, "a\xA4_b", 1},                  // U+20AC in ISO-8859-15, U+0141 not
        {"\xF0\x9F\x98\x80x", true, "_x", 1},  // outside the BMP
        {"bad\xC3", true, "bad_", 1},          // cut-off sequence
        {"", true, "", 0},
    };
    for (const auto& c : cases) {
        std::string out;
        std::size_t replaced = 99;
        EXPECT_EQ(tazu::util::port::convertCharset("UTF-8", "ISO-8859-15", c.in, out, '_', replaced), c.ok)
            << testing::PrintToString(c.in);
        EXPECT_EQ(out, c.out) << testing::PrintToString(c.in);
        EXPECT_EQ(replaced, c.replaced) << testing::PrintToString(c.in);
    }
    std::string out;
    std::size_t replaced = 0;
    EXPECT_FALSE(tazu::util::port::convertCharset("UTF-8", "NO-SUCH-CHARSET", "x", out, '_', replaced));
    EXPECT_FALSE(tazu::util::port::convertCharset("UTF-8", "ISO-8859-15", "\xC5\x81", out, 0, replaced));
}
