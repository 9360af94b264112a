#ifndef TAZU_TAZUAPI_HOSTENVIRONMENT_H
#define TAZU_TAZUAPI_HOSTENVIRONMENT_H

#include "tazuapi/HostContext.h"
#include "tazuapi/HostLogger.h"
#include "tazuapi/ProgressObject.h"
#include "tazuapi/SettingsObject.h"

#include <memory>

namespace tazu::host {

// The host objects of one process, as getFactoryFuncById hands them out.
// While an environment exists its factories are installed: the logger
// factory yields its logger, the settings factory its settings (for the
// contexts it made), the file-system and progress factories new objects.
// Only one environment exists at a time.
class TAZU_IFACE_API HostEnvironment {
public:
    // Throws std::logic_error when another environment exists.
    HostEnvironment();
    ~HostEnvironment();
    HostEnvironment(const HostEnvironment&) = delete;
    HostEnvironment& operator=(const HostEnvironment&) = delete;

    // Null turns logging off for the plug-ins (the logger factory stays
    // installed and yields null).
    void setLogger(std::unique_ptr<HostLogger> logger);
    HostLogger* getLogger() const { return logger_.get(); }
    SettingsObject& getSettings() { return settings_; }
    const SettingsObject& getSettings() const { return settings_; }
    // Progress reports of the plug-ins go here; none by default.
    void setProgressSink(ProgressSink sink) { progressSink_ = std::move(sink); }
    const ProgressSink& getProgressSink() const { return progressSink_; }
    // With false the progress factory yields null.
    void setProgressEnabled(bool enabled) { progressEnabled_ = enabled; }
    bool isProgressEnabled() const { return progressEnabled_; }

    // A new context for a service getter, which takes it over; its file
    // objects answer into fileAnswer where one is given.
    HostContext* newContext(SharedFileCheckAnswer fileAnswer = nullptr);

    // The environment whose factories are installed, or null.
    static HostEnvironment* current();

private:
    std::unique_ptr<HostLogger> logger_;
    SettingsObject settings_;
    ProgressSink progressSink_;
    bool progressEnabled_ = true;
};

} // namespace tazu::host

#endif
