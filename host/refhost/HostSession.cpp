/*
 * Sets up what one run of the program works with and takes it down in order. The constructor first
 * puts logger and settings into the environment and then makes the plug-in registry;
 * transferSchema builds each plug-in's schema when it is first asked for. At the end unloadPlugins
 * comes before closeLog, so that messages logged while unloading still reach the file.
 */
#include "refhost/HostSession.h"

#include "refhost/PluginServices.h"

#include "tazu/plugin2/iface/ISettingsObject.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

#ifndef TAZU_BUILD_PLUGIN_DIR
#define TAZU_BUILD_PLUGIN_DIR ""
#endif
#ifndef TAZU_BUILD_HOST_DIR
#define TAZU_BUILD_HOST_DIR ""
#endif
#ifndef TAZU_INSTALL_PLUGIN_SUBDIR
#define TAZU_INSTALL_PLUGIN_SUBDIR "lib/tazu/plugins"
#endif

namespace tazu::refhost {

namespace iface = plugin2::iface;

namespace {

// Settings go in from the general to the particular: the file, then the --set pairs, then the
// options with a key of their own. For one key, --test-date is thus set after a --set of it.
void configure(host::HostEnvironment& env, const Options& o) {
    if (o.logFile.empty())
        env.setLogger(std::make_unique<host::HostLogger>(o.logLevel));
    else
        env.setLogger(std::make_unique<host::HostLogger>(o.logLevel, o.logFile));
    host::SettingsObject& settings = env.getSettings();
    if (!o.settingsFile.empty())
        settings.loadFile(o.settingsFile);
    for (const auto& [key, value] : o.settings)
        settings.set(key, value);
    // An empty text means the option was not given; the key is then not touched, and a value from
    // the file or from --set stands.
    if (!o.testDatum.empty())
        settings.set(iface::kSettingTestDatum, o.testDatum);
    if (o.runtimeDebug)
        settings.set(iface::kSettingRuntimeDebug, "true");
    if (!o.druckvorlage.empty())
        settings.set(iface::kSettingDruckvorlage, o.druckvorlage);
}

} // namespace

HostSession::HostSession(const Options& options) {
    configure(environment_, options);
    // Made here and not in an initialiser list, which would run before configure.
    registry_.emplace(options.pluginDir.empty() ? defaultPluginDirectory() : options.pluginDir);
}

void HostSession::unloadPlugins() {
    // The cache is keyed by plug-in address, so it goes before the plug-ins those addresses belong
    // to.
    schemas_.clear();
    registry_.reset();
}

std::string HostSession::closeLog() {
    host::HostLogger* logger = environment_.getLogger();
    if (!logger) return std::string();
    // Closing comes before the question, so that a failure which shows only on closing is told as
    // well.
    logger->close();
    return logger->writeFailure();
}

const TransferSchema* HostSession::transferSchema(const PluginLibrary& plugin, std::string& error) {
    // fresh is true only for the first call with this plug-in; later calls find the entry, whether
    // it holds a schema or an error.
    auto [it, fresh] = schemas_.try_emplace(&plugin);
    CachedSchema& cached = it->second;
    if (fresh) {
        try {
            const auto resolver = PluginServices(plugin, environment_).schemaResolver();
            cached.schema = std::make_unique<TransferSchema>(*resolver);
        } catch (const std::exception& e) {
            // The failure is kept like a schema: a second call gives the same reason without
            // loading again.
            cached.error = e.what();
        }
    }
    // Written on success as well, where it empties the caller's text.
    error = cached.error;
    return cached.schema.get();
}

std::string HostSession::defaultPluginDirectory() {
    char buffer[PATH_MAX];
    // readlink adds no terminating null, hence the string below is made from n bytes.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return TAZU_BUILD_PLUGIN_DIR;
    const std::string exe(buffer, static_cast<std::size_t>(n));
    const std::string dir = exe.substr(0, exe.find_last_of('/'));
    // The program of the build tree uses the build's plug-ins; any other
    // copy, an installed one above all, those beside it and no others.
    char build[PATH_MAX];
    // realpath resolves the links in the build folder's name, as the kernel has done for the
    // program's own path, so that the two compare as plain text.
    if (::realpath(TAZU_BUILD_HOST_DIR, build) && dir == build)
        return TAZU_BUILD_PLUGIN_DIR;
    // The slash is kept: /opt/tazu/bin/tazu gives /opt/tazu/bin, then /opt/tazu/ and the subfolder
    // behind it.
    return dir.substr(0, dir.find_last_of('/') + 1) + TAZU_INSTALL_PLUGIN_SUBDIR;
}

} // namespace tazu::refhost
