/*
 * Holds a file path as text, takes it apart, joins it and asks the system about it. Splitting,
 * joining and comparing work on the characters alone, without touching the file system;
 * fileType(), canonical(), toWide(), currentDirectory() and tempDirectory() go through port and
 * turn its failures into TazuException. nameStart() and extensionDot() decide where name and
 * extension begin, and split() hands the parts to extension(), stem() and filename(). The examples
 * below write the separator as "/".
 */
#include "util/Path.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "util/TazuException.h"
#include "util/port/Port.h"

namespace tazu::util {

using tazu::exception::TazuException;

namespace {

constexpr std::int32_t kPathError = 610001053;
constexpr std::int32_t kDirectoryError = 610001014;
constexpr std::int32_t kConversionError = 610001001;

std::string systemError(int error) {
    return std::to_string(error) + " (" + port::errorText(error) + ")";
}

// One past the last separator; 0 when there is none.
std::size_t nameStart(const std::string& t) {
    const auto pos = t.rfind(Path::kSeparator);
    return pos == std::string::npos ? 0 : pos + 1;
}

// Finds the dot that starts the extension and sets dot only when it returns true. A dot in a
// directory name does not count, so "a.b/c" has no extension. A leading dot does count, so
// ".profile" is all extension with an empty stem.
bool extensionDot(const std::string& t, std::size_t& dot) {
    const std::size_t s = nameStart(t);
    const std::string last = t.substr(s);
    if (last == "." || last == "..") return false;
    const auto pos = t.rfind('.');
    if (pos == std::string::npos || pos < s) return false;
    dot = pos;
    return true;
}

} // namespace

Path::Path(const std::string& text) : text_(text) {}
Path::Path(const char* text) : text_(text ? text : "") {}
// A value other than the two kinds leaves the path empty; both lookups can throw.
Path::Path(int directoryKind) {
    if (directoryKind == kTempDirectory) *this = tempDirectory();
    else if (directoryKind == kCurrentDirectory) *this = currentDirectory();
}

Path& Path::operator=(const std::string& text) {
    text_ = text;
    return *this;
}
Path& Path::operator=(const char* text) {
    text_ = text ? text : "";
    return *this;
}

// The concat() forms join the texts as they are; append() is the one that puts a separator
// between.
Path& Path::concat(const Path& other) {
    text_ += other.text_;
    return *this;
}
Path& Path::concat(const std::string& text) {
    text_ += text;
    return *this;
}
Path& Path::concat(char c) {
    text_ += c;
    return *this;
}
Path& Path::concat(const char* text) {
    if (text) text_ += text;
    return *this;
}

Path& Path::append(const Path& other) { return append(other.text_); }
Path& Path::append(const char* text) { return append(std::string(text ? text : "")); }
Path& Path::append(const std::string& text) {
    // The separator is added only between two non-empty texts when neither side brings one. An
    // empty path therefore stays relative: "" and "b" give "b", not "/b".
    if (!text_.empty() && !text.empty() && text_.back() != kSeparator && text.front() != kSeparator)
        text_ += kSeparator;
    text_ += text;
    return *this;
}

// The outputs must be objects other than this path, because they are cleared before text_ is read.
// "dir/a.txt" gives "dir", "a" and ".txt"; "/a" gives "/", "a" and no extension.
void Path::split(Path& directory, Path& stem, Path& extension) const {
    directory = Path();
    stem = Path();
    extension = Path();
    const std::string& t = text_;
    if (t.empty()) return;
    const std::size_t s = nameStart(t);
    std::size_t dot = 0;
    if (extensionDot(t, dot)) {
        extension = t.substr(dot);
        stem = t.substr(s, dot - s);
    } else {
        stem = t.substr(s);
    }
    if (s > 0) {
        // The separator in front of the name goes, except the root's own.
        directory = (s == 1) ? t.substr(0, 1) : t.substr(0, s - 1);
    }
    // A trailing separator names the directory itself: "dir/" gives "dir" and ".", while "/" gives
    // "/" and an empty stem.
    if (t.back() == kSeparator && (directory.text_.empty() || directory.text_.back() != kSeparator))
        stem = ".";
}

Path Path::extension() const {
    Path d, s, e;
    split(d, s, e);
    return e;
}
Path Path::stem() const {
    Path d, s, e;
    split(d, s, e);
    return s;
}
Path Path::filename() const {
    Path d, s, e;
    split(d, s, e);
    return Path(s.text_ + e.text_);
}

Path& Path::replaceExtension(const std::string& newExtension) {
    std::string e;
    // The dot is optional in the argument, and an empty argument just removes the extension:
    // "a.txt" becomes "a.bak" for both "bak" and ".bak".
    if (!newExtension.empty()) e = newExtension.front() == '.' ? newExtension : "." + newExtension;
    std::size_t dot = 0;
    if (extensionDot(text_, dot)) text_.resize(dot);
    text_ += e;
    return *this;
}

// Gives the index of the root's separator, not a count: 0 for a path starting with one, -1
// otherwise. removeFilename() relies on this when it adds 1.
std::ptrdiff_t Path::rootLength() const {
    if (!text_.empty() && text_.front() == kSeparator) return 0;
    return -1;
}

Path& Path::removeFilename() {
    std::string t = text_;
    // The added "." serves as the name to remove, so "dir/" becomes "dir".
    if (!t.empty() && t.back() == kSeparator) t += '.';
    const auto pos = t.rfind(kSeparator);
    if (pos == std::string::npos) {
        text_.clear();
        return *this;
    }
    std::size_t length = pos;
    const std::ptrdiff_t r = rootLength();
    // Keeps the root: "/a" has pos 0 and r 0, so length becomes 1 and "/" remains.
    if (r != -1 && static_cast<std::size_t>(r) >= pos) length = static_cast<std::size_t>(r) + 1;
    t.resize(length);
    text_ = t;
    return *this;
}

Path Path::parentPath() const {
    Path p(*this);
    p.removeFilename();
    return p;
}

// 2 for a path starting with the separator, 3 for any other, the empty one included.
int Path::pathKind() const { return (!text_.empty() && text_.front() == kSeparator) ? 2 : 3; }

int Path::fileType() const {
    int error = 0;
    const int type = port::fileType(text_, error);
    if (type < 0)
        throw TazuException(kPathError, "Die Dateiattribute von " + text_ +
                                            " konnten nicht gelesen werden, Systemfehlercode " +
                                            systemError(error));
    return type;
}

Path Path::canonical() const {
    if (text_.empty()) return currentDirectory();
    std::string out;
    int error = 0;
    if (!port::canonicalPath(text_, out, error))
        throw TazuException(kPathError,
                            "Der Dateipfad von \"" + text_ + "\" konnte nicht kanonisiert werden");
    return Path(out);
}

void Path::toWide(std::wstring& buffer) const {
    const Path c = canonical();
    std::string bytes;
    std::size_t replaced = 0;
    // The size check makes sure that the bytes form whole wchar_t units before they are regrouped
    // below.
    if (!port::convertCharset(port::fileApiCharset(), "WCHAR_T", c.text_, bytes, 0, replaced) ||
        bytes.size() % sizeof(wchar_t) != 0) {
        throw TazuException(kConversionError, "Fehler bei der Pfadkonvertierung von " + text_ +
                                                  " nach UTF-16, Systemfehlercode " +
                                                  systemError(errno));
    }
    buffer.assign(bytes.size() / sizeof(wchar_t), L'\0');
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        wchar_t w;
        // Copied bytewise because the string's data need not be aligned for wchar_t.
        std::memcpy(&w, bytes.data() + i * sizeof(wchar_t), sizeof(wchar_t));
        buffer[i] = w;
    }
}

std::string fromWide(const wchar_t* text) {
    if (text == nullptr) return std::string();
    const std::wstring wide(text);
    // The terminator is left out, so it does not end up as a character in the converted text.
    const std::string bytes(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
    std::string out;
    std::size_t replaced = 0;
    if (!port::convertCharset("WCHAR_T", port::fileApiCharset(), bytes, out, '_', replaced))
        throw TazuException(kConversionError,
                            "Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding" +
                                std::to_string(errno));
    // A name with "_" in place of a character would denote a different file, so a replacement
    // counts as an error here.
    if (replaced > 0)
        throw TazuException(kDirectoryError, "Unicode-Pfad enthaelt Zeichen, die in der "
                                             "FileAPI-Codepage nicht vorhanden sind");
    return out;
}

Path currentDirectory() {
    std::string out;
    int error = 0;
    if (!port::currentDirectory(out, error))
        throw TazuException(kDirectoryError,
                            "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " +
                                systemError(error));
    return Path(out);
}

Path tempDirectory() {
    std::string out;
    int error = 0;
    if (!port::tempDirectory(out, error))
        throw TazuException(kDirectoryError, "Konnte das Anwenderverzeichnis fuer temporaere Dateien "
                                             "nicht ermitteln, Systemfehlercode " +
                                                 systemError(error));
    return Path(out);
}

Path moduleFileName() { return Path(port::executablePath()); }

Path moduleFileNameOf(const void* address) {
    // Without an address the function's own is used, which gives the module containing this code.
    if (address == nullptr) address = reinterpret_cast<const void*>(&moduleFileNameOf);
    return Path(port::modulePathOf(address));
}

Path moduleDirectory(const void* address) {
    if (address == nullptr) address = reinterpret_cast<const void*>(&moduleFileNameOf);
    // removeFilename() returns a reference to the temporary, which is copied into the result
    // before the temporary ends.
    return moduleFileNameOf(address).removeFilename();
}

// "+" joins directly and "/" goes through append(); both change a copy of the left operand.
Path operator+(const Path& a, const Path& b) { return Path(a).concat(b); }
Path operator+(const Path& a, const std::string& b) { return Path(a).concat(b); }
Path operator+(const Path& a, char b) { return Path(a).concat(b); }
Path operator+(const Path& a, const char* b) { return Path(a).concat(b); }
Path operator/(const Path& a, const Path& b) { return Path(a).append(b); }
Path operator/(const Path& a, const std::string& b) { return Path(a).append(b); }
Path operator/(const Path& a, const char* b) { return Path(a).append(b); }
// Compares characters only, so "a/./b" and "a/b" differ.
bool operator==(const Path& a, const Path& b) { return a.string() == b.string(); }
bool operator!=(const Path& a, const Path& b) { return !(a == b); }
// A null pointer compares equal to the empty path, matching the constructor.
bool operator==(const Path& a, const char* b) { return a.string() == (b ? b : ""); }
bool operator!=(const Path& a, const char* b) { return !(a == b); }
std::ostream& operator<<(std::ostream& out, const Path& p) { return out << p.string(); }

} // namespace tazu::util
