#ifndef TAZU_HOST_TESTS_PROGRAMRUNNER_H
#define TAZU_HOST_TESTS_PROGRAMRUNNER_H

#include <sys/types.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// An environment variable set for the test's lifetime, and put back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Runs the tazu program with arguments and captures what it writes.
struct ProgramRun {
    int status = -1;  // exit status; -1 when it did not exit normally
    int signal = 0;   // the signal that ended it, 0 when it exited
    std::string out;
    std::string err;
};

// How the program meets file permissions: as the test does, or bound by
// them even where the test runs as root, which writes in a read-only
// folder all the same; or as root that may not give a file away to
// another owner (without CAP_CHOWN).
enum class Permissions { AsTheTest, Binding, WithoutChown };

// The status of a run with Permissions::Binding or WithoutChown that
// could not be bound: the program did not start.
constexpr int kPermissionsNotBound = 125;

// Whether the program is built with a sanitizer (address or thread), as
// the test is: its runtime opens files of its own while the program runs
// (/proc above all, to read its options and symbolize its reports), so a
// run without /proc or with only a few descriptors fails in the runtime
// before the program is asked anything.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizedProgram = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitizedProgram = true;
#else
constexpr bool kSanitizedProgram = false;
#endif
#else
constexpr bool kSanitizedProgram = false;
#endif

// A descriptor the program starts with besides the standard three: the
// file at path opened read-only at number, or number closed where path is
// empty.
struct StartDescriptor {
    int number;
    std::string path;
};

// How the program is started.
struct Launch {
    std::string input = "/dev/null";  // standard input
    Permissions permissions = Permissions::AsTheTest;
    // Descriptors of the test that become the program's standard output
    // and error instead of the captured ones, -1 for the captured ones.
    int out = -1;
    int err = -1;
    // The program's current folder; empty for the test's.
    std::string folder;
    // With folder (an empty one, by an absolute path): removed once the
    // program is in it, as another program may remove a folder a program
    // works in.
    bool folderRemoved = false;

    // A limit on the size of a file the program writes (RLIMIT_FSIZE),
    // with SIGXFSZ ignored so that a write beyond it fails; 0 for none.
    unsigned long fileSizeLimit = 0;
    // With fileSizeLimit: SIGXFSZ left at its default instead, so that a
    // write beyond the limit ends the program.
    bool endedBeyondTheLimit = false;
    // A signal the program starts with ignored, as nohup starts it with
    // SIGHUP; 0 for none. Every other signal that ends it starts at its
    // default.
    int ignored = 0;
    // A limit on the descriptors the program may have open (RLIMIT_NOFILE),
    // counting the standard three and those of `descriptors`; any other
    // below it is closed. 0 for none.
    unsigned long descriptorLimit = 0;
    std::vector<StartDescriptor> descriptors;
    // A limit on the program's address space in bytes (RLIMIT_AS), which
    // bounds the memory it can take; 0 for none. A sanitized program
    // reserves terabytes of address space for its shadow memory and does
    // not start beneath one.
    unsigned long addressSpaceLimit = 0;
    // A limit on the processor time the program may take, in seconds
    // (RLIMIT_CPU, soft and hard alike, so that the kernel kills it there):
    // a guard against a run that never ends, not a measure of its speed.
    // 0 for none.
    unsigned long cpuSecondsLimit = 0;
    // Where the test is root: the user, and the group of the same number,
    // the program runs as, with no other groups; -1 for the test's own.
    int uid = -1;
    // The program runs in a mount namespace of its own with an empty /proc,
    // as in a container or a chroot that mounts none; as root only (the
    // run does not start otherwise, kPermissionsNotBound).
    bool withoutProc = false;
    // The program's file systems reserve no room: fallocate answers
    // EOPNOTSUPP, as on a file system that has none (a seccomp filter of
    // the program's own; the run does not start where none can be set,
    // kPermissionsNotBound).
    bool withoutFallocate = false;
};

// Why a run with launch cannot be made here, empty where it can: one as
// another user needs root, and that user must reach the program and its
// libraries, which a build under a folder closed to others (a clone under
// /root, a folder of mktemp -d) keeps from them. A test skips with it.
std::string whyNotRunnable(const Launch& launch);

// A run that has started: the program's process until wait().
class StartedRun {
public:
    StartedRun(const std::vector<std::string>& args, const Launch& launch);
    ~StartedRun();
    StartedRun(const StartedRun&) = delete;
    StartedRun& operator=(const StartedRun&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for the program to end; once.
    ProgramRun wait();

private:
    std::string outName_;
    std::string errName_;
    pid_t pid_ = -1;
    bool waited_ = false;
};

// Standard input is the file at input.
ProgramRun runTazu(const std::vector<std::string>& args, const std::string& input = "/dev/null",
                   Permissions permissions = Permissions::AsTheTest);
ProgramRun runTazu(const std::vector<std::string>& args, const Launch& launch);

// What the program's standard output is made of where it is no file.
enum class Stream { Socket, Pipe };

// Runs the program with standard output the test's end of a socket pair or
// the write end of a pipe the test made, read as the program writes into
// it; out is what came through it, to its end. launch.out is ignored.
ProgramRun runTazuInto(Stream stream, const std::vector<std::string>& args, Launch launch = Launch());

// What a writer process puts into a FIFO or a pipe: text, then as many
// blanks, for a stream larger than a test would hold.
struct StreamContent {
    std::string text;
    std::size_t blanks = 0;
};

// A process that writes content into a FIFO or a pipe and closes it, for
// a run that reads the document from there. The destructor ends it and
// waits for it, so that a run that never opened the FIFO, or stopped
// reading early, leaves no writer behind.
class StreamWriter {
public:
    // Into the FIFO at path, once a reader opens it, as "cat doc > fifo".
    StreamWriter(const std::string& fifo, const StreamContent& content);
    // Into a new pipe whose read end the test holds (readEnd(), a number
    // above the standard three and the program's start descriptors) until
    // closeReadEnd(), as "<(cat doc)" hands one to the shell.
    explicit StreamWriter(const StreamContent& content);
    ~StreamWriter();
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    int readEnd() const { return readEnd_; }
    // Where a run's start descriptor opens the read end.
    std::string readEndPath() const;
    void closeReadEnd();

private:
    pid_t pid_ = -1;
    int readEnd_ = -1;
};

#endif
