#ifndef TAZU_TAZUAPI_REPLACEFILE_H
#define TAZU_TAZUAPI_REPLACEFILE_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <functional>
#include <string>

namespace tazu::host {

// Writes a file whole or not at all. fill writes the content into the
// temporary file it is given, beside path in the same directory; that file
// then replaces path by one rename. When fill or any step fails, the
// temporary file is removed, path stays as it was and error says why.
// The new file gets the old one's permissions, or 0666 less the umask.
TAZU_IFACE_API bool replaceFile(const std::string& path,
                                const std::function<bool(const std::string& temporary, std::string& error)>& fill,
                                std::string& error);

// replaceFile with a text.
TAZU_IFACE_API bool replaceFileWith(const std::string& path, const std::string& content, std::string& error);

} // namespace tazu::host

#endif
