/*
 * Checks the tax office and tax number data, the objects handed out for them and the parser of
 * their text form. A Defdaten made without an argument answers from the full data; one test gives
 * it a small table parsed from text instead. layoutOf and methodOf fetch an object, copy its
 * answers and delete it, so the liveCount checks can expect zero. checkDigit then works on the
 * copied factors and summands alone. Several tests fill an output with a marker first, to tell a
 * call that overwrites it from one that leaves it alone.
 */
#include "tazuapi/Defdaten.h"
#include "tazuapi/DefdatenFormatierung.h"
#include "tazuapi/DefdatenPruefziffernverfahren.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

using tazu::host::Defdaten;
using tazu::host::DefdatenTable;
namespace iface = tazu::plugin2::iface;

namespace {

// Digit counts and texts copied out of a formatting object, so they outlive it and can be compared
// as tuples.
struct Layout {
    int f, b, u, r;
    std::string praefix, t1, t2, t3;
};

// The caller owns what getFormatierung returns; unique_ptr deletes it on return. No null check is
// needed for an unknown Land, which gets an object with zeros and empty texts.
Layout layoutOf(const Defdaten& d, int land) {
    std::unique_ptr<iface::IDefdatenFormatierung> f(d.getFormatierung(land));
    Layout l{f->getStellenFinanzamt(), f->getStellenBezirk(), f->getStellenUnterscheidung(), f->getStellenReserve(),
             "", "", "", ""};
    f->getPraefix(l.praefix);
    f->getTrenner1(l.t1);
    f->getTrenner2(l.t2);
    f->getTrenner3(l.t3);
    return l;
}

// Entry i of either list belongs to digit i of the tax number; summanden stays empty for a method
// that adds nothing.
struct Method {
    std::string name;
    std::vector<int> faktoren, summanden;
};

Method methodOf(const Defdaten& d, int land, int bufa, int bezirk) {
    std::unique_ptr<iface::IDefdatenPruefziffernverfahren> p(d.getPruefziffernverfahren(land, bufa, bezirk));
    Method m;
    p->getBezeichnung(m.name);
    p->getFaktoren(m.faktoren);
    p->getSummanden(m.summanden);
    return m;
}

// Repeats the digit sum until one digit is left: 4096 gives 19, then 10, then 1.
int digitSum(int n) {
    while (n > 9) {
        int s = 0;
        for (; n; n /= 10)
            s += n % 10;
        n = s;
    }
    return n;
}

// The check digit the method gives for the first twelve digits, computed
// here independently of the runtime, to show that the data fit the methods.
int checkDigit(const Method& m, const std::string& st) {
    // Digit i as a number, with no range check: st must hold at least twelve digits.
    auto d = [&](int i) { return st[static_cast<std::size_t>(i)] - '0'; };
    int s = 0;
    if (m.name == "11er-Verfahren" || m.name == "11er-Verfahren-NRW") {
        for (int i = 0; i < 12; ++i)
            s += d(i) * m.faktoren[static_cast<std::size_t>(i)];
        // The NRW variant takes the remainder itself: 513301234567 with the factors of district
        // 1234 sums to 96, and 96 % 11 is 8. A remainder of 10 equals no single digit, so such a
        // number has no valid check digit.
        if (m.name == "11er-Verfahren-NRW")
            return s % 11;
        // Here the check digit fills the sum up to a multiple of 11: remainder 8 gives 3,
        // remainder 0 gives 0. Remainder 1 gives 10, which again no digit can match.
        return s % 11 == 0 ? 0 : 11 - s % 11;
    }
    if (m.name == "2er-Verfahren") {
        // Adds the summand, keeps the last digit, multiplies and reduces to one digit: digit 9
        // with summand 9 and factor 512 gives 8, then 4096, then 1. There must be a factor for
        // each summand.
        for (std::size_t i = 0; i < m.summanden.size(); ++i)
            s += digitSum(((m.summanden[i] + d(static_cast<int>(i))) % 10) * m.faktoren[i]);
        return s % 10 == 0 ? 0 : 10 - s % 10;
    }
    if (m.name == "modifiziertes 11er-Verfahren") {
        for (int i = 0; i < 12; ++i) {
            int p = d(i) * m.faktoren[static_cast<std::size_t>(i)];
            // For products from 10 to 19 this is the digit sum: 9 times 2 is 18 and counts as 9.
            s += p >= 10 ? p % 10 + 1 : p;
        }
        return s % 10 == 0 ? 0 : 10 - s % 10;
    }
    // An unknown method name: -1 equals no digit, so a number expected to be valid fails its test.
    return -1;
}

} // namespace

TEST(Defdaten, KnowsTheTaxOfficesAndNoOthers) {
    const Defdaten d;
    EXPECT_TRUE(d.getZahlwert(2893)); // Baden-Württemberg
    EXPECT_TRUE(d.getZahlwert(1010)); // Saarland
    EXPECT_TRUE(d.getZahlwert(5133)); // Nordrhein-Westfalen
    EXPECT_FALSE(d.getZahlwert(9999));
    EXPECT_FALSE(d.getZahlwert(-1));
    EXPECT_FALSE(d.getZahlwert(28930));
    EXPECT_EQ(d.getZahlwert2(2893), d.getZahlwert(2893));
    EXPECT_TRUE(d.getZahlwert(2613)); // merged away since 2022, still known
    EXPECT_TRUE(d.getZahlwert(1115)); // opened since 2022
    // Pins the size of the data, so adding or dropping an office means changing this number too.
    EXPECT_EQ(d.table().finanzaemter().size(), 612u);
    // Every office lies in a Land of the data.
    for (int office : d.table().finanzaemter())
        EXPECT_NE(d.table().findLand(office / 100), nullptr) << office;
}

TEST(Defdaten, AnswersLandCodesForEveryLandNumber) {
    const Defdaten d;
    const std::vector<std::pair<int, std::string>> cases = {
        {10, "SL"}, {11, "BE"}, {21, "SH"}, {22, "HH"}, {23, "NI"}, {24, "HB"}, {26, "HE"}, {27, "RP"},
        {28, "BW"}, {30, "BB"}, {31, "ST"}, {32, "SN"}, {40, "MV"}, {41, "TH"}, {51, "NW"}, {53, "NW"},
        {91, "BY"}, {92, "BY"}, {0, ""},    {25, ""},   {99, ""}};
    for (const auto& [land, kuerzel] : cases) {
        // The marker must vanish even for an unknown Land, where the answer is an empty text.
        std::string out = "stale";
        d.getTextwert(out, land);
        EXPECT_EQ(out, kuerzel) << land;
        // Unknown numbers have no code to look up, and the empty text is itself refused below.
        if (!kuerzel.empty()) {
            EXPECT_TRUE(d.pruefeWert(kuerzel));
        }
    }
    EXPECT_FALSE(d.pruefeWert("XX"));
    EXPECT_FALSE(d.pruefeWert("by"));
    EXPECT_FALSE(d.pruefeWert(""));
}

TEST(Defdaten, LayoutsOfTheLaender) {
    const Defdaten d;
    // District and distinguishing digits add up to seven in each layout, here 3 and 4, in
    // Nordrhein-Westfalen 4 and 3.
    const Layout bw = layoutOf(d, 28);
    EXPECT_EQ(std::make_tuple(bw.f, bw.b, bw.u, bw.praefix, bw.t1, bw.t2, bw.t3),
              std::make_tuple(2, 3, 4, std::string(), std::string("/"), std::string("/"), std::string()));
    const Layout nw = layoutOf(d, 52);
    EXPECT_EQ(std::make_tuple(nw.f, nw.b, nw.u), std::make_tuple(3, 4, 3));
    const Layout he = layoutOf(d, 26);
    EXPECT_EQ(std::make_tuple(he.f, he.praefix, he.t1), std::make_tuple(2, std::string("0"), std::string(" ")));
    EXPECT_EQ(layoutOf(d, 27).t3, "/");
    // An unknown Land still gets an object, all zeros and empty texts.
    const Layout none = layoutOf(d, 77);
    EXPECT_EQ(std::make_tuple(none.f, none.b, none.u, none.r, none.t1), std::make_tuple(0, 0, 0, 0, std::string()));
    // Zero only if each object fetched above was deleted, the empty one for Land 77 included.
    EXPECT_EQ(tazu::host::DefdatenFormatierung::liveCount(), 0);
}

TEST(Defdaten, ScreenFormOfTaxNumbers) {
    const Defdaten d;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2893012345678", "93/123/45678"},  // BW
        {"9198081508152", "198/815/08152"}, // BY
        {"2653081508158", "053 815 08158"}, // HE: prefix 0
        {"2722012345671", "22/123/4567/1"}, // RP: third separator
        {"5133012345671", "133/1234/5671"}, // NW: four district digits
    };
    // Traced for 2893012345678: the last two office digits 93, the 0 at index 4 dropped, district
    // 123, then 4567 with check digit 8. The check digit is not verified: 5133012345671 is
    // formatted although its method gives 8, not 1.
    for (const auto& [internal, screen] : cases) {
        std::string out;
        EXPECT_EQ(d.formatiereSteuernummer(internal, out), 0) << internal;
        EXPECT_EQ(out, screen);
    }
    // In turn: one digit short, a fifth digit other than 0, an unknown Land, a letter, and nothing
    // at all. Each returns 1 and leaves the output as it was.
    for (const std::string bad : {"289301234567", "2893112345678", "7793012345678", "28930123456x8", ""}) {
        std::string out = "unchanged";
        EXPECT_EQ(d.formatiereSteuernummer(bad, out), 1) << bad;
        EXPECT_EQ(out, "unchanged");
    }
}

TEST(Defdaten, CheckDigitMethodsFitKnownTaxNumbers) {
    const Defdaten d;
    // Public example numbers: valid ones and one with a wrong check digit.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"9198081508152", true},  // Bayern
        {"2324081508151", true},  // Niedersachsen
        {"2653081508158", true},  // Hessen (2er-Verfahren)
        {"2475081508154", false}, // Bremen, wrong check digit
    };
    for (const auto& [st, valid] : cases) {
        const int land = std::stoi(st.substr(0, 2));
        // 9198081508152 splits into Land 91, office 9198, a 0 and district 815. Three district
        // digits suit these Länder; Nordrhein-Westfalen has four.
        const Method m = methodOf(d, land, std::stoi(st.substr(0, 4)), std::stoi(st.substr(5, 3)));
        // Must stop the test on failure, since checkDigit reads twelve factors without looking at
        // the size.
        ASSERT_EQ(m.faktoren.size(), 12u) << st;
        EXPECT_EQ(checkDigit(m, st) == st[12] - '0', valid) << st << " " << m.name;
    }
}

TEST(Defdaten, MethodsWithFactorsAndSummands) {
    const Defdaten d;
    const Method nw = methodOf(d, 51, 5133, 1234);
    EXPECT_EQ(nw.name, "11er-Verfahren-NRW");
    EXPECT_EQ(nw.faktoren, (std::vector<int>{0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(nw.summanden.empty());
    const Method bw = methodOf(d, 28, 2893, 123);
    EXPECT_EQ(bw.name, "2er-Verfahren");
    // The zeros at positions 0, 1 and 4 keep the two Land digits and the 0 after the office number
    // out of the sum.
    EXPECT_EQ(bw.faktoren, (std::vector<int>{0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}));
    EXPECT_EQ(bw.summanden, (std::vector<int>{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(methodOf(d, 27, 2722, 123).name, "modifiziertes 11er-Verfahren");
    // Berlin has two methods, chosen by district.
    EXPECT_NE(methodOf(d, 11, 1127, 100).faktoren, methodOf(d, 11, 1127, 300).faktoren);
    const Method none = methodOf(d, 77, 7701, 1);
    EXPECT_TRUE(none.name.empty());
    EXPECT_TRUE(none.faktoren.empty());
    EXPECT_EQ(tazu::host::DefdatenPruefziffernverfahren::liveCount(), 0);
}

TEST(Defdaten, EveryLandHasAMethodForEveryDistrict) {
    const Defdaten d;
    // The districts include neighbours such as 199 and 200 or 699 and 700, where a gap between two
    // district ranges would leave findMethod without an answer.
    for (const tazu::host::LandLayout& land : d.table().laender())
        for (int bezirk : {0, 1, 100, 199, 200, 699, 700, 999, 9999}) {
            const tazu::host::MethodRecord* m = d.table().findMethod(land.kuerzel, bezirk);
            ASSERT_NE(m, nullptr) << land.kuerzel << " " << bezirk;
            EXPECT_EQ(m->faktoren.size(), 12u);
        }
    // Layouts are counted by Land code, not by number: 51, 52 and 53 share the one of NW.
    EXPECT_EQ(d.table().laender().size(), 16u);
}

TEST(Defdaten, NegativePatternsRefuseReservedDistricts) {
    const Defdaten d;
    // The patterns describe what is forbidden, so one match is enough to refuse. regex_match must
    // cover the whole number, not just a part of it.
    const auto refused = [&](const std::string& st) {
        std::vector<std::string> patterns = {"stale"};
        d.getTextliste(patterns, std::stoi(st.substr(0, 2)));
        for (const std::string& p : patterns)
            if (std::regex_match(st, std::regex(p)))
                return true;
        return false;
    };
    EXPECT_TRUE(refused("9198099912345"));  // district 999
    EXPECT_TRUE(refused("9198008512345"));  // district below 100 in Bayern
    EXPECT_FALSE(refused("2893008512345")); // ... allowed in Baden-Württemberg
    // District 1234 is followed by 000 and check digit 8, so the last four digits read 0008.
    EXPECT_TRUE(refused("5133012340008"));  // NW: distinguishing number and check digit below 9
    EXPECT_FALSE(refused("9198081508152"));
    std::vector<std::string> none = {"stale"};
    d.getTextliste(none, 77);
    EXPECT_TRUE(none.empty());
}

TEST(Defdaten, TaxOfficeNamesAndAssessmentFileNumbers) {
    const Defdaten d;
    // Street and town start filled, to show that a successful call empties them.
    std::string n1, n2, land, strasse = "x", ort = "y";
    EXPECT_EQ(d.getFinanzamtsdaten("2893", n1, n2, land, strasse, ort, 0), 0);
    EXPECT_EQ(n1 + " " + n2, "Finanzamt 2893");
    EXPECT_EQ(land, "BW");
    EXPECT_EQ(strasse + ort, "");
    EXPECT_EQ(d.getFinanzamtsdaten("9999", n1, n2, land, strasse, ort, 0), 1);
    EXPECT_EQ(d.getFinanzamtsdaten("28x3", n1, n2, land, strasse, ort, 0), 1);
    std::string out = "unchanged";
    EXPECT_EQ(d.convertToBescheidEWAz("12a", out), 1);
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(d.convertToBescheidEWAz("2893123456789", out), 0);
    EXPECT_EQ(out, "2893123456789");
}

TEST(DefdatenTable, RefusesBadRecordsNamingTheLine) {
    const std::vector<std::string> bad = {
        "L|XX|10|3|3|4|0||/|/|",             // one field short
        "L|XX|10|3|3|3|0||/|/||Name",        // district and distinguishing digits not 7
        "L|XX||3|3|4|0||/|/||Name",          // no Land number
        "M|XX|0|9|11er-Verfahren|1,2,3|",    // not 12 factors
        "M|XX|0|9|x|1,2,3,4,5,6,7,8,9,0,1,2,3|1", // 13 factors
        "F|123",                             // three digits
        "F|12x4",
        "Q|what",
        "N|XX",
    };
    for (const std::string& line : bad) {
        try {
            DefdatenTable::parse("# comment\n" + line + "\n");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}

TEST(DefdatenTable, ReadsItsOwnText) {
    // The first record ends in CR LF, the others in LF, and both must be read. The pattern of the
    // N record contains a | itself, so its text must not be split there.
    const DefdatenTable t = DefdatenTable::parse("L|ZZ|77|2|3|4|0|P|-|-|-|Testland\r\n"
                                                 "M|ZZ|0|9999|11er-Verfahren|0,0,0,0,0,0,0,0,0,0,0,1|\n"
                                                 "N|ZZ|7[0-9]{3}0(998|999)[0-9]{5}\n"
                                                 "F|7701\n");
    const Defdaten d(t);
    EXPECT_TRUE(d.getZahlwert(7701));
    std::string out;
    EXPECT_EQ(d.formatiereSteuernummer("7701012345678", out), 0);
    // Prefix P and office digits 01, district 123, then 4567; the third separator sets the check
    // digit 8 apart.
    EXPECT_EQ(out, "P01-123-4567-8");
    std::vector<std::string> patterns;
    d.getTextliste(patterns, 77);
    EXPECT_EQ(patterns, std::vector<std::string>{"7[0-9]{3}0(998|999)[0-9]{5}"});
}
