// Feeds arbitrary bytes to the payload reader of both reader kinds. Every
// outcome but a clean value store, a runtime error or an XMLException is a
// fault.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "../tests/TestSteuerung.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "ruleruntime/meta/XMLException.h"

namespace {

using namespace morvelrules_48_0;

using test::Steuerung;

void readOnce(const EXMLReader& reader, const std::string& text) {
    DatenImpl daten;
    DatenImpl alias;
    Steuerung steuerung;
    std::vector<LeseMeldung> meldungen;
    LeseZiel ziel;
    ziel.steuerung = &steuerung;
    ziel.daten = &daten;
    ziel.aliasDaten = &alias;
    try {
        reader.read(text, ziel, nullptr, &meldungen);
    } catch (const XMLException&) {
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The host initialises the XML platform before it loads a plug-in.
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const EXMLReader wrapped("InvStG51Feststellung", "", false, "", true, false);
    static const EXMLReader rootInPath("TolkExtDatenhaltungCheck", "", true,
                                       "TolkExtDatenhaltungCheck", false, true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    readOnce(wrapped, text);
    readOnce(rootInPath, text);
    return 0;
}
