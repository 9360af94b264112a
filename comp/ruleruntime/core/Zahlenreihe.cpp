/*
 * Answers range queries over a list of numbers through an implicit binary tree kept in a flat
 * array. finish() builds the tree bottom-up once the rows are added, and first() and pastLast()
 * then descend from the root, skipping stretches whose best row fails the bound. The queries read
 * the tree and not the list alone, so rows added later count only after another finish().
 */
#include "ruleruntime/core/Zahlenreihe.h"

#include <stdexcept>

namespace morvelrules_48_0 {

namespace {

constexpr std::size_t kNichts = static_cast<std::size_t>(-1);

}  // namespace

Zahlenreihe::Zahlenreihe(Vergleichsoperator op) : op(op), groesste(op == Greater || op == GreaterEqual) {
    if (op != Less && op != LessEqual && op != Greater && op != GreaterEqual) {
        throw std::logic_error("Eine Zahlenreihe ordnet nur mit <, <=, > oder >=");
    }
}

// kKeine loses to a real row, so the padding leaves never hide a number. On equal numbers a stays,
// which is enough because equal numbers pass or fail together.
int Zahlenreihe::better(int a, int b) const {
    if (a == kKeine) return b;
    if (b == kKeine) return a;
    const RationalNumber& x = zahlen[static_cast<std::size_t>(a)];
    const RationalNumber& y = zahlen[static_cast<std::size_t>(b)];
    return (groesste ? x < y : y < x) ? b : a;
}

void Zahlenreihe::finish() {
    // The leaf count is rounded up to a power of two: 5 rows give 8 leaves, 16 array places and
    // row 0 at node 8. An empty list gets one leaf holding kKeine.
    blaetter = 1;
    while (blaetter < zahlen.size()) blaetter *= 2;
    baum.assign(2 * blaetter, kKeine);
    for (std::size_t i = 0; i < zahlen.size(); ++i) baum[blaetter + i] = static_cast<int>(i);
    for (std::size_t k = blaetter - 1; k >= 1; --k) baum[k] = better(baum[2 * k], baum[2 * k + 1]);
}

bool Zahlenreihe::passes(std::size_t i, const RationalNumber& bound) const {
    const RationalNumber& z = zahlen[i];
    switch (op) {
        case Less:
            return z < bound;
        case LessEqual:
            return z <= bound;
        case Greater:
            return z > bound;
        default:
            return z >= bound;
    }
}

bool Zahlenreihe::stretchPasses(std::size_t knoten, const RationalNumber& bound) const {
    const int zeile = baum[knoten];
    return zeile != kKeine && passes(static_cast<std::size_t>(zeile), bound);
}

std::size_t Zahlenreihe::firstIn(std::size_t knoten, std::size_t lo, std::size_t hi, std::size_t von, std::size_t bis,
                                 const RationalNumber& bound) const {
    if (hi <= von || lo >= bis || !stretchPasses(knoten, bound)) return kNichts;
    if (hi - lo == 1) return lo;
    const std::size_t mitte = lo + (hi - lo) / 2;
    const std::size_t links = firstIn(2 * knoten, lo, mitte, von, bis, bound);
    // The node's best row may lie outside [von, bis), so a passing node can still yield nothing on
    // the left; the right half must then be tried.
    return links != kNichts ? links : firstIn(2 * knoten + 1, mitte, hi, von, bis, bound);
}

std::size_t Zahlenreihe::lastIn(std::size_t knoten, std::size_t lo, std::size_t hi, std::size_t von, std::size_t bis,
                                const RationalNumber& bound) const {
    if (hi <= von || lo >= bis || !stretchPasses(knoten, bound)) return kNichts;
    if (hi - lo == 1) return lo;
    const std::size_t mitte = lo + (hi - lo) / 2;
    const std::size_t rechts = lastIn(2 * knoten + 1, mitte, hi, von, bis, bound);
    return rechts != kNichts ? rechts : lastIn(2 * knoten, lo, mitte, von, bis, bound);
}

std::size_t Zahlenreihe::first(std::size_t von, std::size_t bis, const RationalNumber& bound) const {
    if (bis > zahlen.size()) bis = zahlen.size();
    // Here bis is already cut to the list: with 3 rows, first(5, 9) gives 3.
    if (von >= bis) return bis;
    const std::size_t i = firstIn(1, 0, blaetter, von, bis, bound);
    return i == kNichts ? bis : i;
}

std::size_t Zahlenreihe::pastLast(std::size_t von, std::size_t bis, const RationalNumber& bound) const {
    if (bis > zahlen.size()) bis = zahlen.size();
    if (von >= bis) return von;
    const std::size_t i = lastIn(1, 0, blaetter, von, bis, bound);
    return i == kNichts ? von : i + 1;
}

}  // namespace morvelrules_48_0
