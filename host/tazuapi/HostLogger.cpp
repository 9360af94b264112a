#include "tazuapi/HostLogger.h"

#include "pathwalk/ShownName.h"
#include "tazuapi/AppendFile.h"
#include "tazuapi/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace tazu::host {

namespace {

// The reason of an error that names path: what follows "PATH: ".
std::string reasonIn(const std::string& error, const std::string& path) {
    const std::string lead = pathwalk::shownName(path) + ": ";
    const std::size_t at = error.find(lead);
    return at == std::string::npos ? error : error.substr(at + lead.size());
}

}  // namespace

HostLogger::HostLogger(int minLevel) : minLevel_(minLevel) {}

HostLogger::HostLogger(int minLevel, const std::string& path) : minLevel_(minLevel), path_(path) {
    std::string error;
    file_ = openForAppending(path, error);
    if (!file_.valid())
        throw std::runtime_error("cannot open log file " + pathwalk::shownName(path) + ": " + reasonIn(error, path));
    out_ = std::make_unique<OutputFile>(file_.get(), path);
}

HostLogger::~HostLogger() = default;

void HostLogger::log(int level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++count_;
    if (level < minLevel_) return;
    // A message is one line wherever it goes, whatever name it holds.
    const std::string shown = pathwalk::shownLine(text);
    if (captured_) {
        captured_->push_back({level, shown});
        if (!out_) return;
    }
    // A closed log file takes no more lines; they go nowhere else.
    if (closed_) return;
    // One write per line, so that lines of several loggers on one stream
    // do not interleave within a line.
    const std::string line = "[" + std::to_string(level) + "] " + shown + "\n";
    if (out_) {
        out_->write(line.data(), line.size());
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void HostLogger::capture(std::vector<LogRecord>* lines) {
    std::lock_guard<std::mutex> lock(mutex_);
    captured_ = lines;
}

unsigned long HostLogger::getMessageCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

bool HostLogger::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!out_) return failure_.empty();
    // A write the system held back fails as the file is closed (a full
    // disk, a file system over the network), and is a failed write too.
    const int closing = file_.close() ? 0 : errno;
    if (out_->failed())
        failure_ = out_->error();
    else if (closing != 0)
        failure_ = "cannot write " + pathwalk::shownName(path_) + ": " + std::strerror(closing);
    out_.reset();
    closed_ = true;
    return failure_.empty();
}

std::string HostLogger::writeFailure() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return out_ ? out_->error() : failure_;
}

}  // namespace tazu::host
