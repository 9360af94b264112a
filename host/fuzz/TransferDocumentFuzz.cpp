// Feeds arbitrary bytes to the host's own reader of transfer documents:
// it must answer true or false, never crash, hang or expand an entity.
#include "refhost/TransferDocument.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tazu::refhost::TransferDocument doc;
    std::string error;
    tazu::refhost::readTransferDocument(std::string(reinterpret_cast<const char*>(data), size), doc, error);
    return 0;
}
