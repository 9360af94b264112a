#pragma once

// The small pieces through which the XML reading talks to the Xerces
// transcoding service. The Xerces platform is initialised by the host.

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace tazu::util::xml {

// Shared ownership of one Xerces transcoder, or empty.
class SharedXmlTranscoder {
public:
    SharedXmlTranscoder(); // for "UTF-8"
    explicit SharedXmlTranscoder(const std::string& encoding);
    XERCES_CPP_NAMESPACE::XMLTranscoder* get() const { return transcoder_.get(); }
    bool empty() const { return !transcoder_; }

private:
    std::shared_ptr<XERCES_CPP_NAMESPACE::XMLTranscoder> transcoder_;
};

// Owns one zero-terminated Xerces text from the Xerces memory manager.
class XmlChBuffer {
public:
    XmlChBuffer() = default;
    explicit XmlChBuffer(XMLCh* adopted) : buffer_(adopted) {}
    const XMLCh* get() const { return buffer_.get(); }

private:
    struct Release {
        void operator()(XMLCh* p) const;
    };
    std::unique_ptr<XMLCh, Release> buffer_;
};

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
