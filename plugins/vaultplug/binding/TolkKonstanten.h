#ifndef TAZU_TOLK_TOLKKONSTANTEN_H
#define TAZU_TOLK_TOLKKONSTANTEN_H

#include <cstddef>
#include <string>

#include "tazuixo2/plugin/EmbeddedSchema.h"

// The constants of the binding of TolkExtDatenhaltungCheck version 1:
// identity, getter names, versions, settings and the embedded schemas.
namespace tazu::tolk {

extern const char* const kDatenart;    // "TolkExtDatenhaltungCheck"
extern const char* const kAppVersion;  // "1"

// "!TolkExtDatenhaltungCheck_1@" followed by the 16-character suffix the
// host knows this plug-in by; the plug-in only passes it on.
const std::string& registrierungsId();


// The version texts are stored behind their markers so that they can be
// found in the binary; only the part behind "=" is reported.
extern const char* const kProduktVersionMarkiert;
extern const char* const kDateiVersionMarkiert;

// The settings list as key/value pairs, in order; "isBetaVersion" is put
// in front by the frame's SettingsList itself.
struct Einstellung {
    const char* schluessel;
    const char* wert;
};
extern const Einstellung kEinstellungen[];
extern const std::size_t kEinstellungenAnzahl;

// The resolver's root schema, description and schemas, in order.
extern const char* const kRootSchema;
extern const char* const kSchemaBeschreibung;
extern const ixo2::EmbeddedSchema kSchemas[];
extern const std::size_t kSchemaAnzahl;

}  // namespace tazu::tolk

#endif
