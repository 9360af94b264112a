#include "tazuapi/HostLogger.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tazu::host {

HostLogger::HostLogger(int minLevel) : minLevel_(minLevel), out_(stderr), ownsFile_(false) {}

HostLogger::HostLogger(int minLevel, const std::string& path)
    : minLevel_(minLevel), out_(std::fopen(path.c_str(), "a")), ownsFile_(true) {
    if (!out_)
        throw std::runtime_error("cannot open log file " + path + ": " + std::strerror(errno));
}

HostLogger::~HostLogger() {
    if (ownsFile_)
        std::fclose(out_);
}

void HostLogger::log(int level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++count_;
    if (level < minLevel_)
        return;
    if (captured_) {
        captured_->push_back({level, text});
        if (!ownsFile_)
            return;
    }
    // One write per line, so that lines of several loggers on one stream
    // do not interleave within a line.
    std::string line = "[" + std::to_string(level) + "] " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
}

void HostLogger::capture(std::vector<LogRecord>* lines) {
    std::lock_guard<std::mutex> lock(mutex_);
    captured_ = lines;
}

unsigned long HostLogger::getMessageCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

} // namespace tazu::host
