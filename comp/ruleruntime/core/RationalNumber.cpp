/*
 * Computes with exact fractions for rule amounts, from parsing text to rounding and printing.
 * Beside numerator and denominator, a value carries two flags: one says that it has been through
 * reduction, the other that it is invalid. The compound operators check the invalid flag first,
 * compute with overflow checks or in wide integers, and reduce the result before leaving. The
 * invalid flag then travels through later arithmetic, the printing methods turn it into a fixed
 * text, and toLong raises for it. Denominators are kept positive, which the comparisons depend on.
 */
#include "ruleruntime/core/RationalNumber.h"

#include <limits>
#include <locale>
#include <sstream>

#include <boost/multiprecision/cpp_int.hpp>

namespace morvelrules_48_0 {

namespace {

using boost::multiprecision::cpp_int;

// A function-local static, so the wide bound is built once on first use and not at every check.
const cpp_int& int64Min() {
    static const cpp_int v(std::numeric_limits<std::int64_t>::min());
    return v;
}
const cpp_int& int64Max() {
    static const cpp_int v(std::numeric_limits<std::int64_t>::max());
    return v;
}

bool fitsInt64(const cpp_int& v) { return v >= int64Min() && v <= int64Max(); }

// The sign change happens in unsigned arithmetic, where wrapping is defined: -2^63 yields 2^63,
// which a signed negation could not represent.
std::uint64_t magnitude(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

}  // namespace

std::int64_t gcd64(std::int64_t a, std::int64_t b) {
    // Zero has no set bit for __builtin_ctzll to find, so it must not get that far. The result 0
    // makes kuerzeGemeinsam leave its pair alone.
    if (a == 0 || b == 0) return 0;
    std::uint64_t u = magnitude(a);
    std::uint64_t v = magnitude(b);
    // Binary gcd; the factors of two are counted and stripped in one step.
    const int shift = __builtin_ctzll(u | v);
    u >>= __builtin_ctzll(u);
    // u stays odd, and the difference of two odd numbers is even, so every pass after the first
    // strips at least one bit from v. For 12 and 18 the shift is 1, u becomes 3, v runs 9, 6, 3,
    // 0, and the result is 3 << 1 = 6.
    do {
        v >>= __builtin_ctzll(v);
        // With the smaller value in u, the unsigned subtraction cannot wrap.
        if (u > v) std::swap(u, v);
        v -= u;
    } while (v != 0);
    // Only gcd(-2^63, -2^63) = 2^63 has no signed form; it comes back
    // negative, and every caller ignores a gcd that is not above 1.
    return static_cast<std::int64_t>(u << shift);
}

namespace {

// Divides both by their common factor; multiplying and dividing reduce
// crosswise first so that the products stay small.
void kuerzeGemeinsam(std::int64_t& a, std::int64_t& b) {
    if (b == 1) return;
    const std::int64_t g = gcd64(a, b);
    // A zero in either place gives gcd 0, so 0/5 stays 0/5; lessThan still finds it equal to 0/1
    // because both cross products are 0. A g above 1 is positive, so the signs stay where they
    // are.
    if (g > 1) {
        a /= g;
        b /= g;
    }
}

}  // namespace

// The sign of n is dropped: -2 gives 100 just as 2 does. The loop does not check for overflow, so
// the exponent must stay within 18; runde turns larger ones away before calling.
std::int64_t powerOfTen(int n) {
    const int e = n < 0 ? -n : n;
    std::int64_t r = 1;
    for (int i = 0; i < e; ++i) r *= 10;
    return r;
}

RationalNumber::RationalNumber(int zaehler, int nenner) : Zaehler(zaehler), Nenner(nenner) {
    if (nenner == 0) {
        Gekuerzt = true;
        WertUngueltig = true;
        return;
    }
    if (nenner < 0) {
        // Widening comes before the sign change because the smallest int has no positive int form.
        // The sign moves to the numerator: 3/-4 becomes -3/4.
        Zaehler = -static_cast<std::int64_t>(zaehler);
        Nenner = -static_cast<std::int64_t>(nenner);
    }
    Gekuerzt = false;
    normalize(true);
}

RationalNumber RationalNumber::fromParts(std::int64_t zaehler, std::int64_t nenner) {
    RationalNumber r;
    r.Zaehler = zaehler;
    r.Nenner = nenner;
    if (nenner == 0) {
        r.WertUngueltig = true;
        return r;
    }
    if (nenner < 0) {
        // Both parts must change sign here, and -2^63 has no positive counterpart. With a positive
        // denominator that numerator is accepted as it is.
        if (zaehler == std::numeric_limits<std::int64_t>::min() ||
            nenner == std::numeric_limits<std::int64_t>::min()) {
            r.WertUngueltig = true;
            return r;
        }
        r.Zaehler = -zaehler;
        r.Nenner = -nenner;
    }
    r.Gekuerzt = false;
    r.normalize(true);
    return r;
}

// Digits gather in the numerator, and "." and "," both start the fraction. "-1,25" gives 125 over
// 100, then -125/100, reduced to -5/4. Other characters are skipped, so a text without digits
// yields 0.
RationalNumber::RationalNumber(std::string_view text) {
    bool fraction = false;
    bool negative = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // A text with more digits than 64 bits hold cannot be read
            // exactly; it becomes an invalid value instead of wrapping.
            if (!WertUngueltig) {
                std::int64_t z = 0;
                if (__builtin_mul_overflow(Zaehler, std::int64_t{10}, &z) ||
                    __builtin_add_overflow(z, std::int64_t{c - '0'}, &z)) {
                    WertUngueltig = true;
                } else {
                    Zaehler = z;
                }
                // Each fraction digit scales the denominator by ten, trailing zeros included.
                // 10^18 is the largest power that fits, so a nineteenth fraction digit makes the
                // value invalid.
                if (!WertUngueltig && fraction) {
                    std::int64_t n = 0;
                    if (__builtin_mul_overflow(Nenner, std::int64_t{10}, &n)) {
                        WertUngueltig = true;
                    } else {
                        Nenner = n;
                    }
                }
            }
        } else if (c == '.' || c == ',') {
            fraction = true;
        } else if (c == '-') {
            negative = true;
        }
    }
    if (negative) Zaehler = -Zaehler;
    // The flag starts out true, so without this reset the unforced normalize would return at once.
    Gekuerzt = false;
    normalize(false);
}

// Unforced calls trust the flag and save a gcd. The arithmetic forces the reduction because it
// writes new parts while the flag may still be true from the old ones.
void RationalNumber::normalize(bool force) {
    if (!force && Gekuerzt) return;
    kuerzeGemeinsam(Zaehler, Nenner);
    Gekuerzt = true;
}

void RationalNumber::addOrSubtract(const RationalNumber& y, bool subtract) {
    if (WertUngueltig || y.WertUngueltig) {
        WertUngueltig = true;
        return;
    }
    // The sum goes to z first, so y may be this same object. 1/4 + 1/4 gives 2/4 and is reduced to
    // 1/2.
    if (Nenner == y.Nenner) {
        std::int64_t z = 0;
        const bool overflow = subtract ? __builtin_sub_overflow(Zaehler, y.Zaehler, &z)
                                       : __builtin_add_overflow(Zaehler, y.Zaehler, &z);
        if (overflow) {
            WertUngueltig = true;
            return;
        }
        Zaehler = z;
        normalize(true);
        return;
    }
    // Dividing by g leads to the least common denominator. For 1/4 + 1/6, g is 2, the numerators
    // become 1*3 and 1*2, and the result is 5 over 2*6, that is 5/12.
    const std::int64_t g = gcd64(Nenner, y.Nenner);
    // Amounts with their usual denominators fit in 64 bits; only the rest
    // takes the wide integer.
    {
        std::int64_t a = 0;
        std::int64_t b = 0;
        std::int64_t z = 0;
        std::int64_t n = 0;
        if (!__builtin_mul_overflow(Zaehler, y.Nenner / g, &a) && !__builtin_mul_overflow(y.Zaehler, Nenner / g, &b) &&
            !(subtract ? __builtin_sub_overflow(a, b, &z) : __builtin_add_overflow(a, b, &z)) &&
            !__builtin_mul_overflow(Nenner / g, y.Nenner, &n)) {
            Zaehler = z;
            Nenner = n;
            normalize(true);
            return;
        }
    }
    // The products a and b may each exceed 64 bits while their sum or difference still fits, so
    // the same steps are repeated in wide integers before the value is given up.
    const cpp_int xf = cpp_int(y.Nenner / g);
    const cpp_int yf = cpp_int(Nenner / g);
    const cpp_int a = cpp_int(Zaehler) * xf;
    const cpp_int b = cpp_int(y.Zaehler) * yf;
    const cpp_int z = subtract ? cpp_int(a - b) : cpp_int(a + b);
    const cpp_int n = yf * cpp_int(y.Nenner);
    // n is a product of positive factors, so only its upper bound needs a test.
    if (!fitsInt64(z) || n > int64Max()) {
        WertUngueltig = true;
        return;
    }
    Zaehler = static_cast<std::int64_t>(z);
    Nenner = static_cast<std::int64_t>(n);
    normalize(true);
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& y) {
    addOrSubtract(y, false);
    return *this;
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& y) {
    addOrSubtract(y, true);
    return *this;
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& y0) {
    if (WertUngueltig || y0.WertUngueltig) {
        WertUngueltig = true;
        return *this;
    }
    // The crosswise reduction changes both operands. Working on a copy leaves the caller's value
    // alone and also lets a number be multiplied by itself.
    RationalNumber y(y0);
    normalize(false);
    y.normalize(false);
    // Each numerator is reduced against the other's denominator. In 2/3 * 3/4 the pair 2 and 4
    // becomes 1 and 2, the pair 3 and 3 becomes 1 and 1, and the product is 1/2.
    kuerzeGemeinsam(Zaehler, y.Nenner);
    kuerzeGemeinsam(y.Zaehler, Nenner);
    std::int64_t z = 0;
    std::int64_t n = 0;
    if (__builtin_mul_overflow(Zaehler, y.Zaehler, &z) || __builtin_mul_overflow(Nenner, y.Nenner, &n) ||
        n < 0) {
        WertUngueltig = true;
        return *this;
    }
    Zaehler = z;
    Nenner = n;
    normalize(true);
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& y0) {
    if (WertUngueltig || y0.WertUngueltig || y0.Zaehler == 0) {
        WertUngueltig = true;
        return *this;
    }
    RationalNumber y(y0);
    normalize(false);
    y.normalize(false);
    kuerzeGemeinsam(Zaehler, y.Zaehler);
    kuerzeGemeinsam(y.Nenner, Nenner);
    cpp_int z = cpp_int(Zaehler) * cpp_int(y.Nenner);
    cpp_int n = cpp_int(Nenner) * cpp_int(y.Zaehler);
    // A negative divisor leaves its sign in the denominator, so both parts flip. 1/2 divided by
    // -3/4 gives 2/-3 here and is stored as -2/3. In wide integers the flip cannot overflow.
    if (n < 0) {
        z = -z;
        n = -n;
    }
    if (!fitsInt64(z) || !fitsInt64(n)) {
        WertUngueltig = true;
        return *this;
    }
    Zaehler = static_cast<std::int64_t>(z);
    Nenner = static_cast<std::int64_t>(n);
    normalize(true);
    return *this;
}

RationalNumber RationalNumber::negate() const {
    RationalNumber r(*this);
    if (r.Zaehler == std::numeric_limits<std::int64_t>::min()) {
        r.WertUngueltig = true;
    } else {
        r.Zaehler = -r.Zaehler;
    }
    return r;
}

// Goes through negate, so -2^63 as numerator becomes invalid here too.
RationalNumber RationalNumber::abs() const { return Zaehler < 0 ? negate() : *this; }

RationalNumber RationalNumber::reciprocal() const {
    RationalNumber r(*this);
    // Swapping keeps lowest terms, so the reduced flag stays true to the pair. The reciprocal of 0
    // ends with denominator 0 and is invalid; a negative one passes its sign back to the
    // numerator.
    std::swap(r.Zaehler, r.Nenner);
    if (r.Nenner == 0) {
        r.WertUngueltig = true;
    } else if (r.Nenner < 0) {
        if (r.Nenner == std::numeric_limits<std::int64_t>::min()) {
            r.WertUngueltig = true;
        } else {
            r.Zaehler = -r.Zaehler;
            r.Nenner = -r.Nenner;
        }
    }
    return r;
}

bool RationalNumber::lessThan(const RationalNumber& y) const {
    if (WertUngueltig || y.WertUngueltig || this == &y) return false;
    if (Nenner == y.Nenner) return Zaehler < y.Zaehler;
    // Denominators are positive, so the plain cross products order the
    // values whenever they fit; reducing by the gcd only makes them smaller.
    {
        std::int64_t a = 0;
        std::int64_t b = 0;
        if (!__builtin_mul_overflow(Zaehler, y.Nenner, &a) && !__builtin_mul_overflow(y.Zaehler, Nenner, &b)) {
            return a < b;
        }
    }
    // Only this side is reduced, on a copy, since the method is const. That changes the form and
    // not the value, so y can be used as it stands.
    RationalNumber x(*this);
    x.normalize(false);
    // Dividing both cross products by the same positive g keeps their order.
    const std::int64_t g = gcd64(x.Nenner, y.Nenner);
    if (g == 0) return false;
    std::int64_t a = 0;
    std::int64_t b = 0;
    // Most comparisons fit in 64 bits; only the rest needs the wide integer.
    if (!__builtin_mul_overflow(x.Zaehler, y.Nenner / g, &a) &&
        !__builtin_mul_overflow(y.Zaehler, x.Nenner / g, &b)) {
        return a < b;
    }
    return cpp_int(x.Zaehler) * cpp_int(y.Nenner / g) < cpp_int(y.Zaehler) * cpp_int(x.Nenner / g);
}

RationalNumber RationalNumber::runde(int kommastellen, int mode) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen Wert fuer "
            "'kommastellen' aufgerufen werden.");
    }
    RationalNumber r(*this);
    if (r.WertUngueltig || r.Nenner == 0) return r;
    // 10^19 and beyond has no 64-bit form: the rounded value cannot be held.
    if (kommastellen > 18) {
        r.WertUngueltig = true;
        return r;
    }
    const bool negative = Zaehler < 0;
    // Rounding works on the magnitude, so q is cut toward zero and the mode only decides whether
    // to add 1. For -5/4 at one place, scaled is 50, q is 12 and rest is 2. Mode 1 rounds up and
    // gives -1.2, mode 2 rounds down and gives -1.3, and any other mode gives -1.3 because 20 >=
    // 20.
    const cpp_int m = cpp_int(magnitude(Zaehler));
    const std::int64_t scale = powerOfTen(kommastellen);
    const cpp_int scaled = m * cpp_int(scale);
    cpp_int q = scaled / cpp_int(Nenner);
    const cpp_int rest = scaled % cpp_int(Nenner);
    if (mode == 1) {
        if (!negative && rest != 0) q += 1;
    } else if (mode == 2) {
        if (negative && rest != 0) q += 1;
    } else {
        // Half away from zero: the first dropped digit decides, exactly.
        if (rest * 10 >= cpp_int(Nenner) * 5) q += 1;
    }
    // q is never negative, so once it fits, the sign change below cannot overflow.
    if (!fitsInt64(q)) {
        r.WertUngueltig = true;
        return r;
    }
    r.Zaehler = static_cast<std::int64_t>(q);
    if (negative) r.Zaehler = -r.Zaehler;
    r.Nenner = scale;
    r.normalize(true);
    return r;
}

std::string RationalNumber::toString(int kommastellen, int mode) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem negativen Wert fuer "
            "'kommastellen' aufgerufen werden.");
    }
    if (WertUngueltig || Nenner == 0) return "Ungueltiger Wert";
    const RationalNumber r = runde(kommastellen, mode);
    if (r.WertUngueltig) return "Ungueltiger Wert";
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // The sign comes from the rounded value, so -0.04 at one place prints "0,0" without a minus.
    if (r.Zaehler < 0) out << '-';
    const std::uint64_t m = magnitude(r.Zaehler);
    const std::uint64_t n = static_cast<std::uint64_t>(r.Nenner);
    out << (m / n);
    if (kommastellen > 0) {
        out << ',';
        // Long division yields one digit per pass. 6/5 at two places prints 1, keeps rest 1, then
        // gives 10/5 = 2 and 0, hence "1,20".
        std::uint64_t rest = m % n;
        for (int i = 0; i < kommastellen; ++i) {
            const cpp_int t = cpp_int(rest) * 10;
            out << static_cast<unsigned>(static_cast<std::uint64_t>(t / n));
            rest = static_cast<std::uint64_t>(t % n);
        }
    }
    return out.str();
}

std::string RationalNumber::toFractionString() const {
    if (WertUngueltig) return "Ungueltiger Wert";
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << Zaehler;
    if (Nenner != 1) out << '/' << Nenner;
    return out.str();
}

std::int64_t RationalNumber::toLong() const {
    // Integer division drops the fraction toward zero: -7/2 gives -3.
    if (!WertUngueltig && Nenner != 0) return Zaehler / Nenner;
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "In Class RationalNumber. [Zaehler=" << Zaehler << ", Nenner=" << Nenner
        << ", Gekuerzt=" << (Gekuerzt ? 1 : 0) << ", WertUngueltig=" << (WertUngueltig ? 1 : 0) << "]";
    throw DivisionByZero(out.str());
}

RationalNumber operator+(RationalNumber x, const RationalNumber& y) { return x += y; }
RationalNumber operator-(RationalNumber x, const RationalNumber& y) { return x -= y; }
RationalNumber operator*(RationalNumber x, const RationalNumber& y) { return x *= y; }
RationalNumber operator/(RationalNumber x, const RationalNumber& y) { return x /= y; }

bool operator<(const RationalNumber& x, const RationalNumber& y) { return x.lessThan(y); }
bool operator>(const RationalNumber& x, const RationalNumber& y) { return y.lessThan(x); }
bool operator<=(const RationalNumber& x, const RationalNumber& y) {
    // lessThan is false for invalid operands, so its negation alone would be true for them; hence
    // the explicit checks.
    return !x.isInvalid() && !y.isInvalid() && !y.lessThan(x);
}
bool operator>=(const RationalNumber& x, const RationalNumber& y) {
    return !x.isInvalid() && !y.isInvalid() && !x.lessThan(y);
}
bool operator==(const RationalNumber& x, const RationalNumber& y) {
    return !x.isInvalid() && !y.isInvalid() && !x.lessThan(y) && !y.lessThan(x);
}
bool operator!=(const RationalNumber& x, const RationalNumber& y) {
    // Not the plain opposite of ==: with an invalid operand both are false.
    return !x.isInvalid() && !y.isInvalid() && !(x == y);
}

}  // namespace morvelrules_48_0
