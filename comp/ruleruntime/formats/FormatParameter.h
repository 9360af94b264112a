#ifndef MORVELRULES_FORMATS_FORMATPARAMETER_H
#define MORVELRULES_FORMATS_FORMATPARAMETER_H

#include <cstdint>

namespace morvelrules_48_0 {

// The constant parameter records of the generated field descriptions, one
// per format type code. Texts are NUL-terminated UTF-8; lists are arrays of
// texts ended by a null pointer; -1 means "not given".
using TextListe = const char* const*;

// Type code 0.
struct ZahlParameter {
    bool NurMinusVorzeichen;
    bool NullErlaubt;
    bool FuehrendeNullenErlaubt;
    std::int32_t Vorkommastellen;
    std::int32_t Nachkommastellen;
    std::int32_t NachkommastellenBis;
    std::int32_t MinLaengeVorgabe;
    std::int32_t MinLaenge;
    std::int32_t MaxLaengeVorgabe;
    std::int32_t MaxLaenge;
    bool IstGeldBetrag;
    const char* MinWert;
    const char* MaxWert;
};

// Type code 1.
struct StringParameter {
    std::int32_t minLaenge;
    std::int32_t maxLaenge;
    std::int32_t minLaengeAngabe;
    std::int32_t maxLaengeAngabe;
    const char* muster;
    const char* fehlertext;
    bool zeilenumbruchErlaubt;
    bool rohwert;
};

// Type code 2.
struct DatumParameter {
    const char* muster;
    bool pruefeJahr1900;
    // 0 all parts required, 1 day, 2 month, 3 year optional.
    std::int32_t teilbekanntheit;
};

// Type code 3.
struct DatumBereichParameter {
    const char* muster;
    bool pruefeJahr1900;
    const char* trenner;
    // 0 none, 1 the end moves to the next year, 2 the begin to the previous.
    std::int32_t variante;
};

// Type code 4.
struct JaParameter {
    const char* WertWahr;
};

// Type code 5.
struct JaNeinParameter {
    const char* WertWahr;
    const char* WertFalsch;
};

// Type code 6.
struct VordefiniertParameter {
    std::int32_t minLaenge;
    std::int32_t maxLaenge;
    const char* typName;
};

// Type code 7: a closed list of values.
struct EnumerationParameter {
    const char* fehlertext;
    TextListe werte;
    TextListe oberflaechenwerte;
    TextListe kategorien;
    // One entry per value and category, value-major; read only with kategorien.
    TextListe kategoriewerte;
    const char* sValue;
};

// Type code 8: an open list, offered but not enforced.
struct OffeneEnumerationParameter {
    std::int32_t maxLaenge;
    TextListe werte;
};

// Type code 9: the values of a column of a table of the data type.
struct TabellenEnumerationParameter {
    const char* fehlertext;
    const char* tabelle;
    const char* schluesselspalte;
    TextListe kategoriespalten;
};

}  // namespace morvelrules_48_0

#endif
