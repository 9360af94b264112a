#ifndef MORVELRULES_META_VALIDATIONLOGGER_H
#define MORVELRULES_META_VALIDATIONLOGGER_H

#include <chrono>
#include <string>

namespace morvelrules_48_0 {

class IDaten;
class IIdentifier;
class ILogger;

// The runtime's logging front for one validation run: forwards to the
// frame's logger and adds the rule trace and timing lines. The rule trace
// and the timers stay silent (and cheap) unless tracing is on.
class ValidationLogger {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    // The logger is borrowed and must outlive this object; null means no
    // output at all.
    explicit ValidationLogger(const ILogger* logger);
    virtual ~ValidationLogger() = default;

    virtual void logRuleNotEvaluated(const std::string& ruleId, const std::string& text) const;
    virtual void logRuleFired(const std::string& ruleId, const IIdentifier& identifier,
                              const IDaten& daten) const;
    virtual void logRuleChecked(const std::string& ruleId) const;

    virtual void info(const std::string& text) const;
    virtual void trace(const std::string& text) const;
    virtual void debug(const std::string& text) const;
    virtual void error(const std::string& text) const;
    virtual void fatal(const std::string& text) const;
    virtual void warn(const std::string& text) const;

    virtual bool isDebugEnabled() const;
    virtual bool isTraceEnabled() const;
    virtual bool isInfoEnabled() const;
    virtual bool isWarnEnabled() const;
    virtual bool isErrorEnabled() const;
    virtual bool isFatalEnabled() const;

    // The current monotonic time when tracing is on, else the zero time point.
    virtual TimePoint startTimer() const;
    // "<label>: <microseconds> microsec" at trace level.
    virtual void logDuration(const std::string& label, TimePoint start) const;
    // "<ruleName>[(<index>)]: <microseconds> microsec"; no suffix for index 1.
    virtual void logRuleTiming(const std::string& ruleName, long index, TimePoint start) const;

    const ILogger* getLogger() const { return logger; }

private:
    std::string elapsedMicros(TimePoint start) const;

    const ILogger* logger;
};

}  // namespace morvelrules_48_0

#endif
