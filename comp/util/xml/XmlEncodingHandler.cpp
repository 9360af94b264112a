/*
 * Checks the encoding an XML declaration names against the expected one; a mismatch is thrown out
 * of the callback, while a declaration without an encoding passes unchecked.
 */
#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include "util/StringUtils.h"
#include "util/Utf8.h"
#include "util/xml/WrongEncodingException.h"
#include "xmltext/XercesText.h"

namespace tazu::util::xml {

XmlEncodingHandler::XmlEncodingHandler(std::string expectedEncoding) : expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encoding, const XMLCh* const,
                                 const XMLCh* const) {
    if (encoding == nullptr || *encoding == 0) return;
    // Set before the early return, so a declared encoding is noted even when none is expected;
    // documentEncoding_ then keeps its default.
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) return;
    documentEncoding_ = xmltext::toUtf8(encoding);
    // Case and outer blanks do not count: "UTF-8" and " utf-8 " both become "utf-8" and match.
    const std::string declared = trimCopy(utf8str::toLowerUtf8(documentEncoding_));
    const std::string expected = trimCopy(utf8str::toLowerUtf8(expectedEncoding_));
    if (declared != expected)
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + documentEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
}

}  // namespace tazu::util::xml
