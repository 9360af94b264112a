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
    // Four bytes per UTF-16 unit always suffice, so the bytes are written
    // straight into out; the loop only guards against a transcoder that
    // stops early.
    const std::size_t start = out.size();
    out.resize(start + 4 * length);
    std::size_t end = start;
    try {
        XMLSize_t done = 0;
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
