// Feeds arbitrary bytes to the host's own reader of transfer documents:
// it must answer true or false, never crash, hang or expand an entity. The
// head of a document that the whole read takes must give the whole read's
// facts, unless a TransferHeader follows the payload root.
#include "refhost/ClosedXmlReader.h"
#include "refhost/TransferDocument.h"

#include <xercesc/framework/MemBufInputSource.hpp>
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

// Whether a TransferHeader follows the payload root of a readable document.
bool headerAfterPayload(const std::string& xml) {
    tazu::refhost::TransferStructure structure;
    const auto reader = tazu::refhost::createClosedReader();
    reader->installAdvDocHandler(&structure);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "fuzz");
    reader->parse(source);
    return structure.headerAfterPayload();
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
    if (readable && !whole.payloadRoot.empty()) {
        if (!headRead) std::abort();
        if (!headerAfterPayload(xml) && !sameFacts(whole, head)) std::abort();
    }
    return 0;
}
