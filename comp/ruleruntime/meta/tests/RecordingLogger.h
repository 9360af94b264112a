/*
 * Collects log calls in memory so that a test can ask afterwards which lines were written. Each
 * logging method appends a pair of level and text to one shared list, which contains searches. The
 * switches only answer the enabled questions: a line that is logged is kept even when its level is
 * switched off.
 */
#ifndef MORVELRULES_META_TESTS_RECORDINGLOGGER_H
#define MORVELRULES_META_TESTS_RECORDINGLOGGER_H

#include <string>
#include <utility>
#include <vector>

#include "ruleruntime/meta/ILogger.h"

namespace morvelrules_48_0 {
namespace test {

// Keeps every line with its level; tracing and debug can be switched.
class RecordingLogger : public ILogger {
public:
    // One argument sets trace and debug together; info has its own switch and starts on.
    explicit RecordingLogger(bool enabled = true) : traceOn(enabled), debugOn(enabled) {}

    void debug(const std::string& t) const override { lines.emplace_back("debug", t); }
    void info(const std::string& t) const override { lines.emplace_back("info", t); }
    void trace(const std::string& t) const override { lines.emplace_back("trace", t); }
    void warn(const std::string& t) const override { lines.emplace_back("warn", t); }
    void error(const std::string& t) const override { lines.emplace_back("error", t); }
    void fatal(const std::string& t) const override { lines.emplace_back("fatal", t); }
    bool isDebugEnabled() const override { return debugOn; }
    bool isInfoEnabled() const override { return infoOn; }
    bool isTraceEnabled() const override { return traceOn; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    // The level must match exactly, while the text may be any part of a line.
    bool contains(const std::string& level, const std::string& text) const {
        for (const auto& l : lines) {
            if (l.first == level && l.second.find(text) != std::string::npos) return true;
        }
        return false;
    }

    bool traceOn;
    bool debugOn;
    bool infoOn = true;
    // Mutable because the logging methods are const.
    mutable std::vector<std::pair<std::string, std::string>> lines;
};

}  // namespace test
}  // namespace morvelrules_48_0

#endif
