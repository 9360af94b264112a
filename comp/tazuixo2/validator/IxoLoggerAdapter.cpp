/*
 * Forwards the rule runtime's log calls to logLine at fixed levels: trace at 0, debug and info at
 * 1, warn at 3, error and fatal at 4. The writing methods do not look at debugEnabled; that flag
 * only answers the runtime's isDebugEnabled and isTraceEnabled queries.
 */
#include "tazuixo2/validator/IxoLoggerAdapter.h"

#include "tazuixo2/services/HostObjects.h"
#include "tazuixo2/logging/Logging.h"

namespace tazu::ixo2 {

IxoLoggerAdapter::IxoLoggerAdapter(plugin2::iface::IHostContext* context)
    : debugEnabled(debugSetting(context) == Debug::kOn) {}

IxoLoggerAdapter::Debug IxoLoggerAdapter::debugSetting(plugin2::iface::IHostContext* context) {
    const plugin2::iface::ISettingsObject* const settings = getSettingsObject(context);
    if (!settings)
        return Debug::kOff;
    bool value = false;
    // The value counts only when getBool returns 0, so a failed read leaves debug output off.
    return settings->getBool(plugin2::iface::kSettingRuntimeDebug, value) == 0 && value ? Debug::kOn : Debug::kOff;
}

void IxoLoggerAdapter::debug(const std::string& text) const {
    logLine(1, "IXO  ", text);
}
void IxoLoggerAdapter::info(const std::string& text) const {
    logLine(1, "IXO  ", text);
}
void IxoLoggerAdapter::trace(const std::string& text) const {
    logLine(0, "IXO  ", text);
}
void IxoLoggerAdapter::warn(const std::string& text) const {
    logLine(3, "IXO  ", text);
}
void IxoLoggerAdapter::error(const std::string& text) const {
    logLine(4, "IXO  ", text);
}
void IxoLoggerAdapter::fatal(const std::string& text) const {
    logLine(4, "IXO  ", text);
}


} // namespace tazu::ixo2
