// Reads arbitrary bytes with the reader of a small data type and writes
// whatever was read back with its writer. Besides the clean outcomes
// (values, a runtime error, an XMLException, the writer's invalid-argument
// error) nothing may happen; what the writer accepts must read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "../tests/TestSteuerung.h"
#include "../tests/TestDatenart.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/XMLException.h"

namespace {

using namespace morvelrules_48_0;

using test::Steuerung;

bool read(const IXMLReader& reader, const std::string& text, DatenImpl& daten) {
    Steuerung steuerung;
    std::vector<LeseMeldung> meldungen;
    LeseZiel ziel;
    ziel.steuerung = &steuerung;
    ziel.daten = &daten;
    try {
        reader.read(text, ziel, nullptr, &meldungen);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The host initialises the XML platform before it loads a plug-in.
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::TestartMeta meta;
    const auto& reader = *boost::any_cast<const IXMLReader*>(meta.model.getWert("XMLReader"));
    const auto& writer = *boost::any_cast<const IXMLWriter*>(meta.model.getWert("XMLWriter"));
    DatenImpl daten;
    if (!read(reader, std::string(reinterpret_cast<const char*>(data), size), daten)) {
        return 0;
    }
    std::string written;
    try {
        written = writer.write(&daten, nullptr, nullptr, XMLWriterModus(), nullptr);
    } catch (const std::invalid_argument&) {
        return 0;  // unmodelled paths or gaps
    }
    DatenImpl again;
    if (!read(reader, written, again)) {
        std::abort();  // the writer produced a payload its own reader refuses
    }
    return 0;
}
