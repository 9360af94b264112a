// What `tazu print --pdf PATH` and `tazu schema ... --output PATH` leave at
// each kind of PATH, through the built program: a file is replaced whole by
// a new one that keeps its owner, a link stays and the file it names is
// replaced, another user's link in a shared folder is not followed, a FIFO
// or a device is written into and stays, a folder is refused; and an
// output path that is the document being read is refused.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <tuple>

using namespace outputpath;

namespace {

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

// What a row leaves alone: its content, owner, group and mode.
struct Untouched {
    std::string content;
    struct stat st {};
};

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
    // The holder's owner, group and mode where they are not the test's
    // own and kOldMode or a new file's.
    int uid = -1;
    int gid = -1;
    mode_t mode = 0;
    // A file in the test's folder that the run must leave as it was: a
    // planted link's target, a file that is refused.
    const char* untouched = nullptr;
    unsigned long fileSizeLimit = 0;

    Row owned(int byUid, int byGid, mode_t withMode) const {
        Row row = *this;
        row.uid = byUid;
        row.gid = byGid;
        row.mode = withMode;
        return row;
    }
    Row leaving(const char* file) const {
        Row row = *this;
        row.untouched = file;
        return row;
    }
    Row limitedTo(unsigned long bytes) const {
        Row row = *this;
        row.fileSizeLimit = bytes;
        return row;
    }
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

// Other users, by number alone: the system need not know them.
constexpr int kOtherUser = 1234;
constexpr int kThirdUser = 2345;

std::string needsRoot() {
    return ::geteuid() == 0 ? std::string() : "needs root, to give files to other users";
}

std::string ownedBy(const fs::path& at, int user, mode_t mode) {
    if (::lchown(at.c_str(), user, user) != 0) return std::strerror(errno);
    return ::chmod(at.c_str(), mode) == 0 ? std::string() : std::strerror(errno);
}

std::string otherUsersFile(const fs::path& d) {
    if (std::string why = needsRoot(); !why.empty()) return why;
    std::ofstream(d / "out") << "old";
    return ownedBy(d / "out", kOtherUser, 0600);
}

std::string otherUsersSetIdFile(const fs::path& d) {
    if (std::string why = needsRoot(); !why.empty()) return why;
    std::ofstream(d / "out") << "old";
    return ownedBy(d / "out", kOtherUser, 06755);
}

// A sticky folder anyone may write, as /tmp is, in the test's folder.
std::string sharedFolder(const fs::path& d) {
    fs::create_directory(d / "shared");
    return ::chmod((d / "shared").c_str(), 01777) == 0 ? std::string() : std::strerror(errno);
}

// Another user's link there to a third user's notes.
std::string plantedLink(const fs::path& d) {
    if (std::string why = needsRoot(); !why.empty()) return why;
    if (std::string why = sharedFolder(d); !why.empty()) return why;
    std::ofstream(d / "notes.txt") << "notes";
    if (std::string why = ownedBy(d / "notes.txt", kThirdUser, 0600); !why.empty()) return why;
    fs::create_symlink("../notes.txt", d / "shared" / "out");
    return ::lchown((d / "shared" / "out").c_str(), kOtherUser, kOtherUser) == 0 ? std::string() : std::strerror(errno);
}

// The test's own link there is followed.
std::string ownLinkInASharedFolder(const fs::path& d) {
    if (std::string why = sharedFolder(d); !why.empty()) return why;
    fs::create_symlink("../target", d / "shared" / "out");
    return oldFile(d / "target");
}

std::string readOnlyFile(const fs::path& d) {
    std::ofstream(d / "out") << "old";
    return ::chmod((d / "out").c_str(), 0444) == 0 ? std::string() : std::strerror(errno);
}

// As long a name as a folder takes: the temporary name beside it cannot
// be the name and more.
const std::string kLongestName(255, 'n');

constexpr Result kWritten = Result::Written;
constexpr Result kRefused = Result::Refused;

constexpr const char* kPlantedLinkReason =
    "cannot follow @/shared/out: it stands in a sticky, world-writable folder and belongs to "
    "neither this user nor the folder's owner";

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
     "cannot create @/locked/out: Permission denied",
     "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/locked/out", {"locked"}, Permissions::Binding},
    // Another user plants a link to a third user's notes in a folder both
    // may write; followed, root would replace the notes.
    Row{"LinkPlantedInASharedFolder", plantedLink, "shared/out", Kind::Link, nullptr, false, kRefused,
        kPlantedLinkReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/shared/out",
        {"notes.txt", "shared", "shared/out"}}
        .leaving("notes.txt"),
    {"OwnLinkInASharedFolder", ownLinkInASharedFolder, "shared/out", Kind::Link, "target", true, kWritten, "", "",
     {"shared", "shared/out", "target"}},
    // The new file is the old one's owner's, set-ID bits and all, where
    // the program may give it away; where it may not, it is its own, and
    // a set-ID file of its own it was not asked for is none.
    Row{"AnotherUsersFile", otherUsersFile, "out", Kind::File, "out", false, kWritten, "", "", {"out"}}
        .owned(kOtherUser, kOtherUser, 0600),
    Row{"AnotherUsersSetIdFile", otherUsersSetIdFile, "out", Kind::File, "out", false, kWritten, "", "", {"out"}}
        .owned(kOtherUser, kOtherUser, 06755),
    Row{"AnotherUsersSetIdFileWithoutChown", otherUsersSetIdFile, "out", Kind::File, "out", false, kWritten, "", "",
        {"out"}, Permissions::WithoutChown}
        .owned(-1, -1, 0755),
    // A file of one's own that one may not write is refused as ">" refuses
    // it, naming it; as root only where the program is bound by the
    // permissions.
    Row{"ReadOnlyFile", readOnlyFile, "out", Kind::File, nullptr, false, kRefused,
        "cannot open @/out: Permission denied", "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: @/out",
        {"out"}, Permissions::Binding}
        .leaving("out"),
    // A write cut short names the file, not the temporary file.
    Row{"FileSizeLimit", oldFileAtOut, "out", Kind::File, nullptr, false, kRefused,
        "cannot write @/out: File too large", "PDF-Datei kann nicht geschrieben werden: cannot write @/out: File too large",
        {"out"}}
        .leaving("out")
        .limitedTo(512),
    {"LongestName", nothing, kLongestName.c_str(), Kind::File, kLongestName.c_str(), false, kWritten, "", "",
     {kLongestName}},
};
// clang-format on

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

std::string inFolder(std::string text, const fs::path& folder) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
        text.replace(at, 1, folder.string());
    return text;
}

class OutputPath : public ::testing::TestWithParam<std::tuple<Row, Command>> {
protected:
    TestFolder folder_;
};

TEST_P(OutputPath, LeavesWhatStandsThereAndWritesWhereItLeads) {
    const Row& row = std::get<0>(GetParam());
    const Command command = std::get<1>(GetParam());
    if (command == Command::Print && !hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const fs::path& folder = folder_.path();
    const std::string why = row.prepare(folder);
    if (!why.empty()) GTEST_SKIP() << why;
    const std::string path = (folder / row.path).string();
    const std::string before = linkText(path);
    Untouched untouched;
    const std::string untouchedPath = row.untouched ? (folder / row.untouched).string() : std::string();
    if (row.untouched) {
        untouched.content = readFile(untouchedPath);
        ASSERT_EQ(::lstat(untouchedPath.c_str(), &untouched.st), 0) << untouchedPath;
    }

    std::unique_ptr<FifoReader> reader;
    if (row.after == Kind::Fifo) {
        reader = std::make_unique<FifoReader>(path);
        ASSERT_TRUE(reader->reading()) << std::strerror(errno);
    }
    Launch launch;
    launch.permissions = row.permissions;
    launch.fileSizeLimit = row.fileSizeLimit;
    const ProgramRun run = runTazu(writeTo(command, path), launch);
    if (run.status == kPermissionsNotBound)
        GTEST_SKIP() << "the program cannot be run bound by file permissions: " << run.err;

    const bool written = row.result == Result::Written;
    EXPECT_EQ(run.status, written ? 0 : refusedStatus(command)) << run.out << run.err;
    if (written) {
        // Standard error is left aside: a sanitizer's leak checker writes
        // its own lines there.
        EXPECT_EQ(run.out, plainRun(command).run.out);
    } else {
        const std::string report = command == Command::Print ? run.out : run.err;
        const std::string code = command == Command::Print ? "610501004" : "tazu: ";
        EXPECT_NE(report.find(code), std::string::npos) << report;
        const char* given = command == Command::Print ? row.printReason : row.reason;
        // The print engine gives its own words before the reason.
        std::string reason = inFolder(given, folder);
        if (command == Command::Print && reason == "PDF-Datei kann nicht angelegt werden: ")
            reason += inFolder(row.reason, folder);
        EXPECT_NE(report.find(reason), std::string::npos) << reason << "\n" << report;
    }

    EXPECT_EQ(kindAt(path), row.after);
    if (row.after == Kind::Link) {
        EXPECT_EQ(linkText(path), before);
    }
    if (row.holder) {
        const std::string holder = (folder / row.holder).string();
        EXPECT_EQ(kindAt(holder), Kind::File);
        expectWritten(command, readFile(holder), holder);
        struct stat st {};
        ASSERT_EQ(::stat(holder.c_str(), &st), 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        const mode_t mode = row.mode != 0 ? row.mode : row.keepsMode ? kOldMode : 0666 & ~mask;
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << (st.st_mode & 07777);
        EXPECT_EQ(st.st_uid, row.uid >= 0 ? static_cast<uid_t>(row.uid) : ::geteuid());
        EXPECT_EQ(st.st_gid, row.gid >= 0 ? static_cast<gid_t>(row.gid) : ::getegid());
    }
    if (row.untouched) {
        EXPECT_EQ(readFile(untouchedPath), untouched.content) << untouchedPath;
        struct stat st {};
        ASSERT_EQ(::lstat(untouchedPath.c_str(), &st), 0) << untouchedPath;
        EXPECT_EQ(st.st_ino, untouched.st.st_ino) << untouchedPath;
        EXPECT_EQ(st.st_mode, untouched.st.st_mode) << untouchedPath;
        EXPECT_EQ(st.st_uid, untouched.st.st_uid) << untouchedPath;
        EXPECT_EQ(st.st_gid, untouched.st.st_gid) << untouchedPath;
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
    EXPECT_EQ(contents(folder), row.contents);
}

std::string rowName(const ::testing::TestParamInfo<std::tuple<Row, Command>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Command::Print ? "_PrintPdf" : "_SchemaOutput");
}

INSTANTIATE_TEST_SUITE_P(Paths, OutputPath,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(Command::Print, Command::Schema)),
                         rowName);

// An output path that reaches a document being read: the same file, after
// links, as the document or standard input.
struct DocumentCase {
    const char* name;
    std::vector<std::string> args;  // "@" for the test's folder
    const char* input;              // standard input, in the test's folder, or none
    const char* message;
};

const DocumentCase kDocumentCases[] = {
    {"PdfIsTheDocument",
     {"print", "@/doc.xml", "--pdf", "@/doc.xml"},
     nullptr,
     "tazu: --pdf @/doc.xml is a document it reads, which is not written over"},
    {"PdfIsALinkToTheDocument",
     {"print", "@/doc.xml", "--pdf", "@/link"},
     nullptr,
     "tazu: --pdf @/link is the document @/doc.xml, which is not written over"},
    {"PdfIsTheDocumentOnStandardInput",
     {"print", "-", "--pdf", "@/doc.xml"},
     "doc.xml",
     "tazu: --pdf @/doc.xml is the document on standard input, which is not written over"},
    {"LogFileIsTheDocument",
     {"print", "@/doc.xml", "--pdf", "@/out.pdf", "--log-file", "@/link"},
     nullptr,
     "tazu: --log-file @/link is the document @/doc.xml, which is not written over"},
    {"LogFileIsTheSecondDocumentChecked",
     {"check", "@/other.xml", "@/doc.xml", "--log-file", "@/doc.xml"},
     nullptr,
     "tazu: --log-file @/doc.xml is a document it reads, which is not written over"},
};

void PrintTo(const DocumentCase& c, std::ostream* out) {
    *out << c.name;
}

class OutputToADocument : public ::testing::TestWithParam<DocumentCase> {
protected:
    TestFolder folder_;
};

TEST_P(OutputToADocument, IsRefusedBeforeAnythingIsWritten) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const DocumentCase& c = GetParam();
    const fs::path& folder = folder_.path();
    fs::copy_file(kPrintDocument, folder / "doc.xml");
    fs::copy_file(kPrintDocument, folder / "other.xml");
    fs::create_symlink("doc.xml", folder / "link");
    const std::string document = (folder / "doc.xml").string();
    struct stat before {};
    ASSERT_EQ(::stat(document.c_str(), &before), 0);
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(inFolder(a, folder));
    args.push_back(kPrintPlugins);
    Launch launch;
    if (c.input) launch.input = (folder / c.input).string();

    const ProgramRun run = runTazu(args, launch);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), inFolder(c.message, folder) + "\n");
    EXPECT_EQ(readFile(document), readFile(kPrintDocument));
    struct stat after {};
    ASSERT_EQ(::stat(document.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(contents(folder), (std::set<std::string>{"doc.xml", "link", "other.xml"}));
}

INSTANTIATE_TEST_SUITE_P(Documents, OutputToADocument, ::testing::ValuesIn(kDocumentCases),
                         [](const ::testing::TestParamInfo<DocumentCase>& info) { return info.param.name; });

}  // namespace
