#ifndef TAZU_TAZUAPI_OUTPUTFILE_H
#define TAZU_TAZUAPI_OUTPUTFILE_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <cstddef>
#include <string>

namespace tazu::host {

// Writes into a descriptor that replaceFile opened for an output path: the
// temporary file's, or that of a FIFO, a device or an open descriptor the
// path names. It does not own the descriptor. Messages name the path as
// the caller gave it, never the temporary file. The first failure is kept
// with the system's reason and every write after it fails.
class TAZU_IFACE_API OutputFile {
public:
    OutputFile(int fd, std::string name);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes all of data, or fails. A reader that has gone away is
    // EPIPE, not the end of the program by SIGPIPE.
    bool write(const void* data, std::size_t size);
    bool failed() const { return !error_.empty(); }
    // Why it failed: "cannot write NAME: reason".
    const std::string& error() const { return error_; }

private:
    bool writeSome(const char* data, std::size_t size, std::size_t& written) const;

    int fd_;
    std::string name_;
    bool mayBreak_;  // a pipe, a FIFO or a socket, whose reader can go away
    std::string error_;
};

}  // namespace tazu::host

#endif
