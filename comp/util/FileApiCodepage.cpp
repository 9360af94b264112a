/*
 * Converts UTF-8 text for the file API and reports in the status whether characters were replaced
 * or the conversion failed.
 */
#include "util/FileApiCodepage.h"

#include "util/port/Port.h"

namespace tazu::util {

FileApiConversion convertToFileApiCodepage(const std::string& utf8) {
    FileApiConversion result;
    if (port::fileApiIsUtf8()) {
        result.text = utf8;
        return result;
    }
    std::size_t replaced = 0;
    // An empty result from a non-empty text counts as a failure too, even when the converter
    // reports success.
    if (!port::convertCharset("UTF-8", port::fileApiCharset(), utf8, result.text, '_', replaced) ||
        (result.text.empty() && !utf8.empty())) {
        result.text = utf8;
        result.status = FileApiConversion::kFailed;
        return result;
    }
    result.status = replaced > 0 ? FileApiConversion::kReplaced : FileApiConversion::kConverted;
    return result;
}

std::string fileApiCodepageName() { return port::fileApiCharset(); }

} // namespace tazu::util
