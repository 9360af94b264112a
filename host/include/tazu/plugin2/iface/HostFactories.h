#ifndef TAZU_PLUGIN2_IFACE_HOSTFACTORIES_H
#define TAZU_PLUGIN2_IFACE_HOSTFACTORIES_H

#include "tazu/plugin2/iface/IFileSystemObject.h"
#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IHostLogger.h"
#include "tazu/plugin2/iface/IProgress.h"
#include "tazu/plugin2/iface/ISettingsObject.h"
#include "tazu/plugin2/iface/IfaceApi.h"

namespace tazu::plugin2::iface {

// Ids of the host factories.
enum FactoryId : int {
    FactorySettings = 1,   // SettingsFactory
    FactoryFileSystem = 3, // FileSystemFactory
    FactoryProgress = 4,   // ProgressFactory
    FactoryLogger = 8,     // LoggerFactory
};

// What getFactoryFuncById hands out, untyped; cast it to the type of its id.
using UntypedFactory = void (*)();

// The host-owned logger; null when the host logs nothing.
using LoggerFactory = IHostLogger* (*)();
// The host-owned settings of a context; null for an unknown context.
using SettingsFactory = ISettingsObject* (*)(IHostContext* context);
// A new object the caller deletes.
using FileSystemFactory = IFileSystemObject* (*)(IHostContext* context);
// A new object the caller deletes; null when the host shows no progress.
using ProgressFactory = IProgress* (*)(IHostContext* context);

// The factory of that id, or null when the host offers none.
TAZU_IFACE_API UntypedFactory getFactoryFuncById(int id);

// Typed access: getFactory<LoggerFactory>(FactoryLogger).
template <class Factory>
Factory getFactory(int id) {
    return reinterpret_cast<Factory>(getFactoryFuncById(id));
}

} // namespace tazu::plugin2::iface

#endif
