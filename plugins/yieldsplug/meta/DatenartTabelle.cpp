#include "meta/MetaTabellen.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using morvelrules_48_0::DatenartBeschreibung;

// An assessment-year based type: the year takes the place of the
// application version in the model name (tazu_KapEStInvStG_Jahresvers_2024_48.0.0).
const DatenartBeschreibung kDatenart = {
    "48.0.0",                                                      // laufzeitVersion
    '.',                                                           // dezimaltrenner
    "KapEStInvStG_Jahresvers",                                     // datenart
    2024,                                                          // vz
    2024,                                                          // vzJahr
    "2024",                                                        // appVersion
    "tazu",                                                        // anwendung
    "2.0",                                                         // version
    "",                                                            // branchUrsprung
    true,                                                          // vzBasiert
    true,                                                          // eXMLRootGroupLevelAsRoot
    "KapEStInvStG",                                                // eXMLRootElementName
    "2.0",                                                         // eXMLSchemaSpecificationVersion
    "http://tazu.example/morvel/morvelkapest/kapestinvstg/v2024",  // dvlNamespace
    "1",                                                           // anhaengeVersion
    "http://tazu.example/morvel/anhaenge/simple/v1",               // anhaengeNamespace
    true,                                                          // a12dv
    nullptr,                                                       // annotationen
};

// The characters a payload may carry, as UTF-16 code units in ascending
// order: line feed, carriage return, printable ASCII and the Latin-1 and
// Latin-9 letters and signs of German and neighbouring languages, without
// the no-break space, the soft hyphen and the Latin-1 signs that Latin-9
// replaced.
const char16_t kLegaleZeichen[] = {
    // clang-format off
    10, 13,
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
    80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95,
    96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126,
    0xA1, 0xA2, 0xA3, 0xA5, 0xA7, 0xAA, 0xAB, 0xAC, 0xAE, 0xAF, 0xB0, 0xB1, 0xB2, 0xB3, 0xB5,
    0xB9, 0xBA, 0xBB,
    0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,
    0x152, 0x153, 0x160, 0x161, 0x178, 0x17D, 0x17E,
    0x20AC,
    // clang-format on
};
const std::size_t kLegaleZeichenAnzahl = sizeof(kLegaleZeichen) / sizeof(kLegaleZeichen[0]);

}  // namespace tazu_kapestinvstg_jahresvers_2024
