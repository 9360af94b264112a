// Feeds arbitrary bytes to the host's own reader of transfer documents:
// it must answer true or false, never crash, hang or expand an entity. A
// document it takes, Xerces' default scanner takes as well, with the same
// blocks. The head of a document that the whole read takes must give the
// whole read's facts, unless a TransferHeader follows the payload root.
#include "refhost/ClosedXmlReader.h"
#include "refhost/TransferDocument.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using tazu::refhost::TransferDocument;

bool sameFacts(const TransferDocument& a, const TransferDocument& b) {
    return a.verfahren == b.verfahren && a.datenArt == b.datenArt && a.vorgang == b.vorgang &&
           a.testmerker == b.testmerker && a.herstellerId == b.herstellerId && a.payloadRoot == b.payloadRoot &&
           a.payloadVersion == b.payloadVersion;
}

// Ends a parse at its first error.
class Strict final : public xercesc::DefaultHandler {
public:
    void error(const xercesc::SAXParseException& e) override { throw e; }
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
};

// Follows the structure of a document with the default scanner; false when
// that refuses it.
bool readExactly(const std::string& xml, tazu::refhost::TransferStructure& structure) {
    static Strict strict;
    const auto reader = tazu::refhost::createClosedReader(tazu::refhost::Scan::kExact);
    reader->installAdvDocHandler(&structure);
    reader->setErrorHandler(&strict);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "fuzz");
    try {
        reader->parse(source);
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    TransferDocument whole, head;
    std::string error;
    const bool readable = tazu::refhost::readTransferDocument(xml, whole, error);
    const bool headRead = tazu::refhost::readTransferHead(xml, head);
    if (!readable) return 0;
    tazu::refhost::TransferStructure structure;
    if (!readExactly(xml, structure) || structure.blockCount() != whole.blockCount) std::abort();
    if (!whole.payloadRoot.empty()) {
        if (!headRead) std::abort();
        if (!structure.headerAfterPayload() && !sameFacts(whole, head)) std::abort();
    }
    return 0;
}
