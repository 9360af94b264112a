#ifndef TAZU_IXO2_VALIDATOR_IXOLOGGERADAPTER_H
#define TAZU_IXO2_VALIDATOR_IXOLOGGERADAPTER_H

#include "ruleruntime/meta/ILogger.h"
#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/ISettingsObject.h"

namespace tazu::ixo2 {

// The rule runtime's logger over the host logger: every text gets the
// prefix "IXO  "; debug and trace output follow the host setting for the
// runtime's debug logging.
class IxoLoggerAdapter : public morvelrules_48_0::ILogger {
public:
    enum class Debug { kOff, kOn };

    // Reads the debug setting of the host once: readers ask for every value.
    explicit IxoLoggerAdapter(plugin2::iface::IHostContext* context);
    // With the setting already read, so that a load of many payloads asks
    // the host once.
    explicit IxoLoggerAdapter(Debug debug) : debugEnabled(debug == Debug::kOn) {}
    static Debug debugSetting(plugin2::iface::IHostContext* context);
    ~IxoLoggerAdapter() override = default;

    void debug(const std::string& text) const override;
    void info(const std::string& text) const override;
    void trace(const std::string& text) const override;
    void warn(const std::string& text) const override;
    void error(const std::string& text) const override;
    void fatal(const std::string& text) const override;
    bool isDebugEnabled() const override { return debugEnabled; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    const bool debugEnabled;
};

} // namespace tazu::ixo2

#endif
