#ifndef TAZU_TAZUAPI_FOLLOWLINKS_H
#define TAZU_TAZUAPI_FOLLOWLINKS_H

#include <string>

namespace tazu::host {

// The name a chain of symbolic links at path ends at: the first name that
// is no link, or names nothing (path itself where it is no link). A
// relative link is read from the folder of the link that holds it, as the
// kernel reads it. False with error set where a link cannot be read or
// the chain does not end (ELOOP).
bool followLinks(const std::string& path, std::string& named, std::string& error);

// The folder part of path with its slash, empty for a name alone.
std::string folderOf(const std::string& path);

}  // namespace tazu::host

#endif
