#ifndef TAZU_PLUGIN2_IFACE_IHOSTLOGGER_H
#define TAZU_PLUGIN2_IFACE_IHOSTLOGGER_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::plugin2::iface {

// Log levels: 0 finest trace, 1 progress and trace, 2 notable facts,
// 3 warnings, 4 errors.
enum LogLevel : int { LogTrace = 0, LogDebug = 1, LogInfo = 2, LogWarning = 3, LogError = 4 };

// The host's logger (factory id 8). Host-owned: a plug-in never deletes it.
// One call is one message; the host adds the line ending.
class TAZU_IFACE_API IHostLogger {
public:
    virtual void log(int level, const std::string& text) = 0;

protected:
    virtual ~IHostLogger();
};

} // namespace tazu::plugin2::iface

#endif
