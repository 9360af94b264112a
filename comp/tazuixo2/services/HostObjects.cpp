/*
 * Looks up a host factory by its identifier and calls it with the context; a missing factory gives
 * null instead of a call.
 */
#include "tazuixo2/services/HostObjects.h"

#include "tazu/plugin2/iface/HostFactories.h"

namespace tazu::ixo2 {

namespace iface = plugin2::iface;

ProgressPtr createProgress(iface::IHostContext* context) {
    const auto factory = iface::getFactory<iface::ProgressFactory>(iface::FactoryProgress);
    return ProgressPtr(factory ? factory(context) : nullptr);
}

// Accepts a null progress, so callers can report without checking what createProgress gave.
void reportProgress(const ProgressPtr& progress, int phase, int done, int total) {
    if (progress)
        progress->report(phase, done, total);
}

FileSystemPtr createFileSystemObject(iface::IHostContext* context, bool& factoryMissing) {
    const auto factory = iface::getFactory<iface::FileSystemFactory>(iface::FactoryFileSystem);
    // Set on both paths: a null result with false here means that the factory ran but made no
    // object.
    factoryMissing = factory == nullptr;
    return FileSystemPtr(factory ? factory(context) : nullptr);
}

iface::ISettingsObject* getSettingsObject(iface::IHostContext* context) {
    const auto factory = iface::getFactory<iface::SettingsFactory>(iface::FactorySettings);
    return factory ? factory(context) : nullptr;
}

} // namespace tazu::ixo2
