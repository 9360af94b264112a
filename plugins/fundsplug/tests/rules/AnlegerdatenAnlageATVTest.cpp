// The rules of each Anlage ATV outside the derivations: income use and its
// dates, the interim distribution against the investor's entry and exit,
// the sale determinations, the fund gains of a sale and the distributed
// amounts of the tax bases.
#include <gtest/gtest.h>

#include "AnlegerdatenFall.h"

using namespace fundsplug_test;
using namespace fundsplug_test::anlegerdaten;
using tazu::ixo2::testing::mitSchluessel;

namespace {

// The value steers most tests of this file. "2" needs neither of the two dates, "3" ties the
// attribution to the resolution, "4" ties it to the end of the fiscal year, and for "5" the main
// form's kind of partial distribution decides.
const char* const kErtragsverwendung = "/FB/AT/Allgemeines/Ertragsverwendung";
const char* const kZurechnung = "/FB/AT/Allgemeines/Zurechnungszeitpunkt";
const char* const kZufluss = "/FB/AT/Allgemeines/Zuflusszeitpunkt";
const char* const kZwaDatum = "/FB/AT/Allgemeines/ZWA_Datum";
const char* const kEintritt = "/FB/Allgemein/ErstmaligEintruendgAustr/Eintritt";
const char* const kAustritt = "/FB/Allgemein/ErstmaligEintruendgAustr/Austritt";
// A prefix with a closing slash, unlike the complete paths above it; the tests append the field
// name.
const char* const kFeststellung = "/FB/AT/Feststellungen/Feststellung/";

// Counts only hits with the given id and ignores others the rule may report. The rule is run
// without an index list here, while several tests pass {1} to h.regel() themselves.
size_t treffer(tazu::ixo2::testing::RuleHarness& h, const char* regel, const char* id)
{
    return mitSchluessel(h.regel(regel), id).size();
}

}  // namespace

// Use "4" with only one of the dates is reported, and so is "1" with only the other, so either gap
// is enough. With "5" both are missing and there is still a single hit. "2" is the one use here
// that gets by without dates.
TEST(AnlegerdatenAnlageATV, BothDatesAreNeededForEveryDistributionAndTheRetention)
{
    struct Fall254 {
        const char* art;
        const char* zurechnung;
        const char* zufluss;
        size_t treffer;
    };
    const Fall254 faelle[] = {
        {"4", "31.12.2023", nullptr, 1}, {"4", "31.12.2023", "31.12.2023", 0}, {"2", nullptr, nullptr, 0},
        {"1", nullptr, "01.06.2023", 1}, {"5", nullptr, nullptr, 1},
    };
    for (const Fall254& f : faelle) {
        SCOPED_TRACE(f.art);
        auto h = harness();
        Fall fall(h);
        fall.anlage(1, 1, kErtragsverwendung, f.art);
        if (f.zurechnung != nullptr) fall.anlage(1, 1, kZurechnung, f.zurechnung);
        if (f.zufluss != nullptr) fall.anlage(1, 1, kZufluss, f.zufluss);
        EXPECT_EQ(mitSchluessel(h.regel("mvk_Regel_254", {1}), "10254").size(), f.treffer);
    }
}

// The attribution date is compared with the resolution of 15.02.2024 or with the fiscal year's end
// of 31.12.2023, never with both. For use "5" the kind "1" leads to rule 256 and "2" to rule 257;
// without a kind neither rule reports, even though 16.02.2024 matches neither date.
TEST(AnlegerdatenAnlageATV, KindOfPartialDistributionChoosesTheDateItsAttributionMustMeet)
{
    struct Fall256 {
        const char* art;
        const char* teilaussArt;  // nullptr: absent
        const char* zurechnung;
        size_t beschluss;  // hits of rule 256 (resolution date)
        size_t endeGJ;     // hits of rule 257 (end of the fiscal year)
    };
    const Fall256 faelle[] = {
        {"3", nullptr, "15.02.2024", 0, 0}, {"3", nullptr, "16.02.2024", 1, 0}, {"5", "1", "16.02.2024", 1, 0},
        {"5", "2", "16.02.2024", 0, 1},     {"5", nullptr, "16.02.2024", 0, 0}, {"4", nullptr, "31.12.2023", 0, 0},
        {"4", nullptr, "30.12.2023", 0, 1},
    };
    for (const Fall256& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " " + (f.teilaussArt ? f.teilaussArt : "-") + " " + f.zurechnung);
        auto h = harness();
        Fall fall(h);
        // The two reference dates lie apart on purpose: with the same date in both fields the test
        // could not tell which of them a rule had read.
        fall.hauptformular("/InvSt1/EndeGJ", "31.12.2023")
            .hauptformular("/InvSt1/Ertragsverw/Beschluss", "15.02.2024")
            .anlage(1, 1, kErtragsverwendung, f.art)
            .anlage(1, 1, kZurechnung, f.zurechnung)
            .anlage(1, 1, kZufluss, "31.12.2023");
        // Entered only for some cases, because the missing field is a case of its own and not the
        // same as either kind.
        if (f.teilaussArt != nullptr) fall.hauptformular("/InvSt1/Ertragsverw/Teilauss_Art", f.teilaussArt);
        // Both rules run in every case, so each row also shows that the rule not responsible for
        // it stays quiet.
        EXPECT_EQ(treffer(h, "mvk_Regel_256", "10256"), f.beschluss);
        EXPECT_EQ(treffer(h, "mvk_Regel_257", "10257"), f.endeGJ);
    }
}

// Entry is measured against the resolution and exit against the payment, and the day itself is
// allowed on both sides: entry on 01.06. and exit on 15.06. give no hit. Rule 810 needs both
// violations at once. If the exit is not after the entry, as with 02.06. twice or 10.06. and
// 03.06., all three rules stay silent.
TEST(AnlegerdatenAnlageATV, InterimDistributionAgainstEntryAndTheMatchingPayment)
{
    struct Fall552 {
        const char* eintritt;  // nullptr: absent
        const char* austritt;
        size_t vorEintritt, nachAustritt, beides;  // rules 552, 552a, 810
    };
    // Resolved on 01.06.2023 and paid on 15.06.2023 (row 2); row 1 is
    // another interim distribution paid late, row 3 the same resolution
    // paid later still: only row 2 counts.
    const Fall552 faelle[] = {
        {"02.06.2023", nullptr, 1, 0, 0},      {"01.06.2023", nullptr, 0, 0, 0},
        {nullptr, "14.06.2023", 0, 1, 0},      {nullptr, "15.06.2023", 0, 0, 0},
        {"02.06.2023", "14.06.2023", 1, 1, 1}, {"02.06.2023", "02.06.2023", 0, 0, 0},
        {"10.06.2023", "03.06.2023", 0, 0, 0},
    };
    for (const Fall552& f : faelle) {
        SCOPED_TRACE(std::string(f.eintritt ? f.eintritt : "-") + " " + (f.austritt ? f.austritt : "-"));
        auto h = harness();
        Fall fall(h);
        // Rows 1 and 3 are paid on 30.12.2023. If either of them were used, the exit on 15.06.2023
        // would lie before the payment and 552a would report where the table expects nothing.
        fall.zwischenausschuettung(1, "01.05.2023", "30.12.2023")
            .zwischenausschuettung(2, "01.06.2023", "15.06.2023")
            .zwischenausschuettung(3, "01.06.2023", "30.12.2023")
            .anlage(1, 1, kErtragsverwendung, "1")
            .anlage(1, 1, kZwaDatum, "01.06.2023");
        if (f.eintritt != nullptr) fall.anleger(1, kEintritt, f.eintritt);
        if (f.austritt != nullptr) fall.anleger(1, kAustritt, f.austritt);
        EXPECT_EQ(mitSchluessel(h.regel("mvk_Regel_552", {1}), "10552").size(), f.vorEintritt);
        EXPECT_EQ(treffer(h, "mvk_Regel_552a", "10552a"), f.nachAustritt);
        EXPECT_EQ(treffer(h, "mvk_Regel_810", "10810"), f.beides);
    }
}

// The exit on 01.08.2023 lies after the payment of 10.03. and before that of 10.09., so only the
// second annex is at fault. With the first annex's resolution date applied to all, the payment of
// 10.03. would be found each time and there would be no hit.
TEST(AnlegerdatenAnlageATV, EachAnnexFindsThePaymentOfItsOwnInterimDistribution)
{
    // Two annexes of one investor, each with its own resolution date; the
    // filter reads the resolution date at the rule's own annex.
    auto h = harness();
    Fall(h)
        .zwischenausschuettung(1, "01.03.2023", "10.03.2023")
        .zwischenausschuettung(2, "01.09.2023", "10.09.2023")
        .anleger(1, kAustritt, "01.08.2023")
        .anlage(1, 1, kZwaDatum, "01.03.2023")
        .anlage(1, 2, kZwaDatum, "01.09.2023")
        .anlage(1, 3, kZwaDatum, "01.10.2023");
    const auto befunde = mitSchluessel(h.regel("mvk_Regel_552a"), "10552a");
    // An assertion and not an expectation, since befunde[0] below must not be read from an empty
    // list.
    ASSERT_EQ(befunde.size(), 1u);
    // The number of the annex in the text proves that the hit belongs to the second one; the count
    // alone would not show that.
    EXPECT_EQ(befunde[0].text,
              "Angaben zu einer Zwischenausschüttung, deren Datum der Auszahlung nach dem Austrittsdatum des Anlegers "
              "liegt, sind unzulässig (1. Anleger, 2. Anlage ATV).");
}

// Rule 311 reports both when neither date is given and when both are. Rule 400 accepts the first
// and the last day of the fiscal year and reports the day before and the day after. Rule 323
// allows selling all 100 shares and reports 101.
TEST(AnlegerdatenAnlageATV, SaleDeterminations)
{
    struct Fall31x {
        const char* regel;
        const char* id;
        std::vector<std::pair<const char*, const char*>> felder;  // below the sale determinations
        size_t treffer;
    };
    const Fall31x faelle[] = {
        // exactly one of the two dates
        {"mvk_Regel_311", "10311", {{"VeraeusserteAnteile", "10.0000"}}, 1},
        {"mvk_Regel_311", "10311", {{"Datum_VG", "01.06.2023"}}, 0},
        {"mvk_Regel_311", "10311", {{"Datum_VG", "01.06.2023"}, {"Datum_fikVG", "31.12.2023"}}, 1},
        // both bounds of the fiscal year belong to it
        {"mvk_Regel_400", "10400", {{"Datum_VG", "01.01.2023"}}, 0},
        {"mvk_Regel_400", "10400", {{"Datum_VG", "31.12.2023"}}, 0},
        {"mvk_Regel_400", "10400", {{"Datum_VG", "31.12.2022"}}, 1},
        {"mvk_Regel_400", "10400", {{"Datum_VG", "01.01.2024"}}, 1},
        // no more shares sold than held
        {"mvk_Regel_323", "10323", {{"VeraeusserteAnteile", "100.0000"}, {"AnteileVorVeraeusserung", "100.0000"}}, 0},
        {"mvk_Regel_323", "10323", {{"VeraeusserteAnteile", "101.0000"}, {"AnteileVorVeraeusserung", "100.0000"}}, 1},
    };
    for (const Fall31x& f : faelle) {
        SCOPED_TRACE(f.regel);
        auto h = harness();
        Fall fall(h);
        // The fiscal year is entered for every row, though it is the rows of rule 400 whose dates
        // probe its bounds.
        fall.hauptformular("/InvSt1/BeginnGJ", "01.01.2023")
            .hauptformular("/InvSt1/EndeGJ", "31.12.2023")
            .anlage(1, 1, kErtragsverwendung, "2");
        for (const auto& [feld, wert] : f.felder) fall.anlage(1, 1, std::string(kFeststellung) + feld, wert);
        EXPECT_EQ(mitSchluessel(h.regel(f.regel, {1}), f.id).size(), f.treffer);
    }
}

// Selling 10 of 100 shares on the fictitious date is what sets off the rule. The second full stop
// is part of the expected text, so tidying up the message would break this test.
TEST(AnlegerdatenAnlageATV, FictitiousSaleOfAllSharesKeepsItsTextWithTwoFullStops)
{
    auto h = harness();
    Fall(h)
        .anlage(1, 1, std::string(kFeststellung) + "Datum_fikVG", "31.12.2023")
        .anlage(1, 1, std::string(kFeststellung) + "VeraeusserteAnteile", "10.0000")
        .anlage(1, 1, std::string(kFeststellung) + "AnteileVorVeraeusserung", "100.0000");
    const auto befunde = mitSchluessel(h.regel("mvk_Regel_445", {1}), "10445");
    ASSERT_EQ(befunde.size(), 1u);
    // The expected ending is 29 characters long, and the number must change along with it. In a
    // text shorter than that the subtraction would wrap around and substr would throw.
    EXPECT_EQ(befunde[0].text.substr(befunde[0].text.size() - 29), "(1. Anleger, 1. Anlage ATV)..");
}

// The gain is demanded if the main form says "1", or if it says "2" and the investor says "1". It
// is forbidden only if both say "2". A missing declaration is not a no: without the main form's
// entry nothing is demanded, and "2" with no entry of the investor forbids nothing.
TEST(AnlegerdatenAnlageATV, FundShareGainOfASaleIsDemandedOrForbiddenByTheTwoDeclarations)
{
    struct Fall316 {
        const char* fonds;          // nullptr: absent
        const char* anleger;        // nullptr: absent
        bool gewinn;                // the share gain of the sale is given
        size_t fordert, verbietet;  // rules 316 and 317
    };
    const Fall316 faelle[] = {
        {"2", "1", false, 1, 0},     {"1", nullptr, false, 1, 0}, {"1", nullptr, true, 0, 0},
        {nullptr, "1", false, 0, 0}, {"2", nullptr, true, 0, 0},  {"2", "2", true, 0, 1},
        {"2", "2", false, 0, 0},
    };
    for (const Fall316& f : faelle) {
        SCOPED_TRACE(std::string(f.fonds ? f.fonds : "-") + " " + (f.anleger ? f.anleger : "-"));
        auto h = harness();
        Fall fall(h);
        // These two entries are the same in every case, so the hits differ only through the
        // declarations and the gain.
        fall.anlage(1, 1, kErtragsverwendung, "2")
            .anlage(1, 1, std::string(kFeststellung) + "VeraeusserteAnteile", "10.0000");
        if (f.fonds != nullptr) fall.hauptformular("/InvSt1/Allgemeines/AktiengewinnErmittelt", f.fonds);
        if (f.anleger != nullptr) {
            fall.anleger(1, "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Fonds_Aktiengewinn_Anlegerindividuell",
                         f.anleger);
        }
        if (f.gewinn) fall.anlage(1, 1, std::string(kFeststellung) + "Aktiengewinn", "5.0000");
        // Both rules are run for each case, because a sale must never bring up the demand and the
        // ban together; no row of the table expects that.
        EXPECT_EQ(treffer(h, "mvk_Regel_316", "10316"), f.fordert);
        EXPECT_EQ(treffer(h, "mvk_Regel_317", "10317"), f.verbietet);
    }
}

// A missing entry has a different effect from rule to rule. Rule 325 reports TO "2" but accepts a
// missing TO, while 327 reports a missing ImmoTO. Rule 331 compares 100.01 with 100.00 only if the
// latter is given. Rule 333 reports use "4" and stays silent for "5" and for no use at all.
TEST(AnlegerdatenAnlageATV, DistributedAmountsOfTheTaxBases)
{
    struct Fall32x {
        const char* regel;
        const char* id;
        // Full paths from all three levels in one list; the loop below tells them apart by how
        // they begin.
        std::vector<std::pair<const char*, const char*>> felder;  // full paths
        size_t treffer;
    };
    const char* const kstZurech = "/FB/AT/BGrl/KStLfd/KSt_ZurechBetraege";
    const char* const pvImmo = "/FB/AT/BGrl/EStLfdPV/EStLfdPV_ImmoZurechBetraege";
    const char* const kstVorjahr = "/FB/AT/BGrl/KStLfd/KSt_agEderVJ";
    const char* const bestand = "/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/KSt_VJ";
    const Fall32x faelle[] = {
        {"mvk_Regel_325", "10325", {{kstZurech, "1.00"}, {"/InvSt1/Allgemeines/TO", "2"}}, 1},
        {"mvk_Regel_325", "10325", {{kstZurech, "1.00"}}, 0},
        {"mvk_Regel_327", "10327", {{pvImmo, "1.00"}}, 1},
        {"mvk_Regel_327", "10327", {{pvImmo, "1.00"}, {"/InvSt1/Allgemeines/ImmoTO", "1"}}, 0},
        {"mvk_Regel_326",
         "10326",
         {{kstZurech, "1.00"}, {"/InvSt1/Allgemeines/TO", "1"}, {kErtragsverwendung, "3"}},
         1},
        {"mvk_Regel_326",
         "10326",
         {{kstZurech, "1.00"}, {"/InvSt1/Allgemeines/TO", "1"}, {kErtragsverwendung, "4"}},
         0},
        {"mvk_Regel_331", "10331", {{kstVorjahr, "100.00"}, {bestand, "100.00"}}, 0},
        {"mvk_Regel_331", "10331", {{kstVorjahr, "100.01"}, {bestand, "100.00"}}, 1},
        {"mvk_Regel_331", "10331", {{kstVorjahr, "100.01"}}, 0},
        {"mvk_Regel_333", "10333", {{kstVorjahr, "1.00"}, {kErtragsverwendung, "4"}}, 1},
        {"mvk_Regel_333", "10333", {{kstVorjahr, "1.00"}, {kErtragsverwendung, "5"}}, 0},
        {"mvk_Regel_333", "10333", {{kstVorjahr, "1.00"}}, 0},
    };
    for (const Fall32x& f : faelle) {
        SCOPED_TRACE(f.regel);
        auto h = harness();
        Fall fall(h);
        for (const auto& [pfad, wert] : f.felder) {
            const std::string p = pfad;
            // rfind with position 0 can match only at the start, which makes it a test for a
            // prefix. This needs the std::string made from the const char* above.
            if (p.rfind("/InvSt1/", 0) == 0) {
                fall.hauptformular(p, wert);
            } else if (p.rfind("/FB/AT/", 0) == 0) {
                // Has to be tested before the fallback, as paths of the investor begin with "/FB/"
                // too: "/FB/AT/BGrl/KStLfd/KSt_agEderVJ" belongs to the annex,
                // "/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/KSt_VJ" to the investor.
                fall.anlage(1, 1, p, wert);
            } else {
                // Takes every path that neither prefix fits, so a mistyped prefix in the table
                // would end up at the investor without any message from this loop.
                fall.anleger(1, p, wert);
            }
        }
        EXPECT_EQ(mitSchluessel(h.regel(f.regel, {1}), f.id).size(), f.treffer);
    }
}
