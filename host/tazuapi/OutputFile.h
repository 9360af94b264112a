#ifndef TAZU_TAZUAPI_OUTPUTFILE_H
#define TAZU_TAZUAPI_OUTPUTFILE_H

#include <cstddef>
#include <string>

namespace tazu::host {

// A file that is there, opened by its name for writing and written to its
// end: the temporary file of replaceFile, or a FIFO or a device. It is
// never created, so a name that went away in the meantime is not made a
// regular file. The first failure is kept with the system's reason and
// every call after it fails.
class OutputFile {
public:
    explicit OutputFile(const std::string& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Writes all of data, or fails.
    bool write(const void* data, std::size_t size);
    // Closes the file; true when it was opened, written and closed without
    // a failure.
    bool close();
    // Why it failed: "cannot open PATH: reason" or "cannot write PATH: reason".
    const std::string& error() const { return error_; }

private:
    std::string path_;
    int fd_;
    std::string error_;
};

}  // namespace tazu::host

#endif
