/*
 * Passes log lines on to a borrowed logger and turns every call into a no-op when there is none.
 * The rule and timing lines first ask isTraceEnabled, which also covers the null logger, so they
 * use the pointer without a further test. Timing works in pairs: startTimer gives the start value
 * that logDuration or logRuleTiming later takes.
 */
#include "ruleruntime/meta/ValidationLogger.h"

#include <locale>
#include <sstream>

#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/ILogger.h"

namespace morvelrules_48_0 {

ValidationLogger::ValidationLogger(const ILogger* logger) : logger(logger) {}

// Gated by the trace level but written at info level, so it appears only when tracing is on.
void ValidationLogger::logRuleNotEvaluated(const std::string& ruleId,
                                           const std::string& text) const {
    if (isTraceEnabled()) {
        logger->info("Regel <" + ruleId + "> wird nicht ausgewertet. " + text);
    }
}

void ValidationLogger::logRuleFired(const std::string& ruleId, const IIdentifier& identifier,
                                    const IDaten& daten) const {
    // The XPath is only asked for when the line is written: it is not free.
    if (isTraceEnabled()) {
        logger->info("Regel '" + ruleId + "' feuert fuer '" + daten.getXPath(&identifier) + "'");
    }
}

void ValidationLogger::logRuleChecked(const std::string& ruleId) const {
    if (isTraceEnabled()) {
        logger->trace("Regel '" + ruleId + "' wird geprueft.");
    }
}

void ValidationLogger::info(const std::string& text) const {
    if (logger) logger->info(text);
}
void ValidationLogger::trace(const std::string& text) const {
    if (logger) logger->trace(text);
}
void ValidationLogger::debug(const std::string& text) const {
    if (logger) logger->debug(text);
}
void ValidationLogger::error(const std::string& text) const {
    if (logger) logger->error(text);
}
void ValidationLogger::fatal(const std::string& text) const {
    if (logger) logger->fatal(text);
}
void ValidationLogger::warn(const std::string& text) const {
    if (logger) logger->warn(text);
}

// Each query is false without a logger. An override of isTraceEnabled must keep that, because the
// rule and timing lines rely on it before using the pointer.
bool ValidationLogger::isDebugEnabled() const { return logger && logger->isDebugEnabled(); }
bool ValidationLogger::isTraceEnabled() const { return logger && logger->isTraceEnabled(); }
bool ValidationLogger::isInfoEnabled() const { return logger && logger->isInfoEnabled(); }
bool ValidationLogger::isWarnEnabled() const { return logger && logger->isWarnEnabled(); }
bool ValidationLogger::isErrorEnabled() const { return logger && logger->isErrorEnabled(); }
bool ValidationLogger::isFatalEnabled() const { return logger && logger->isFatalEnabled(); }

// The zero time point is no usable start, so tracing should not change between this call and the
// logging of the duration.
ValidationLogger::TimePoint ValidationLogger::startTimer() const {
    return isTraceEnabled() ? Clock::now() : TimePoint();
}

// Whole microseconds, cut off and not rounded: 1999 ns give "1". The classic locale avoids digit
// grouping.
std::string ValidationLogger::elapsedMicros(TimePoint start) const {
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << micros;
    return out.str();
}

void ValidationLogger::logDuration(const std::string& label, TimePoint start) const {
    if (isTraceEnabled()) {
        logger->trace(label + ": " + elapsedMicros(start) + " microsec");
    }
}

// Index 3 and 250 microseconds give "name(3): 250 microsec", index 1 gives "name: 250 microsec".
void ValidationLogger::logRuleTiming(const std::string& ruleName, long index,
                                     TimePoint start) const {
    if (!isTraceEnabled()) {
        return;
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << ruleName;
    if (index != 1) {
        out << '(' << index << ')';
    }
    out << ": " << elapsedMicros(start) << " microsec";
    logger->trace(out.str());
}

}  // namespace morvelrules_48_0
