// Cases for the tax-basis rules: a small payload of values stored at one
// Anleger, one Anlage ATV and, below the income table, one income row, the
// rule to run and the message ids it must report, in order.
#ifndef FUNDSPLUG_TESTS_RULES_BESTEUERUNGSGRUNDLAGENFAELLE_H
#define FUNDSPLUG_TESTS_RULES_BESTEUERUNGSGRUNDLAGENFAELLE_H

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../FundRegeln.h"

namespace fundsplug_test::besteuerungsgrundlagen {

// One stored value: the field's path below the payload root and the
// instances of the Anleger (FB), the Anlage ATV (AT) and the income row
// (Eintragung); every other element of the path has instance 1.
struct Wert {
    std::string pfad;
    std::string wert;
    int zeile = 1;
    int anleger = 1;
    int anlage = 1;
};

inline std::vector<int> indizes(const Wert& w)
{
    std::vector<int> out;
    std::istringstream teile(w.pfad.substr(1));
    std::string teil;
    while (std::getline(teile, teil, '/')) {
        if (teil == "FB" && out.empty()) {
            out.push_back(w.anleger);
        } else if (teil == "AT" && out.size() == 1) {
            out.push_back(w.anlage);
        } else if (teil == "Eintragung") {
            out.push_back(w.zeile);
        } else {
            out.push_back(1);
        }
    }
    return out;
}

// The three keys of an income row, given unless null.
inline std::vector<Wert> zeile(int nummer, const char* anlegerart, const char* kategorie,
                               const char* unterkategorie = nullptr)
{
    std::vector<Wert> out;
    const std::string basis = "/FB/AT/EK/Eintragung/";
    if (anlegerart != nullptr) out.push_back({basis + "Anlegerart", anlegerart, nummer});
    if (kategorie != nullptr) out.push_back({basis + "Ertragskategorie", kategorie, nummer});
    if (unterkategorie != nullptr) out.push_back({basis + "Unterkategorie", unterkategorie, nummer});
    return out;
}

// An amount of an income row, by its path below the row ("Erg_Ang/AuslEK").
inline Wert betrag(int nummer, const std::string& pfad, const std::string& wert)
{
    return {"/FB/AT/EK/Eintragung/" + pfad, wert, nummer};
}

inline std::vector<Wert> operator+(std::vector<Wert> a, const std::vector<Wert>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::vector<Wert> operator+(std::vector<Wert> a, const Wert& b)
{
    a.push_back(b);
    return a;
}

struct Fall {
    const char* name;
    const char* regel;
    std::vector<Wert> werte;
    std::vector<std::string> ids;  // the message ids reported, in order
};

inline std::ostream& operator<<(std::ostream& out, const Fall& f)
{
    return out << f.name;
}

// Runs the case's rule as the global run list does (index context {0}) and
// answers its reports; none may be an evaluation error.
inline tazu::ixo2::testing::Befunde lauf(const Fall& f)
{
    tazu::ixo2::testing::RuleHarness h = harness();
    for (const Wert& w : f.werte) h.setze(w.pfad, indizes(w), w.wert);
    tazu::ixo2::testing::Befunde befunde = h.regel(f.regel);
    for (const auto& b : befunde) EXPECT_FALSE(b.istAuswertungsfehler()) << b;
    return befunde;
}

inline std::vector<std::string> ids(const tazu::ixo2::testing::Befunde& befunde)
{
    std::vector<std::string> out;
    for (const auto& b : befunde) out.push_back(b.schluessel);
    return out;
}

// A parameterised suite over a table of cases: each case reports exactly
// its ids.
class BesteuerungsgrundlagenFall : public ::testing::TestWithParam<Fall> {};

inline std::string fallName(const ::testing::TestParamInfo<Fall>& info)
{
    return info.param.name;
}

}  // namespace fundsplug_test::besteuerungsgrundlagen

#endif
