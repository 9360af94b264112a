#ifndef TAZU_TAZUAPI_REPLACEFILE_H
#define TAZU_TAZUAPI_REPLACEFILE_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <functional>
#include <string>

namespace tazu::host {

class OutputFile;

// Writes an output file where path leads, as the shell's ">" reaches it.
// fill writes the content into the OutputFile it is handed; every message
// names path as given.
//
// A regular file, or nothing, at path is replaced whole or not at all:
// the content goes into a temporary file beside the file in the same
// folder, through the descriptor it was made with; then it gets the old
// file's owner and group where this process may give it them (its own
// otherwise), the old file's extended attributes and permissions as
// takeOverAttributes gives them (never wider than the old file's) or 0666
// less the umask, and replaces the file by one rename; file and folder are
// synced. Other hard links to the old file keep the old content. When fill
// or any step before the rename fails or throws, the temporary file is
// removed and the file stays as it was; after a signal too, where the
// program's handler calls TemporaryFile::removeAll(). A file this process
// may not write is refused, as ">" refuses it. A file that may be written
// but not replaced (its folder takes no temporary file, or the sticky rule
// refuses the rename) is written in place, as ">" writes it, but only once
// its new content is finished: a fill that fails, or a signal that comes
// before the copy, leaves the old file as it was (writeInPlace says how
// it is copied); not where it has other names in a sticky, world-writable
// folder (openWhereItStands).
//
// The path is walked once (walkPath), and every step after the walk goes
// through the folder it found. A symbolic link, or a chain of them, is
// followed as the walk follows it (see walkPath for the links that are
// not, and for the files and FIFOs of shared folders that are refused):
// the file it names is replaced so in that file's own folder (created
// where it does not exist yet), and the link stays.
//
// A name of one of the caller's descriptors, those the program was
// started with (see CallerDescriptors.h: /dev/stdout, /dev/stderr,
// /dev/fd/N, /proc/self/fd/N, or a link to one), is written through a
// copy of that descriptor as it was opened: no temporary file, no rename,
// nothing cut off, so an appending descriptor keeps what its file held. A
// descriptor the program opened itself (a log file, a document being
// read) is no such name: the walk refuses it as not open.
//
// Anything else that is not a folder (a FIFO, a device, a socket) cannot
// be replaced without destroying it: it is opened and written into
// directly, and a reader that goes away early is a failed write.
//
// A folder at path is refused (EISDIR). Where the folder cannot take the
// temporary file (EACCES, EPERM) but the old file may be written, that
// file is written in place, as ">" writes it: fill writes into an unnamed
// file elsewhere (UnnamedFile), which is then copied over the old content;
// after a refused rename, the finished temporary file is copied so.
// Without an old file, the temporary file that cannot be made is the
// refusal.
TAZU_IFACE_API bool replaceFile(const std::string& path,
                                const std::function<bool(OutputFile& out, std::string& error)>& fill,
                                std::string& error);

// replaceFile with a text.
TAZU_IFACE_API bool replaceFileWith(const std::string& path, const std::string& content, std::string& error);

}  // namespace tazu::host

#endif
