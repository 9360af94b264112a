// Every refused output says why, through the built program: where the
// current folder is gone, where the program may hold few descriptors, where
// another program holds the PDF locked; and a path with a control
// character is named quoted ($'...') wherever a message names it, so that
// no name makes up a line of what the program says.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <sstream>

using namespace outputpath;

namespace {

enum class Output { Pdf, Schema, LogFile };

enum class Setup {
    None,
    RemovedFolder,   // the program works in a folder removed since it went there
    FewDescriptors,  // ulimit -n 5
    LockedFile,      // the test holds a lock on locked.pdf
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

class RefusalReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(RefusalReason, IsGivenOnOneLine) {
    const ReasonCase& c = GetParam();
    if (c.output == Output::Pdf && !hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const TestFolder folder;
    Launch launch;
    launch.folder = folder.path().string();
    int lockHolder = -1;
    switch (c.setup) {
        case Setup::None:
            break;
        case Setup::RemovedFolder:
            launch.folder = (folder.path() / "gone").string();
            ASSERT_TRUE(fs::create_directory(launch.folder));
            launch.folderRemoved = true;
            break;
        case Setup::FewDescriptors:
            if (kSanitizedProgram) GTEST_SKIP() << "the sanitizer's runtime needs descriptors of its own";
            launch.descriptorLimit = 5;
            break;
        case Setup::LockedFile:
            std::ofstream(folder.path() / "locked.pdf") << "old";
            lockHolder = ::open((folder.path() / "locked.pdf").c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(lockHolder, 0);
            ASSERT_EQ(::flock(lockHolder, LOCK_EX), 0);
            break;
    }
    const ProgramRun run = runTazu(argumentsFor(c), launch);
    if (lockHolder >= 0) ::close(lockHolder);

    const std::string said =
        c.output == Output::Pdf ? "  reason: " + std::string(c.reason) : "tazu: " + std::string(c.reason);
    const std::vector<std::string> lines = linesOf(c.output == Output::Pdf ? run.out : run.err);
    EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << run.out << run.err;
    EXPECT_EQ(run.status, c.output == Output::Pdf ? refusedStatus(Command::Print) : 3) << run.out << run.err;
    for (const std::string& line : linesOf(run.out + run.err)) EXPECT_NE(line.rfind(kForged, 0), 0u) << line;
    if (c.setup == Setup::LockedFile) {
        EXPECT_EQ(readFile((folder.path() / "locked.pdf").string()), "old");
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalReason, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.name); });

}  // namespace
