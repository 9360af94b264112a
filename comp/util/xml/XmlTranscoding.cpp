/*
 * Turns bytes into zero-terminated Xerces text, through the transcoder if there is one and
 * otherwise by widening each byte.
 */
#include "util/xml/XmlTranscoding.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include <vector>

namespace tazu::util::xml {

XERCES_CPP_NAMESPACE_USE

XmlChBuffer transcodeFromString(const char* bytes, std::size_t length, const SharedXmlTranscoder& transcoder) {
    // One unit per byte plus the terminator is enough for UTF-8: a four-byte sequence becomes only
    // two XMLCh.
    auto* buffer = static_cast<XMLCh*>(XMLPlatformUtils::fgMemoryManager->allocate((length + 1) * sizeof(XMLCh)));
    // Ownership is handed over before transcodeFrom, which can throw.
    XmlChBuffer owned(buffer);
    std::size_t produced = 0;
    if (transcoder.get() != nullptr && length > 0) {
        std::vector<unsigned char> sizes(length + 2);
        XMLSize_t eaten = 0;
        produced = transcoder.get()->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes), length, buffer,
                                                   length + 1, eaten, sizes.data());
        // Keeps the terminator inside the buffer, whose last index is length.
        if (produced > length) produced = length;
    } else {
        // Without the unsigned cast a signed char 0xE9 would widen to 0xFFE9 instead of 0x00E9.
        for (; produced < length; ++produced) buffer[produced] = static_cast<unsigned char>(bytes[produced]);
    }
    buffer[produced] = 0;
    return owned;
}

XmlChBuffer transcodeFromString(const std::string& text, const SharedXmlTranscoder& transcoder) {
    return transcodeFromString(text.data(), text.size(), transcoder);
}

} // namespace tazu::util::xml
