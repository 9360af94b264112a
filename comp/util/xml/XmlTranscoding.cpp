#include "util/xml/XmlTranscoding.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <stdexcept>
#include <vector>

namespace tazu::util::xml {

XERCES_CPP_NAMESPACE_USE

namespace {

std::string asciiFallback(const XMLCh* text, std::ptrdiff_t length) {
    std::size_t n = 0;
    if (length < 0) {
        while (text[n] != 0) ++n;
    } else {
        n = static_cast<std::size_t>(length);
    }
    std::string out(n, '\0');
    for (std::size_t i = 0; i < n; ++i) out[i] = text[i] < 128 ? static_cast<char>(text[i]) : '?';
    return out;
}

} // namespace

std::string transcodeToString(const XMLCh* text, std::ptrdiff_t length,
                              const SharedXmlTranscoder& transcoder, TranscodeFailure mode) {
    if (text == nullptr || length == 0) return std::string();
    if (length < 0 && *text == 0) return std::string();
    // Plain ASCII names, the usual case, need no transcoder round trip.
    bool ascii = true;
    std::ptrdiff_t n = 0;
    for (; length < 0 ? text[n] != 0 : n < length && text[n] != 0; ++n)
        if (text[n] >= 128) {
            ascii = false;
            break;
        }
    // Like the transcoded text, the result ends at the first zero.
    if (ascii) return asciiFallback(text, n);
    if (transcoder.get() == nullptr) {
        if (mode == TranscodeFailure::kThrow)
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"kein Transcoder\" Fehlercode: 0");
        return mode == TranscodeFailure::kAsciiFallback ? asciiFallback(text, length) : std::string();
    }
    try {
        const XMLSize_t units = length < 0 ? XMLString::stringLen(text) : static_cast<XMLSize_t>(length);
        TranscodeToStr out(text, units, transcoder.get(), XMLPlatformUtils::fgMemoryManager);
        const auto* bytes = reinterpret_cast<const char*>(out.str());
        if (bytes == nullptr) return std::string();
        std::string result(bytes, out.length());
        const auto zero = result.find('\0');
        if (zero != std::string::npos) result.resize(zero);
        return result;
    } catch (const OutOfMemoryException&) {
        return std::string();
    } catch (const XMLException& e) {
        switch (mode) {
        case TranscodeFailure::kAsciiFallback: return asciiFallback(text, length);
        case TranscodeFailure::kThrow:
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" +
                                     transcodeToString(e.getMessage(), -1, transcoder, TranscodeFailure::kEmpty) +
                                     "\" Fehlercode: " + std::to_string(static_cast<int>(e.getCode())));
        case TranscodeFailure::kEmpty: return std::string();
        }
    }
    return std::string();
}

std::string transcodeToString(const XMLCh* text) {
    // No transcoder is kept in a static: the host terminates the Xerces
    // platform before static objects are destroyed.
    if (text == nullptr) return std::string();
    bool ascii = true;
    for (const XMLCh* p = text; *p != 0; ++p)
        if (*p >= 128) ascii = false;
    if (ascii) return asciiFallback(text, -1);
    const SharedXmlTranscoder utf8;
    return transcodeToString(text, -1, utf8);
}

XmlChBuffer transcodeFromString(const char* bytes, std::size_t length, const SharedXmlTranscoder& transcoder) {
    auto* buffer = static_cast<XMLCh*>(XMLPlatformUtils::fgMemoryManager->allocate((length + 1) * sizeof(XMLCh)));
    XmlChBuffer owned(buffer);
    std::size_t produced = 0;
    if (transcoder.get() != nullptr && length > 0) {
        std::vector<unsigned char> sizes(length + 2);
        XMLSize_t eaten = 0;
        produced = transcoder.get()->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes), length, buffer,
                                                   length + 1, eaten, sizes.data());
        if (produced > length) produced = length;
    } else {
        for (; produced < length; ++produced) buffer[produced] = static_cast<unsigned char>(bytes[produced]);
    }
    buffer[produced] = 0;
    return owned;
}

XmlChBuffer transcodeFromString(const std::string& text, const SharedXmlTranscoder& transcoder) {
    return transcodeFromString(text.data(), text.size(), transcoder);
}

} // namespace tazu::util::xml
