#include "tazuapi/HostLogger.h"

#include "tazuapi/AppendFile.h"
#include "tazuapi/OutputFile.h"

#include <cstdio>
#include <stdexcept>

namespace tazu::host {

namespace {

// The reason of an error that names path: what follows "PATH: ".
std::string reasonIn(const std::string& error, const std::string& path) {
    const std::string lead = path + ": ";
    const std::size_t at = error.find(lead);
    return at == std::string::npos ? error : error.substr(at + lead.size());
}

}  // namespace

HostLogger::HostLogger(int minLevel) : minLevel_(minLevel) {}

HostLogger::HostLogger(int minLevel, const std::string& path) : minLevel_(minLevel) {
    std::string error;
    file_ = openForAppending(path, error);
    if (!file_.valid()) throw std::runtime_error("cannot open log file " + path + ": " + reasonIn(error, path));
    out_ = std::make_unique<OutputFile>(file_.get(), path);
}

HostLogger::~HostLogger() = default;

void HostLogger::log(int level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++count_;
    if (level < minLevel_) return;
    if (captured_) {
        captured_->push_back({level, text});
        if (!out_) return;
    }
    // One write per line, so that lines of several loggers on one stream
    // do not interleave within a line.
    const std::string line = "[" + std::to_string(level) + "] " + text + "\n";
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

std::string HostLogger::writeFailure() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return out_ ? out_->error() : std::string();
}

}  // namespace tazu::host
