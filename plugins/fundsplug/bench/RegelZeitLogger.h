#pragma once
// The runtime's logger for the benchmark: with trace on, the runtime
// logs every rule call as "<method>[(index)]: N microsec"; this logger
// adds them up per method and drops every other line.
#include "ruleruntime/meta/ILogger.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tazu::invstg51feststellung::bench {

class RegelZeitLogger : public morvelrules_48_0::ILogger {
public:
    void debug(const std::string&) const override {}
    void info(const std::string&) const override {}
    void trace(const std::string& text) const override;
    void warn(const std::string&) const override {}
    void error(const std::string&) const override {}
    void fatal(const std::string&) const override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return true; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }

    // Methods by total time, the slowest first: (method, microseconds, calls).
    struct Summe {
        long long mikrosekunden = 0;
        long aufrufe = 0;
    };
    std::vector<std::pair<std::string, Summe>> langsamste(std::size_t anzahl) const;

private:
    mutable std::map<std::string, Summe> summen;
};

} // namespace tazu::invstg51feststellung::bench
