/*
 * Pins down which display settings DatumDarstellung accepts and how it then turns patterns, dates
 * and ranges from the stored form into the shown one and back. Settings go through info into the
 * constructor, which does the checking, so a refusal surfaces there and fehler turns it into text
 * that can be compared. Accepted settings stay in const objects, and the conversion test hands
 * them a pattern on each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "ruleruntime/formats/DatumDarstellung.h"
#include "ruleruntime/meta/DarstellungsInformation.h"
#include "ruleruntime/meta/UngueltigeDarstellungsInformationException.h"

using namespace morvelrules_48_0;

namespace {

DarstellungsInformation info(std::initializer_list<std::pair<const char*, const char*>> werte) {
    DarstellungsInformation i;
    for (const auto& w : werte) i.setWert(w.first, w.second);
    return i;
}

// Catches only the settings exception; another type would leave the function and fail the calling
// test.
std::string fehler(const DarstellungsInformation& i) {
    try {
        DatumDarstellung d(2023, i);
    } catch (const UngueltigeDarstellungsInformationException& e) {
        return e.what();
    }
    return "kein Fehler";
}

}  // namespace

TEST(DatumDarstellung, SettingsThatDoNotFitAreRefused) {
    EXPECT_EQ("kein Fehler", fehler(info({})));
    EXPECT_EQ("Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
              "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.",
              fehler(info({{"DatumTrenner", "-"}})));
    EXPECT_EQ("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.",
              fehler(info({{"DatumNullenOptional", "j"}})));
    EXPECT_EQ("DatumTrenner und DatumBereichTrenner muessen verschieden sein.",
              fehler(info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "."}, {"DatumReihenfolge", "TMJ"}})));
    // Three faults at once: a bad order, missing separators and the bad value 'x'. The order is
    // reported, so its check comes before the other two.
    EXPECT_EQ("Ungueltige Reihenfolge 'TTM' fuer Datumsbestandteile.",
              fehler(info({{"DatumReihenfolge", "TTM"}, {"DatumNullenOptional", "x"}})));
    EXPECT_EQ("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'x'", fehler(info({{"DatumNullenOptional", "x"}})));
    // The two partner settings are missing as well, yet the blank is what gets reported: the
    // single value is checked before completeness.
    EXPECT_EQ("Datumstrenner darf nicht das Leerzeichen sein", fehler(info({{"DatumTrenner", " "}})));
    EXPECT_EQ("Datumstrenner darf nur ein Zeichen umfassen ('--')", fehler(info({{"DatumTrenner", "--"}})));
    EXPECT_EQ("DatumsBereichtrenner darf nur ein Zeichen umfassen", fehler(info({{"DatumBereichTrenner", "--"}})));
}

TEST(DatumDarstellung, PatternsAndConversions) {
    const DatumDarstellung keine(2023, info({}));
    EXPECT_EQ("dd.MM.yyyy", keine.displayPattern("dd.MM.yyyy"));
    EXPECT_EQ("06.05.2020", keine.toDisplay("06.05.2020", "dd.MM.yyyy", false));

    const DatumDarstellung iso(2023, info({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}}));
    EXPECT_EQ("yyyy-MM-dd", iso.displayPattern("dd.MM.yyyy"));
    EXPECT_EQ("yyyy-MM-dd'T'HH:mm:ss", iso.displayPattern("yyyy-MM-dd'T'HH:mm:ss"));  // with a time: unchanged
    EXPECT_EQ("2020-05-06", iso.toDisplay("06.05.2020", "dd.MM.yyyy", false));
    EXPECT_EQ("06.05.2020", iso.toInternal("2020-05-06", "dd.MM.yyyy", false));
    // '-' divides the stored range but sits inside each shown date, where '/' divides the range
    // instead.
    EXPECT_EQ("2020-05-06/2020-12-31", iso.rangeToDisplay("06.05.2020-31.12.2020", "dd.MM.yyyy", "-", 0));
    EXPECT_EQ("06.05.2020-31.12.2020", iso.rangeToInternal("2020-05-06/2020-12-31", "dd.MM.yyyy", "-", 0));
    EXPECT_EQ(10, iso.displayLength("dd.MM.yyyy"));
    // Two dates of 10 characters and one '/' between them: 10 + 1 + 10 = 21.
    EXPECT_EQ(21, iso.rangeDisplayLength("dd.MM.yyyy", "-"));
    // Lengths count characters: a separator outside ASCII is one of them.
    const DatumDarstellung mittelpunkt(2023, info({{"DatumTrenner", "\xC2\xB7"}, {"DatumBereichTrenner", "\xE2\x80\x93"}, {"DatumReihenfolge", "TMJ"}}));
    // In UTF-8 the middle dot takes two bytes and the en dash three, so counting bytes would give
    // 12 and 27 here.
    EXPECT_EQ(10, mittelpunkt.displayLength("dd.MM.yyyy"));
    EXPECT_EQ(21, mittelpunkt.rangeDisplayLength("dd.MM.yyyy", "-"));

    const DatumDarstellung kurz(2023, info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"},
                                            {"DatumReihenfolge", "TMJ"}, {"DatumNullenOptional", "j"}}));
    EXPECT_EQ("d.M.yyyy", kurz.displayPattern("dd.MM.yyyy"));
    // Writing keeps two digits; the short form only widens what is accepted.
    EXPECT_EQ("06.05.2020", kurz.toDisplay("06.05.2020", "dd.MM.yyyy", false));
    EXPECT_EQ("06.05.2020", kurz.toInternal("6.5.2020", "dd.MM.yyyy", false));
    // The length leaves room for padded dates, 10 characters, while the plain length fits the
    // short pattern d.M.yyyy, 8 characters.
    EXPECT_EQ(10, kurz.displayLength("dd.MM.yyyy"));
    EXPECT_EQ(8, kurz.displayLengthPlain("dd.MM.yyyy"));

    // Day and month only: shown with a closing point under "TMJ".
    const DatumDarstellung punkt(2023, info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}));
    EXPECT_TRUE(punkt.appendsTrailingDot("dd.MM"));
    EXPECT_FALSE(iso.appendsTrailingDot("dd.MM"));
    // The closing points of both dates are dropped from the result, whether the pattern has one
    // itself (dd.MM.) or not (dd.MM).
    EXPECT_EQ("24.12-06.01", punkt.rangeToDisplay("24.12.-06.01.", "dd.MM.", "-", 1));
    EXPECT_EQ("24.12-06.01", punkt.rangeToInternal("24.12.-06.01.", "dd.MM", "-", 1));
}
