// The plug-ins ask whether a PDF can be written before they print it; a
// name of one of the program's descriptors is asked as that descriptor,
// through the built program: where standard output is a socket, or a pipe
// that another user made, `print --pdf /dev/stdout` writes the whole PDF
// as `schema --output /dev/stdout` writes the schema. A lease another
// program holds on the PDF is neither waited for nor broken by the probe;
// a write lease, a program writing the file, refuses the print as a lock
// does.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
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

// A lease the test holds on a file, as file servers and indexers hold
// them. A lease break is told to its holder by SIGIO, whose default would
// end the test: it is ignored while the lease is held.
class Lease {
public:
    Lease(const std::string& path, int type) {
        previous_ = ::signal(SIGIO, SIG_IGN);
        fd_ = ::open(path.c_str(), (type == F_WRLCK ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        if (fd_ < 0 || ::fcntl(fd_, F_SETLEASE, type) != 0) why_ = std::strerror(errno);
    }
    ~Lease() {
        if (fd_ >= 0) {
            ::fcntl(fd_, F_SETLEASE, F_UNLCK);
            ::close(fd_);
        }
        ::signal(SIGIO, previous_);
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    // Why no lease could be taken (a file system or kernel without them),
    // or nothing.
    const std::string& why() const { return why_; }
    // The lease as it stands: a lease being broken answers the type it is
    // broken to.
    int type() const { return ::fcntl(fd_, F_GETLEASE); }

private:
    int fd_ = -1;
    std::string why_;
    void (*previous_)(int) = SIG_DFL;
};

TEST(OutputProbeAndLeases, AReadLeaseIsNeitherWaitedForNorBroken) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const TestFolder folder;
    const std::string pdf = (folder.path() / "out.pdf").string();
    std::ofstream(pdf) << "old";
    const Lease lease(pdf, F_RDLCK);
    if (!lease.why().empty()) GTEST_SKIP() << "no read lease can be taken here: " << lease.why();
    Launch launch;
    launch.folder = folder.path().string();
    const ProgramRun run = runTazu(writeTo(Command::Print, "out.pdf"), launch);

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(lease.type(), F_RDLCK) << "the print broke the lease";
    expectWritten(Command::Print, readFile(pdf), "out.pdf");
}

TEST(OutputProbeAndLeases, AWriteLeaseRefusesThePrintAsALockDoes) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const TestFolder folder;
    const std::string pdf = (folder.path() / "out.pdf").string();
    std::ofstream(pdf) << "old";
    ProgramRun run;
    {
        // Given up before the file is read again: the test's own open would
        // break it too, and wait for itself.
        const Lease lease(pdf, F_WRLCK);
        if (!lease.why().empty()) GTEST_SKIP() << "no write lease can be taken here: " << lease.why();
        Launch launch;
        launch.folder = folder.path().string();
        run = runTazu(writeTo(Command::Print, "out.pdf"), launch);
    }

    EXPECT_EQ(run.status, refusedStatus(Command::Print)) << run.out << run.err;
    EXPECT_NE(run.out.find("  reason: cannot open out.pdf: another program holds a lock on it\n"), std::string::npos)
        << run.out << run.err;
    EXPECT_EQ(readFile(pdf), "old");
}

}  // namespace
