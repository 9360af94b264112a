#ifndef TAZU_UTIL_PORT_PORT_H
#define TAZU_UTIL_PORT_PORT_H

// The one place where the utility library talks to the operating system.
// Everything above it uses these functions only.

#include <cstdint>
#include <ctime>
#include <string>

namespace tazu::util::port {

// 0 nothing there, 2 not a directory, 3 directory, -1 failure (errno in error).
int fileType(const std::string& path, int& error);
bool currentDirectory(std::string& out, int& error);
bool tempDirectory(std::string& out, int& error);
// The absolute, lexically normalised form; works for paths that do not exist.
bool canonicalPath(const std::string& path, std::string& out, int& error);
std::string executablePath();
std::string modulePathOf(const void* address);
std::string errorText(int error);
// Whether an existing file may be written and is free for this process:
// false where it may not be written, cannot be opened, or another program
// holds a lock on it (or a write lease: it is writing it). POSIX has no
// sharing modes, so a lock is how a program claims a file there. The file
// is opened only to ask, without waiting, and for reading where it may be
// read, so that a read lease another holds is neither waited for nor
// broken (pathwalk::checkLock); nothing is changed.
// The path is resolved by walkPath (pathwalk/PathWalk.h), by the rules the
// host writes it by, and the file is opened through the folder the walk
// found, as the file the walk found. A FIFO or a device is only asked
// whether it can be written: opening it is not without effect. A name of
// one of the caller's descriptors (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N, or links to one) is that descriptor, which passes where
// it is open for writing; nothing is opened.
bool openUnshared(const std::string& path);

// Local calendar time now, and the millisecond part of the current time.
std::tm currentLocalTime();
int currentMilliseconds();
// Seconds and microseconds since 1970, minutes west of UTC, DST flag.
int getTimeOfDay(std::int64_t* seconds, std::int64_t* microseconds, int* minutesWest, int* dst);
std::uint32_t processId();
std::uint32_t processorClock();
// The peak resident memory of the process so far, in bytes.
std::uint64_t peakResidentBytes();

// Code page of the file API (the locale's character set).
bool fileApiIsUtf8();
std::string fileApiCharset();
// Converts between the charsets with iconv; unrepresentable characters are
// replaced by the given byte (when not 0) and counted in replaced; returns
// false when the input cannot be converted at all.
bool convertCharset(const std::string& from, const std::string& to, const std::string& in, std::string& out,
                    char replacement, std::size_t& replaced);

}  // namespace tazu::util::port

#endif
