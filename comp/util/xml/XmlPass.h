#ifndef TAZU_UTIL_XML_XMLPASS_H
#define TAZU_UTIL_XML_XMLPASS_H

#include <cstddef>
#include <string>

#include "util/xml/QueryXml.h"
#include "util/xml/XmlOccurrenceListener.h"
#include "util/xml/XmlParseContextHolder.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlTransformations.h"

namespace tazu::util::xml {

// One pass of the query reader; the transformation list and output are set
// only by transformXml.
XmlResultSet runXmlPass(const char* data, std::size_t length, const XmlQuery& query, const std::string& stopPath,
                        XmlParseContextHolder* holder, const std::string& expectedEncoding,
                        XmlTransformations* transformations, std::string* output,
                        XmlOccurrenceListener* listener = nullptr, XmlScan scan = XmlScan::kExact);

} // namespace tazu::util::xml

#endif
