#include "ruleruntime/meta/UniversalStringTranscoder.h"

#include <stdexcept>
#include <vector>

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
    if (text == nullptr || length == 0) {
        return result;
    }
    // Four bytes per UTF-16 unit always suffice; the loop only guards
    // against a transcoder that stops early.
    std::vector<XMLByte> buffer(4 * length + 1);
    XMLSize_t done = 0;
    while (done < length) {
        XMLSize_t eaten = 0;
        const XMLSize_t written =
            transcoder->transcodeTo(text + done, length - done, buffer.data(), buffer.size() - 1,
                                    eaten, xc::XMLTranscoder::UnRep_Throw);
        if (eaten == 0) {
            throw std::runtime_error("UTF-8-Umwandlung kommt nicht voran");
        }
        result.append(reinterpret_cast<const char*>(buffer.data()), written);
        done += eaten;
    }
    return result;
}

}  // namespace morvelrules_48_0
