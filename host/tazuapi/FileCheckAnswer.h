#ifndef TAZU_TAZUAPI_FILECHECKANSWER_H
#define TAZU_TAZUAPI_FILECHECKANSWER_H

#include <memory>
#include <string>

namespace tazu::host {

// What a file object answered last to a check of a path (checkAccess,
// createFile, removeFile): the path it was asked of and, where it answered
// false, why, as a message that names the path ("cannot create P: reason",
// the walk's refusal); an empty refusal where it answered true. A plug-in's
// check refuses a path with false alone, so the file objects made for one
// host context share one answer, which the host that made the context holds
// as well, and tells from it why that service's check refused. It is used
// from one thread at a time, as the service whose objects write it.
struct FileCheckAnswer {
    std::string path;
    std::string refusal;
};

using SharedFileCheckAnswer = std::shared_ptr<FileCheckAnswer>;

}  // namespace tazu::host

#endif
