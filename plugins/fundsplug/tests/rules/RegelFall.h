// What the rule tests share: the reports of a rule as "id i1 i2 ..."
// (message id and the reported field's indexes) in the order reported, the
// indexes of a field stored at one investor, annex and row, and a table of
// cases given as whole payloads.
#ifndef FUNDSPLUG_TESTS_RULES_REGELFALL_H
#define FUNDSPLUG_TESTS_RULES_REGELFALL_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../FundRegeln.h"

namespace fundsplug_test {

// Message id and layer indexes of every report, in the order reported; a
// report of an evaluation error fails the test.
inline std::vector<std::string> treffer(const tazu::ixo2::testing::Befunde& befunde) {
    std::vector<std::string> s;
    for (const tazu::ixo2::testing::Befund& b : befunde) {
        EXPECT_FALSE(b.istAuswertungsfehler()) << b;
        std::string eintrag = b.schluessel;
        for (int i : b.indizes) eintrag += " " + std::to_string(i);
        s.push_back(eintrag);
    }
    return s;
}

// The indexes of path `pfad` ("/FB/AT/..."): investor `anleger` at FB,
// annex `anlage` at the AT below it, `zeile` at an income row, a
// balance-sheet date or an interim distribution, 1 everywhere else.
inline std::vector<int> indizesImPfad(const std::string& pfad, int anleger, int anlage, int zeile) {
    std::vector<int> out;
    std::istringstream teile(pfad.substr(1));
    std::string teil;
    while (std::getline(teile, teil, '/')) {
        if (teil == "FB") {
            out.push_back(anleger);
        } else if (teil == "AT" && out.size() == 1) {
            out.push_back(anlage);
        } else if (teil == "Eintragung" || teil == "BS" || teil == "Zwischen") {
            out.push_back(zeile);
        } else {
            out.push_back(1);
        }
    }
    return out;
}

// Cases given as whole payloads: each is read into a fresh harness, one rule
// run on it and its reports compared with those expected.
namespace nutzdaten {

struct Fall {
    const char* name;
    const char* regel;
    std::string nutzdaten;
    std::vector<std::string> erwartet;
};

inline void pruefe(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        auto h = harness();
        h.lese(f.nutzdaten);
        EXPECT_EQ(treffer(h.regel(f.regel)), f.erwartet) << f.name;
    }
}

}  // namespace nutzdaten

}  // namespace fundsplug_test

#endif
