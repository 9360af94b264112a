#ifndef TAZU_IXO2_SERVICES_HOSTOBJECTS_H
#define TAZU_IXO2_SERVICES_HOSTOBJECTS_H

#include "tazu/plugin2/iface/IFileSystemObject.h"
#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IProgress.h"
#include "tazu/plugin2/iface/ISettingsObject.h"

#include <memory>

namespace tazu::ixo2 {

// The host objects a plug-in makes through the factories. File-system and
// progress objects belong to the plug-in and are deleted after use; the
// settings object is the host's.
using ProgressPtr = std::unique_ptr<plugin2::iface::IProgress>;
using FileSystemPtr = std::unique_ptr<plugin2::iface::IFileSystemObject>;

// Null when the host offers no progress display.
ProgressPtr createProgress(plugin2::iface::IHostContext* context);
void reportProgress(const ProgressPtr& progress, int phase, int done, int total);

// Null when the host offers no file-system factory; factoryMissing tells
// that case apart from a factory that gave nothing.
FileSystemPtr createFileSystemObject(plugin2::iface::IHostContext* context, bool& factoryMissing);

// The host's settings for the context, or null.
plugin2::iface::ISettingsObject* getSettingsObject(plugin2::iface::IHostContext* context);

} // namespace tazu::ixo2

#endif
