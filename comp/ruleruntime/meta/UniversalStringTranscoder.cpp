#include "ruleruntime/meta/UniversalStringTranscoder.h"

#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

namespace morvelrules_48_0 {

namespace xc = XERCES_CPP_NAMESPACE;

UniversalStringTranscoder::UniversalStringTranscoder() {
    xc::XMLTransService::Codes code = xc::XMLTransService::Ok;
    try {
        transcoder.reset(xc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            "UTF-8", code, 4096, xc::XMLPlatformUtils::fgMemoryManager));
    } catch (const xc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
    if (!transcoder || code != xc::XMLTransService::Ok) {
        throw std::runtime_error("Erzeugen des UTF-8-Texttranscoders ist fehlgeschlagen");
    }
}

UniversalStringTranscoder::~UniversalStringTranscoder() = default;

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) const {
    return text == nullptr ? std::string() : toUtf8(text, xc::XMLString::stringLen(text));
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text, XMLSize_t length) const {
    std::string result;
    appendUtf8(result, text, length);
    return result;
}

void UniversalStringTranscoder::appendUtf8(std::string& out, const XMLCh* text,
                                           XMLSize_t length) const {
    if (text == nullptr || length == 0) {
        return;
    }
    // A short ASCII text, as most values are, is narrowed and tested in one
    // walk and goes in with one append.
    constexpr XMLSize_t kKurz = 64;
    if (length <= kKurz) {
        char kurz[kKurz];
        XMLCh bits = 0;
        for (XMLSize_t i = 0; i < length; ++i) {
            bits |= text[i];
            kurz[i] = static_cast<char>(text[i]);
        }
        if (bits < 0x80) {
            out.append(kurz, length);
            return;
        }
    }
    // Most payload text (numbers, codes, Base64) is ASCII, whose UTF-8 bytes
    // are its UTF-16 units: the leading ASCII run is copied as it is, the
    // transcoder sees only what follows it.
    // Looked at in blocks of 16 units first: one test per block, and a loop
    // the compiler can widen.
    XMLSize_t ascii = 0;
    while (length - ascii >= 16) {
        XMLCh bits = 0;
        for (XMLSize_t k = 0; k < 16; ++k) {
            bits |= text[ascii + k];
        }
        if (bits >= 0x80) {
            break;
        }
        ascii += 16;
    }
    while (ascii < length && text[ascii] < 0x80) {
        ++ascii;
    }
    // Four bytes per further UTF-16 unit always suffice, so the bytes are
    // written straight into out; the loop only guards against a transcoder
    // that stops early.
    const std::size_t start = out.size();
    out.resize(start + ascii + 4 * (length - ascii));
    char* const ziel = &out[start];
    for (XMLSize_t i = 0; i < ascii; ++i) {
        ziel[i] = static_cast<char>(text[i]);
    }
    std::size_t end = start + ascii;
    try {
        XMLSize_t done = ascii;
        while (done < length) {
            XMLSize_t eaten = 0;
            const XMLSize_t written = transcoder->transcodeTo(
                text + done, length - done, reinterpret_cast<XMLByte*>(&out[end]), out.size() - end,
                eaten, xc::XMLTranscoder::UnRep_Throw);
            if (eaten == 0) {
                throw std::runtime_error("UTF-8-Umwandlung kommt nicht voran");
            }
            end += written;
            done += eaten;
        }
    } catch (...) {
        out.resize(start);
        throw;
    }
    out.resize(end);
}

}  // namespace morvelrules_48_0
