#ifndef TAZU_UTIL_XML_QUERYXML_H
#define TAZU_UTIL_XML_QUERYXML_H

#include <cstddef>
#include <string>

#include "util/xml/XmlOccurrenceListener.h"
#include "util/xml/XmlParseContextHolder.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace tazu::util::xml {

// Reads the document in one progressive SAX2 pass and answers the query
// tree. Never throws for bad input: malformed XML, a wrong encoding and a
// document type declaration (refused, no entity is ever expanded) come back
// as error codes of the result set. An empty stop path reads to the end.
XmlResultSet queryXml(const char* data, std::size_t length, const XmlQuery& query,
                      const std::string& stopPath = std::string(),
                      XmlParseContextHolder* holder = nullptr,
                      const std::string& expectedEncoding = std::string());
XmlResultSet queryXml(const std::string& document, const XmlQuery& query,
                      const std::string& stopPath = std::string(),
                      XmlParseContextHolder* holder = nullptr,
                      const std::string& expectedEncoding = std::string());

// How a pass over the whole document scans it. kExact: with Xerces'
// default scanner. kQuick: with its well-formedness scanner, which is
// faster, unless the document may name the xml or the xmlns namespace
// (the quick scanner lets a prefix bind either where the exact one refuses
// it): it does, or holds a character reference, which could spell one. A
// document type declaration is refused either way. A document the quick
// scanner takes gives the same result, but one it refuses may be one the
// exact scanner takes, or refused in other words: a caller repeats a
// failed quick pass exactly.
enum class XmlScan { kExact, kQuick };

// The same pass over the whole document, telling the listener of each
// top-level occurrence as soon as it is complete.
XmlResultSet queryXml(const char* data, std::size_t length, const XmlQuery& query, XmlOccurrenceListener& listener,
                      const std::string& expectedEncoding = std::string(), XmlScan scan = XmlScan::kExact);

// Resolves the character references of a raw value. Throws
// XmlResultSet::ParseException for a reference that names no character.
std::string decodeXmlText(const char* data, std::size_t length);

// The first value at the path, decoded / raw. Throw std::runtime_error.
std::string readXmlValue(const std::string& document, const std::string& path);
std::string readXmlValue(const char* data, std::size_t length, const std::string& path);
std::string readXmlRawValue(const std::string& document, const std::string& path);
std::string readXmlRawValue(const char* data, std::size_t length, const std::string& path);

} // namespace tazu::util::xml

#endif
