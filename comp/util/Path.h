#ifndef TAZU_UTIL_PATH_H
#define TAZU_UTIL_PATH_H

#include <cstdint>
#include <iosfwd>
#include <string>

namespace tazu::util {

// A file-system path as plain bytes in the code page of the file API.
// POSIX form: '/' is the only separator, '\' is an ordinary character, a
// path is absolute when it begins with '/'. Operating-system failures are
// thrown as tazu::exception::TazuException with a German message.
class Path {
public:
    enum DirectoryKind { kTempDirectory = 0, kCurrentDirectory = 1 };
    enum FileType { kNone = 0, kFile = 2, kDirectory = 3 };
    static constexpr char kSeparator = '/';

    Path() = default;
    Path(const std::string& text);   // NOLINT: implicit like a string
    Path(const char* text);          // NOLINT: null means empty
    explicit Path(int directoryKind);

    Path& operator=(const std::string& text);
    Path& operator=(const char* text);

    const std::string& string() const { return text_; }
    const std::string& native() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    bool empty() const { return text_.empty(); }

    // Appending without separator.
    Path& concat(const Path& other);
    Path& concat(const std::string& text);
    Path& concat(char c);
    Path& concat(const char* text);
    Path& operator+=(const Path& other) { return concat(other); }
    Path& operator+=(const std::string& text) { return concat(text); }
    Path& operator+=(char c) { return concat(c); }
    Path& operator+=(const char* text) { return concat(text); }

    // Appending with exactly one separator in between (none added when one
    // side already has it, none when either side is empty).
    Path& append(const Path& other);
    Path& append(const std::string& text);
    Path& append(const char* text);
    Path& operator/=(const Path& other) { return append(other); }
    Path& operator/=(const std::string& text) { return append(text); }
    Path& operator/=(const char* text) { return append(text); }

    void split(Path& directory, Path& stem, Path& extension) const;
    Path extension() const;
    Path stem() const;
    Path filename() const;
    Path& replaceExtension(const std::string& newExtension);
    Path& removeFilename();
    Path parentPath() const;

    // 2 for an absolute path, 3 for a relative one (the Windows forms 0 and 1
    // do not exist here).
    int pathKind() const;
    bool isAbsolute() const { return pathKind() != 3; }
    std::ptrdiff_t rootLength() const;

    int fileType() const;
    bool exists() const { return fileType() != kNone; }
    Path canonical() const;
    void toWide(std::wstring& buffer) const;

private:
    std::string text_;
};

Path operator+(const Path& a, const Path& b);
Path operator+(const Path& a, const std::string& b);
Path operator+(const Path& a, char b);
Path operator+(const Path& a, const char* b);
Path operator/(const Path& a, const Path& b);
Path operator/(const Path& a, const std::string& b);
Path operator/(const Path& a, const char* b);
bool operator==(const Path& a, const Path& b);
bool operator!=(const Path& a, const Path& b);
bool operator==(const Path& a, const char* b);
bool operator!=(const Path& a, const char* b);
std::ostream& operator<<(std::ostream& out, const Path& p);

std::string fromWide(const wchar_t* text);
Path currentDirectory();
Path tempDirectory();
Path moduleFileName();
// The module (shared library or executable) that holds the address; this
// library itself when none is given.
Path moduleFileNameOf(const void* address = nullptr);
Path moduleDirectory(const void* address = nullptr);

} // namespace tazu::util

#endif
