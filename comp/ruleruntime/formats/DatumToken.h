#ifndef MORVELRULES_FORMATS_DATUMTOKEN_H
#define MORVELRULES_FORMATS_DATUMTOKEN_H

#include <string>

namespace morvelrules_48_0 {

// A part of a date pattern: its letter and the zeros that mark it as open.
class DatumToken {
public:
    static const DatumToken& jahr();    // 'y', "0000"
    static const DatumToken& monat();   // 'M', "00"
    static const DatumToken& tag();     // 'd', "00"
    static const DatumToken& stunde();  // 'H', "00"
    // The German order letters J, M and T; std::runtime_error
    // "Unerlaubte Eingabe <c>" for any other character.
    static const DatumToken& ausDeutschemBuchstaben(char c);

    char getBuchstabe() const { return buchstabe; }
    const std::string& getNullwert() const { return nullwert; }
    bool istIn(const std::string& muster) const { return muster.find(buchstabe) != std::string::npos; }
    bool operator==(const DatumToken& other) const { return buchstabe == other.buchstabe; }
    bool operator!=(const DatumToken& other) const { return !(*this == other); }

private:
    DatumToken(char b, std::string n) : buchstabe(b), nullwert(std::move(n)) {}
    char buchstabe;
    std::string nullwert;
};

}  // namespace morvelrules_48_0

#endif
