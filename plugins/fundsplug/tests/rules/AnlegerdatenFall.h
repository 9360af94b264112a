// Small payloads for the rules of the investor annex and of the
// corporate-tax fields: values of the main form, of an investor's Anlage FB
// and of one of its annexes ATV, and rows of the annex's income table. Each
// value is stored at its investor, annex, balance-sheet date or row; every
// other element of its path has index 1.
#ifndef FUNDSPLUG_TESTS_RULES_ANLEGERDATENFALL_H
#define FUNDSPLUG_TESTS_RULES_ANLEGERDATENFALL_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "RegelFall.h"

namespace fundsplug_test::anlegerdaten {

using Betraege = std::initializer_list<std::pair<const char*, const char*>>;

class Fall {
public:
    explicit Fall(tazu::ixo2::testing::RuleHarness& harness) : harness(harness) {}

    // A field of the main form ("/InvSt1/...").
    Fall& hauptformular(const std::string& pfad, const char* wert)
    {
        return setze(pfad, 1, 1, 1, wert);
    }
    // A field of investor i's Anlage FB ("/FB/..."), at balance-sheet date
    // or interim-distribution row `zeile` where the path has one.
    Fall& anleger(int i, const std::string& pfad, const char* wert, int zeile = 1)
    {
        return setze(pfad, i, 1, zeile, wert);
    }
    // A field of annex j of investor i ("/FB/AT/...").
    Fall& anlage(int i, int j, const std::string& pfad, const char* wert)
    {
        return setze(pfad, i, j, 1, wert);
    }
    // A row of the income table of annex j of investor i: its investor kind
    // and category (nullptr: absent) and amounts (paths below the row).
    Fall& zeile(int i, int j, int nummer, const char* anlegerart, const char* kategorie, Betraege betraege,
                const char* unterkategorie = nullptr)
    {
        const std::string basis = "/FB/AT/EK/Eintragung/";
        if (anlegerart != nullptr) setze(basis + "Anlegerart", i, j, nummer, anlegerart);
        if (kategorie != nullptr) setze(basis + "Ertragskategorie", i, j, nummer, kategorie);
        if (unterkategorie != nullptr) setze(basis + "Unterkategorie", i, j, nummer, unterkategorie);
        for (const auto& [pfad, wert] : betraege) setze(basis + pfad, i, j, nummer, wert);
        return *this;
    }
    // An interim distribution of the main form's table, row `nummer`.
    Fall& zwischenausschuettung(int nummer, const char* beschluss, const char* auszahlung)
    {
        if (beschluss != nullptr) setze("/InvSt1/Ertragsverw/Zwischen/Beschluss", 1, 1, nummer, beschluss);
        if (auszahlung != nullptr) setze("/InvSt1/Ertragsverw/Zwischen/Auszahlung", 1, 1, nummer, auszahlung);
        return *this;
    }

private:
    Fall& setze(const std::string& pfad, int anleger, int anlage, int zeile, const char* wert)
    {
        harness.setze(pfad, indizesImPfad(pfad, anleger, anlage, zeile), wert);
        return *this;
    }

    tazu::ixo2::testing::RuleHarness& harness;
};

}  // namespace fundsplug_test::anlegerdaten

#endif
