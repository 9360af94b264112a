/*
 * Builds settings objects from a caller's separator, key and value pairs and a number, then checks
 * what they answer. A stored separator wins over the caller's, and an unusable one or an unknown
 * date order makes the constructor throw. Date conversion runs both ways between the XML form and
 * the display form. No state passes from one test to the next.
 */
#include "ruleruntime/meta/DarstellungsEinstellungen.h"

#include <gtest/gtest.h>

#include "ruleruntime/meta/UngueltigeDarstellungsInformationException.h"

namespace morvelrules_48_0 {
namespace {

DarstellungsInformation info(std::initializer_list<std::pair<const char*, const char*>> werte) {
    DarstellungsInformation i;
    for (const auto& w : werte) i.setWert(w.first, w.second);
    return i;
}

TEST(DarstellungsEinstellungen, DecimalSeparatorFromTheInformationOrTheCaller) {
    const DarstellungsEinstellungen leer('.', DarstellungsInformation(), 2024);
    EXPECT_EQ(leer.getDezimalTrenner(), '.');
    EXPECT_FALSE(leer.hasDezimalTrenner());
    EXPECT_FALSE(leer.isDezimalKomma());
    // An unset text setting reads as the four letters "null", not as an empty string.
    EXPECT_EQ(leer.getWertWahr(), "null");
    EXPECT_EQ(leer.getWertFalsch(), "null");

    const DarstellungsEinstellungen komma('.', info({{"DezimalTrenner", ","}}), 2024);
    EXPECT_EQ(komma.getDezimalTrenner(), ',');
    // The caller's separator stays readable after the information has overridden it.
    EXPECT_EQ(komma.getStandardDezimalTrenner(), '.');
    EXPECT_TRUE(komma.hasDezimalTrenner());
    EXPECT_TRUE(komma.isDezimalKomma());
}

TEST(DarstellungsEinstellungen, BadSeparatorsAreRefusedWithTheOffendingText) {
    // The empty string is refused too: a stored but empty separator does not fall back to the
    // caller's.
    for (const char* bad : {" ", ";", "", ",,"}) {
        SCOPED_TRACE(bad);
        try {
            DarstellungsEinstellungen e(',', info({{"DezimalTrenner", bad}}), 2024);
            FAIL();
        } catch (const UngueltigeDarstellungsInformationException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Ungueltiger Dezimaltrenner '") + bad + "' in Darstellungsinformation.");
        }
    }
}

TEST(DarstellungsEinstellungen, SwitchesAreOnOnlyForLowercaseJ) {
    struct Case {
        const char* wert;
        bool an;
    };
    // Both switches get the same text in each case, so "J" and "ja" must leave both of them off.
    for (const Case c : {Case{"j", true}, Case{"J", false}, Case{"ja", false}, Case{"n", false}}) {
        SCOPED_TRACE(c.wert);
        const DarstellungsEinstellungen e(',', info({{"KonvertiereSteuernummer", c.wert}, {"KonvertiereEnumerationen", c.wert}}),
                                          2024);
        EXPECT_EQ(e.isKonvertiereSteuernummer(), c.an);
        EXPECT_EQ(e.isKonvertiereEnumerationen(), c.an);
    }
}

TEST(DarstellungsEinstellungen, DatesKeepTheirFormWithoutDateSettings) {
    const DarstellungsEinstellungen leer(',', DarstellungsInformation(), 2024);
    EXPECT_EQ(leer.dateToDisplay("17.05.2024", "dd.MM.yyyy", false), "17.05.2024");
    EXPECT_EQ(leer.dateDisplayPattern("dd.MM.yyyy"), "dd.MM.yyyy");
    // Any stored pair hands the dates to the date presentation, which keeps
    // the XML form because its own keys are unset.
    const DarstellungsEinstellungen nurWahr(',', info({{"WertWahr", "ja"}}), 2024);
    EXPECT_EQ(nurWahr.getWertWahr(), "ja");
    EXPECT_EQ(nurWahr.dateToDisplay("17.05.2024", "dd.MM.yyyy", false), "17.05.2024");
    const DarstellungsEinstellungen iso(
        ',', info({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}}), 2024);
    // "JMT" puts year, month and day in that order and "-" joins them, so 17.05.2024 shows as
    // 2024-05-17 and converts back unchanged.
    EXPECT_EQ(iso.dateDisplayPattern("dd.MM.yyyy"), "yyyy-MM-dd");
    EXPECT_EQ(iso.dateToDisplay("17.05.2024", "dd.MM.yyyy", false), "2024-05-17");
    EXPECT_EQ(iso.dateToInternal("2024-05-17", "dd.MM.yyyy", false), "17.05.2024");
    EXPECT_THROW(DarstellungsEinstellungen(',', info({{"DatumReihenfolge", "XYZ"}}), 2024),
                 UngueltigeDarstellungsInformationException);
}

TEST(DarstellungsEinstellungen, DecimalSeparatorAsPattern) {
    // A bare dot in a regular expression matches nearly any character, so it comes back escaped;
    // the comma needs no escape.
    EXPECT_EQ(dezimalTrennerAlsRegex(0), "\\.");
    EXPECT_EQ(dezimalTrennerAlsRegex(1), ",");
}

}  // namespace
}  // namespace morvelrules_48_0
