#ifndef TAZU_TAZUAPI_FILESYSTEMOBJECT_H
#define TAZU_TAZUAPI_FILESYSTEMOBJECT_H

#include "tazu/plugin2/iface/IFileSystemObject.h"
#include "tazuapi/FileCheckAnswer.h"
#include "tazuapi/TemporaryFile.h"

#include <string>

namespace tazu::pathwalk {
struct PathEnd;
}

namespace tazu::host {

// One file of the local file system, on POSIX calls. The path is walked as
// an output path is (see walkPath), by every call but readFile, createFile
// and removeFile included: they make and remove the file a link names, and
// the link stays; a link or a file another user put in a shared folder is
// neither made, removed nor counted as writable, and removeFile removes
// nothing of another user's there, of whatever kind (a socket, a device).
// A name of one of the caller's descriptors is judged by that descriptor,
// and neither made nor removed. A file createFile made is held open and
// removed on an ending signal, as a temporary file is, until removeFile
// removes it or the object goes; a file another made at its name after it
// was removed is not taken for it. Each answer of checkAccess, createFile
// and removeFile is kept, with why it refused, in the answer the object
// was made with (see FileCheckAnswer), or in one of its own.
class TAZU_IFACE_API FileSystemObject final : public plugin2::iface::IFileSystemObject {
public:
    explicit FileSystemObject(SharedFileCheckAnswer answer = nullptr);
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

    // The last answer of this object, or of any that shares its answer.
    const FileCheckAnswer& lastAnswer() const { return *answer_; }

private:
    // Records the answer for the path: true, or false with why.
    bool answer(bool yes, std::string refusal = std::string()) const;
    // A false answer, asked to verb, with the reason of errno.
    bool refuse(const char* verb, int error) const;
    bool walked(const char* verb, pathwalk::PathEnd& end) const;

    const SharedFileCheckAnswer answer_;
    std::string path_;
    // What createFile made at path_, until removeFile removes it.
    CreatedFile created_;
};

}  // namespace tazu::host

#endif
