/*
 * Supplies the descriptive record of the data type, which the meta object passes to its base class
 * together with the field and container tables. It is constant data without any code of its own.
 */
#include "meta/MetaTabellen.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using morvelrules_48_0::DatenartBeschreibung;

// Values are assigned by position, and the names in the trailing comments are not checked by the
// compiler, so a value added or dropped in the middle shifts those after it. The root element name
// here is also the first step of every path in the field and container tables. This record is
// distinct from the plain text tazu::tolk::kDatenart.
const DatenartBeschreibung kDatenart = {
    "48.0.0",                                                  // laufzeitVersion
    '.',                                                       // dezimaltrenner
    "TolkExtDatenhaltungCheck",                                // datenart
    0,                                                         // vz: none
    2000,                                                      // vzJahr
    "1",                                                       // appVersion
    "tazu",                                                    // anwendung
    "2.0",                                                     // version
    "",                                                        // branchUrsprung
    false,                                                     // vzBasiert
    true,                                                      // eXMLRootGroupLevelAsRoot
    "TolkExtDatenhaltungCheck",                                // eXMLRootElementName
    "2.0",                                                     // eXMLSchemaSpecificationVersion
    "http://tazu.example/morvel/tolk/extdatenhaltungcheck/v1",  // dvlNamespace
    "1",                                                       // anhaengeVersion
    "http://tazu.example/morvel/anhaenge/simple/v1",           // anhaengeNamespace
    true,                                                      // a12dv
    nullptr,                                                   // annotationen
};

}  // namespace tazu_tolkextdatenhaltungcheck_1
