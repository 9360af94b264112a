// Small payloads for the rules on the Anlage WAGE entries and on the
// attachments: each value is stored at its investor, Anlage ATV, entry,
// breakdown row or attachment; every other element of its path has index
// 1. The reports of a rule read as "id i1 i2 ..." (message id and the
// reported field's indexes), in the order reported.
#ifndef FUNDSPLUG_TESTS_RULES_ERTRAEGEANHAENGEFALL_H
#define FUNDSPLUG_TESTS_RULES_ERTRAEGEANHAENGEFALL_H

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RegelFall.h"

namespace fundsplug_test::ertraege_anhaenge {

// Where a value stands: investor, Anlage ATV, entry, breakdown row,
// attachment.
struct Stelle {
    int anleger = 1;
    int anlage = 1;
    int eintrag = 1;
    int zeile = 1;
    int anhang = 1;
};

class Daten {
public:
    explicit Daten(tazu::ixo2::testing::RuleHarness& harness) : harness(harness) {}

    Daten& setze(const std::string& pfad, const std::string& wert, Stelle stelle = {})
    {
        std::vector<int> indizes;
        std::istringstream teile(pfad.substr(1));
        std::string teil;
        while (std::getline(teile, teil, '/')) {
            if (teil == "FB") {
                indizes.push_back(stelle.anleger);
            } else if (teil == "AT" && indizes.size() == 1) {
                indizes.push_back(stelle.anlage);
            } else if (teil == "Eintragung") {
                indizes.push_back(stelle.eintrag);
            } else if (teil == "Eintrag") {
                indizes.push_back(stelle.zeile);
            } else if (teil == "Anhang") {
                indizes.push_back(stelle.anhang);
            } else {
                indizes.push_back(1);
            }
        }
        harness.setze(pfad, indizes, wert);
        return *this;
    }
    // A field of entry e of the first Anlage ATV ("Lfd/LfdEK").
    Daten& eintrag(int e, const std::string& feld, const std::string& wert)
    {
        return setze("/FB/AT/EK/Eintragung/" + feld, wert, Stelle{1, 1, e});
    }
    // A field of the first Anlage ATV ("Allgemeines/Ertragsverwendung").
    Daten& anlage(const std::string& feld, const std::string& wert) { return setze("/FB/AT/" + feld, wert); }
    // All fifteen rows of line 336 of entry e, each with its three values;
    // the end values 100.00 but those of the rows named. A value is stored
    // once: a second setze of the same field does not replace it.
    Daten& fuenfzehnZeilen(int e, const std::map<int, std::string>& endbestaende = {})
    {
        for (int z = 1; z <= 15; ++z) {
            const auto eigener = endbestaende.find(z);
            zeile(e, z, eigener == endbestaende.end() ? "100.00" : eigener->second);
        }
        return *this;
    }
    Daten& zeile(int e, int z, const std::string& endbestand, const std::string& start = "100.00")
    {
        const std::string basis = "/FB/AT/EK/Eintragung/Aufteilung/Eintrag/";
        setze(basis + "EndeGJ", "2010-12-31", Stelle{1, 1, e, z});
        setze(basis + "Start", start, Stelle{1, 1, e, z});
        return setze(basis + "Endbestand", endbestand, Stelle{1, 1, e, z});
    }
    Daten& anhang(int k, const std::string& feld, const std::string& wert)
    {
        return setze("/Anhaenge/Anhaenge/Anhang/" + feld, wert, Stelle{1, 1, 1, 1, k});
    }

private:
    tazu::ixo2::testing::RuleHarness& harness;
};

// One case of a table: the rule run on a fresh harness with the data the
// case stores, and the reports expected.
struct Fall {
    const char* name;
    const char* regel;
    std::function<void(Daten&)> daten;
    std::vector<std::string> erwartet;
};

inline void pruefe(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        auto h = harness();
        Daten d(h);
        f.daten(d);
        EXPECT_EQ(treffer(h.regel(f.regel)), f.erwartet) << f.name;
    }
}

}  // namespace fundsplug_test::ertraege_anhaenge

#endif
