#ifndef MORVELRULES_META_LESEZIEL_H
#define MORVELRULES_META_LESEZIEL_H

namespace morvelrules_48_0 {

class ISteuerungsInformation;
class IDaten;
class ITolkDaten;

// Where the payload reader puts what it reads; all pointers are borrowed.
struct LeseZiel {
    ISteuerungsInformation* steuerung = nullptr;
    IDaten* daten = nullptr;
    void* reserviert = nullptr;     // never touched by the reader
    IDaten* aliasDaten = nullptr;   // receives "alias" attribute values; may be null
    ITolkDaten* tolkDaten = nullptr;  // may be null
};

}  // namespace morvelrules_48_0

#endif
