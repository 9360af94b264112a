#ifndef MORVELRULES_FORMATS_TEILBEKANNTESDATUM_H
#define MORVELRULES_FORMATS_TEILBEKANNTESDATUM_H

#include <string>
#include <vector>

namespace morvelrules_48_0 {

class Bereichsgrenze;
class DatumToken;

// A date text with its pattern, whose day, month or year may be written as
// zeros ("00", "0000") when the field admits partly known dates.
class TeilbekanntesDatum {
public:
    TeilbekanntesDatum(std::string wert, std::string muster) : wert(std::move(wert)), muster(std::move(muster)) {}

    const std::string& getWert() const { return wert; }
    const std::string& getMuster() const { return muster; }

    std::string getTeil(const DatumToken& token) const;
    bool isTeilUnbekannt(const DatumToken& token) const;
    bool isJahrUnbekannt() const;
    bool ersetzeTeil(const DatumToken& token, const std::string& neu);
    bool ersetzeUnbekanntenTeil(const DatumToken& token, const std::string& neu);
    // Open day and month become "01", an open year "2000".
    void setzeStandardwerte(std::vector<const DatumToken*>& ersetzt);
    void setzeTeileZurueck(const std::vector<const DatumToken*>& tokens);
    void ergaenzeJahr(int jahr);
    void ergaenzeTagMonat(const Bereichsgrenze& grenze);
    void completeForBound(const Bereichsgrenze& grenze);
    void gleicheSchlusstrennerAn();
    // The runtime text number of a partial-knowledge finding, or 0.
    int pruefeTeilbekanntheit(int art) const;

    // The last day of the month (28 to 31); the calendar's error passes.
    static std::string letzterTagImMonat(const TeilbekanntesDatum& datum);
    static void ergaenzeFuerMuster(TeilbekanntesDatum& datum, const std::string& muster, bool schlusspunkt, int jahr);

private:
    std::size_t tokenIndex(const DatumToken& token, const std::string& trenner) const;

    std::string wert;
    std::string muster;
};

}  // namespace morvelrules_48_0

#endif
