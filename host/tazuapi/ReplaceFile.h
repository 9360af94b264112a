#ifndef TAZU_TAZUAPI_REPLACEFILE_H
#define TAZU_TAZUAPI_REPLACEFILE_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <functional>
#include <string>

namespace tazu::host {

// Writes an output file where path leads, as the shell's ">" reaches it.
//
// A regular file, or nothing, at path is written whole or not at all: fill
// writes the content into the temporary file it is given, beside the file
// in the same folder; that file then replaces it by one rename, and the
// file and its folder are synced. When fill or any step before the rename
// fails, the temporary file is removed, the file stays as it was and error
// says why. The new file gets the old one's permissions, or 0666 less the
// umask.
//
// A symbolic link, or a chain of them, is followed: the file it names is
// replaced so in that file's own folder (created where it does not exist
// yet), and the link stays.
//
// Anything else that is not a folder (a FIFO, a device, a socket) cannot
// be replaced without destroying it: fill is handed path itself and writes
// into it directly, and what it reports is the result.
//
// A folder at path is refused by the rename (EISDIR), and a folder that
// cannot be written by the temporary file that cannot be made there.
TAZU_IFACE_API bool replaceFile(const std::string& path,
                                const std::function<bool(const std::string& file, std::string& error)>& fill,
                                std::string& error);

// replaceFile with a text.
TAZU_IFACE_API bool replaceFileWith(const std::string& path, const std::string& content, std::string& error);

}  // namespace tazu::host

#endif
