#include "ProgramRunner.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>

extern char** environ;

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Takes CAP_DAC_OVERRIDE out of this process and out of what a program it
// executes gets as root: out of the bounding set and the inheritable and
// ambient sets. Runs between fork and exec, so it makes system calls only.
bool dropPermissionOverride() {
    if (::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bit = 1u << CAP_DAC_OVERRIDE;
    data[0].effective &= ~bit;
    data[0].permitted &= ~bit;
    data[0].inheritable &= ~bit;
    if (::syscall(SYS_capset, &header, data) != 0) return false;
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    return true;
}

// A root process bound by file permissions: forked, its override dropped,
// then the program executed.
pid_t startBound(const char* input, int outFd, int errFd, char* const argv[]) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int in = ::open(input, O_RDONLY);
    if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(kPermissionsNotBound);
    if (!dropPermissionOverride()) {
        static const char message[] = "cannot drop CAP_DAC_OVERRIDE\n";
        [[maybe_unused]] const ssize_t n = ::write(2, message, sizeof message - 1);
        ::_exit(kPermissionsNotBound);
    }
    ::execve(TAZU_PROGRAM, argv, environ);
    ::_exit(127);
}

}  // namespace

ProgramRun runTazu(const std::vector<std::string>& args, const std::string& input, Permissions permissions) {
    char outName[] = "/tmp/tazu-out-XXXXXX";
    char errName[] = "/tmp/tazu-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    std::vector<std::string> all = {TAZU_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ProgramRun run;
    pid_t pid = -1;
    // Only root passes over permissions; anyone else is bound already.
    if (permissions == Permissions::Binding && ::geteuid() == 0) {
        pid = startBound(input.c_str(), outFd, errFd, argv.data());
    } else {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
        posix_spawn_file_actions_adddup2(&actions, errFd, 2);
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
        if (posix_spawn(&pid, TAZU_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    if (pid > 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(outFd);
    ::close(errFd);
    run.out = slurp(outName);
    run.err = slurp(errName);
    std::remove(outName);
    std::remove(errName);
    return run;
}
