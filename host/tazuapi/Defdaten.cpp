/*
 * Answers questions about tax offices, Land layouts and check-digit methods from one table, held
 * by reference and never changed here. The methods returning int give 0 on success and 1 on
 * refusal, and a refusal leaves the output strings as they were. The two methods that return a
 * pointer allocate a new object holding its own copy, which the caller has to delete.
 */
#include "tazuapi/Defdaten.h"

#include "tazuapi/DefdatenFormatierung.h"
#include "tazuapi/DefdatenPruefziffernverfahren.h"

namespace tazu::host {

namespace {

// False for an empty string too, so a caller that checks this may pass the text to std::stoi as
// far as its length fits an int.
bool allDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

Defdaten::Defdaten() : table_(DefdatenTable::builtin()) {}

Defdaten::Defdaten(const DefdatenTable& table) : table_(table) {}

// With 2 office, 3 district and 4 distinguishing digits and "/", "/" and "" as separators,
// 9198081508152 becomes the prefix followed by 98/815/08152.
int Defdaten::formatiereSteuernummer(const std::string& steuernummer, std::string& out) const {
    // The nationwide form: office (4), "0", district and distinguishing
    // number (7), check digit.
    if (steuernummer.size() != 13 || !allDigits(steuernummer) || steuernummer[4] != '0')
        return 1;
    const LandLayout* land = table_.findLand(std::stoi(steuernummer.substr(0, 2)));
    if (!land)
        return 1;
    // parse admits only 1 to 4 office digits and a district and distinguishing number of 7 digits
    // together, which keeps the substr calls below in range. The office keeps its last f digits.
    const auto f = static_cast<std::size_t>(land->stellenFinanzamt);
    const auto b = static_cast<std::size_t>(land->stellenBezirk);
    const auto u = static_cast<std::size_t>(land->stellenUnterscheidung);
    out = land->praefix + steuernummer.substr(4 - f, f) + land->trenner1 + steuernummer.substr(5, b) +
          land->trenner2 + steuernummer.substr(5 + b, u) + land->trenner3 + steuernummer.substr(12, 1);
    return 0;
}

int Defdaten::getFinanzamtsdaten(const std::string& finanzamtsnummer, std::string& name1, std::string& name2,
                                 std::string& landeskuerzel, std::string& strasse, std::string& ort, int) const {
    if (finanzamtsnummer.size() != 4 || !allDigits(finanzamtsnummer))
        return 1;
    const int number = std::stoi(finanzamtsnummer);
    if (!table_.hasFinanzamt(number))
        return 1;
    // The first two of the four digits are the Land number: 9198 / 100 is 91. An office whose Land
    // has no layout still succeeds, with an empty abbreviation.
    const LandLayout* land = table_.findLand(number / 100);
    name1 = "Finanzamt";
    name2 = finanzamtsnummer;
    landeskuerzel = land ? land->kuerzel : std::string();
    strasse.clear();
    ort.clear();
    return 0;
}

bool Defdaten::getZahlwert(int finanzamtsnummer) const {
    return table_.hasFinanzamt(finanzamtsnummer);
}

void Defdaten::getTextwert(std::string& out, int landNummer) const {
    const LandLayout* land = table_.findLand(landNummer);
    out = land ? land->kuerzel : std::string();
}

// An unknown Land gives a default layout, not null.
plugin2::iface::IDefdatenFormatierung* Defdaten::getFormatierung(int landNummer) const {
    const LandLayout* land = table_.findLand(landNummer);
    return new DefdatenFormatierung(land ? *land : LandLayout());
}

// The office number is ignored; Land and district choose the method. Where either finds nothing,
// the object holds a default record, so the result is not null.
plugin2::iface::IDefdatenPruefziffernverfahren* Defdaten::getPruefziffernverfahren(int landNummer, int,
                                                                                   int bezirk) const {
    const LandLayout* land = table_.findLand(landNummer);
    const MethodRecord* method = land ? table_.findMethod(land->kuerzel, bezirk) : nullptr;
    return new DefdatenPruefziffernverfahren(method ? *method : MethodRecord());
}

void Defdaten::getTextliste(std::vector<std::string>& out, int landNummer) const {
    const LandLayout* land = table_.findLand(landNummer);
    out = land ? table_.negativeMuster(land->kuerzel) : std::vector<std::string>();
}

bool Defdaten::pruefeWert(const std::string& landeskuerzel) const {
    return table_.findLand(landeskuerzel) != nullptr;
}

bool Defdaten::getZahlwert2(int finanzamtsnummer) const {
    return table_.hasFinanzamt(finanzamtsnummer);
}

int Defdaten::convertToBescheidEWAz(const std::string& aktenzeichen, std::string& out) const {
    if (!allDigits(aktenzeichen))
        return 1;
    out = aktenzeichen;
    return 0;
}

} // namespace tazu::host
