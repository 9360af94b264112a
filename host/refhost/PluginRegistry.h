#ifndef TAZU_REFHOST_PLUGINREGISTRY_H
#define TAZU_REFHOST_PLUGINREGISTRY_H

#include "refhost/PluginLibrary.h"
#include "refhost/TransferDocument.h"

#include <memory>
#include <string>
#include <vector>

namespace tazu::refhost {

// The plug-ins of one directory: every "*.so" file in it, loaded and
// initialised in name order. Files that fail stay listed with their error.
class PluginRegistry {
public:
    // A missing or unreadable directory gives an empty registry and an error.
    explicit PluginRegistry(const std::string& directory);

    const std::string& directory() const { return directory_; }
    const std::string& error() const { return error_; }
    const std::vector<std::unique_ptr<PluginLibrary>>& plugins() const { return plugins_; }

    // By file stem ("vaultplug"), data-type identifier or "Datenart"; the
    // first usable plug-in that answers to the name.
    const PluginLibrary* findByName(const std::string& name) const;
    // The usable plug-in whose "Datenart" is the document's data type;
    // among several, the one whose version is the payload's version.
    const PluginLibrary* findFor(const TransferDocument& doc) const;

private:
    std::string directory_;
    std::string error_;
    std::vector<std::unique_ptr<PluginLibrary>> plugins_;
};

} // namespace tazu::refhost

#endif
