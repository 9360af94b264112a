#ifndef MORVELRULES_CORE_RATIONALNUMBER_H
#define MORVELRULES_CORE_RATIONALNUMBER_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvelrules_48_0 {

// Thrown by RationalNumber::toLong on an invalid value only.
class DivisionByZero : public std::runtime_error {
public:
    explicit DivisionByZero(const std::string& message) : std::runtime_error(message) {}
};

// Exact decimal arithmetic of the rules: a fraction of two signed 64-bit
// integers. Results that do not fit are marked invalid instead of throwing,
// and every relation with an invalid operand is false.
class RationalNumber {
public:
    RationalNumber() = default;
    RationalNumber(int n) : Zaehler(n) {}
    RationalNumber(unsigned int n) : Zaehler(static_cast<std::int64_t>(n)) {}
    RationalNumber(long n) : Zaehler(static_cast<std::int64_t>(n)) {}
    RationalNumber(long long n) : Zaehler(static_cast<std::int64_t>(n)) {}
    RationalNumber(int zaehler, int nenner);
    // Decimal text with "," or "." as separator; see the parser for details.
    explicit RationalNumber(std::string_view text);
    explicit RationalNumber(const std::string& text) : RationalNumber(std::string_view(text)) {}
    explicit RationalNumber(const char* text) : RationalNumber(std::string(text)) {}
    RationalNumber(const RationalNumber& other) = default;
    // A value not in lowest terms is reduced as it is taken over.
    RationalNumber& operator=(const RationalNumber& other) {
        if (this != &other) {
            Zaehler = other.Zaehler;
            Nenner = other.Nenner;
            Gekuerzt = other.Gekuerzt;
            WertUngueltig = other.WertUngueltig;
            if (!Gekuerzt) normalize(false);
        }
        return *this;
    }

    // Raw construction from numerator and denominator (64 bit); a zero
    // denominator gives an invalid value.
    static RationalNumber fromParts(std::int64_t zaehler, std::int64_t nenner);

    RationalNumber& operator+=(const RationalNumber& y);
    RationalNumber& operator-=(const RationalNumber& y);
    RationalNumber& operator*=(const RationalNumber& y);
    RationalNumber& operator/=(const RationalNumber& y);

    RationalNumber negate() const;
    RationalNumber abs() const;
    RationalNumber reciprocal() const;

    RationalNumber runde(int kommastellen, int mode) const;
    std::string toString(int kommastellen, int mode) const;
    std::string toFractionString() const;
    std::int64_t toLong() const;

    bool isInvalid() const { return WertUngueltig; }
    void setInvalid() { WertUngueltig = true; }
    void normalize(bool force);

    std::int64_t getZaehler() const { return Zaehler; }
    std::int64_t getNenner() const { return Nenner; }
    bool isGekuerzt() const { return Gekuerzt; }

    bool lessThan(const RationalNumber& y) const;

private:
    void addOrSubtract(const RationalNumber& y, bool subtract);

    std::int64_t Zaehler = 0;
    std::int64_t Nenner = 1;
    bool Gekuerzt = true;
    bool WertUngueltig = false;
};

std::int64_t gcd64(std::int64_t a, std::int64_t b);
std::int64_t powerOfTen(int n);

RationalNumber operator+(RationalNumber x, const RationalNumber& y);
RationalNumber operator-(RationalNumber x, const RationalNumber& y);
RationalNumber operator*(RationalNumber x, const RationalNumber& y);
RationalNumber operator/(RationalNumber x, const RationalNumber& y);

bool operator<(const RationalNumber& x, const RationalNumber& y);
bool operator>(const RationalNumber& x, const RationalNumber& y);
bool operator<=(const RationalNumber& x, const RationalNumber& y);
bool operator>=(const RationalNumber& x, const RationalNumber& y);
bool operator==(const RationalNumber& x, const RationalNumber& y);
bool operator!=(const RationalNumber& x, const RationalNumber& y);

}  // namespace morvelrules_48_0

#endif
