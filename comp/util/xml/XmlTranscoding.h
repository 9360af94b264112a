#ifndef TAZU_UTIL_XML_XMLTRANSCODING_H
#define TAZU_UTIL_XML_XMLTRANSCODING_H

// The small pieces through which the XML reading talks to the Xerces
// transcoding service. The Xerces platform is initialised by the host.

#include <cstddef>
#include <memory>
#include <string>

#include "util/xml/SharedXmlTranscoder.h"
#include "util/xml/XmlChBuffer.h"

namespace tazu::util::xml {

enum class TranscodeFailure {
    kAsciiFallback = 0, // units below 128 kept, every other one as '?'
    kThrow = 1,         // std::runtime_error
    kEmpty = 2          // the empty text
};

// length in code units, or -1 for a zero-terminated text.
std::string transcodeToString(const XMLCh* text, std::ptrdiff_t length,
                              const SharedXmlTranscoder& transcoder,
                              TranscodeFailure mode = TranscodeFailure::kAsciiFallback);
std::string transcodeToString(const XMLCh* text);
XmlChBuffer transcodeFromString(const char* bytes, std::size_t length,
                                const SharedXmlTranscoder& transcoder);
XmlChBuffer transcodeFromString(const std::string& text, const SharedXmlTranscoder& transcoder);

} // namespace tazu::util::xml

#endif
