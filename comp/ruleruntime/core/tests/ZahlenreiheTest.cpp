// The first and the last passing row of a stretch, found through the tree,
// against a plain scan over every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ruleruntime/core/Zahlenreihe.h"

using namespace morvelrules_48_0;

namespace {

// The row stands left of the operator and the bound right of it. The default branch serves
// GreaterEqual, the one remaining operator the test passes in.
bool passt(Vergleichsoperator op, const RationalNumber& z, const RationalNumber& grenze) {
    switch (op) {
        case Less:
            return z < grenze;
        case LessEqual:
            return z <= grenze;
        case Greater:
            return z > grenze;
        default:
            return z >= grenze;
    }
}

}  // namespace

TEST(Zahlenreihe, FindsTheFirstAndLastPassingRowOfEveryStretchAsAScanDoes) {
    // Few distinct values, so that ties and equal bounds are common; the
    // same value written with different fractions, and negative ones.
    const std::vector<std::string> texte = {"-2", "0", "0.0", "1", "1.50", "1,5", "2", "10", "3"};
    // A fixed seed repeats the same draws on each run, so a failure can be reproduced.
    std::mt19937 zufall(691);
    std::uniform_int_distribution<std::size_t> wahl(0, texte.size() - 1);
    for (const Vergleichsoperator op : {Less, LessEqual, Greater, GreaterEqual}) {
        for (std::size_t n : {0u, 1u, 2u, 3u, 7u, 8u, 9u, 33u}) {
            std::vector<RationalNumber> zahlen;
            // The operator is fixed for the whole series, while the bound comes with each query.
            Zahlenreihe reihe(op);
            for (std::size_t i = 0; i < n; ++i) {
                zahlen.emplace_back(texte[wahl(zufall)]);
                reihe.add(zahlen.back());
            }
            // Closes the series after the last add and before the first query.
            reihe.finish();
            ASSERT_EQ(reihe.size(), n);
            for (std::size_t von = 0; von <= n; ++von) {
                // The end runs one past the size, so that a stretch reaching beyond the last row
                // is covered too; the scan cuts it back to n.
                for (std::size_t bis = von; bis <= n + 1; ++bis) {
                    const RationalNumber grenze(texte[wahl(zufall)]);
                    const std::size_t ende = std::min(bis, n);
                    // Both start at their answer for no hit: the end for the first row, the start
                    // for the position after the last.
                    std::size_t erste = ende;
                    std::size_t hinterLetzter = std::min(von, ende);
                    for (std::size_t i = von; i < ende; ++i) {
                        if (!passt(op, zahlen[i], grenze)) continue;
                        if (erste == ende) erste = i;
                        // Passing rows need not be adjacent. With rows 3, 1, 2, Greater and bound
                        // 1.5, erste is 0 and hinterLetzter is 3, although row 1 fails.
                        hinterLetzter = i + 1;
                    }
                    const std::string fall = "op " + std::to_string(op) + ", n " + std::to_string(n) + ", [" +
                                             std::to_string(von) + ", " + std::to_string(bis) + ")";
                    // The stretch is empty when von equals bis or n. For n 2 and [2, 3) the end is
                    // cut to 2, and both queries answer 2.
                    if (von < ende) {
                        EXPECT_EQ(reihe.first(von, bis, grenze), erste) << fall;
                        EXPECT_EQ(reihe.pastLast(von, bis, grenze), hinterLetzter) << fall;
                    } else {
                        // An empty stretch: first answers its end, pastLast its start.
                        EXPECT_EQ(reihe.first(von, bis, grenze), ende) << fall;
                        EXPECT_EQ(reihe.pastLast(von, bis, grenze), von) << fall;
                    }
                    // The check of a single row must agree with the same comparison, independent
                    // of the search.
                    for (std::size_t i = von; i < ende; ++i) {
                        EXPECT_EQ(reihe.passes(i, grenze), passt(op, zahlen[i], grenze)) << fall;
                    }
                }
            }
        }
    }
}
