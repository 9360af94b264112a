/*
 * Holds the record by which a payload's data type is identified and described: names, versions,
 * namespaces and the decimal separator. The constructor of Meta_tazu_invstg51feststellung_4 hands
 * it to TableMeta together with the field and container tables. The include is needed for linking:
 * a const object at namespace scope is local to its source unless an extern declaration, here the
 * one in MetaTabellen.h, comes first.
 */
#include "meta/MetaTabellen.h"

namespace tazu_invstg51feststellung_4 {

using morvelrules_48_0::DatenartBeschreibung;

// The values are matched to members by position, so two swapped strings would still compile. The
// meta object's name joins four of them, giving tazu_InvStG51Feststellung_4_48.0.0. A vz of 0 is
// read back as an empty value, while vzJahr still yields 2000.
const DatenartBeschreibung kDatenart = {
    "48.0.0",                                                               // laufzeitVersion
    '.',                                                                    // dezimaltrenner
    "InvStG51Feststellung",                                                 // datenart
    0,                                                                      // vz: none
    2000,                                                                   // vzJahr
    "4",                                                                    // appVersion
    "tazu",                                                                 // anwendung
    "1.4",                                                                  // version
    "",                                                                     // branchUrsprung
    false,                                                                  // vzBasiert
    false,                                                                  // eXMLRootGroupLevelAsRoot
    "InvStG51Feststellung",                                                 // eXMLRootElementName
    "2.0",                                                                  // eXMLSchemaSpecificationVersion
    "http://tazu.example/morvel/morvelerklaerung/invstg51feststellung/v4",  // dvlNamespace
    "2",                                                                    // anhaengeVersion
    "http://tazu.example/morvel/anhaenge/simple/v2",                        // anhaengeNamespace
    true,                                                                   // a12dv
    nullptr,                                                                // annotationen
};

}  // namespace tazu_invstg51feststellung_4
