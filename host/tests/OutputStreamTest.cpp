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
    // What the program says on standard output comes after the PDF; a
    // sanitizer may add its own lines on standard error.
    const std::string eof = "%%EOF\n";
    const std::size_t end =
        command == Command::Print ? content.find(eof) + eof.size() : plainRun(command).written.size();
    expectWritten(command, content.substr(0, end), held);
    if (c.descriptor == 1) {
        EXPECT_EQ(content.substr(end), plainRun(command).run.out);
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
