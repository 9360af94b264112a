// How the rules on the determinations of an annex ATV run: over which
// (investor, annex) positions, for which call, and in a partial validation.
#include <gtest/gtest.h>

#include "ErmittlungenAnlage.h"

using namespace fundsplug_test;
using tazu::ixo2::testing::Befunde;
using tazu::ixo2::testing::mitSchluessel;

namespace {

const char* const kAnrechnung = "/FB/AT/Feststellungen/KjP/KSt_AuslStAnrechnung";

// An annex whose credit of foreign tax is missing although a row of
// investor kind "1" carries foreign tax: the must rule reports it.
void fehlendeAnrechnung(tazu::ixo2::testing::RuleHarness& h, int anleger, int anlage)
{
    AnlageAtv(h, anleger, anlage).zeile(1, "1", "1", {{"Erg_Ang/AuslSt", "1.00"}});
}

std::vector<std::string> texte(const Befunde& befunde)
{
    std::vector<std::string> out;
    for (const auto& b : befunde) out.push_back(b.text);
    return out;
}

}  // namespace

TEST(ErmittlungenLauf, AnInvestorCallVisitsTheAnnexesOfThatInvestorOnly)
{
    auto h = harness();
    fehlendeAnrechnung(h, 1, 2);
    fehlendeAnrechnung(h, 2, 1);
    fehlendeAnrechnung(h, 2, 3);
    EXPECT_EQ(texte(h.regel("mvk_Regel_344a", {2})),
              (std::vector<std::string>{"Das Feld muss angegeben werden (2. Anleger, 1. Anlage ATV).",
                                        "Das Feld muss angegeben werden (2. Anleger, 3. Anlage ATV)."}));
    EXPECT_EQ(h.regel("mvk_Regel_344a", {0}).size(), 3u);
    EXPECT_TRUE(h.regel("mvk_Regel_344a", {3}).empty());
    EXPECT_TRUE(h.regel("mvk_Regel_344a", {151}).empty());
}

TEST(ErmittlungenLauf, InvestorsAbove150AndAnnexesAbove366AreNotVisited)
{
    auto h = harness();
    fehlendeAnrechnung(h, 151, 1);
    fehlendeAnrechnung(h, 1, 367);
    EXPECT_TRUE(h.regel("mvk_Regel_344a", {0}).empty());
    fehlendeAnrechnung(h, 150, 366);
    EXPECT_EQ(texte(h.regel("mvk_Regel_344a", {0})),
              std::vector<std::string>{"Das Feld muss angegeben werden (150. Anleger, 366. Anlage ATV)."});
}

TEST(ErmittlungenLauf, RowsBeyond180DoNotCount)
{
    auto h = harness();
    AnlageAtv(h).zeile(181, "1", "1", {{"Erg_Ang/AuslSt", "1.00"}}).feld(kAnrechnung, "1.00");
    EXPECT_TRUE(h.regel("mvk_Regel_344a", {1}).empty());
    EXPECT_TRUE(h.regel("mvk_Regel_344_1", {1}).empty());
    EXPECT_EQ(h.regel("mvk_Regel_344b", {1}).size(), 1u);
}

TEST(ErmittlungenLauf, RulesWithRowFiltersReportNothingInAPartialValidation)
{
    auto h = harness();
    fehlendeAnrechnung(h, 1, 1);
    AnlageAtv(h).feld("/FB/AT/Feststellungen/KnPBV/NPBV_AuslStAnrechnung", "1.00");
    const Befunde voll = h.validiere();
    EXPECT_EQ(mitSchluessel(voll, "10344a").size(), 1u);
    EXPECT_EQ(mitSchluessel(voll, "10350b").size(), 1u);
    const Befunde teil = h.validiereTeil({{kAnrechnung, {1, 1, 1, 1, 1}},
                                          {"/FB/AT/Feststellungen/KnPBV/NPBV_AuslStAnrechnung", {1, 1, 1, 1, 1}},
                                          {"/FB/AT/EK/Eintragung/Erg_Ang/AuslSt", {1, 1, 1, 1, 1, 1}}});
    EXPECT_TRUE(mitSchluessel(teil, "10344a").empty());
    EXPECT_TRUE(mitSchluessel(teil, "10350b").empty());
}

TEST(ErmittlungenLauf, DerivationAndMustNotReportTheSameFieldTogether)
{
    // Distributed income of a category "9" row lets the derivation run with
    // nothing to sum, while the must-not rule does not count it at all.
    for (const char* wert : {"1.00", "0.00"}) {
        SCOPED_TRACE(wert);
        auto h = harness();
        AnlageAtv(h)
            .feld("/InvSt1/Allgemeines/TFG", "1")
            .zeile(1, "1", "9", {{"Verwendung/AusgeschuettetErtrag", "10.00"}})
            .feld("/FB/AT/Feststellungen/KjP/KSt_GewSt452", wert);
        EXPECT_EQ(mitSchluessel(h.regel("mvk_Regel_347", {0}), "10347").size(), std::string(wert) == "0.00" ? 0u : 1u);
        EXPECT_EQ(mitSchluessel(h.regel("mvk_Regel_347b", {1}), "10347b").size(), 1u);
    }
}
