#ifndef TAZU_TAZUAPI_HOSTLOGGER_H
#define TAZU_TAZUAPI_HOSTLOGGER_H

#include "pathwalk/Descriptor.h"
#include "tazu/plugin2/iface/IHostLogger.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tazu::host {

class OutputFile;

// One message as the logger received it.
struct LogRecord {
    int level = 0;
    std::string text;
};

// The host logger: one line per message, "[level] text", to stderr or to a
// file, dropping messages below the minimum level. A message that holds a
// control character or another that is no text is shown quoted
// (shownLine), here and where it is captured, so that it stays one line.
class TAZU_IFACE_API HostLogger final : public plugin2::iface::IHostLogger {
public:
    // Logs to stderr.
    explicit HostLogger(int minLevel = plugin2::iface::LogWarning);
    // Appends to the file, opened as openForAppending opens it; throws
    // std::runtime_error when it cannot be opened. A write to it that fails
    // loses that line and every later one, and writeFailure says why.
    HostLogger(int minLevel, const std::string& path);
    ~HostLogger() override;
    HostLogger(const HostLogger&) = delete;
    HostLogger& operator=(const HostLogger&) = delete;

    void log(int level, const std::string& text) override;

    int getMinLevel() const { return minLevel_; }
    void setMinLevel(int level) { minLevel_ = level; }
    // Messages passed to log so far, filtered or not.
    unsigned long getMessageCount() const;
    // While lines is set, the messages from the minimum level on are
    // appended to it (from any thread) instead of going to stderr; a log
    // file gets them all the same. Null ends the capture.
    void capture(std::vector<LogRecord>* lines);
    // Closes the log file and checks the closing as each write is checked:
    // false where a write or the closing failed, which writeFailure tells
    // then. Lines logged afterwards are counted and captured, and go
    // nowhere else. True without a log file.
    bool close();
    // Why writing the log file failed ("cannot write FILE: reason"), its
    // closing included, empty while it has not.
    std::string writeFailure() const;

private:
    int minLevel_;
    std::string path_;
    pathwalk::Descriptor file_;
    std::unique_ptr<OutputFile> out_;
    bool closed_ = false;
    std::string failure_;  // the write's or the closing's, once closed
    mutable std::mutex mutex_;
    unsigned long count_ = 0;
    std::vector<LogRecord>* captured_ = nullptr;
};

}  // namespace tazu::host

#endif
