// The rules of an investor's Anlage FB: entry and exit against the fiscal
// year, the exit that a complete sale requires, the balance-sheet dates and
// the kinds of annexes ATV per investor.
#include <gtest/gtest.h>

#include "AnlegerdatenFall.h"

using namespace fundsplug_test;
using namespace fundsplug_test::anlegerdaten;
using tazu::ixo2::testing::mitSchluessel;

namespace {

const char* const kEintritt = "/FB/Allgemein/ErstmaligEintruendgAustr/Eintritt";
const char* const kEintrittNachGJ = "/FB/Allgemein/ErstmaligEintruendgAustr/EintrittnachGJ";
const char* const kAustritt = "/FB/Allgemein/ErstmaligEintruendgAustr/Austritt";
const char* const kErtragsverwendung = "/FB/AT/Allgemeines/Ertragsverwendung";
const char* const kVeraeussert = "/FB/AT/Feststellungen/Feststellung/VeraeusserteAnteile";
const char* const kAnteileVor = "/FB/AT/Feststellungen/Feststellung/AnteileVorVeraeusserung";

// The two date tests fill this struct differently: in the first, `beginn` and `ende` bound the
// fiscal year, while in the second they hold the end of the fiscal year and the payment date, and
// there both may be nullptr. `treffer` is the exact number of findings expected, so 0 means that
// the rule must stay silent.
struct DatumsFall {
    const char* beginn;  // nullptr: absent
    const char* ende;
    const char* wert;
    size_t treffer;
};

}  // namespace

TEST(AnlegerdatenAnlageFB, EntryMustLieWithinTheFiscalYearBoundsIncluded)
{
    // The first four rows sit on each bound and one day outside it. The last row has no start of
    // the fiscal year, and then the end is not enforced either: 31.12.2024 lies after 31.12.2023
    // and still gives no hit.
    const DatumsFall faelle[] = {
        {"01.01.2023", "31.12.2023", "01.01.2023", 0}, {"01.01.2023", "31.12.2023", "31.12.2023", 0},
        {"01.01.2023", "31.12.2023", "31.12.2022", 1}, {"01.01.2023", "31.12.2023", "01.01.2024", 1},
        {nullptr, "31.12.2023", "31.12.2024", 0},
    };
    for (const DatumsFall& f : faelle) {
        SCOPED_TRACE(f.wert);
        // Each row gets its own harness, because a field that the row leaves absent must not still
        // hold the date of an earlier row.
        auto h = harness();
        Fall fall(h);
        if (f.beginn != nullptr) fall.hauptformular("/InvSt1/BeginnGJ", f.beginn);
        fall.hauptformular("/InvSt1/EndeGJ", f.ende).anleger(1, kEintritt, f.wert);
        const auto befunde = mitSchluessel(h.regel("mvk_Regel_71"), "10071");
        // This has to be an ASSERT, since the finding is indexed below; a wrong count ends the
        // whole test, not just this row.
        ASSERT_EQ(befunde.size(), f.treffer);
        if (f.treffer == 1) {
            EXPECT_EQ(befunde[0].pfad, kEintritt);
        }
    }
}

// The lower bound is exclusive here: an entry on 31.12.2023, the last day of the fiscal year, is
// already a hit. The limits work independently of each other. With the end of the year absent,
// 16.03.2024 is still reported against a payment on 15.03.2024, while 01.02.2024 passes; with both
// absent there is nothing to compare.
TEST(AnlegerdatenAnlageFB, EntryAfterTheFiscalYearLiesBetweenItsEndAndThePayment)
{
    // {end of the fiscal year, payment of the distribution, entry, hits}
    const DatumsFall faelle[] = {
        {"31.12.2023", "15.03.2024", "31.12.2023", 1}, {"31.12.2023", "15.03.2024", "16.03.2024", 1},
        {"31.12.2023", "15.03.2024", "01.02.2024", 0}, {nullptr, nullptr, "01.02.2024", 0},
        {nullptr, "15.03.2024", "01.02.2024", 0},      {nullptr, "15.03.2024", "16.03.2024", 1},
    };
    for (const DatumsFall& f : faelle) {
        // The "-" stands in for absent dates because a std::string must not be built from nullptr.
        SCOPED_TRACE(std::string(f.beginn ? f.beginn : "-") + " " + (f.ende ? f.ende : "-") + " " + f.wert);
        auto h = harness();
        Fall fall(h);
        // In this test `beginn` carries the end of the fiscal year, hence the different target
        // field.
        if (f.beginn != nullptr) fall.hauptformular("/InvSt1/EndeGJ", f.beginn);
        if (f.ende != nullptr) fall.hauptformular("/InvSt1/Ertragsverw/Auszahlung", f.ende);
        fall.anleger(1, kEintrittNachGJ, f.wert);
        EXPECT_EQ(mitSchluessel(h.regel("mvk_Regel_801"), "10801").size(), f.treffer);
    }
}

TEST(AnlegerdatenAnlageFB, ASaleOfAllSharesNeedsAnExitDate)
{
    struct Fall700 {
        const char* veraeussert;
        const char* vorher;
        const char* austritt;
        const char* verschmelzung;
        size_t treffer;
    };
    // The first row is the violation: 100 of 100 shares sold and no exit. Each following row
    // changes one thing that lifts the demand: only 60 of 100 sold, an exit date given, or the
    // merger answer "1" in the main form.
    const Fall700 faelle[] = {
        {"100.0000", "100.0000", nullptr, nullptr, 1},
        {"60.0000", "100.0000", nullptr, nullptr, 0},
        {"100.0000", "100.0000", "30.06.2023", nullptr, 0},
        {"100.0000", "100.0000", nullptr, "1", 0},
    };
    for (const Fall700& f : faelle) {
        SCOPED_TRACE(std::string(f.veraeussert) + (f.austritt ? " exit" : "") + (f.verschmelzung ? " merger" : ""));
        auto h = harness();
        Fall fall(h);
        // The sale stands at investor 2 in annex 2, next to an annex 1 without share counts, so
        // the rule has to find the right annex and cannot succeed by looking at index 1 alone.
        fall.anleger(2, "/FB/Allgemein/Strasse", "Hauptstrasse")
            .anlage(2, 1, kErtragsverwendung, "4")
            .anlage(2, 2, kErtragsverwendung, "2")
            .anlage(2, 2, kVeraeussert, f.veraeussert)
            .anlage(2, 2, kAnteileVor, f.vorher);
        if (f.austritt != nullptr) fall.anleger(2, kAustritt, f.austritt);
        if (f.verschmelzung != nullptr) fall.hauptformular("/InvSt1/Verschmelzung", f.verschmelzung);
        const auto befunde = mitSchluessel(h.regel("mvk_Regel_700"), "10700");
        ASSERT_EQ(befunde.size(), f.treffer);
        if (f.treffer == 1) {
            EXPECT_EQ(befunde[0].pfad, kAustritt);
            // With start position 0, rfind can only match at the beginning, so this tests a
            // prefix; the rest of the message is left open.
            EXPECT_EQ(befunde[0].text.rfind("Für den 2. Anleger wurde eine Anlage ATV", 0), 0u);
        }
    }
}

TEST(AnlegerdatenAnlageFB, RulesWithRowFiltersDoNothingInAPartialValidation)
{
    auto h = harness();
    Fall(h)
        .anleger(1, "/FB/Allgemein/Strasse", "Hauptstrasse")
        .anlage(1, 1, kErtragsverwendung, "2")
        .anlage(1, 1, kVeraeussert, "100.0000")
        .anlage(1, 1, kAnteileVor, "100.0000");
    // Running the rule directly first proves that this payload violates it, so the empty result of
    // the partial run below cannot come from harmless data.
    ASSERT_EQ(mitSchluessel(h.regel("mvk_Regel_700"), "10700").size(), 1u);
    // The exit date is passed as changed although the payload never sets it: it is the field at
    // which rule 700 reports its finding.
    const auto teil = h.validiereTeil({{kAustritt, {1, 1, 1, 1}}, {kErtragsverwendung, {1, 1, 1, 1}}});
    EXPECT_TRUE(mitSchluessel(teil, "10700").empty());
    EXPECT_TRUE(mitSchluessel(teil, "10080").empty());
}

TEST(AnlegerdatenAnlageFB, AFinalDistributionNeedsItsAnnexUnlessTheInvestorLeftOrAllSharesWereSold)
{
    struct Fall80 {
        const char* teilauss;
        const char* art;  // income use of the investor's only annex
        const char* austritt;
        const char* verschmelzung;
        const char* veraeussert;  // shares sold of 100 held
        size_t treffer;
    };
    // The merger answer "1" alone does not lift the demand; all shares must be sold as well. With
    // it, 100 of 100 sold gives no hit, but 50 of 100 does, and so do missing share counts. The
    // answer "2" gives no hit even without any sale, and neither does a `teilauss` of "1".
    const Fall80 faelle[] = {
        {"2", "4", nullptr, nullptr, nullptr, 1},      {"2", "3", nullptr, nullptr, nullptr, 0},
        {"2", "4", "30.06.2023", nullptr, nullptr, 0}, {"2", "2", nullptr, "1", "100.0000", 0},
        {"2", "2", nullptr, "1", "50.0000", 1},        {"2", "4", nullptr, "1", nullptr, 1},
        {"2", "4", nullptr, "2", nullptr, 0},          {"1", "4", nullptr, nullptr, nullptr, 0},
    };
    for (const Fall80& f : faelle) {
        SCOPED_TRACE(std::string(f.teilauss) + " " + f.art + (f.austritt ? " exit" : "") +
                     (f.verschmelzung ? std::string(" merger ") + f.verschmelzung : ""));
        auto h = harness();
        Fall fall(h);
        fall.hauptformular("/InvSt1/Ertragsverw/Schlussausschuettung", "1")
            .hauptformular("/InvSt1/Ertragsverw/Teilauss", f.teilauss)
            .anlage(1, 1, kErtragsverwendung, f.art);
        if (f.austritt != nullptr) fall.anleger(1, kAustritt, f.austritt);
        if (f.verschmelzung != nullptr) fall.hauptformular("/InvSt1/Verschmelzung", f.verschmelzung);
        // The number held is fixed at 100, and it is written only together with a number sold, so
        // a nullptr leaves both fields absent.
        if (f.veraeussert != nullptr)
            fall.anlage(1, 1, kVeraeussert, f.veraeussert).anlage(1, 1, kAnteileVor, "100.0000");
        EXPECT_EQ(mitSchluessel(h.regel("mvk_Regel_80"), "10080").size(), f.treffer);
    }
}

TEST(AnlegerdatenAnlageFB, AtMostOneAnnexForEachOfFinalDistributionRetentionAndPartialDistribution)
{
    struct Fall81 {
        std::vector<const char*> arten;
        size_t schluss, thesaurierung, teil;
    };
    // In these rows "3" is counted by rule 81, "4" by rule 85 and "5" by rule 86. Surplus annexes
    // are not reported one by one: three annexes with "5" still give a single finding. The
    // duplicates in the last row are partly separated by other kinds, so they need not be
    // neighbours to be noticed.
    const Fall81 faelle[] = {
        {{"3", "3"}, 1, 0, 0},
        {{"3"}, 0, 0, 0},
        {{"3", "4", "5"}, 0, 0, 0},
        {{"1", "4", "2", "4", "5", "5", "5"}, 0, 1, 1},
    };
    for (const Fall81& f : faelle) {
        auto h = harness();
        Fall fall(h);
        // Annex numbers start at 1, hence the shift from the vector index.
        for (size_t j = 0; j < f.arten.size(); ++j)
            fall.anlage(1, static_cast<int>(j) + 1, kErtragsverwendung, f.arten[j]);
        EXPECT_EQ(mitSchluessel(h.regel("mvk_Regel_81"), "10081").size(), f.schluss);
        EXPECT_EQ(mitSchluessel(h.regel("mvk_Regel_85"), "10085").size(), f.thesaurierung);
        EXPECT_EQ(mitSchluessel(h.regel("mvk_Regel_86"), "10086").size(), f.teil);
    }
}

TEST(AnlegerdatenAnlageFB, InterimDistributionDateNamesInvestorAndAnnex)
{
    // Only annex 3 is at fault. Annex 1 has its date, annex 4 has an income use that needs none,
    // and annex 2 has no values at all, so the "3." in the message must be the annex's real number
    // and not a count of the annexes seen.
    auto h = harness();
    Fall(h)
        .anlage(2, 1, kErtragsverwendung, "1")
        .anlage(2, 1, "/FB/AT/Allgemeines/ZWA_Datum", "01.06.2023")
        .anlage(2, 3, kErtragsverwendung, "1")
        .anlage(2, 4, kErtragsverwendung, "3");
    const auto befunde = mitSchluessel(h.regel("mvk_Regel_82", {2}), "10082");
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].pfad, "/FB/AT/Allgemeines/ZWA_Datum");
    EXPECT_EQ(
        befunde[0].text,
        "Das Datum der Zwischenausschüttung muss in der Anlage ATV angegeben werden (2. Anleger, 3. Anlage ATV ).");
    // Investor 1 has no values here, and the list of findings is not filtered by key, so the rule
    // must report nothing whatsoever for that position.
    EXPECT_TRUE(h.regel("mvk_Regel_82", {1}).empty());
}

TEST(AnlegerdatenAnlageFB, BalanceSheetDatesAreCheckedEachAtItsOwnIndex)
{
    auto h = harness();
    const char* const stichtag = "/FB/Teilwert/BS/BilanzstichtagAnleger";
    const char* const anzahl = "/FB/Teilwert/BS/AnzahlAnteileBilanzstichtag";
    // Row 1 has 2000 shares against a limit of 1000 but a date in mid-year, so it passes. Row 2
    // has a count without a date, which only rule 74 reports. Row 3 is dated at the end of the
    // fiscal year and exceeds the limit by one share, which only rule 809 reports.
    Fall(h)
        .hauptformular("/InvSt1/EndeGJ", "31.12.2023")
        .hauptformular("/InvSt1/Ertragsverw/AAntGJE", "1000.0000")
        .anleger(1, stichtag, "30.06.2023", 1)
        .anleger(1, anzahl, "2000.0000", 1)
        .anleger(1, anzahl, "500.0000", 2)
        .anleger(1, stichtag, "31.12.2023", 3)
        .anleger(1, anzahl, "1001.0000", 3);
    const auto ohneStichtag = mitSchluessel(h.regel("mvk_Regel_74", {1}), "10074");
    ASSERT_EQ(ohneStichtag.size(), 1u);
    EXPECT_EQ(ohneStichtag[0].text,
              "Beim 1. Anleger, 2. Bilanzstichtag muss der Bilanzstichtag des Anlegers benannt werden.");
    // Only the date at the end of the fiscal year limits the count.
    const auto zuViele = mitSchluessel(h.regel("mvk_Regel_809"), "10809");
    ASSERT_EQ(zuViele.size(), 1u);
    EXPECT_NE(zuViele[0].text.find("(1. Anleger, 3. Bilanzstichtag)"), std::string::npos);
}
