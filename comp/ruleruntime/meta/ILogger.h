#ifndef MORVELRULES_META_ILOGGER_H
#define MORVELRULES_META_ILOGGER_H

#include <string>

namespace morvelrules_48_0 {

// The runtime's logger. Every text is complete when handed over (UTF-8,
// composed with the classic locale).
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void debug(const std::string& text) const = 0;
    virtual void info(const std::string& text) const = 0;
    virtual void trace(const std::string& text) const = 0;
    virtual void warn(const std::string& text) const = 0;
    virtual void error(const std::string& text) const = 0;
    virtual void fatal(const std::string& text) const = 0;
    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

}  // namespace morvelrules_48_0

#endif
