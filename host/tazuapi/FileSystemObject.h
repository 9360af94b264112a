#ifndef TAZU_TAZUAPI_FILESYSTEMOBJECT_H
#define TAZU_TAZUAPI_FILESYSTEMOBJECT_H

#include "tazu/plugin2/iface/IFileSystemObject.h"

#include <string>

namespace tazu::host {

// One file of the local file system, on POSIX calls. A symbolic link at
// the path is followed by every call, createFile and removeFile included:
// they make and remove the file the link names, and the link stays.
class TAZU_IFACE_API FileSystemObject final : public plugin2::iface::IFileSystemObject {
public:
    FileSystemObject();
    ~FileSystemObject() override;

    const std::string& getPath() const override;
    void setPath(const std::string& path) override;
    bool createFile() override;
    bool removeFile(int flags) override;
    bool readFile(std::string& content) const override;
    // Modes 0 (exists), 2 (writable), 4 (readable), 6 (both); other modes
    // answer false.
    bool checkAccess(int mode) const override;

    static int liveCount();

private:
    std::string path_;
};

} // namespace tazu::host

#endif
