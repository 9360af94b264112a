#include "refhost/HostSession.h"

#include "tazu/plugin2/iface/ISettingsObject.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TAZU_BUILD_PLUGIN_DIR
#define TAZU_BUILD_PLUGIN_DIR ""
#endif
#ifndef TAZU_INSTALL_PLUGIN_SUBDIR
#define TAZU_INSTALL_PLUGIN_SUBDIR "lib/tazu/plugins"
#endif

namespace tazu::refhost {

namespace iface = plugin2::iface;

namespace {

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
    if (!o.testDatum.empty())
        settings.set(iface::kSettingTestDatum, o.testDatum);
    if (o.runtimeDebug)
        settings.set(iface::kSettingRuntimeDebug, "true");
    if (!o.druckvorlage.empty())
        settings.set(iface::kSettingDruckvorlage, o.druckvorlage);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

HostSession::HostSession(const Options& options) {
    configure(environment_, options);
    registry_.emplace(options.pluginDir.empty() ? defaultPluginDirectory() : options.pluginDir);
}

std::string HostSession::defaultPluginDirectory() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) {
        std::string exe(buffer, static_cast<std::size_t>(n));
        const auto slash = exe.find_last_of('/');
        const std::string dir = exe.substr(0, slash);
        if (dir.size() >= 4 && dir.compare(dir.size() - 4, 4, "/bin") == 0) {
            const std::string installed = dir.substr(0, dir.size() - 3) + TAZU_INSTALL_PLUGIN_SUBDIR;
            if (isDirectory(installed))
                return installed;
        }
    }
    return TAZU_BUILD_PLUGIN_DIR;
}

} // namespace tazu::refhost
