#include "ProgramRunner.h"

#include "tazuapi/EndingSignalSet.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

extern char** environ;

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Takes a capability out of this process and out of what a program it
// executes gets as root: out of the bounding set and the inheritable and
// ambient sets. Runs between fork and exec, so it makes system calls only.
bool dropCapability(int capability) {
    if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bit = 1u << capability;
    data[0].effective &= ~bit;
    data[0].permitted &= ~bit;
    data[0].inheritable &= ~bit;
    if (::syscall(SYS_capset, &header, data) != 0) return false;
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    return true;
}

// From here on fallocate answers EOPNOTSUPP in this process and what it
// executes; every other call is let through. Between fork and exec.
bool refuseFallocate() {
#if defined(__x86_64__)
    constexpr std::uint32_t arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fallocate, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter, 0, 0) == 0;
}

[[noreturn]] void notBound(const char* message, std::size_t size) {
    [[maybe_unused]] const ssize_t n = ::write(2, message, size);
    ::_exit(kPermissionsNotBound);
}

// The program's process, set up between fork and exec (system calls
// only): its standard descriptors and the others of launch, its folder,
// the signals that end it at their default, no core file, the permissions
// and limits of launch.
[[noreturn]] void execute(const Launch& launch, int outFd, int errFd, char* const argv[]) {
    const int in = ::open(launch.input.c_str(), O_RDONLY);
    if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(kPermissionsNotBound);
    // Only the descriptors launch names are the program's besides these.
    if (in > 2) ::close(in);
    const sigset_t ending = tazu::host::endingSignals();
    for (int signal = 1; signal < NSIG; ++signal)
        if (sigismember(&ending, signal) == 1) ::signal(signal, SIG_DFL);
    if (launch.ignored != 0) ::signal(launch.ignored, SIG_IGN);
    // A run a test ends by SIGQUIT or SIGXFSZ leaves no core file in the
    // folder the test runs in.
    rlimit core{};
    if (::getrlimit(RLIMIT_CORE, &core) == 0) {
        core.rlim_cur = 0;
        ::setrlimit(RLIMIT_CORE, &core);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // The empty /proc is the program's alone: the mounts of the namespace
    // it leaves are not changed.
    if (launch.withoutProc &&
        (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
         ::mount("tmpfs", "/proc", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=16k") != 0)) {
        static const char message[] = "cannot mount an empty /proc in a mount namespace of its own\n";
        notBound(message, sizeof message - 1);
    }
    if (::geteuid() == 0 && launch.permissions == Permissions::Binding && !dropCapability(CAP_DAC_OVERRIDE)) {
        static const char message[] = "cannot drop CAP_DAC_OVERRIDE\n";
        notBound(message, sizeof message - 1);
    }
    if (::geteuid() == 0 && launch.permissions == Permissions::WithoutChown && !dropCapability(CAP_CHOWN)) {
        static const char message[] = "cannot drop CAP_CHOWN\n";
        notBound(message, sizeof message - 1);
    }
    // A launch that cannot be set up fails as a program that cannot start.
    if (!launch.folder.empty() && ::chdir(launch.folder.c_str()) != 0) ::_exit(127);
    if (launch.folderRemoved && ::rmdir(launch.folder.c_str()) != 0) ::_exit(127);
    for (const StartDescriptor& d : launch.descriptors) {
        ::close(d.number);
        if (d.path.empty()) continue;
        const int fd = ::open(d.path.c_str(), O_RDONLY);
        if (fd < 0 || (fd != d.number && (::dup2(fd, d.number) < 0 || ::close(fd) != 0))) ::_exit(127);
    }
    if (launch.uid >= 0 && ::geteuid() == 0) {
        const auto id = static_cast<uid_t>(launch.uid);
        if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0) {
            static const char message[] = "cannot take on the user to run as\n";
            notBound(message, sizeof message - 1);
        }
    }
    if (launch.fileSizeLimit != 0) {
        const rlimit limit{launch.fileSizeLimit, launch.fileSizeLimit};
        if (!launch.endedBeyondTheLimit) ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kPermissionsNotBound);
    }
    if (launch.descriptorLimit != 0) {
        // Below the limit only the program's own descriptors stand: one the
        // test was started with (CTest's log file) would take a number the
        // program could open.
        for (unsigned long fd = 3; fd < launch.descriptorLimit; ++fd) {
            bool named = false;
            for (const StartDescriptor& d : launch.descriptors) named = named || d.number == static_cast<int>(fd);
            if (!named) ::close(static_cast<int>(fd));
        }
        const rlimit limit{launch.descriptorLimit, launch.descriptorLimit};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(kPermissionsNotBound);
    }
    if (launch.addressSpaceLimit != 0) {
        const rlimit limit{launch.addressSpaceLimit, launch.addressSpaceLimit};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(kPermissionsNotBound);
    }
    if (launch.cpuSecondsLimit != 0) {
        const rlimit limit{launch.cpuSecondsLimit, launch.cpuSecondsLimit};
        if (::setrlimit(RLIMIT_CPU, &limit) != 0) ::_exit(kPermissionsNotBound);
    }
    if (launch.withoutFallocate && !refuseFallocate()) {
        static const char message[] = "cannot refuse fallocate by a seccomp filter\n";
        notBound(message, sizeof message - 1);
    }
    ::execve(TAZU_PROGRAM, argv, environ);
    ::_exit(127);
}

std::string capture(const char* pattern, int& fd) {
    std::string name = pattern;
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    return name;
}

// Whether the program starts as the user uid: it is run so, with nothing
// to do but tell its version. Where the program or a library it needs lies
// beyond a folder that user may not search, the loader cannot start it.
bool startsAs(uid_t uid) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0) ::_exit(127);
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(127);
        char program[] = TAZU_PROGRAM;
        char version[] = "--version";
        char* const argv[] = {program, version, nullptr};
        ::execve(program, argv, environ);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string whyNotRunnable(const Launch& launch) {
    if (launch.uid < 0) return std::string();
    if (::geteuid() != 0) return "needs root, to run the program as another user";
    static std::map<int, bool> started;
    const auto [at, first] = started.emplace(launch.uid, false);
    if (first) at->second = startsAs(static_cast<uid_t>(launch.uid));
    if (at->second) return std::string();
    return "the user " + std::to_string(launch.uid) + " cannot start " + TAZU_PROGRAM +
           ": a folder on its way, or on its libraries' way, is closed to that user";
}

StartedRun::StartedRun(const std::vector<std::string>& args, const Launch& launch) {
    int outFd = -1, errFd = -1;
    outName_ = capture("/tmp/tazu-out-XXXXXX", outFd);
    errName_ = capture("/tmp/tazu-err-XXXXXX", errFd);
    std::vector<std::string> all = {TAZU_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0)
        execute(launch, launch.out >= 0 ? launch.out : outFd, launch.err >= 0 ? launch.err : errFd, argv.data());
    ::close(outFd);
    ::close(errFd);
}

StartedRun::~StartedRun() {
    wait();
}

ProgramRun StartedRun::wait() {
    ProgramRun run;
    if (waited_) return run;
    waited_ = true;
    if (pid_ > 0) {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    run.out = slurp(outName_);
    run.err = slurp(errName_);
    std::remove(outName_.c_str());
    std::remove(errName_.c_str());
    return run;
}

ProgramRun runTazu(const std::vector<std::string>& args, const Launch& launch) {
    return StartedRun(args, launch).wait();
}

ProgramRun runTazu(const std::vector<std::string>& args, const std::string& input, Permissions permissions) {
    Launch launch;
    launch.input = input;
    launch.permissions = permissions;
    return runTazu(args, launch);
}

ProgramRun runTazuInto(Stream stream, const std::vector<std::string>& args, Launch launch) {
    int ends[2] = {-1, -1};
    const bool made = stream == Stream::Socket ? ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0
                                               : ::pipe2(ends, O_CLOEXEC) == 0;
    if (!made) return ProgramRun{};
    launch.out = ends[1];
    StartedRun started(args, launch);
    // The program holds the write end now; the test's own would keep the
    // end from coming.
    ::close(ends[1]);
    std::string received;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
        if (n > 0) {
            received.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    ::close(ends[0]);
    ProgramRun run = started.wait();
    run.out = received;
    return run;
}

namespace {

// The writer's process: content into fd, then out (system calls only).
[[noreturn]] void writeStream(int fd, const StreamContent& content) {
    if (fd < 0) ::_exit(1);
    const auto put = [fd](const char* data, std::size_t n) {
        while (n > 0) {
            const ssize_t written = ::write(fd, data, n);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) ::_exit(1);
            data += written;
            n -= static_cast<std::size_t>(written);
        }
    };
    put(content.text.data(), content.text.size());
    char blanks[1 << 16];
    std::memset(blanks, ' ', sizeof blanks);
    for (std::size_t left = content.blanks; left > 0;) {
        const std::size_t n = left < sizeof blanks ? left : sizeof blanks;
        put(blanks, n);
        left -= n;
    }
    ::_exit(::close(fd) == 0 ? 0 : 1);
}

}  // namespace

StreamWriter::StreamWriter(const std::string& fifo, const StreamContent& content) {
    pid_ = ::fork();
    if (pid_ == 0) {
        // A reader that left early ends the write, not the writer.
        ::signal(SIGPIPE, SIG_IGN);
        writeStream(::open(fifo.c_str(), O_WRONLY | O_CLOEXEC), content);
    }
}

StreamWriter::StreamWriter(const StreamContent& content) {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    // Far from the numbers a run's start descriptors take.
    readEnd_ = ::fcntl(ends[0], F_DUPFD_CLOEXEC, 64);
    ::close(ends[0]);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::signal(SIGPIPE, SIG_IGN);
        ::close(readEnd_);
        writeStream(ends[1], content);
    }
    ::close(ends[1]);
}

StreamWriter::~StreamWriter() {
    closeReadEnd();
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

std::string StreamWriter::readEndPath() const {
    return "/proc/self/fd/" + std::to_string(readEnd_);
}

void StreamWriter::closeReadEnd() {
    if (readEnd_ >= 0) ::close(readEnd_);
    readEnd_ = -1;
}
