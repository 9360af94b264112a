// POSIX implementation of the platform layer.
#include "util/port/Port.h"

#include "pathwalk/CallerDescriptors.h"
#include "pathwalk/FileLock.h"
#include "pathwalk/PathWalk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <locale.h>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace tazu::util::port {

int fileType(const std::string& path, int& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 3 : 2;
    error = errno;
    // The POSIX counterparts of "file / path not found" and of names the
    // file system cannot hold: there is nothing there.
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            return 0;
        default:
            return -1;
    }
}

bool currentDirectory(std::string& out, int& error) {
    std::vector<char> buffer(4096);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
            out.assign(buffer.data());
            return true;
        }
        if (errno != ERANGE || buffer.size() > (1u << 20)) {
            error = errno;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool tempDirectory(std::string& out, int& error) {
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = ec.value();
        return false;
    }
    out = dir.string();
    return true;
}

bool openUnshared(const std::string& path) {
    // The name is resolved once, by the walk that writes output paths, and
    // what it found is opened through its folder: nothing another user puts
    // at a name along the path after the walk is followed or opened.
    pathwalk::PathEnd end;
    std::string ignored;
    if (!pathwalk::walkPath(path, "open", end, ignored)) return false;
    switch (end.kind) {
        case pathwalk::PathEnd::Kind::CallerDescriptor:
            // A descriptor the caller gave the program stands for itself and
            // is not opened anew: a socket cannot be opened by name at all,
            // and a pipe only by the user who made it. What the caller opened
            // for the program is the caller's to share, so no lock is asked
            // for either.
            return pathwalk::descriptorAllows(end.descriptor, W_OK);
        case pathwalk::PathEnd::Kind::Fifo:
        case pathwalk::PathEnd::Kind::Device:
            // Not opened: a FIFO's reader would take the opening and closing
            // for a writer that came and went, and read its end; no lock
            // claims it as one claims a file.
            return pathwalk::mayWriteWalked(end);
        case pathwalk::PathEnd::Kind::File:
            return pathwalk::mayWriteWalked(end) && pathwalk::checkLock(end) == pathwalk::LockCheck::Free;
        case pathwalk::PathEnd::Kind::Missing:
        case pathwalk::PathEnd::Kind::Folder:
        case pathwalk::PathEnd::Kind::Socket:
            return false;
    }
    return false;
}

bool canonicalPath(const std::string& path, std::string& out, int& error) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
    if (ec) {
        error = ec.value();
        return false;
    }
    std::string text = absolute.lexically_normal().string();
    // ".." at the end leaves a separator behind that the input did not have.
    if (text.size() > 1 && text.back() == '/' && !path.empty() && path.back() != '/') text.pop_back();
    out = text;
    return true;
}

std::string executablePath() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return std::string();
        if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
        if (buffer.size() >= 0x500000) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

std::string modulePathOf(const void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr) return std::string();
    std::string name(info.dli_fname);
    // The main program is reported by its invocation name, which may be
    // relative to a working directory that has changed since.
    if (name.empty() || name.front() != '/') {
        const std::string exe = executablePath();
        if (!exe.empty()) return exe;
    }
    return name;
}

std::string errorText(int error) {
    return std::generic_category().message(error);
}

std::tm currentLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

int currentMilliseconds() {
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int>(ts.tv_nsec / 1000000);
}

int getTimeOfDay(std::int64_t* seconds, std::int64_t* microseconds, int* minutesWest, int* dst) {
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    if (seconds) *seconds = ts.tv_sec;
    if (microseconds) *microseconds = ts.tv_nsec / 1000;
    if (minutesWest || dst) {
        // The zone's standard offset and whether it has summer time at all,
        // read once from TZ like the C runtime's own time-zone data.
        static std::once_flag zoneRead;
        std::call_once(zoneRead, [] { ::tzset(); });
        if (minutesWest) *minutesWest = static_cast<int>(::timezone / 60);
        if (dst) *dst = ::daylight != 0 ? 1 : 0;
    }
    return 0;
}

std::uint32_t processId() {
    return static_cast<std::uint32_t>(::getpid());
}

std::uint32_t processorClock() {
    return static_cast<std::uint32_t>(std::clock());
}

std::uint64_t peakResidentBytes() {
    struct rusage usage {};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024u;  // reported in KiB
}

std::string fileApiCharset() {
    // The C library's LC_CTYPE decides. A program that never chose a locale
    // runs in "C"; then the environment's locale is what the user set up,
    // and a plain "C" everywhere means the usual UTF-8 file names of Linux.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const bool plainC = current == nullptr || std::strcmp(current, "C") == 0 || std::strcmp(current, "POSIX") == 0;
    if (!plainC) {
        const char* charset = ::nl_langinfo(CODESET);
        if (charset != nullptr && *charset != '\0') return charset;
    }
    locale_t env = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    std::string charset = "UTF-8";
    if (env != static_cast<locale_t>(nullptr)) {
        const char* name = ::nl_langinfo_l(CODESET, env);
        const char* envName = std::getenv("LC_ALL");
        if (envName == nullptr || *envName == '\0') envName = std::getenv("LC_CTYPE");
        if (envName == nullptr || *envName == '\0') envName = std::getenv("LANG");
        const bool envIsC = envName == nullptr || *envName == '\0' || std::strcmp(envName, "C") == 0 ||
                            std::strcmp(envName, "POSIX") == 0;
        if (name != nullptr && *name != '\0' && !envIsC) charset = name;
        ::freelocale(env);
    }
    return charset;
}

bool fileApiIsUtf8() {
    const std::string cs = fileApiCharset();
    return cs == "UTF-8" || cs == "utf-8" || cs == "UTF8" || cs == "utf8";
}

bool convertCharset(const std::string& from, const std::string& to, const std::string& in, std::string& out,
                    char replacement, std::size_t& replaced) {
    replaced = 0;
    out.clear();
    iconv_t cd = ::iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::vector<char> source(in.begin(), in.end());
    char* inPtr = source.data();
    std::size_t inLeft = source.size();
    std::vector<char> buffer(4 * in.size() + 16);
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t rc = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), buffer.size() - outLeft);
        if (rc != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        if (errno == EILSEQ && replacement != 0) {
            // A character the target set lacks (or a malformed source byte):
            // put the replacement in its place and skip the source character.
            out.push_back(replacement);
            ++replaced;
            std::size_t skip = 1;
            if (from == "UTF-8") {
                const auto b = static_cast<unsigned char>(*inPtr);
                skip = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
                if (skip > inLeft) skip = inLeft;
            } else if (from == "WCHAR_T") {
                skip = sizeof(wchar_t);
            }
            inPtr += skip;
            inLeft -= skip;
            continue;
        }
        if (errno == EINVAL && replacement != 0) {
            // A sequence cut off by the end of the text.
            out.push_back(replacement);
            ++replaced;
            break;
        }
        ok = false;
        break;
    }
    ::iconv_close(cd);
    return ok;
}

}  // namespace tazu::util::port
