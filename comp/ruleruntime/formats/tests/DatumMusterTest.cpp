/*
 * Exercises the date code from the bottom up: patterns become regular expressions and part lists,
 * texts become numbers, and numbers become points in time. TeilbekanntesDatum carries a text
 * together with its pattern and fills gaps in both, which the parsing, bound and range functions
 * build on. Failure is signalled in two ways, and the tests keep them apart: strict parsing and
 * the DatumBereich constructor throw, while the building and completing functions return
 * not_a_date_time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "ruleruntime/formats/Bereichsgrenze.h"
#include "ruleruntime/formats/DatumBereich.h"
#include "ruleruntime/formats/DatumBereichTeilung.h"
#include "ruleruntime/formats/DatumMuster.h"
#include "ruleruntime/formats/DatumOperationen.h"
#include "ruleruntime/formats/DatumToken.h"
#include "ruleruntime/formats/TeilbekanntesDatum.h"

using namespace morvelrules_48_0;
namespace pt = boost::posix_time;

namespace {
// The text needs both date and time of day, as in "2020-03-05 00:00:00"; expected dates therefore
// spell out midnight.
pt::ptime t(const char* text) { return pt::time_from_string(text); }
}

TEST(DatumMuster, PatternEngine) {
    // Separators form groups of their own, so the numbers sit in groups 1, 3 and 5. The point is
    // unescaped and matches any character, so this expression alone would also accept 01-01-2020.
    EXPECT_EQ("([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})", patternToRegexText("dd.MM.yyyy"));
    EXPECT_EQ(std::vector<char>({'d', 'M', 'y'}), buildDatumPartsList("dd.MM.yyyy"));
    EXPECT_EQ(std::vector<char>({'y', 'M', 'd', 'H', 'm', 's'}), buildDatumPartsList("yyyy-MM-dd'T'HH:mm:ss"));
    // Repeated separators stay in the list in pattern order, and the quoted T appears without its
    // quotes.
    EXPECT_EQ(std::vector<char>({'-', '-', 'T', ':', ':'}), getMusterTrennzeichen("yyyy-MM-dd'T'HH:mm:ss"));
    EXPECT_EQ(".", getMusterTrenner("dd.MM.yyyy"));
    EXPECT_EQ("", getMusterTrenner("ddMMyyyy"));
    EXPECT_TRUE(extractDatumNumbers("01-01-2020", "dd.MM.yyyy").empty());  // other separators
    EXPECT_EQ(std::vector<std::uint16_t>({5, 3, 2020}), extractDatumNumbers("5.3.2020", "d.M.yyyy"));
    // A text with fewer parts than its pattern yields an empty list, not a partial one.
    EXPECT_TRUE(DatumPartsList("5.3", "d.M.yyyy").empty());
    // One-letter tokens still write two digits, so d.M.yyyy and dd.MM.yyyy give the same text.
    EXPECT_EQ("05.03.2020", formatDatum(t("2020-03-05 00:00:00"), "d.M.yyyy"));
    EXPECT_EQ("05.03.", formatDatum(t("2020-03-05 00:00:00"), "dd.MM."));
    EXPECT_EQ("2020-03-05T07:08:09", formatDatum(t("2020-03-05 07:08:09"), "yyyy-MM-dd'T'HH:mm:ss"));
    EXPECT_EQ("5x3x2020", formatDatum(t("2020-03-05 00:00:00"), "xx"));  // no token: plain numbers
    EXPECT_EQ("TT.MM.JJJJ", deutschesDatumsformat("dd.MM.yyyy"));
    EXPECT_EQ("TT.MM.JJJJ", deutschesDatumsformat("d.M.yyyy"));
    EXPECT_EQ("TT.MM.JJJJ AM/PM", deutschesDatumsformat("dd.MM.yyyy a"));
    EXPECT_TRUE(hatTagMonatOhneJahr("dd.MM"));
    EXPECT_FALSE(hatTagMonatOhneJahr("MM.yyyy"));
}

TEST(DatumMuster, StrictParsing) {
    EXPECT_EQ(t("2020-02-29 00:00:00"), parseDatumStreng(TeilbekanntesDatum("29.02.2020", "dd.MM.yyyy")));
    EXPECT_THROW(parseDatumStreng(TeilbekanntesDatum("31.02.2020", "dd.MM.yyyy")), std::runtime_error);
    // Strict parsing does not supply a missing year, even for a day that exists in leap years.
    EXPECT_THROW(parseDatumStreng(TeilbekanntesDatum("29.02", "dd.MM")), std::runtime_error);
    // The calendar of Boost starts with the year 1400, so 1399 is the last year refused at the
    // lower end.
    EXPECT_THROW(parseDatumStreng(TeilbekanntesDatum("01.01.1399", "dd.MM.yyyy")), std::runtime_error);
    try {
        parseDatumStreng(TeilbekanntesDatum("x", "dd.MM.yyyy"));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.", e.what());
    }
    // Without validation impossible parts are the calendar's error.
    EXPECT_THROW(parseTeilbekanntesDatum(TeilbekanntesDatum("31.02.2020", "dd.MM.yyyy")), std::out_of_range);
    // Unreadable text comes back as the epoch without an exception; a caller cannot tell it from a
    // real 01.01.1970.
    EXPECT_EQ(t("1970-01-01 00:00:00"), parseTeilbekanntesDatum(TeilbekanntesDatum("x", "dd.MM.yyyy")));
}

TEST(TeilbekanntesDatum, PartsAndCompletion) {
    TeilbekanntesDatum d("05.03.", "dd.MM.");
    // Value and pattern grow together. The point before the year is added only where it is
    // missing, so "05.03." and "05.03" both end as 05.03.2023.
    d.ergaenzeJahr(2023);
    EXPECT_EQ("05.03.2023", d.getWert());
    EXPECT_EQ("dd.MM.yyyy", d.getMuster());
    TeilbekanntesDatum e("05.03", "dd.MM");
    e.ergaenzeJahr(2023);
    EXPECT_EQ("05.03.2023", e.getWert());
    EXPECT_EQ("dd.MM.yyyy", e.getMuster());

    // Zeros mark a part as unknown. setzeStandardwerte records the tokens it replaced, and
    // setzeTeileZurueck needs that same list to restore the zeros; without this step
    // completeForBound would find day and month already set to 01.
    TeilbekanntesDatum offen("00.00.2020", "dd.MM.yyyy");
    EXPECT_TRUE(offen.isTeilUnbekannt(DatumToken::tag()));
    EXPECT_FALSE(offen.isJahrUnbekannt());
    std::vector<const DatumToken*> ersetzt;
    offen.setzeStandardwerte(ersetzt);
    EXPECT_EQ("01.01.2020", offen.getWert());
    EXPECT_EQ(2u, ersetzt.size());
    offen.setzeTeileZurueck(ersetzt);
    EXPECT_EQ("00.00.2020", offen.getWert());
    offen.completeForBound(Bereichsgrenze::ende());
    EXPECT_EQ("31.12.2020", offen.getWert());

    // The last day depends on month and year: 2024 is a leap year, hence 29.
    TeilbekanntesDatum feb("00.02.2024", "dd.MM.yyyy");
    feb.completeForBound(Bereichsgrenze::ende());
    EXPECT_EQ("29.02.2024", feb.getWert());
    // Without separators the parts are found by their position in the pattern: characters 3 and 4
    // are the month.
    TeilbekanntesDatum ohneTrenner("00022024", "ddMMyyyy");
    EXPECT_EQ("02", ohneTrenner.getTeil(DatumToken::monat()));
    EXPECT_TRUE(ohneTrenner.ersetzeUnbekanntenTeil(DatumToken::tag(), "15"));
    EXPECT_EQ("15022024", ohneTrenner.getWert());
    EXPECT_THROW(TeilbekanntesDatum("1.1.2020", "dd.MM.yyyy").pruefeTeilbekanntheit(4), std::runtime_error);
}

TEST(DatumOperationen, BuildingAndCompletingDates) {
    EXPECT_TRUE(dateFromParts(31, 4, 2020).is_not_a_date_time());
    EXPECT_TRUE(dateFromParts(1, 1, 1399).is_not_a_date_time());
    EXPECT_EQ(t("2024-02-29 00:00:00"), dateFromParts(29, 2, 2024));
    EXPECT_TRUE(timeFromParts(24, 0, 0).is_not_a_date_time());
    EXPECT_TRUE(timeFromParts(-1, 0, 0).is_not_a_date_time());
    // A time alone is held on the placeholder day 1970-01-01; combineDateAndTime takes only its
    // time of day.
    EXPECT_EQ(t("1970-01-01 23:59:59"), timeFromParts(23, 59, 59));
    EXPECT_EQ(t("2020-05-06 23:59:59"), combineDateAndTime(t("2020-05-06 00:00:00"), timeFromParts(23, 59, 59)));
    EXPECT_TRUE(combineDateAndTime(pt::ptime(pt::not_a_date_time), timeFromParts(1, 0, 0)).is_not_a_date_time());

    const TeilbekanntesDatum monat("03.2020", "MM.yyyy");
    // boundFor(true) selects the start of a range and false its end, so the missing day of 03.2020
    // becomes 1 or 31. The year argument has no effect here because the text has its own.
    EXPECT_EQ(t("2020-03-01 00:00:00"), toDateForBound(monat, boundFor(true), 2023));
    EXPECT_EQ(t("2020-03-31 00:00:00"), toDateForBound(monat, boundFor(false), 2023));
    EXPECT_EQ(t("2023-05-06 00:00:00"), completeAndParseDate(TeilbekanntesDatum("06.05", "dd.MM"), 2023));
    EXPECT_TRUE(completeAndParseDate(TeilbekanntesDatum("31.02", "dd.MM"), 2023).is_not_a_date_time());
    EXPECT_TRUE(toDateForBound(TeilbekanntesDatum("13.2020", "MM.yyyy"), boundFor(false), 2023).is_not_a_date_time());
}

TEST(DatumOperationen, PlausibleDateTexts) {
    struct Fall {
        const char* wert;
        const char* muster;
        bool plausibel;
    } faelle[] = {
        {"000229", "yyMMdd", true},  {"010229", "yyMMdd", false}, {"001301", "yyMMdd", false},
        {"29.02.2021", "dd.MM.yyyy", false}, {"29.02.2020", "dd.MM.yyyy", true}, {"31.04", "dd.MM", false},
        {"1999", "yyyy", true},      {"19x9", "yyyy", false},     {"0102", "ddMM", true},
        {"010220", "ddMMyy", true},  {"01.02", "dd.MM.", false},  {"12.2020", "MM.yyyy", true},
        {"", "", false},
    };
    // Year 00 counts as a leap year, so 000229 passes while 010229 fails. The text must also fit
    // the pattern completely: "01.02" lacks the closing point of dd.MM.
    for (const Fall& f : faelle) EXPECT_EQ(f.plausibel, datumTextPlausibel(f.wert, f.muster)) << f.wert;
    EXPECT_EQ("d.M.yyyy", kurzesMuster("dd.MM.yyyy"));
    EXPECT_EQ("dd.MM.yyyy", langesMuster("d.M.yyyy"));
}

TEST(DatumBereich, Overlaps) {
    const DatumBereich a(t("2020-01-01 00:00:00"), t("2020-06-30 00:00:00"), nullptr);
    const DatumBereich b(t("2020-06-30 00:00:00"), t("2020-12-31 00:00:00"), nullptr);
    const DatumBereich c(t("2020-01-01 00:00:00"), t("2020-06-29 00:00:00"), nullptr);
    // A reversed span can be built; it reports itself as invalid and overlaps nothing, although a
    // lies within its dates.
    const DatumBereich rueckwaerts(t("2020-12-31 00:00:00"), t("2020-01-01 00:00:00"), nullptr);
    EXPECT_TRUE(a.overlaps(b));  // touching spans overlap
    EXPECT_FALSE(c.overlaps(b));
    EXPECT_FALSE(rueckwaerts.isValid());
    EXPECT_FALSE(rueckwaerts.overlaps(a));
    // b does not overlap c, so the search has to go on to the second entry.
    EXPECT_TRUE(c.overlapsAny({b, a}));
    EXPECT_THROW(DatumBereich(pt::ptime(pt::not_a_date_time), t("2020-01-01 00:00:00"), nullptr), std::runtime_error);
}

TEST(DatumBereichTeilung, SplitAndYears) {
    EXPECT_EQ(std::make_pair(std::string("a"), std::string("b")), splitBereich("a--b", "--"));
    // Without the separator, the whole text serves as both start and end, which makes a single
    // date a range of one day.
    EXPECT_EQ(std::make_pair(std::string("ab"), std::string("ab")), splitBereich("ab", "-"));
    // An empty separator cuts at half the length, rounded down: 5 / 2 = 2, so the second part gets
    // the extra character.
    EXPECT_EQ(std::make_pair(std::string("ab"), std::string("cde")), splitBereich("abcde", ""));
    // The last argument decides which side leaves 2023 when the range crosses the turn of the
    // year: 1 moves the end to 2024, 2 moves the start back to 2022, and 0 leaves the end in 2023.
    const auto v1 = splitDatumBereich("01.10.-31.03.", "-", "dd.MM.", false, 2023, 1);
    EXPECT_EQ("01.10.2023", v1.first.getWert());
    EXPECT_EQ("31.03.2024", v1.second.getWert());
    const auto v2 = splitDatumBereich("01.10.-31.03.", "-", "dd.MM.", false, 2023, 2);
    EXPECT_EQ("01.10.2022", v2.first.getWert());
    EXPECT_EQ("31.03.2023", v2.second.getWert());
    const auto v0 = splitDatumBereich("01.10.-31.03.", "-", "dd.MM.", false, 2023, 0);
    EXPECT_EQ("31.03.2023", v0.second.getWert());
}
