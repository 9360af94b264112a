#ifndef TAZU_REFHOST_UNWRITABLEPATH_H
#define TAZU_REFHOST_UNWRITABLEPATH_H

#include <string>

namespace tazu::refhost {

// Why no file can be written at path, as the host sees it without opening
// or creating anything: "cannot open PATH: reason" for a directory, a
// socket or a file it may not write, "cannot create PATH: reason" where
// nothing stands yet and its folder is missing or cannot be written.
// Empty when the host sees nothing against it; a symbolic link is looked
// through where its target exists.
std::string whyUnwritable(const std::string& path);

}  // namespace tazu::refhost

#endif
