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

}  // namespace tazu_kapestinvstg_jahresvers_2024
