/*
 * Builds a Xerces transcoder for a named encoding and turns a failure into an empty object instead
 * of a Xerces exception, so empty() has to be checked before get() is used.
 */
#include "util/xml/SharedXmlTranscoder.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>

#include <vector>

namespace tazu::util::xml {

XERCES_CPP_NAMESPACE_USE

namespace {

std::shared_ptr<XMLTranscoder> makeTranscoder(const std::string& encoding) {
    try {
        XMLTransService::Codes code = XMLTransService::Ok;
        // Widens char by char without decoding, which suits ASCII encoding names only.
        std::vector<XMLCh> name(encoding.begin(), encoding.end());
        // Xerces reads the name up to a zero, which the range copy does not bring along.
        name.push_back(0);
        std::shared_ptr<XMLTranscoder> t(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            name.data(), code, 4096, XMLPlatformUtils::fgMemoryManager));
        if (code != XMLTransService::Ok) return nullptr;
        return t;
    } catch (const OutOfMemoryException&) {
        // Needs its own handler because OutOfMemoryException does not derive from XMLException.
        return nullptr;
    } catch (const XMLException&) {
        return nullptr;
    }
}

} // namespace

SharedXmlTranscoder::SharedXmlTranscoder() : transcoder_(makeTranscoder("UTF-8")) {}
SharedXmlTranscoder::SharedXmlTranscoder(const std::string& encoding)
    : transcoder_(makeTranscoder(encoding)) {}

} // namespace tazu::util::xml
