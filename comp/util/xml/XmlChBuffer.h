#ifndef TAZU_UTIL_XML_XMLCHBUFFER_H
#define TAZU_UTIL_XML_XMLCHBUFFER_H

#include <memory>

#include <xercesc/util/XercesDefs.hpp>

namespace tazu::util::xml {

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

} // namespace tazu::util::xml

#endif
