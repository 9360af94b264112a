/*
 * Loads a plug-in with dlopen, runs its initialisation export and keeps the outcome in a record. A
 * failed step leaves its reason in the record's error and ends the constructor early, so loaded
 * and initialized tell how far it got. The handle stays open until destruction, even after a
 * failed initialisation.
 */
#include "refhost/PluginLibrary.h"

#include "refhost/RecordingPluginHost.h"
#include "tazu/plugin2/iface/PluginExports.h"

#include <dlfcn.h>
#include <exception>

namespace tazu::refhost {

namespace iface = plugin2::iface;

namespace {

// "/x/libabc.so" gives "abc"; without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string stemOf(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0)
        name.resize(name.size() - 3);
    if (name.compare(0, 3, "lib") == 0)
        name.erase(0, 3);
    return name;
}

} // namespace

PluginLibrary::PluginLibrary(const std::string& path) {
    record_.path = path;
    record_.name = stemOf(path);
    // Clears any earlier error, so that the text read below belongs to this dlopen.
    dlerror();
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        record_.error = why ? why : "dlopen failed";
        return;
    }
    record_.loaded = true;
    auto initialize = reinterpret_cast<iface::InitializeFunc>(symbol(iface::kInitializeExport));
    if (!initialize) {
        record_.error = std::string("no export ") + iface::kInitializeExport;
        return;
    }
    RecordingPluginHost host(record_);
    try {
        if (!initialize(&host)) {
            record_.error = std::string(iface::kInitializeExport) + " answered false";
            return;
        }
        // The types export is optional: without it the plug-in still counts as initialized.
        if (auto getTypes = reinterpret_cast<iface::GetTypesFunc>(symbol(iface::kGetTypesExport)))
            getTypes(record_.types);
    } catch (const std::exception& e) {
        record_.error = std::string("initialisation raised: ") + e.what();
        return;
    } catch (...) {
        record_.error = "initialisation raised an unknown exception";
        return;
    }
    record_.initialized = true;
}

PluginLibrary::~PluginLibrary() {
    if (handle_)
        ::dlclose(handle_);
}

void* PluginLibrary::symbol(const std::string& name) const {
    return handle_ ? ::dlsym(handle_, name.c_str()) : nullptr;
}

} // namespace tazu::refhost
