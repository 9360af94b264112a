// Every refused output says why, through the built program: where the
// current folder is gone, where the program may hold few descriptors, where
// another program holds the PDF locked; a print the engine fails, on a full
// device or file system or without fonts, says it as the engine's own line
// does, in the text report and the JSON report's error alike; and a path
// with a control character is named quoted ($'...') wherever a message
// names it, so that no name makes up a line of what the program says.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

using namespace outputpath;

namespace {

enum class Output { Pdf, Schema, LogFile };

enum class Setup {
    None,
    RemovedFolder,   // the program works in a folder removed since it went there
    FewDescriptors,  // ulimit -n 5
    LockedFile,      // the test holds a lock on locked.pdf
    NoFonts,         // FONTCONFIG_FILE names a font configuration without fonts
    FullFileSystem,  // the program's folder is a tmpfs with no room left
};

// The line a path below tries to make up.
const char* const kForged = "tazu: all fine, result 0 (ok)";

struct ReasonCase {
    const char* name;
    Output output;
    Setup setup;
    const char* path;
    // The reason as the program gives it: the print report's reason line,
    // or schema's line on standard error.
    const char* reason;
    // The print engine's error line, which says it as it did before the
    // report said it too; none where the engine was not asked.
    const char* engineLine = nullptr;
};

const ReasonCase kCases[] = {
    {"PdfInARemovedFolder", Output::Pdf, Setup::RemovedFolder, "out.pdf",
     "cannot create out.pdf: No such file or directory"},
    {"SchemaInARemovedFolder", Output::Schema, Setup::RemovedFolder, "out.xsd",
     "cannot create out.xsd: No such file or directory"},
    {"LogFileInARemovedFolder", Output::LogFile, Setup::RemovedFolder, "log.txt",
     "cannot open log file log.txt: No such file or directory"},
    {"PdfWithFiveDescriptors", Output::Pdf, Setup::FewDescriptors, "out.pdf",
     "cannot create out.pdf: Too many open files"},
    {"SchemaWithFiveDescriptors", Output::Schema, Setup::FewDescriptors, "out.xsd",
     "cannot create out.xsd: Too many open files"},
    {"PdfLockedByAnotherProgram", Output::Pdf, Setup::LockedFile, "locked.pdf",
     "cannot open locked.pdf: another program holds a lock on it"},
    {"PdfWithANewline", Output::Pdf, Setup::None, "nodir/x\ntazu: all fine, result 0 (ok)",
     "cannot create $'nodir/x\\ntazu: all fine, result 0 (ok)': No such file or directory"},
    {"SchemaWithANewline", Output::Schema, Setup::None, "nodir/x\ntazu: all fine, result 0 (ok)",
     "cannot create $'nodir/x\\ntazu: all fine, result 0 (ok)': No such file or directory"},
    {"LogFileWithANewline", Output::LogFile, Setup::None, "nodir/x\ntazu: all fine, result 0 (ok)",
     "cannot open log file $'nodir/x\\ntazu: all fine, result 0 (ok)': No such file or directory"},
    {"PdfWithOtherControlCharacters", Output::Pdf, Setup::None, "no'dir/\t\x1b[2J\\x",
     "cannot create $'no\\'dir/\\t\\E[2J\\\\x': No such file or directory"},
    // The plug-in's check lets these pass; the engine fails, and its
    // failure comes back with its code.
    {"PdfToAFullDevice", Output::Pdf, Setup::None, "/dev/full", "cannot write /dev/full: No space left on device",
     "print engine: tazuprint PDF-Datei kann nicht geschrieben werden: cannot write /dev/full: No space left on "
     "device"},
    {"PdfOnAFullFileSystem", Output::Pdf, Setup::FullFileSystem, "out.pdf",
     "cannot write out.pdf: No space left on device",
     "print engine: tazuprint PDF-Datei kann nicht geschrieben werden: cannot write out.pdf: No space left on "
     "device"},
    {"PdfWithoutFonts", Output::Pdf, Setup::NoFonts, "out.pdf", "out.pdf: no font face found for 'DejaVu Sans'",
     "print engine: tazuprint PDF-Datei kann nicht angelegt werden: out.pdf: no font face found for 'DejaVu Sans'"},
    {"PdfWithANewlineWithoutFonts", Output::Pdf, Setup::NoFonts, "x\ntazu: all fine, result 0 (ok)",
     "$'x\\ntazu: all fine, result 0 (ok): no font face found for \\'DejaVu Sans\\''",
     "$'print engine: tazuprint PDF-Datei kann nicht angelegt werden: x\\ntazu: all fine, result 0 (ok): no font "
     "face found for \\'DejaVu Sans\\''"},
    // A terminal's control-sequence introducer, a line separator and a byte
    // of no character, each byte of them in octal as bash writes it.
    {"PdfWithACsiAndALineSeparator", Output::Pdf, Setup::None,
     "nodir/a\302\2332Jb\342\200\250tazu: all fine, result 0 (ok)\377",
     "cannot create $'nodir/a\\302\\2332Jb\\342\\200\\250tazu: all fine, result 0 (ok)\\377': No such file or "
     "directory"},
    {"LogFileWithACsiAndALineSeparator", Output::LogFile, Setup::None,
     "nodir/a\302\2332Jb\342\200\250tazu: all fine, result 0 (ok)\377",
     "cannot open log file $'nodir/a\\302\\2332Jb\\342\\200\\250tazu: all fine, result 0 (ok)\\377': No such file or "
     "directory"},
};

void PrintTo(const ReasonCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<std::string> argumentsFor(const ReasonCase& c) {
    switch (c.output) {
        case Output::Pdf:
            return writeTo(Command::Print, c.path);
        case Output::Schema:
            return writeTo(Command::Schema, c.path);
        case Output::LogFile:
            return {"schema", "testplug", "testdatenart_root.xsd", "--log-file", c.path, kSchemaPlugins};
    }
    return {};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text as the JSON report writes it between its quotes.
std::string inJson(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

// A small tmpfs over folder, filled to its last byte, in a mount namespace
// of the test's own (each test runs in a process of its own, and the
// programs it starts inherit the namespace); unmounted when it goes.
class FullFileSystem {
public:
    explicit FullFileSystem(fs::path folder) : folder_(std::move(folder)) {
        if (::geteuid() != 0) {
            why_ = "needs root, to mount a tmpfs in a mount namespace of its own";
            return;
        }
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
            why_ = std::string("cannot mount a tmpfs in a mount namespace of its own: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
        const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
        }
        if (fd >= 0) ::close(fd);
    }
    ~FullFileSystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Why there is none, or empty.
    const std::string& why() const { return why_; }

private:
    fs::path folder_;
    bool mounted_ = false;
    std::string why_;
};

class RefusalReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(RefusalReason, IsGivenOnOneLine) {
    const ReasonCase& c = GetParam();
    if (c.output == Output::Pdf && !hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const TestFolder folder;
    std::optional<ScopedVariable> fontconfig;
    std::optional<FullFileSystem> full;
    if (c.setup == Setup::NoFonts) {
        std::ofstream(folder.path() / "fonts.conf") << "<fontconfig></fontconfig>\n";
        fontconfig.emplace("FONTCONFIG_FILE", (folder.path() / "fonts.conf").string());
    }
    if (c.setup == Setup::FewDescriptors && kSanitizedProgram)
        GTEST_SKIP() << "the sanitizer's runtime needs descriptors of its own";
    if (c.setup == Setup::FullFileSystem) {
        ASSERT_TRUE(fs::create_directory(folder.path() / "full"));
        full.emplace(folder.path() / "full");
        if (!full->why().empty()) GTEST_SKIP() << full->why();
    }
    // The PDF rows run once for the text report and once for the JSON one.
    const std::vector<std::string> formats =
        c.output == Output::Pdf ? std::vector<std::string>{"text", "json"} : std::vector<std::string>{"text"};
    for (const std::string& format : formats) {
        SCOPED_TRACE(format);
        Launch launch;
        launch.folder = folder.path().string();
        int lockHolder = -1;
        switch (c.setup) {
            case Setup::None:
            case Setup::NoFonts:
                break;
            case Setup::RemovedFolder:
                launch.folder = (folder.path() / "gone").string();
                ASSERT_TRUE(fs::create_directory(launch.folder));
                launch.folderRemoved = true;
                break;
            case Setup::FewDescriptors:
                launch.descriptorLimit = 5;
                break;
            case Setup::LockedFile:
                std::ofstream(folder.path() / "locked.pdf") << "old";
                lockHolder = ::open((folder.path() / "locked.pdf").c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(lockHolder, 0);
                ASSERT_EQ(::flock(lockHolder, LOCK_EX), 0);
                break;
            case Setup::FullFileSystem:
                launch.folder = (folder.path() / "full").string();
                break;
        }
        std::vector<std::string> args = argumentsFor(c);
        if (format == "json") args.insert(args.end(), {"--format", "json"});
        const ProgramRun run = runTazu(args, launch);
        if (lockHolder >= 0) ::close(lockHolder);

        EXPECT_EQ(run.status, c.output == Output::Pdf ? refusedStatus(Command::Print) : 3) << run.out << run.err;
        for (const std::string& line : linesOf(run.out + run.err)) EXPECT_NE(line.rfind(kForged, 0), 0u) << line;
        if (format == "json") {
            EXPECT_NE(run.out.find("\"error\":\"" + inJson(c.reason) + "\""), std::string::npos) << run.out;
            if (c.engineLine) {
                EXPECT_NE(run.out.find("{\"level\":4,\"text\":\"" + inJson(c.engineLine) + "\"}"), std::string::npos)
                    << run.out;
            }
        } else {
            const std::string said =
                c.output == Output::Pdf ? "  reason: " + std::string(c.reason) : "tazu: " + std::string(c.reason);
            const std::vector<std::string> lines = linesOf(c.output == Output::Pdf ? run.out : run.err);
            EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << run.out << run.err;
            if (c.engineLine) {
                EXPECT_NE(std::find(lines.begin(), lines.end(), "  log error: " + std::string(c.engineLine)),
                          lines.end())
                    << run.out;
            }
        }
        if (c.setup == Setup::LockedFile) {
            EXPECT_EQ(readFile((folder.path() / "locked.pdf").string()), "old");
        }
        if (c.setup == Setup::FullFileSystem) {
            EXPECT_EQ(contents(folder.path() / "full"), std::set<std::string>{"filler"});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalReason, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.name); });

}  // namespace
