#ifndef MORVELRULES_CORE_ZAHLENREIHE_H
#define MORVELRULES_CORE_ZAHLENREIHE_H

#include <cstddef>
#include <vector>

#include "ruleruntime/core/RationalNumber.h"
#include "ruleruntime/core/ValidationResultType.h"

namespace morvelrules_48_0 {

// The numbers of a list of rows, in the rows' order, for one order
// comparison "number op bound" (op Less, LessEqual, Greater or
// GreaterEqual): it finds the first and the last row of a stretch whose
// number passes against a bound without visiting the rows in between.
// A tree over the rows keeps, for each stretch of it, the row with the
// greatest number (Greater, GreaterEqual) or the least (Less, LessEqual):
// a stretch holds a passing row exactly when that row passes.
// Every number is valid; a row whose number can never pass does not
// belong in the list.
class Zahlenreihe {
public:
    explicit Zahlenreihe(Vergleichsoperator op);

    // Appends the number of the next row; finish() before the first query.
    void add(const RationalNumber& number) { zahlen.push_back(number); }
    void reserve(std::size_t rows) { zahlen.reserve(rows); }
    void finish();
    std::size_t size() const { return zahlen.size(); }
    Vergleichsoperator getOperator() const { return op; }
    const RationalNumber& at(std::size_t i) const { return zahlen[i]; }

    // Whether the number of row i passes: zahl(i) op bound.
    bool passes(std::size_t i, const RationalNumber& bound) const;
    // The first row in [von, bis) that passes, or bis when none does.
    std::size_t first(std::size_t von, std::size_t bis, const RationalNumber& bound) const;
    // One past the last row in [von, bis) that passes, or von when none does.
    std::size_t pastLast(std::size_t von, std::size_t bis, const RationalNumber& bound) const;

private:
    static constexpr int kKeine = -1;

    int better(int a, int b) const;
    bool stretchPasses(std::size_t knoten, const RationalNumber& bound) const;
    std::size_t firstIn(std::size_t knoten, std::size_t lo, std::size_t hi, std::size_t von, std::size_t bis,
                        const RationalNumber& bound) const;
    std::size_t lastIn(std::size_t knoten, std::size_t lo, std::size_t hi, std::size_t von, std::size_t bis,
                       const RationalNumber& bound) const;

    Vergleichsoperator op;
    bool groesste;
    std::vector<RationalNumber> zahlen;
    // Node 1 is the root over [0, blaetter); node k has the children 2k and
    // 2k + 1; leaf i is node blaetter + i. Each holds the row that stands
    // for its stretch, or kKeine.
    std::size_t blaetter = 0;
    std::vector<int> baum;
};

}  // namespace morvelrules_48_0

#endif
