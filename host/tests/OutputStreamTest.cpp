// Output paths that stand for a stream rather than a file, through the
// built program: a name of one of its open descriptors is written into
// that descriptor as it was opened, and a FIFO whose reader stops early
// is a failed write, not the end of the program.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <tuple>

using namespace outputpath;

namespace {

// The test's own file is the program's standard output or error; the
// path names it as a descriptor.
struct DescriptorCase {
    const char* name;
    const char* path;  // "@" for the test's folder
    int descriptor;    // 1 or 2
    bool append;       // opened as ">>" opens it, or as ">"
};

const DescriptorCase kDescriptorCases[] = {
    {"DevStdoutAppended", "/dev/stdout", 1, true}, {"DevStdoutTruncated", "/dev/stdout", 1, false},
    {"DevStderrAppended", "/dev/stderr", 2, true}, {"DevFd", "/dev/fd/1", 1, true},
    {"ProcSelfFd", "/proc/self/fd/2", 2, true},    {"LinkToDevStdout", "@/stdout", 1, true},
};

void PrintTo(const DescriptorCase& c, std::ostream* out) {
    *out << c.name;
}

class OutputToADescriptor : public ::testing::TestWithParam<std::tuple<DescriptorCase, Command>> {
protected:
    TestFolder folder_;
};

TEST_P(OutputToADescriptor, WritesIntoItAsItWasOpened) {
    const DescriptorCase& c = std::get<0>(GetParam());
    const Command command = std::get<1>(GetParam());
    if (command == Command::Print && !hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const fs::path& folder = folder_.path();
    const std::string held = (folder / "held.txt").string();
    std::string path = c.path;
    if (path[0] == '@') {
        path = folder.string() + path.substr(1);
        fs::create_symlink("/dev/stdout", path);
    }
    const std::string before = "what the file held\n";
    { std::ofstream(held) << before; }
    struct stat old {};
    ASSERT_EQ(::stat(held.c_str(), &old), 0);
    const int fd = ::open(held.c_str(), O_WRONLY | O_CLOEXEC | (c.append ? O_APPEND : O_TRUNC));
    ASSERT_GE(fd, 0) << std::strerror(errno);
    Launch launch;
    (c.descriptor == 1 ? launch.out : launch.err) = fd;
    const ProgramRun run = runTazu(writeTo(command, path), launch);
    ::close(fd);

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    std::string content = readFile(held);
    // The same file, not a new one renamed over it.
    struct stat now {};
    ASSERT_EQ(::stat(held.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino);
    const std::string kept = c.append ? before : std::string();
    ASSERT_EQ(content.substr(0, kept.size()), kept);
    content.erase(0, kept.size());
    // Where the PDF is standard output, the report goes to standard error
    // and the file holds the PDF alone; a sanitizer may add its own lines
    // on standard error.
    const std::string eof = "%%EOF\n";
    const std::size_t end =
        command == Command::Print ? content.find(eof) + eof.size() : plainRun(command).written.size();
    expectWritten(command, content.substr(0, end), held);
    if (c.descriptor == 1) {
        EXPECT_EQ(content.substr(end), "");
        EXPECT_EQ(run.err.substr(0, plainRun(command).run.out.size()), plainRun(command).run.out);
    } else {
        EXPECT_EQ(run.out, plainRun(command).run.out);
    }
    EXPECT_EQ(contents(folder).size(), path.find(folder.string()) == 0 ? 2u : 1u);
}

std::string descriptorName(const ::testing::TestParamInfo<std::tuple<DescriptorCase, Command>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Command::Print ? "_PrintPdf" : "_SchemaOutput");
}

INSTANTIATE_TEST_SUITE_P(Descriptors, OutputToADescriptor,
                         ::testing::Combine(::testing::ValuesIn(kDescriptorCases),
                                            ::testing::Values(Command::Print, Command::Schema)),
                         descriptorName);

// Where print's --pdf is the file standard output writes into, by
// whatever name, the report goes to standard error, text or JSON: the file
// is the PDF alone.
struct StandardOutputCase {
    const char* name;
    const char* pdf;  // "@" for the test's folder, where standard output goes to "out.pdf"
    const char* format;
    bool isStandardOutput;  // false: standard output is /dev/null, which is no output of the run
};

// clang-format off
const StandardOutputCase kStandardOutputCases[] = {
    {"DevStdout", "/dev/stdout", "text", true},
    {"DevStdoutJson", "/dev/stdout", "json", true},
    {"DevFd1", "/dev/fd/1", "text", true},
    {"LinkToDevStdout", "@/stdout", "text", true},
    {"TheFileByItsName", "@/out.pdf", "text", true},
    {"ALinkToTheFile", "@/link", "json", true},
    {"TheNullDevice", "/dev/null", "text", false},
};
// clang-format on

void PrintTo(const StandardOutputCase& c, std::ostream* out) {
    *out << c.name;
}

class PdfOnStandardOutput : public ::testing::TestWithParam<StandardOutputCase> {
protected:
    TestFolder folder_;
};

TEST_P(PdfOnStandardOutput, LeavesTheReportToStandardError) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const StandardOutputCase& c = GetParam();
    const fs::path& folder = folder_.path();
    const std::string out = (folder / "out.pdf").string();
    fs::create_symlink("/dev/stdout", folder / "stdout");
    fs::create_symlink("out.pdf", folder / "link");
    std::string pdf = c.pdf;
    if (pdf[0] == '@') pdf = folder.string() + pdf.substr(1);
    const int fd =
        ::open(c.isStandardOutput ? out.c_str() : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    Launch launch;
    launch.out = fd;
    const ProgramRun run =
        runTazu({"print", kPrintDocument, "--pdf", pdf, "--format", c.format, kPrintPlugins}, launch);
    ::close(fd);

    EXPECT_EQ(run.status, 0) << run.err;
    const std::string report = "{\"file\":\"" + kPrintDocument + "\",\"result\":0,";
    if (!c.isStandardOutput) {
        EXPECT_EQ(run.err.find(kPrintDocument), std::string::npos) << run.err;
        return;
    }
    const std::string written = readFile(out);
    expectWritten(Command::Print, written, out);
    ASSERT_GE(written.size(), 6u);
    EXPECT_EQ(written.substr(written.size() - 6), "%%EOF\n");
    if (std::string(c.format) == "json") {
        EXPECT_EQ(run.err.rfind("[" + report, 0), 0u) << run.err;
    } else {
        EXPECT_EQ(run.err.substr(0, plainRun(Command::Print).run.out.size()), plainRun(Command::Print).run.out);
    }
}

INSTANTIATE_TEST_SUITE_P(StandardOutput, PdfOnStandardOutput, ::testing::ValuesIn(kStandardOutputCases),
                         [](const ::testing::TestParamInfo<StandardOutputCase>& info) { return info.param.name; });

// A log file that cannot be written: its failure is named once on
// standard error, and the run goes on to its result. The check writes
// its runtime's debug lines, more than the FIFO's reader and its buffer of
// a page take.
class LogFileThatCannotBeWritten : public ::testing::TestWithParam<bool> {
protected:
    TestFolder folder_;
};

TEST_P(LogFileThatCannotBeWritten, IsNamedOnceAndTheResultStands) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const bool fifo = GetParam();
    const std::string log = fifo ? (folder_.path() / "log.fifo").string() : "/dev/full";
    std::unique_ptr<FifoReader> reader;
    if (fifo) {
        ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0) << std::strerror(errno);
        reader = std::make_unique<FifoReader>(log, 100);
        ASSERT_TRUE(reader->reading()) << std::strerror(errno);
    }
    const ProgramRun run = runTazu({"check", "--runtime-debug", "--log-file", log, kPrintDocument, kPrintPlugins});
    if (reader) reader->finish();

    EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(kPrintDocument + ": result 0 (ok) [yieldsplug]\n", 0), 0u) << run.out.substr(0, 200);
    const std::string message =
        "tazu: cannot write " + log + ": " + (fifo ? "Broken pipe" : "No space left on device") + "\n";
    EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
    EXPECT_EQ(run.err.find(message, 1), std::string::npos) << run.err;
    if (reader) {
        EXPECT_EQ(reader->received().size(), 100u);
        EXPECT_EQ(kindAt(log), Kind::Fifo);
    }
}

INSTANTIATE_TEST_SUITE_P(Log, LogFileThatCannotBeWritten, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "FifoWhoseReaderStopsEarly" : "FullDevice";
                         });

// A reader that takes 100 bytes and goes, as head -c 100 does. Both write
// more than the FIFO's buffer of a page holds: the yieldsplug PDF, and
// the largest schema of fundsplug.
class OutputToAFifoClosedEarly : public ::testing::TestWithParam<Command> {
protected:
    TestFolder folder_;
};

TEST_P(OutputToAFifoClosedEarly, IsAFailedWrite) {
    const Command command = GetParam();
    if (command == Command::Print && !hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    if (command == Command::Schema && !hasPlugin("fundsplug")) GTEST_SKIP() << "fundsplug is not part of this build";
    const std::string fifo = (folder_.path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    FifoReader reader(fifo, 100);
    ASSERT_TRUE(reader.reading()) << std::strerror(errno);
    const std::vector<std::string> args =
        command == Command::Print
            ? writeTo(command, fifo)
            : std::vector<std::string>{
                  "schema", "InvStG51Feststellung_4", "InvStG51Feststellung-4.xsd", "--output", fifo, kPrintPlugins};
    const ProgramRun run = runTazu(args);
    reader.finish();

    EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
    EXPECT_EQ(run.status, refusedStatus(command)) << run.out << run.err;
    const std::string report = command == Command::Print ? run.out : run.err;
    if (command == Command::Print) {
        EXPECT_NE(report.find("610501004"), std::string::npos) << report;
    }
    EXPECT_NE(report.find("cannot write " + fifo + ": Broken pipe"), std::string::npos) << report;
    EXPECT_EQ(reader.received().size(), 100u);
    EXPECT_EQ(kindAt(fifo), Kind::Fifo);
    EXPECT_EQ(contents(folder_.path()), std::set<std::string>{"fifo"});
}

INSTANTIATE_TEST_SUITE_P(Fifo, OutputToAFifoClosedEarly, ::testing::Values(Command::Print, Command::Schema),
                         [](const ::testing::TestParamInfo<Command>& info) {
                             return info.param == Command::Print ? "PrintPdf" : "SchemaOutput";
                         });

}  // namespace
