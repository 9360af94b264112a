/*
 * Asks a real bash process how it quotes and reads words, passing them as arguments to a small
 * script and collecting NUL-terminated answers over a pipe. The two public questions differ only
 * in their script; one helper spawns, reads, waits and splits. NUL can end an answer because no
 * bash argument or variable contains one.
 */
#include "BashWords.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace testsupport {

namespace {

const char* const kBash = "/bin/bash";

// Runs script with words as its arguments; answers is what it wrote to
// standard output, cut at each NUL, one piece a word.
bool askBash(const std::string& script, const std::vector<std::string>& words, std::vector<std::string>& answers) {
    int ends[2];
    if (::pipe(ends) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    // With -c, the word after the script becomes $0, so the second "bash" keeps the first real
    // word at $1, where the script's loop starts.
    std::vector<std::string> args = {"bash", "-c", script, "bash"};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string locale = "LC_ALL=C.UTF-8";
    char* env[] = {locale.data(), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, kBash, &actions, nullptr, argv.data(), env);
    // The parent's write end is closed before reading; left open, it would keep read from ever
    // reporting end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::string all;
    char buffer[4096];
    // Draining the pipe before waitpid keeps bash from blocking on a full pipe.
    for (;;) {
        const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        all.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(ends[0]);
    if (spawned != 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    answers.clear();
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = all.find('\0', at);
        if (end == std::string::npos) return false;
        answers.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    // Two words need two answers; an empty list succeeds with none.
    return answers.size() == words.size();
}

}  // namespace

bool hasBash() {
    return ::access(kBash, X_OK) == 0;
}

bool bashQuoted(const std::vector<std::string>& names, std::vector<std::string>& quoted) {
    return askBash("for n; do printf '%q\\0' \"$n\"; done", names, quoted);
}

bool bashReadBack(const std::vector<std::string>& forms, std::vector<std::string>& names) {
    // A form bash cannot read fails the eval and the whole run.
    return askBash("set -e; for q; do eval \"x=$q\"; printf '%s\\0' \"$x\"; done", forms, names);
}

}  // namespace testsupport
