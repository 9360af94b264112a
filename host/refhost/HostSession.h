#ifndef TAZU_REFHOST_HOSTSESSION_H
#define TAZU_REFHOST_HOSTSESSION_H

#include "refhost/Options.h"
#include "refhost/PluginRegistry.h"
#include "refhost/TransferSchema.h"
#include "tazuapi/Defdaten.h"
#include "tazuapi/HostEnvironment.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tazu::refhost {

// The host's state for one run of the program: its environment (logger,
// settings, factories), the definition data and the loaded plug-ins. The
// plug-ins are unloaded first, the environment goes last, so that a
// plug-in's unload still finds the host's objects.
class HostSession {
public:
    // Throws std::runtime_error for a settings or log file that cannot be used.
    explicit HostSession(const Options& options);

    host::HostEnvironment& environment() { return environment_; }
    host::Defdaten& defdaten() { return defdaten_; }
    // Until unloadPlugins.
    const PluginRegistry& registry() const { return *registry_; }

    // Unloads the plug-ins before the session ends, as its end would: a
    // plug-in may still log while it is unloaded.
    void unloadPlugins();
    // Closes the log file, after unloadPlugins, and tells why it could not
    // be written or closed ("cannot write FILE: reason"): empty where it
    // could, or where the log goes to standard error.
    std::string closeLog();

    // The grammar of the plug-in's transfer documents, made on the first
    // call and kept; null with the reason when its schemas do not load.
    const TransferSchema* transferSchema(const PluginLibrary& plugin, std::string& error);

    // Where the plug-ins are looked for without --plugin-dir: the build's
    // plug-in directory for the program of the build tree, else
    // <dir>/../lib/tazu/plugins beside the program's own directory.
    static std::string defaultPluginDirectory();

private:
    host::HostEnvironment environment_;
    host::Defdaten defdaten_;
    // Made once the environment is set up, and destroyed before it.
    std::optional<PluginRegistry> registry_;
    struct CachedSchema {
        std::unique_ptr<TransferSchema> schema;
        std::string error;
    };
    std::map<const PluginLibrary*, CachedSchema> schemas_;
};

} // namespace tazu::refhost

#endif
