#ifndef TAZU_UTIL_FILEAPICODEPAGE_H
#define TAZU_UTIL_FILEAPICODEPAGE_H

#include <string>

namespace tazu::util {

// Converting a UTF-8 text into the code page the file API expects. On a
// UTF-8 locale this is the identity; otherwise the text is converted to the
// locale's character set, with '_' for every character the set lacks.
struct FileApiConversion {
    enum Status { kConverted = 0, kReplaced = 1, kFailed = 2 };
    std::string text;   // the converted text; the input itself when kFailed
    Status status = kConverted;
};

FileApiConversion convertToFileApiCodepage(const std::string& utf8);
// The name of the file API's character set ("UTF-8" on a UTF-8 locale).
std::string fileApiCodepageName();

} // namespace tazu::util

#endif
