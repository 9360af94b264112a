/*
 * Builds the files, links, FIFOs and sockets that tests place at an output path, and compares what
 * a run of the program leaves there with what it should leave. Setup helpers answer an empty
 * string on success and the reason otherwise, which the tests turn into a skip or a failure. A
 * Snapshot is taken before the run and compared after it. A FifoReader must likewise exist before
 * the run, since its thread drains the FIFO meanwhile, and its results are complete only after
 * finish() has joined that thread.
 */
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace outputpath {

const std::string kPrintPlugins = std::string("--plugin-dir=") + TAZU_BINARY_DIR + "/plugins";
const std::string kPrintDocument = std::string(TAZU_SOURCE_DIR) + "/examples/yieldsplug/anmeldung-gueltig.xml";
const std::string kSchemaPlugins = std::string("--plugin-dir=") + TAZU_TEST_PLUGIN_DIR;

void PrintTo(Command command, std::ostream* out) {
    *out << (command == Command::Print ? "print --pdf" : "schema --output");
}

bool hasPlugin(const std::string& name) {
    return fs::exists(fs::path(TAZU_BINARY_DIR) / "plugins" / ("lib" + name + ".so"));
}

std::vector<std::string> writeTo(Command command, const std::string& path) {
    if (command == Command::Print) return {"print", kPrintDocument, "--pdf", path, kPrintPlugins};
    return {"schema", "testplug", "testdatenart_root.xsd", "--output", path, kSchemaPlugins};
}

// This holds for a refused output path only: a print run whose log file is refused ends with 3 in
// LogFilePathTest.
int refusedStatus(Command command) {
    return command == Command::Print ? 2 : 3;
}

// A file that is missing or unreadable gives an empty string, just as an empty file does.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string inFolder(std::string text, const fs::path& folder) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
        text.replace(at, 1, folder.string());
    return text;
}

// Each command runs once per test process and its result is kept. The first call runs both,
// whichever command it asks for.
const PlainRun& plainRun(Command command) {
    static const auto write = [](Command c) {
        const TestFolder folder;
        const std::string out = (folder.path() / "out").string();
        // Braces evaluate from left to right, so the program has ended before its file is read;
        // the folder is deleted on return.
        return PlainRun{runTazu(writeTo(c, out)), readFile(out)};
    };
    static const PlainRun print = write(Command::Print);
    static const PlainRun schema = write(Command::Schema);
    return command == Command::Print ? print : schema;
}

// Empties the first creation date so that PDFs of different runs compare equal: "/CreationDate
// (X)" becomes "/CreationDate ()". With the key at 10 and the ")" at 40, 40 - 10 - 15 = 15
// characters go. A text without the key comes back as it was.
std::string withoutCreationDate(std::string pdf) {
    const std::string key = "/CreationDate (";
    const std::size_t from = pdf.find(key);
    if (from != std::string::npos) pdf.erase(from + key.size(), pdf.find(')', from) - from - key.size());
    return pdf;
}

void expectWritten(Command command, const std::string& content, const std::string& where) {
    if (command == Command::Schema) {
        // The reference is the same schema printed to standard output, without --output.
        EXPECT_EQ(content, runTazu({"schema", "testplug", "testdatenart_root.xsd", kSchemaPlugins}).out) << where;
        return;
    }
    EXPECT_EQ(content.substr(0, 5), "%PDF-") << where;
    // Compared inside EXPECT_TRUE, so a mismatch reports the two sizes and not two whole PDFs.
    EXPECT_TRUE(withoutCreationDate(content) == withoutCreationDate(plainRun(command).written))
        << where << ": " << content.size() << " bytes, " << plainRun(command).written.size() << " in a plain file";
}

Kind kindAt(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself, so a dangling link is a Link and not None.
    if (::lstat(path.c_str(), &st) != 0) return Kind::None;
    if (S_ISLNK(st.st_mode)) return Kind::Link;
    if (S_ISFIFO(st.st_mode)) return Kind::Fifo;
    if (S_ISCHR(st.st_mode)) return Kind::Device;
    if (S_ISSOCK(st.st_mode)) return Kind::Socket;
    return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::File;
}

std::string linkText(const std::string& path) {
    char buffer[4096];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    // readlink writes no terminating zero, so the length comes from n. What is missing or no link
    // gives an empty string.
    return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
}

// Names are relative to the folder, as "shared/log". The iterator lists a link to a folder but
// does not enter it, so nothing behind the link appears.
std::set<std::string> contents(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

std::map<std::string, std::string> attributesOf(const std::string& path) {
    std::map<std::string, std::string> attributes;
    std::string names(65536, '\0');
    const ssize_t size = ::llistxattr(path.c_str(), names.data(), names.size());
    if (size <= 0) return attributes;
    names.resize(static_cast<std::size_t>(size));
    // The list holds names each ended by a zero byte: for "user.a" and "user.b" it has 14 bytes,
    // and at takes 0, 7 and then 14, which ends the loop.
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const std::string name = names.c_str() + at;
        std::string value(65536, '\0');
        const ssize_t n = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
        // A value that cannot be read is kept as empty, so its name still counts in a comparison.
        value.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
        attributes[name] = value;
    }
    return attributes;
}

// Each line must start as "[2] " does, with one digit, and end in a newline; a last line cut short
// fails. Empty text passes, so callers check separately that something was logged.
bool isLogLines(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;
        const std::string line = text.substr(at, end - at);
        if (line.size() < 4 || line[0] != '[' || !std::isdigit(static_cast<unsigned char>(line[1])) ||
            line.compare(2, 2, "] ") != 0)
            return false;
        at = end + 1;
    }
    return true;
}

Snapshot::Snapshot(std::string path) : path_(std::move(path)) {
    taken_ = ::lstat(path_.c_str(), &st_) == 0;
    // Only a regular file is read: opening a FIFO here would wait for a writer.
    if (taken_ && S_ISREG(st_.st_mode)) content_ = readFile(path_);
    attributes_ = attributesOf(path_);
}

void Snapshot::expectUnchanged() const {
    struct stat st {};
    ASSERT_EQ(::lstat(path_.c_str(), &st), 0) << path_;
    // The inode tells a file that was replaced by an equal copy from one left alone.
    EXPECT_EQ(st.st_ino, st_.st_ino) << path_;
    EXPECT_EQ(st.st_mode, st_.st_mode) << path_;
    EXPECT_EQ(st.st_uid, st_.st_uid) << path_;
    EXPECT_EQ(st.st_gid, st_.st_gid) << path_;
    if (S_ISREG(st.st_mode)) {
        EXPECT_EQ(readFile(path_), content_) << path_;
    }
    EXPECT_EQ(attributesOf(path_), attributes_) << path_;
}

std::string needsRoot() {
    return ::geteuid() == 0 ? std::string() : "needs root, to give files to other users";
}

// The number serves as both user and group. Not meant for links: lchown would change the link
// itself, but chmod its target.
std::string ownedBy(const fs::path& at, int user, mode_t mode) {
    if (::lchown(at.c_str(), user, user) != 0) return std::strerror(errno);
    return ::chmod(at.c_str(), mode) == 0 ? std::string() : std::strerror(errno);
}

std::string sharedFolder(const fs::path& at, int owner) {
    fs::create_directory(at);
    if (owner >= 0 && ::chown(at.c_str(), owner, owner) != 0) return std::strerror(errno);
    // The mode is set after creation because the umask cuts the one given by create_directory. A
    // negative owner leaves the folder with the test's own user.
    return ::chmod(at.c_str(), 01777) == 0 ? std::string() : std::strerror(errno);
}

std::string plantedLink(const std::string& target, const fs::path& at, int user) {
    // A relative target is resolved from the link's own folder, so "../notes.txt" in shared names
    // the file beside shared. The target need not exist.
    fs::create_symlink(target, at);
    return ::lchown(at.c_str(), user, user) == 0 ? std::string() : std::strerror(errno);
}

std::string runnableBy(int user, const fs::path& at) {
    if (std::string why = needsRoot(); !why.empty()) return why;
    Launch asUser;
    asUser.uid = user;
    if (std::string why = whyNotRunnable(asUser); !why.empty()) return why;
    // mkdtemp makes the folder 0700, which another user could not enter.
    if (::chmod(at.c_str(), 0755) != 0) return std::strerror(errno);
    const std::string plugins = std::string(TAZU_BINARY_DIR) + "/plugins";
    // A child gives up root for the trial, as setuid cannot be undone and the test still needs
    // root afterwards.
    const pid_t child = ::fork();
    if (child == 0) {
        const auto id = static_cast<uid_t>(user);
        // Groups go first and the user last: after setuid the process may no longer change its
        // groups. access then judges by the new real user.
        const bool reaches = ::setgroups(0, nullptr) == 0 && ::setgid(id) == 0 && ::setuid(id) == 0 &&
                             ::access(kPrintDocument.c_str(), R_OK) == 0 &&
                             ::access(plugins.c_str(), R_OK | X_OK) == 0 &&
                             ::access(TAZU_TEST_PLUGIN_DIR, R_OK | X_OK) == 0 && ::access(at.c_str(), X_OK) == 0;
        ::_exit(reaches ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return std::strerror(errno);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::string();
    return "user " + std::to_string(user) + " cannot reach the document, the plug-ins or the test's folder";
}

TestFolder::TestFolder() {
    std::string name = (fs::path(::testing::TempDir()) / "tazu-output-XXXXXX").string();
    // mkdtemp puts the final name into the buffer in place. On failure path_ stays empty and the
    // destructor does nothing.
    if (::mkdtemp(name.data()) != nullptr) path_ = name;
    EXPECT_FALSE(path_.empty()) << std::strerror(errno);
}

TestFolder::~TestFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    // Subfolders get the owner's rights back so that they can be listed and emptied; the iterator
    // enters a folder only after this body has run on it. Links are left out because permissions
    // would follow them out of the test's folder.
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

FifoReader::FifoReader(std::string path, std::size_t stopAfter)
    : path_(std::move(path)), stopAfter_(stopAfter), readEnd_(openReadEnd()) {
    // A pipe of one page makes a longer output block or fail once the reader is gone, where the
    // larger default could swallow it whole.
    if (readEnd_ >= 0 && stopAfter_ > 0) ::fcntl(readEnd_, F_SETPIPE_SZ, 4096);
    if (readEnd_ >= 0 && ::pipe2(stop_, O_CLOEXEC) == 0) reader_ = std::thread([this] { readAll(); });
}

FifoReader::~FifoReader() {
    finish();
}

// May be called again, as the destructor does: the thread is then no longer joinable and the
// descriptors are -1. The join comes before the closing because the thread still polls them.
void FifoReader::finish() {
    if (reader_.joinable()) {
        [[maybe_unused]] const ssize_t n = ::write(stop_[1], "x", 1);
        reader_.join();
    }
    for (int* fd : {&readEnd_, &stop_[0], &stop_[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

int FifoReader::openReadEnd() const {
    // O_NONBLOCK lets the open return before there is a writer, and makes an empty FIFO answer
    // EAGAIN.
    return ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// Bytes up to the first end of file go to received_, those of later writers to afterTheEnd_.
void FifoReader::readAll() {
    std::string* into = &received_;
    for (;;) {
        pollfd fds[2] = {{readEnd_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // What the FIFO holds is read before the stop is taken: the
        // program wrote it all before it ended.
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[65536];
            // Never reads past the limit: with stopAfter_ 5000 and 4096 bytes read, 904 are wanted
            // next.
            const std::size_t wanted = stopAfter_ > 0 ? stopAfter_ - into->size() : sizeof buffer;
            const ssize_t n = ::read(readEnd_, buffer, wanted < sizeof buffer ? wanted : sizeof buffer);
            if (n > 0) {
                into->append(buffer, static_cast<std::size_t>(n));
                if (stopAfter_ > 0 && into->size() >= stopAfter_) {
                    // Gone, as head is: the stop is all that is waited for.
                    ::close(readEnd_);
                    // poll skips a negative descriptor and leaves its revents 0.
                    readEnd_ = -1;
                }
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            // A read of 0 means the last writer has closed. The old descriptor would go on
            // reporting POLLHUP and spin this loop; a fresh one is quiet until another writer
            // comes.
            if (n < 0 || !reopen()) return;
            into = &afterTheEnd_;
            continue;
        }
        if (fds[1].revents) return;
    }
}

bool FifoReader::reopen() {
    // Opened before the old end is closed, so the FIFO is never without a reader in between. The
    // path may by now name something else, which fstat finds out; finish() closes that descriptor
    // too.
    const int next = openReadEnd();
    struct stat st {};
    const bool fifo = next >= 0 && ::fstat(next, &st) == 0 && S_ISFIFO(st.st_mode);
    ::close(readEnd_);
    readEnd_ = next;
    return fifo;
}

// The shared folder belongs to root, so what kOtherUser owns in it belongs to neither the running
// user nor the folder's owner.
std::string sharedFolderAsRoot(const fs::path& d) {
    if (std::string why = needsRoot(); !why.empty()) return why;
    return sharedFolder(d / "shared");
}

std::string notesBesideASharedFolder(const fs::path& d) {
    if (std::string why = sharedFolderAsRoot(d); !why.empty()) return why;
    std::ofstream(d / "notes.txt") << "notes";
    return ownedBy(d / "notes.txt", kThirdUser, 0600);
}

std::string linkToTheNotesPlanted(const fs::path& d, const std::string& name) {
    if (std::string why = notesBesideASharedFolder(d); !why.empty()) return why;
    return plantedLink("../notes.txt", d / "shared" / name, kOtherUser);
}

std::string danglingLinkPlanted(const fs::path& d, const std::string& name) {
    if (std::string why = sharedFolderAsRoot(d); !why.empty()) return why;
    return plantedLink("../nowhere", d / "shared" / name, kOtherUser);
}

std::string folderLinkPlanted(const fs::path& d) {
    if (std::string why = sharedFolderAsRoot(d); !why.empty()) return why;
    fs::create_directory(d / "third");
    if (std::string why = ownedBy(d / "third", kThirdUser, 0755); !why.empty()) return why;
    return plantedLink("../third", d / "shared" / "dirlink", kOtherUser);
}

std::string fifoPlanted(const fs::path& d, const std::string& name) {
    if (std::string why = sharedFolderAsRoot(d); !why.empty()) return why;
    if (::mkfifo((d / "shared" / name).c_str(), 0600) != 0) return std::strerror(errno);
    // Sets the exact mode, free of the umask: anyone may write to the FIFO, only its owner (and
    // root) may read it.
    return ownedBy(d / "shared" / name, kOtherUser, 0622);
}

std::string socketPlanted(const fs::path& d, const std::string& name) {
    if (std::string why = sharedFolderAsRoot(d); !why.empty()) return why;
    const std::string path = (d / "shared" / name).string();
    sockaddr_un address{};
    // sun_path must also hold the terminating zero, so a path of exactly its size is already too
    // long.
    if (path.size() >= sizeof address.sun_path) return "the test's folder is too deep for a socket's name";
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::strerror(errno);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Saved before close, which may change errno. The socket's name stays in the folder after the
    // close, with nobody listening.
    const int why = errno;
    ::close(fd);
    if (!bound) return std::string("bind: ") + std::strerror(why);
    return ownedBy(d / "shared" / name, kOtherUser, 0777);
}

}  // namespace outputpath
