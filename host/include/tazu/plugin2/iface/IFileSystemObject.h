#ifndef TAZU_PLUGIN2_IFACE_IFILESYSTEMOBJECT_H
#define TAZU_PLUGIN2_IFACE_IFILESYSTEMOBJECT_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::plugin2::iface {

// Access modes of checkAccess.
enum FileAccessMode : int { AccessExists = 0, AccessWritable = 2 };

// One file of the host's file system (factory id 3), addressed by the path
// set last. The plug-in that created it deletes it.
class TAZU_IFACE_API IFileSystemObject {
public:
    virtual ~IFileSystemObject();

    virtual const std::string& getPath() const = 0;
    virtual void setPath(const std::string& path) = 0;
    // Creates the file; fails when it exists already or cannot be made.
    virtual bool createFile() = 0;
    // Removes the file. flags is reserved and 0.
    virtual bool removeFile(int flags) = 0;
    // The whole content of the file; out is left unchanged on failure.
    virtual bool readFile(std::string& content) const = 0;
    // mode: AccessExists or AccessWritable.
    virtual bool checkAccess(int mode) const = 0;
};

} // namespace tazu::plugin2::iface

#endif
