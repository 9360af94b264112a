#ifndef TAZU_REFHOST_PLUGINLIBRARY_H
#define TAZU_REFHOST_PLUGINLIBRARY_H

#include "refhost/PluginRecord.h"

#include <string>

namespace tazu::refhost {

// One plug-in loaded with dlopen and initialised; unloaded with the object.
// Everything the plug-in made (services, data lists) must be gone first.
class PluginLibrary {
public:
    // Loads and initialises; a failure is recorded, not thrown.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    const PluginRecord& record() const { return record_; }
    bool usable() const { return record_.initialized; }
    // The export of that name, or null.
    void* symbol(const std::string& name) const;

private:
    PluginRecord record_;
    void* handle_ = nullptr;
};

} // namespace tazu::refhost

#endif
