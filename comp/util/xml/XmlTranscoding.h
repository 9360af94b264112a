#ifndef TAZU_UTIL_XML_XMLTRANSCODING_H
#define TAZU_UTIL_XML_XMLTRANSCODING_H

// The small pieces through which the XML reading talks to the Xerces
// transcoding service, from UTF-8 to Xerces text (the other way needs no
// transcoder: xmltext/XercesText.h). The Xerces platform is initialised by
// the host.

#include <cstddef>
#include <memory>
#include <string>

#include "util/xml/SharedXmlTranscoder.h"
#include "util/xml/XmlChBuffer.h"

namespace tazu::util::xml {

XmlChBuffer transcodeFromString(const char* bytes, std::size_t length,
                                const SharedXmlTranscoder& transcoder);
XmlChBuffer transcodeFromString(const std::string& text, const SharedXmlTranscoder& transcoder);

} // namespace tazu::util::xml

#endif
