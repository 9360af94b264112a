// The plug-ins ask whether a PDF can be written before they print it; a
// name of one of the program's descriptors is asked as that descriptor,
// through the built program: where standard output is a socket, or a pipe
// that another user made, `print --pdf /dev/stdout` writes the whole PDF
// as `schema --output /dev/stdout` writes the schema.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace outputpath;

namespace {

// Another user than root, who made the pipe (0600, as every pipe is).
constexpr int kOtherUser = 1234;

struct StreamCase {
    const char* name;
    Stream stream;
    int uid;  // -1: the test's own user
};

const StreamCase kStreamCases[] = {
    {"Socket", Stream::Socket, -1},
    {"PipeOfRootAsAnotherUser", Stream::Pipe, kOtherUser},
};

void PrintTo(const StreamCase& c, std::ostream* out) {
    *out << c.name;
}

class OutputProbeOnAStream : public ::testing::TestWithParam<std::tuple<StreamCase, Command>> {};

TEST_P(OutputProbeOnAStream, WritesAllOfItIntoStandardOutput) {
    const StreamCase& c = std::get<0>(GetParam());
    const Command command = std::get<1>(GetParam());
    if (command == Command::Print && !hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    Launch launch;
    launch.uid = c.uid;
    if (const std::string why = whyNotRunnable(launch); !why.empty()) GTEST_SKIP() << why;
    const ProgramRun run = runTazuInto(c.stream, writeTo(command, "/dev/stdout"), launch);

    ASSERT_NE(run.status, kPermissionsNotBound) << run.err;
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // Standard output holds what was written alone: print's report goes to
    // standard error where the PDF is standard output.
    expectWritten(command, run.out, c.name);
    if (command == Command::Print) {
        EXPECT_EQ(run.out.substr(run.out.size() - 6), "%%EOF\n");
        EXPECT_NE(run.err.find(plainRun(command).run.out), std::string::npos) << run.err;
    }
}

std::string streamName(const ::testing::TestParamInfo<std::tuple<StreamCase, Command>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Command::Print ? "_PrintPdf" : "_SchemaOutput");
}

INSTANTIATE_TEST_SUITE_P(Streams, OutputProbeOnAStream,
                         ::testing::Combine(::testing::ValuesIn(kStreamCases),
                                            ::testing::Values(Command::Print, Command::Schema)),
                         streamName);

}  // namespace
