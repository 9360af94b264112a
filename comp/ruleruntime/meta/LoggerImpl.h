/*
 * Implements ILogger with empty message methods and level queries that return false, so callers
 * that ask a query first skip building the text.
 */
#ifndef MORVELRULES_META_LOGGERIMPL_H
#define MORVELRULES_META_LOGGERIMPL_H

#include "ruleruntime/meta/ILogger.h"

namespace morvelrules_48_0 {

// A logger that drops everything.
class LoggerImpl : public ILogger {
public:
    // A caller that does not ask the matching query first still pays for building its text; only
    // the output is dropped.
    void debug(const std::string&) const override {}
    void info(const std::string&) const override {}
    void trace(const std::string&) const override {}
    void warn(const std::string&) const override {}
    void error(const std::string&) const override {}
    void fatal(const std::string&) const override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace morvelrules_48_0

#endif
