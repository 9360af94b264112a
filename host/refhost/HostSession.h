#pragma once

#include "refhost/Options.h"
#include "refhost/PluginRegistry.h"
#include "tazuapi/Defdaten.h"
#include "tazuapi/HostEnvironment.h"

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
    const PluginRegistry& registry() const { return *registry_; }

    // Where the plug-ins are looked for without --plugin-dir: the
    // installation's lib/tazu/plugins when the program runs from an
    // installed bin directory, else the build's plug-in directory.
    static std::string defaultPluginDirectory();

private:
    host::HostEnvironment environment_;
    host::Defdaten defdaten_;
    // Made once the environment is set up, and destroyed before it.
    std::optional<PluginRegistry> registry_;
};

} // namespace tazu::refhost
