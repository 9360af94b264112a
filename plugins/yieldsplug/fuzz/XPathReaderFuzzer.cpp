// The XPath payload reader on arbitrary bytes as the transfer document:
// every input ends in a result code, never in an exception, a crash or a
// hang. A mapping with a placeholder and a wildcard is used beside the
// empty one, so that the lookups of both directions run.
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdint>
#include <string>

#include "reader/XPathReader.h"
#include "tazuapi/ProcessingRequest.h"

namespace {

const tazu::ixo2::XPathMapping& mapping() {
    static const tazu::ixo2::XPathMapping m = [] {
        tazu::ixo2::XPathMapping x;
        x.addMapping("/Morvel[1]/DatenTeil[1]/Nutzdatenblock[%1]/Nutzdaten[1]/KapEStIn[1]/A[%2]/B[*]", "/KapEStIn/A/B");
        return x;
    }();
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The host initialises the XML platform before it loads a plug-in.
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool mehrere : {false, true}) {
        tazu::host::ProcessingRequest leer(text);
        tazu::ixo2::XPathReader(nullptr, mehrere).readMorvelData(leer, tazu::ixo2::XPathMapping());
        tazu::host::ProcessingRequest gemappt(text);
        tazu::ixo2::XPathReader(nullptr, mehrere).readMorvelData(gemappt, mapping());
    }
    return 0;
}
