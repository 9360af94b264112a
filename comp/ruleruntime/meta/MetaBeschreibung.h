#ifndef MORVELRULES_META_METABESCHREIBUNG_H
#define MORVELRULES_META_METABESCHREIBUNG_H

#include <cstdint>

namespace morvelrules_48_0 {

// The static descriptions from which the generated meta object of a data
// type builds its model. Texts are NUL-terminated UTF-8.

// A name/value pair; an array ends with a null name. A null value reads "".
struct AnnotationsEintrag {
    const char* name;
    const char* wert;
};

struct SbKzEintrag {
    std::int32_t index1;
    std::int32_t index2;
    std::int32_t index3;
    std::int32_t index4;
    std::int32_t index5;
    const char* sbKz;
    const char* wert;
};

// One field; a table ends with a record whose pfadName is null.
struct FeldBeschreibung {
    std::int32_t interneNr;
    const char* uniqueName;
    const char* pfadName;
    std::int32_t maxZeile;
    std::uint32_t formatCode;
    const void* formatParameter;
    const char* formatKennzeichen;
    const char* sonderdruck;
    const char* eingefuegtKennzeichen;
    bool ersteSeiteFeld;
    const char* vordruckZeilennummer;
    bool transientField;
    bool explicitlyMandatory;
    const char* indexFieldRequired4SbKzQuery;  // may be null
    bool indexField;
    std::int32_t hierarchyLevel4UsbMapping;
    std::uint32_t sbKzRepetition1Anzahl;
    const std::int32_t* sbKzRepetition1;  // may be null
    std::uint32_t sbKzAnzahl;
    const SbKzEintrag* sbKz;
    const AnnotationsEintrag* annotationen;  // may be null
};

// One container; the table ends with a record whose pfadName is null.
struct ContainerBeschreibung {
    const char* pfadName;
    std::int32_t maxIndex;      // 0: not given
    const char* indexFelder;    // names or paths separated by ","; "" none
    std::int32_t maxUsb;        // -1: none
    const char* usbIndexFeld;   // path of the field carrying the Usb; "" none
    const AnnotationsEintrag* annotationen;  // may be null
};

struct DatenartBeschreibung {
    const char* laufzeitVersion;
    char dezimaltrenner;
    const char* datenart;
    std::int32_t vz;            // 0: no assessment year
    std::uint16_t vzJahr;       // year of the reference date
    const char* appVersion;     // may be null
    const char* anwendung;
    const char* version;
    const char* branchUrsprung;
    bool vzBasiert;
    bool eXMLRootGroupLevelAsRoot;
    const char* eXMLRootElementName;
    const char* eXMLSchemaSpecificationVersion;
    const char* dvlNamespace;
    const char* anhaengeVersion;
    const char* anhaengeNamespace;
    bool a12dv;
    const AnnotationsEintrag* annotationen;  // may be null
};

// One zlib-compressed CSV table; the array ends with null daten.
struct TabellenQuelle {
    const char* name;
    std::uint32_t laenge;
    std::uint32_t komprimierteLaenge;
    const unsigned char* daten;
};

}  // namespace morvelrules_48_0

#endif
