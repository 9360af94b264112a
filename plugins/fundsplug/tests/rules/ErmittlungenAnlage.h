// Small payloads for the rules on the determinations of an annex ATV: each
// value is stored at investor i, annex j and, below the income table, at
// one income row; every other element of its path has index 1.
#ifndef FUNDSPLUG_TESTS_RULES_ERMITTLUNGENANLAGE_H
#define FUNDSPLUG_TESTS_RULES_ERMITTLUNGENANLAGE_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "RegelFall.h"

namespace fundsplug_test {

class AnlageAtv {
public:
    explicit AnlageAtv(tazu::ixo2::testing::RuleHarness& harness, int anleger = 1, int anlage = 1)
        : harness(harness), anleger(anleger), anlage(anlage)
    {
    }

    // A field of the annex (/FB/AT/...) or of the investor (/FB/...), or of
    // the main form (/InvSt1/...).
    AnlageAtv& feld(const std::string& pfad, const std::string& wert)
    {
        harness.setze(pfad, indizes(pfad, 1), wert);
        return *this;
    }

    // An income row: its investor kind, category and amounts (paths below
    // the row, "Erg_Ang/AuslSt").
    AnlageAtv& zeile(int nummer, const char* anlegerart, const char* kategorie,
                     std::initializer_list<std::pair<const char*, const char*>> betraege,
                     const char* unterkategorie = nullptr)
    {
        if (anlegerart != nullptr) spalte(nummer, "Anlegerart", anlegerart);
        if (kategorie != nullptr) spalte(nummer, "Ertragskategorie", kategorie);
        if (unterkategorie != nullptr) spalte(nummer, "Unterkategorie", unterkategorie);
        for (const auto& [pfad, wert] : betraege) spalte(nummer, pfad, wert);
        return *this;
    }

private:
    void spalte(int zeile, const std::string& pfad, const char* wert)
    {
        const std::string voll = "/FB/AT/EK/Eintragung/" + pfad;
        harness.setze(voll, indizes(voll, zeile), wert);
    }

    std::vector<int> indizes(const std::string& pfad, int zeile) const
    {
        return indizesImPfad(pfad, anleger, anlage, zeile);
    }

    tazu::ixo2::testing::RuleHarness& harness;
    int anleger;
    int anlage;
};

}  // namespace fundsplug_test

#endif
