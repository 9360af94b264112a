#ifndef MORVELRULES_FORMATS_BEREICHSGRENZE_H
#define MORVELRULES_FORMATS_BEREICHSGRENZE_H

#include <string>

namespace morvelrules_48_0 {

// Which end of a span a partly known date is completed for.
class Bereichsgrenze {
public:
    static const Bereichsgrenze& beginn();  // value 0, month "01"
    static const Bereichsgrenze& ende();    // value 1, month "12"

    int getWert() const { return wert; }
    const std::string& getDefaultMonat() const { return defaultMonat; }
    bool istEnde() const { return wert == 1; }
    bool operator==(const Bereichsgrenze& other) const { return wert == other.wert; }

private:
    Bereichsgrenze(int w, std::string m) : wert(w), defaultMonat(std::move(m)) {}
    int wert;
    std::string defaultMonat;
};

}  // namespace morvelrules_48_0

#endif
