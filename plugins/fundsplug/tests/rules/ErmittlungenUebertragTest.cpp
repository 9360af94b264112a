// The transfer fields of the annex ATV: the equality check reports a value
// that differs from its source, the transfer pair a pair of which only one
// side is given; both report on the target.
#include <gtest/gtest.h>

#include "ErmittlungenAnlage.h"

using namespace fundsplug_test;
using tazu::ixo2::testing::mitSchluessel;

namespace {

struct Paar {
    const char* gleichheit;
    const char* uebertrag;
    const char* gleichheitId;
    const char* uebertragId;
    const char* ziel;
    const char* quelle;
};

const Paar kPaare[] = {
    {"mvk_Regel_339", "mvk_Regel_339ab", "10339", "10339ab", "/FB/AT/Feststellungen/KnPBV/NPBV_SPIF_Ertraege",
     "/FB/AT/BGrl/EStLfdBV/EStLfdBV_SPIF_Ertraege"},
    {"mvk_Regel_341", "mvk_Regel_341ab", "10341", "10341ab", "/FB/AT/Feststellungen/KnPPV/NPPV_SPIF_Ertraege",
     "/FB/AT/BGrl/EStLfdPV/EStLfdPV_SPIF_Ertraege"},
    {"mvk_Regel_344_0", "mvk_Regel_344ab", "10344", "10344ab", "/FB/AT/Feststellungen/KG/Bank_SPIF_Ertraege",
     "/FB/AT/BGrl/Bank/Bank_SPIF_Ertr"},
};

struct Werte {
    const char* ziel;    // nullptr: absent
    const char* quelle;  // nullptr: absent
    size_t gleichheit;   // reports of the equality check
    size_t uebertrag;    // reports of the transfer pair
};

const Werte kWerte[] = {
    {"250.00", "250.00", 0, 0},  {"250.00", "250.50", 1, 0}, {"1500", "1500.00", 0, 0},
    {"1500.00", "1500.01", 1, 0}, {"-10.00", "-10.00", 0, 0}, {"250.00", nullptr, 0, 1},
    {nullptr, "250.00", 0, 1},    {nullptr, nullptr, 0, 0},
};

}  // namespace

TEST(ErmittlungenUebertrag, TargetAndSourceMustBeAbsentOrEqualTogether)
{
    for (const Paar& p : kPaare) {
        for (const Werte& w : kWerte) {
            SCOPED_TRACE(std::string(p.gleichheit) + " " + (w.ziel ? w.ziel : "-") + " / " +
                         (w.quelle ? w.quelle : "-"));
            auto h = harness();
            AnlageAtv anlage(h);
            // Another field of the annex, so that the annex exists when
            // neither side of the pair is given.
            anlage.zeile(1, "1", "1", {{"Erg_Ang/AuslSt", "1.00"}});
            if (w.ziel != nullptr) anlage.feld(p.ziel, w.ziel);
            if (w.quelle != nullptr) anlage.feld(p.quelle, w.quelle);
            EXPECT_EQ(mitSchluessel(h.regel(p.gleichheit, {1}), p.gleichheitId).size(), w.gleichheit);
            EXPECT_EQ(mitSchluessel(h.regel(p.uebertrag, {1}), p.uebertragId).size(), w.uebertrag);
        }
    }
}

TEST(ErmittlungenUebertrag, ReportStandsAtTheTargetOfItsInvestorAndAnnex)
{
    auto h = harness();
    AnlageAtv(h, 1, 1).feld("/FB/AT/BGrl/EStLfdBV/EStLfdBV_SPIF_Ertraege", "7.00");
    AnlageAtv(h, 2, 3).feld("/FB/AT/BGrl/EStLfdBV/EStLfdBV_SPIF_Ertraege", "7.00");

    const auto alle = h.regel("mvk_Regel_339ab", {0});
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(alle[1].pfad, "/FB/AT/Feststellungen/KnPBV/NPBV_SPIF_Ertraege");
    EXPECT_EQ(alle[1].text,
              "Bei einem Übertragsfeld muss das Ziel und das Quellfeld stets gemeinsam angegeben werden "
              "(2. Anleger, 3. Anlage ATV).");

    const auto zweiter = h.regel("mvk_Regel_339ab", {2});
    ASSERT_EQ(zweiter.size(), 1u);
    EXPECT_EQ(zweiter[0].text, alle[1].text);
    EXPECT_TRUE(h.regel("mvk_Regel_339ab", {3}).empty());
}

TEST(ErmittlungenUebertrag, PartialValidationOfTheTargetRunsThePair)
{
    const std::string ziel = "/FB/AT/Feststellungen/KnPBV/NPBV_SPIF_Ertraege";
    const std::string quelle = "/FB/AT/BGrl/EStLfdBV/EStLfdBV_SPIF_Ertraege";
    auto h = harness();
    AnlageAtv(h, 2, 3).feld(ziel, "5.00").feld(quelle, "6.00");
    const auto teil = h.validiereTeil({{ziel, {2, 3, 1, 1, 1}}, {quelle, {2, 3, 1, 1, 1}}});
    ASSERT_EQ(mitSchluessel(teil, "10339").size(), 1u);
    EXPECT_EQ(mitSchluessel(teil, "10339")[0].text, "Das Feld wurde falsch berechnet (2. Anleger, 3. Anlage ATV).");
    // A change of the source alone runs neither rule.
    EXPECT_TRUE(mitSchluessel(h.validiereTeil({{quelle, {2, 3, 1, 1, 1}}}), "10339").empty());
}
