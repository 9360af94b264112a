/*
 * Defines the fixed data by which the plug-in identifies and configures itself: the registration
 * id, marked version texts, settings and embedded schemas. The build supplies the registration
 * suffix as a macro, and a missing or malformed one stops compilation. Arrays are paired with
 * element counts, because users of the header see them without their bounds.
 */
#include "binding/TolkKonstanten.h"

#include "vaultplug_resources/tolkSchemaNutzdaten.h"
#include "vaultplug_resources/tolkSchemaNutzdatenart.h"
#include "vaultplug_resources/tolkSchemaTransfer.h"

#ifndef TAZU_VAULT_SUFFIX
#error "TAZU_VAULT_SUFFIX must name the 16-character registration suffix"
#endif

namespace tazu::tolk {

namespace {

// Being constexpr, it can be evaluated inside the static_assert below; n must not exceed the
// length of s.
constexpr bool istAlphanumerisch(const char* s, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const char c = s[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// Kept as an array, not a pointer, so that sizeof measures the text: 16 characters plus the
// terminating zero give 17.
constexpr char kSuffix[] = TAZU_VAULT_SUFFIX;
static_assert(sizeof(kSuffix) == 17, "the registration suffix has exactly 16 characters");
static_assert(istAlphanumerisch(kSuffix, 16), "the registration suffix consists of letters A-Z, a-z and digits");


}  // namespace

const char* const kDatenart = "TolkExtDatenhaltungCheck";
const char* const kAppVersion = "1";

const std::string& registrierungsId()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. The length is 1 + 24 + 1 + 1 + 1 + 16 = 44 characters.
    static const std::string id = std::string("!") + kDatenart + "_" + kAppVersion + "@" + kSuffix;
    return id;
}


// The two escaped bytes are the UTF-8 form of the section sign. The second escape ends before "T"
// because that is no hexadecimal digit; a letter from A to F there would be drawn into it.
const char* const kProduktVersionMarkiert = "\xC2\xA7TAZUVERSIONPROD=39, 2, 2, 0";
const char* const kDateiVersionMarkiert = "\xC2\xA7TAZUVERSIONFILE=2023, 39, 2, 2";

const Einstellung kEinstellungen[] = {
    {"verfahren", "MorvelTolk"},
    {"datenArt", "TolkExtDatenhaltungCheck"},
    {"allowNonAuthenticatedTransmission", "false"},
    {"allowAuthenticatedTransmission", "true"},
    {"allowPrinting", "false"},
    {"requireOrganisationCertificate", "true"},
    {"validReceiver", "C"},
    {"validateXmlFull", "true"},
};
const std::size_t kEinstellungenAnzahl = sizeof(kEinstellungen) / sizeof(kEinstellungen[0]);

// Must equal the name of one entry in kSchemas; it is the second one.
const char* const kRootSchema = "morvel11_TolkExtDatenhaltungCheck_1_extern.xsd";
const char* const kSchemaBeschreibung = "TolkExtDatenhaltungCheck (2.0-39.2-1)";

using ixo2::embeddedSchema;

const ixo2::EmbeddedSchema kSchemas[] = {
    embeddedSchema("TolkExtDatenhaltungCheck-1.xsd", resources::tolkSchemaNutzdatenart_data,
                   resources::tolkSchemaNutzdatenart_size, resources::tolkSchemaNutzdatenart_plainSize),
    embeddedSchema("morvel11_TolkExtDatenhaltungCheck_1_extern.xsd", resources::tolkSchemaTransfer_data,
                   resources::tolkSchemaTransfer_size, resources::tolkSchemaTransfer_plainSize),
    embeddedSchema("TolkExtDatenhaltungCheck-1-Nutzdaten.xsd", resources::tolkSchemaNutzdaten_data,
                   resources::tolkSchemaNutzdaten_size, resources::tolkSchemaNutzdaten_plainSize),
};
const std::size_t kSchemaAnzahl = sizeof(kSchemas) / sizeof(kSchemas[0]);

}  // namespace tazu::tolk
