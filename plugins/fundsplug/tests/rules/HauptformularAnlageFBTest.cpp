// The rules on Anlage FB on small payloads: identifiers unique across the
// investors, the fund-wide determinations each investor carries, a derived
// amount with a floor at zero, and the balance-sheet dates of an investor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegelFall.h"

using namespace fundsplug_test;
using namespace fundsplug_test::nutzdaten;
using tazu::ixo2::testing::Befunde;

namespace {

// Joining several results gives investors 1, 2, 3 in that order. That position is the first index
// of every report expected on an FB field: "10418 3 1 1" is the third investor of the payload.
std::string anleger(const std::string& inhalt)
{
    return "<FB>" + inhalt + "</FB>";
}

// An empty number leaves the element out instead of writing an empty one. The name line is "A" at
// every investor built here; the case for rule 693 relies on that to get its equal values.
std::string mitSteuernummer(const std::string& stnr)
{
    return anleger("<Allgemein><Namenszeile1>A</Namenszeile1>" +
                   (stnr.empty() ? std::string() : "<Steuernummer>" + stnr + "</Steuernummer>") + "</Allgemein>");
}

// An investor's lines 27, 29 and 31 (empty text: not given).
std::string zeilen27bis31(const std::string& z27, const std::string& z29, const std::string& z31)
{
    // Drops the element for an empty text, which keeps a line that is not given distinct from one
    // given as 0.00.
    const auto feld = [](const char* name, const std::string& wert) {
        return wert.empty() ? std::string() : "<" + std::string(name) + ">" + wert + "</" + name + ">";
    };
    return anleger("<GJF><TO_P31Abs3><Rueckausnahme_FE>" + feld("KapEohne_P31Abs3S3Nr2HS1", z27) +
                   "</Rueckausnahme_FE><P31Abs3S1Nr1_FE>" + feld("P31Abs3S1Nr1", z29) + feld("KapE_ohne_Anrbk", z31) +
                   "</P31Abs3S1Nr1_FE></TO_P31Abs3></GJF>");
}

// Writes one BS row per date and keeps the order of the list, as the order is what rule 448
// judges. The row number becomes the third index: "10448 1 1 2 1" is the second date of investor
// 1.
std::string bilanzstichtage(const std::vector<std::string>& daten)
{
    std::string s;
    for (const std::string& d : daten) s += "<BS><BilanzstichtagAnleger>" + d + "</BilanzstichtagAnleger></BS>";
    return anleger("<Teilwert>" + s + "</Teilwert>");
}

}  // namespace

// Rule 418 reports each investor whose tax number recurs, not just the later one. The table checks
// ids and indexes; the part after it checks text and path, then a partial validation.
TEST(FundAnlageFB, AnInvestorsIdentifierMayStandAtNoOtherInvestor)
{
    const std::string a = "2847081508150";
    const std::string b = "2847081508151";
    // With the numbers a, b, a the first and third investors are reported and the second is not,
    // so equal values are found even when they are not neighbours.
    pruefe({
        {"two investors share one",
         "mvk_Regel_418",
         mitSteuernummer(a) + mitSteuernummer(b) + mitSteuernummer(a),
         {"10418 1 1 1", "10418 3 1 1"}},
        {"all different", "mvk_Regel_418", mitSteuernummer(a) + mitSteuernummer(b), {}},
        {"a single investor is no twin of itself", "mvk_Regel_418", mitSteuernummer(a), {}},
        // Missing values equal nothing.
        {"two without a tax number", "mvk_Regel_418", mitSteuernummer("") + mitSteuernummer(""), {}},
        // The family's rows run the same function on their own field.
        {"the same name line",
         "mvk_Regel_693",
         mitSteuernummer(a) + mitSteuernummer(b),
         {"10693 1 1 1", "10693 2 1 1"}},
    });
    // pruefe compares only ids and indexes, so the message text and the path need a harness of
    // their own.
    auto h = harness();
    h.lese(mitSteuernummer(a) + mitSteuernummer(a));
    const Befunde befunde = h.regel("mvk_Regel_418");
    // Must stop the test on a wrong count, because the lines below read element 1.
    ASSERT_EQ(befunde.size(), 2u);
    EXPECT_EQ(befunde[1].text, "Bei zwei oder mehr Anlegern wurde dieselbe Steuernummer angeben (2. Anleger).");
    EXPECT_EQ(befunde[1].pfad, "/FB/Allgemein/Steuernummer");
    // The payload read above still holds the same number twice, yet the partial run at investor 1
    // yields no 10418: the rule speaks in the full run only.
    EXPECT_EQ(treffer(mitSchluessel(h.validiereTeil({{"/FB/Allgemein/Steuernummer", {1, 1, 1}}}), "10418")),
              std::vector<std::string>{});
}

// Rule 223 compares an investor's number with the one in the fund's form, rule 425 with the former
// number at the same investor. A missing investor number is not reported by rule 223.
TEST(FundAnlageFB, AnInvestorsTaxNumberRepeatsNeitherTheFundsNorItsFormerOne)
{
    const std::string fonds = "<InvSt1><Steuernummer>2847081508150</Steuernummer></InvSt1>";
    const auto mitAlter = [](const std::string& stnr, const std::string& alt) {
        return anleger("<Allgemein><Namenszeile1>A</Namenszeile1><Steuernummer>" + stnr +
                       "</Steuernummer><SteuernummerAlt>" + alt + "</SteuernummerAlt></Allgemein>");
    };
    // In the first case only the second investor repeats the fund's number ending in 150, so the
    // single report carries index 2.
    pruefe({
        {"the fund's own",
         "mvk_Regel_223",
         fonds + mitSteuernummer("2847081508151") + mitSteuernummer("2847081508150"),
         {"10223 2 1 1"}},
        {"another one", "mvk_Regel_223", fonds + mitSteuernummer("2847081508151"), {}},
        {"none at the investor", "mvk_Regel_223", fonds + mitSteuernummer(""), {}},
        {"the former one again", "mvk_Regel_425", mitAlter("2847081508151", "2847081508151"), {"10425 1 1 1"}},
        {"a former one of its own", "mvk_Regel_425", mitAlter("2847081508151", "2847081508152"), {}},
    });
}

// Rule 203 depends on the value of ImmoTO: with "1" an investor without the determination is
// reported, with "2" the same gap is accepted.
TEST(FundAnlageFB, TheRealEstateOptionNeedsTheDeterminationAtEveryInvestor)
{
    const auto immoTO = [](const char* wert) {
        return "<InvSt1><Allgemeines><ImmoTO>" + std::string(wert) + "</ImmoTO></Allgemeines></InvSt1>";
    };
    const std::string mitGruppe = anleger(
        "<GJF><Festst_P33Abs2u4><ImmoErtraegevonZSIFanAnlegerdesDSIF>1.00</ImmoErtraegevonZSIFanAnlegerdesDSIF>"
        "</Festst_P33Abs2u4></GJF>");
    // The first investor has only a name line, the second holds the group. The report names
    // investor 1 and carries four indexes, although that investor has no GJF element in the
    // payload.
    pruefe({
        {"exercised, one of two lacks it",
         "mvk_Regel_203",
         immoTO("1") + mitSteuernummer("") + mitGruppe,
         {"10203 1 1 1 1"}},
        {"not exercised", "mvk_Regel_203", immoTO("2") + mitSteuernummer(""), {}},
    });
}

TEST(FundAnlageFB, Line31IsLine27LessLine29ButNotBelowZero)
{
    pruefe({
        {"150 less 100", "mvk_Regel_805", zeilen27bis31("150.00", "100.00", "50.00"), {}},
        {"150 less 100, wrong", "mvk_Regel_805", zeilen27bis31("150.00", "100.00", "40.00"), {"10805 1 1 1 1 1"}},
        {"100 less 150 is 0", "mvk_Regel_805", zeilen27bis31("100.00", "150.00", "0.00"), {}},
        {"100 less 150 is not 50", "mvk_Regel_805", zeilen27bis31("100.00", "150.00", "50.00"), {"10805 1 1 1 1 1"}},
        // An empty input counts as 0.
        {"line 29 empty", "mvk_Regel_805", zeilen27bis31("80.00", "", "80.00"), {}},
        {"line 31 missing", "mvk_Regel_805a", zeilen27bis31("80.00", "", ""), {"10805a 1 1 1 1 1"}},
        {"line 31 without inputs", "mvk_Regel_805b", zeilen27bis31("", "", "1.00"), {"10805b 1 1 1 1 1"}},
        {"line 31 without inputs, rule 805", "mvk_Regel_805", zeilen27bis31("", "", "1.00"), {}},
    });
}

// Rule 448 wants each date later than those before it and reports the later row; rule 222 wants no
// date twice and reports every row that holds a recurring one.
TEST(FundAnlageFB, BalanceSheetDatesOfAnInvestorAreAscendingAndUnique)
{
    // Two equal dates also break the ascending order, so rule 448 reports row 2 for them. For rule
    // 222 the dates in rows 1 and 3 are equal, and row 2 between them is left out.
    pruefe({
        {"descending", "mvk_Regel_448", bilanzstichtage({"01.03.2024", "01.02.2024"}), {"10448 1 1 2 1"}},
        {"ascending", "mvk_Regel_448", bilanzstichtage({"01.02.2024", "01.03.2024"}), {}},
        {"equal: order", "mvk_Regel_448", bilanzstichtage({"01.02.2024", "01.02.2024"}), {"10448 1 1 2 1"}},
        {"equal: uniqueness",
         "mvk_Regel_222",
         bilanzstichtage({"01.02.2024", "01.03.2024", "01.02.2024"}),
         {"10222 1 1 1 1", "10222 1 1 3 1"}},
        // Each investor's dates are compared only among themselves.
        {"the same date at two investors",
         "mvk_Regel_222",
         bilanzstichtage({"01.02.2024"}) + bilanzstichtage({"01.02.2024"}),
         {}},
        {"the same date at two investors, order",
         "mvk_Regel_448",
         bilanzstichtage({"01.03.2024"}) + bilanzstichtage({"01.02.2024"}),
         {}},
    });
}

// Six ways of filling a pair are run against both rules, and each is judged by a full and by a
// partial validation that must agree.
TEST(FundAnlageFB, PostcodeAndTownStandTogetherAtEachInvestor) {
    // Rule 68 pairs the domestic postcode with the town, rule 69 the
    // foreign postcode and town with the state. A whole validation answers
    // from what the run looked up in the store, a partial one asks the
    // runtime at each field: both judge an investor alike.
    struct Paar {
        const char* name;
        std::string erster;  // the first field of the pair: empty text absent, "-" given empty
        std::string zweiter;
        bool meldet;
    };
    // An element that is present but empty counts as given: "-" beside a filled field raises
    // nothing, while leaving the same element out is reported.
    const Paar faelle[] = {
        {"both", "10115", "Berlin", false},
        {"neither", "", "", false},
        {"only the first", "10115", "", true},
        {"only the second", "", "Berlin", true},
        {"the first given empty", "-", "Berlin", false},
        {"the second given empty", "10115", "-", false},
    };
    const auto feld = [](const char* name, const std::string& wert) {
        if (wert.empty()) return std::string();
        return "<" + std::string(name) + ">" + (wert == "-" ? std::string() : wert) + "</" + name + ">";
    };
    struct Regel {
        const char* methode;
        const char* id;
        const char* erster;
        const char* zweiter;
    };
    for (const Regel& r :
         {Regel{"mvk_Regel_68", "10068", "PLZ", "Ort"}, Regel{"mvk_Regel_69", "10069", "PLZOrtAusland", "Staat"}}) {
        for (const Paar& f : faelle) {
            // The case at the second of three investors, the first holding
            // the whole pair and the third neither field.
            auto h = harness();
            // The name line keeps the second investor's group filled in the "neither" case. The
            // neighbours differ on purpose: a value taken from the wrong investor would change the
            // outcome at index 2 or add a report at index 1 or 3.
            h.lese(anleger("<Allgemein>" + feld(r.erster, "1") + feld(r.zweiter, "A") + "</Allgemein>") +
                   anleger("<Allgemein><Namenszeile1>A</Namenszeile1>" + feld(r.erster, f.erster) +
                           feld(r.zweiter, f.zweiter) + "</Allgemein>") +
                   anleger("<Allgemein><Namenszeile1>B</Namenszeile1></Allgemein>"));
            // Whichever of the two fields is missing, one report is expected, at investor 2.
            const std::vector<std::string> erwartet =
                f.meldet ? std::vector<std::string>{std::string(r.id) + " 2 1 1"} : std::vector<std::string>{};
            EXPECT_EQ(treffer(h.regel(r.methode)), erwartet) << r.methode << ": " << f.name;
            const std::string allgemein = "/FB/Allgemein/";
            // Names both fields of the pair at investor 2. Each path has three parts and gives the
            // indexes 2, 1, 1; the annex and row arguments have no effect, as neither path
            // contains such a level.
            const Befunde teil =
                h.validiereTeil({{allgemein + r.erster, indizesImPfad(allgemein + r.erster, 2, 1, 1)},
                                 {allgemein + r.zweiter, indizesImPfad(allgemein + r.zweiter, 2, 1, 1)}});
            EXPECT_EQ(treffer(mitSchluessel(teil, r.id)), erwartet) << r.methode << " partially: " << f.name;
        }
    }
}
