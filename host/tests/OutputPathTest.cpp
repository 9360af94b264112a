// What `tazu print --pdf PATH` and `tazu schema ... --output PATH` leave at
// each kind of PATH, through the built program: a file is replaced whole, a
// link stays and the file it names is replaced, a FIFO or a device is
// written into and stays, a folder is refused.
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <thread>
#include <tuple>

namespace fs = std::filesystem;

namespace {

enum class Command { Print, Schema };

// yieldsplug prints; the test plug-in serves the schema.
const std::string kPrintPlugins = std::string("--plugin-dir=") + TAZU_BINARY_DIR + "/plugins";
const std::string kPrintDocument = std::string(TAZU_SOURCE_DIR) + "/examples/yieldsplug/anmeldung-gueltig.xml";
const std::string kSchemaPlugins = std::string("--plugin-dir=") + TAZU_TEST_PLUGIN_DIR;

std::vector<std::string> writeTo(Command command, const std::string& path) {
    if (command == Command::Print) return {"print", kPrintDocument, "--pdf", path, kPrintPlugins};
    return {"schema", "testplug", "testdatenart_root.xsd", "--output", path, kSchemaPlugins};
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A run to a file in a folder of its own: what the program says besides the
// file, the same at every kind of path, and what it writes.
struct PlainRun {
    ProgramRun run;
    std::string written;
};

const PlainRun& plainRun(Command command) {
    static const auto write = [](Command c) {
        const fs::path folder = fs::path(::testing::TempDir()) / ("tazu-output-plain-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        PlainRun plain{runTazu(writeTo(c, (folder / "out").string())), readFile((folder / "out").string())};
        fs::remove_all(folder);
        return plain;
    };
    static const PlainRun print = write(Command::Print);
    static const PlainRun schema = write(Command::Schema);
    return command == Command::Print ? print : schema;
}

// A PDF without the second it was made in.
std::string withoutCreationDate(std::string pdf) {
    const std::string key = "/CreationDate (";
    const std::size_t from = pdf.find(key);
    if (from != std::string::npos) pdf.erase(from + key.size(), pdf.find(')', from) - from - key.size());
    return pdf;
}

// What a command writes when it succeeds: the schema as on standard output,
// or the PDF as it is written to a plain file.
void expectWritten(Command command, const std::string& content, const std::string& where) {
    if (command == Command::Schema) {
        EXPECT_EQ(content, runTazu({"schema", "testplug", "testdatenart_root.xsd", kSchemaPlugins}).out) << where;
        return;
    }
    EXPECT_EQ(content.substr(0, 5), "%PDF-") << where;
    EXPECT_TRUE(withoutCreationDate(content) == withoutCreationDate(plainRun(command).written))
        << where << ": " << content.size() << " bytes, " << plainRun(command).written.size() << " in a plain file";
}

enum class Kind { None, File, Link, Fifo, Device, Folder };

Kind kindAt(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return Kind::None;
    if (S_ISLNK(st.st_mode)) return Kind::Link;
    if (S_ISFIFO(st.st_mode)) return Kind::Fifo;
    if (S_ISCHR(st.st_mode)) return Kind::Device;
    return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::File;
}

std::string linkText(const std::string& path) {
    char buffer[4096];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
}

// Everything in a folder and its subfolders, by its path in it; a
// temporary file left behind shows here.
std::set<std::string> contents(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

// Reads a FIFO as cat does: from the first writer that opens it to the end
// that writer leaves when it closes it (a writer that only opens and closes
// it ends the reading). What comes after that end is kept apart, through a
// read end opened anew, so that the program never waits for a reader.
//
// The read end is opened before the program starts, without waiting for a
// writer, so that the program's open finds a reader at once; poll reports
// the end only once a writer has come and gone since that open. A pipe of
// its own tells the reader that the program has ended: the test cannot
// hang, whatever the program does with the FIFO.
class FifoReader {
public:
    explicit FifoReader(std::string path) : path_(std::move(path)), readEnd_(openReadEnd()) {
        if (readEnd_ >= 0 && ::pipe2(stop_, O_CLOEXEC) == 0) reader_ = std::thread([this] { readAll(); });
    }
    ~FifoReader() { finish(); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool reading() const { return reader_.joinable(); }

    // Once the program has ended.
    void finish() {
        if (reader_.joinable()) {
            [[maybe_unused]] const ssize_t n = ::write(stop_[1], "x", 1);
            reader_.join();
        }
        for (int* fd : {&readEnd_, &stop_[0], &stop_[1]}) {
            if (*fd >= 0) ::close(*fd);
            *fd = -1;
        }
    }
    const std::string& received() const { return received_; }
    const std::string& afterTheEnd() const { return afterTheEnd_; }

private:
    int openReadEnd() const { return ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

    void readAll() {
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
                const ssize_t n = ::read(readEnd_, buffer, sizeof buffer);
                if (n > 0) {
                    into->append(buffer, static_cast<std::size_t>(n));
                    continue;
                }
                if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
                if (n < 0 || !reopen()) return;
                into = &afterTheEnd_;
                continue;
            }
            if (fds[1].revents) return;
        }
    }

    // A new read end, opened before the old one is closed so that the FIFO
    // never lacks a reader. False where the path is no FIFO any more.
    bool reopen() {
        const int next = openReadEnd();
        struct stat st {};
        const bool fifo = next >= 0 && ::fstat(next, &st) == 0 && S_ISFIFO(st.st_mode);
        ::close(readEnd_);
        readEnd_ = next;
        return fifo;
    }

    std::string path_;
    int readEnd_;
    int stop_[2] = {-1, -1};
    std::string received_;
    std::string afterTheEnd_;
    std::thread reader_;
};

constexpr mode_t kOldMode = 0640;

// Makes a device in the test's folder, or says why it cannot be used here:
// mknod needs root (CAP_MKNOD), and a folder on a nodev mount refuses to
// open a device made in it.
std::string makeDevice(const fs::path& path, unsigned minor) {
    if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) != 0)
        return std::string("mknod cannot make a device here: ") + std::strerror(errno);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return std::string("a device made here cannot be opened (a nodev mount?): ") + std::strerror(errno);
    ::close(fd);
    return std::string();
}

enum class Result { Written, Refused };

struct Row {
    const char* name;
    // Makes what stands at the path in the test's folder; says why the
    // row cannot run here, or nothing.
    std::string (*prepare)(const fs::path& folder);
    const char* path;  // in the test's folder
    Kind after;        // what stands at the path afterwards
    // The file that holds what was written, in the test's folder: the path
    // itself, the file a link names, or none; and whether an old file with
    // kOldMode stood there, whose permissions the new one keeps.
    const char* holder;
    bool keepsMode;
    Result result;
    // The reason given for a refused write, with the test's folder for "@";
    // print's where the plug-in's check of the path gives its own.
    const char* reason;
    const char* printReason;
    std::set<std::string> contents;  // the test's folder afterwards
    Permissions permissions = Permissions::AsTheTest;
};

std::string nothing(const fs::path&) {
    return std::string();
}

std::string oldFile(const fs::path& at) {
    std::ofstream(at) << "old";
    return ::chmod(at.c_str(), kOldMode) == 0 ? std::string() : std::strerror(errno);
}

std::string oldFileAtOut(const fs::path& d) {
    return oldFile(d / "out");
}

std::string linkToOldFile(const fs::path& d) {
    fs::create_symlink("target", d / "out");
    return oldFile(d / "target");
}

std::string linkToNothing(const fs::path& d) {
    fs::create_symlink("target", d / "out");
    return std::string();
}

// The second link is relative to its own folder, not to the first's.
std::string chainOfTwoLinks(const fs::path& d) {
    fs::create_directory(d / "sub");
    fs::create_symlink("sub/next", d / "out");
    fs::create_symlink("target", d / "sub" / "next");
    return oldFile(d / "sub" / "target");
}

std::string fifo(const fs::path& d) {
    return ::mkfifo((d / "out").c_str(), 0600) == 0 ? std::string() : std::strerror(errno);
}

std::string nullDevice(const fs::path& d) {
    return makeDevice(d / "out", 3);
}

// Refuses every write, as a full disk does.
std::string fullDevice(const fs::path& d) {
    return makeDevice(d / "out", 7);
}

std::string folder(const fs::path& d) {
    fs::create_directory(d / "out");
    return std::string();
}

std::string lockedFolder(const fs::path& d) {
    fs::create_directory(d / "locked");
    return ::chmod((d / "locked").c_str(), 0555) == 0 ? std::string() : std::strerror(errno);
}

constexpr Result kWritten = Result::Written;
constexpr Result kRefused = Result::Refused;

// clang-format off
const Row kRows[] = {
    {"RegularFile",        oldFileAtOut,    "out", Kind::File,   "out",        true,  kWritten, "", "", {"out"}},
    {"MissingFile",        nothing,         "out", Kind::File,   "out",        false, kWritten, "", "", {"out"}},
    {"LinkToAFile",        linkToOldFile,   "out", Kind::Link,   "target",     true,  kWritten, "", "",
     {"out", "target"}},
    {"LinkToAMissingFile", linkToNothing,   "out", Kind::Link,   "target",     false, kWritten, "", "",
     {"out", "target"}},
    {"ChainOfTwoLinks",    chainOfTwoLinks, "out", Kind::Link,   "sub/target", true,  kWritten, "", "",
     {"out", "sub", "sub/next", "sub/target"}},
    {"FifoWithAReader",    fifo,            "out", Kind::Fifo,   nullptr,      false, kWritten, "", "", {"out"}},
    {"NullDevice",         nullDevice,      "out", Kind::Device, nullptr,      false, kWritten, "", "", {"out"}},
    {"FullDevice",         fullDevice,      "out", Kind::Device, nullptr,      false, kRefused,
     "cannot write @/out: No space left on device",
     "PDF-Datei kann nicht geschrieben werden: cannot write @/out: No space left on device", {"out"}},
    {"Directory",          folder,          "out", Kind::Folder, nullptr,      false, kRefused,
     "cannot replace @/out: Is a directory",
     "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: @/out", {"out"}},
    // As root the program runs without CAP_DAC_OVERRIDE, which would let it
    // write there all the same.
    {"UnwritableFolder",   lockedFolder,    "locked/out", Kind::None, nullptr, false, kRefused,
     "cannot create a temporary file in @/locked/: Permission denied",
     "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/locked/out", {"locked"}, Permissions::Binding},
};
// clang-format on

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

void PrintTo(Command command, std::ostream* out) {
    *out << (command == Command::Print ? "print --pdf" : "schema --output");
}

class OutputPath : public ::testing::TestWithParam<std::tuple<Row, Command>> {
protected:
    void SetUp() override {
        std::string name = (fs::path(::testing::TempDir()) / "tazu-output-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr) << std::strerror(errno);
        folder_ = name;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_ / "locked", fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
};

TEST_P(OutputPath, LeavesWhatStandsThereAndWritesWhereItLeads) {
    const Row& row = std::get<0>(GetParam());
    const Command command = std::get<1>(GetParam());
    if (command == Command::Print && !fs::exists(fs::path(TAZU_BINARY_DIR) / "plugins" / "libyieldsplug.so"))
        GTEST_SKIP() << "yieldsplug is not part of this build";
    const std::string why = row.prepare(folder_);
    if (!why.empty()) GTEST_SKIP() << why;
    const std::string path = (folder_ / row.path).string();
    const std::string before = linkText(path);

    std::unique_ptr<FifoReader> reader;
    if (row.after == Kind::Fifo) {
        reader = std::make_unique<FifoReader>(path);
        ASSERT_TRUE(reader->reading()) << std::strerror(errno);
    }
    const ProgramRun run = runTazu(writeTo(command, path), "/dev/null", row.permissions);
    if (run.status == kPermissionsNotBound)
        GTEST_SKIP() << "the program cannot be run bound by file permissions: " << run.err;

    const int refused = command == Command::Print ? 2 : 3;
    const bool written = row.result == Result::Written;
    EXPECT_EQ(run.status, written ? 0 : refused) << run.out << run.err;
    if (written) {
        // Standard error is left aside: a sanitizer's leak checker writes
        // its own lines there.
        EXPECT_EQ(run.out, plainRun(command).run.out);
    } else {
        const std::string report = command == Command::Print ? run.out : run.err;
        const std::string code = command == Command::Print ? "610501004" : "tazu: ";
        EXPECT_NE(report.find(code), std::string::npos) << report;
        std::string reason = command == Command::Print ? row.printReason : row.reason;
        if (const std::size_t at = reason.find('@'); at != std::string::npos) reason.replace(at, 1, folder_.string());
        EXPECT_NE(report.find(reason), std::string::npos) << reason << "\n" << report;
    }

    EXPECT_EQ(kindAt(path), row.after);
    if (row.after == Kind::Link) {
        EXPECT_EQ(linkText(path), before);
    }
    if (row.holder) {
        const std::string holder = (folder_ / row.holder).string();
        EXPECT_EQ(kindAt(holder), Kind::File);
        expectWritten(command, readFile(holder), holder);
        struct stat st {};
        if (row.keepsMode && ::stat(holder.c_str(), &st) == 0) {
            EXPECT_EQ(st.st_mode & 0777, kOldMode);
        }
    }
    if (reader) {
        reader->finish();
        expectWritten(command, reader->received(), "what the FIFO's reader received");
        EXPECT_EQ(reader->afterTheEnd().size(), 0u) << "written after the reader saw the end";
    }
    if (row.after == Kind::Device) {
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_EQ(::minor(st.st_rdev), written ? 3u : 7u);
    }
    EXPECT_EQ(contents(folder_), row.contents);
}

std::string rowName(const ::testing::TestParamInfo<std::tuple<Row, Command>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Command::Print ? "_PrintPdf" : "_SchemaOutput");
}

INSTANTIATE_TEST_SUITE_P(Paths, OutputPath,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(Command::Print, Command::Schema)),
                         rowName);

}  // namespace
