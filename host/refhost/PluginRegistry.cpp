/*
 * Loads the shared objects of one directory and picks a plug-in by name or by document. The
 * constructor fills the list once, and both lookups walk it in that order and skip plug-ins that
 * are not usable.
 */
#include "refhost/PluginRegistry.h"

#include "pathwalk/ShownName.h"

#include <dirent.h>
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tazu::refhost {

PluginRegistry::PluginRegistry(const std::string& directory) : directory_(directory) {
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) {
        error_ = "cannot read plug-in directory " + pathwalk::shownName(directory) + ": " + std::strerror(errno);
        return;
    }
    std::vector<std::string> files;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The length test drops a file named just ".so"; "a.so" passes.
        if (name.size() <= 3 || name.compare(name.size() - 3, 3, ".so") != 0) continue;
        const std::string path = directory + "/" + name;
        struct stat st {};
        // stat follows symbolic links, so a link to a regular file is taken too.
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) files.push_back(path);
    }
    ::closedir(dir);
    // readdir promises no order, and the order decides ties in both lookups.
    std::sort(files.begin(), files.end());
    for (const std::string& path : files) plugins_.push_back(std::make_unique<PluginLibrary>(path));
}

const PluginLibrary* PluginRegistry::findByName(const std::string& name) const {
    for (const auto& p : plugins_)
        if (p->usable() &&
            (p->record().name == name || p->record().datenartId() == name || p->record().datenart() == name))
            return p.get();
    return nullptr;
}

const PluginLibrary* PluginRegistry::findFor(const TransferDocument& doc) const {
    const std::string datenart = doc.effectiveDatenart();
    // Without this, plug-ins that state no "Datenart" would match.
    if (datenart.empty()) return nullptr;
    const PluginLibrary* first = nullptr;
    for (const auto& p : plugins_) {
        if (!p->usable() || p->record().datenart() != datenart) continue;
        if (!doc.payloadVersion.empty() && p->record().version() == doc.payloadVersion) return p.get();
        // With versions "2" and "3" listed, payload "3" gets the second, payload "4" the first.
        if (!first) first = p.get();
    }
    return first;
}

}  // namespace tazu::refhost
