// The rules on the identity and order of the Anlage WAGE entries: codes
// given together, admissible sub-categories, the category as a number,
// three investor kinds per group, the sort order and the equal income hint.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ErtraegeAnhaengeFall.h"
#include "Regelfolge.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/ValidationCommand.h"

using namespace fundsplug_test;
using namespace fundsplug_test::ertraege_anhaenge;
using namespace morvelrules_48_0;
using tazu::ixo2::testing::BefundSammler;
using tazu::ixo2::testing::mitSchluessel;

namespace {

// Entry e with investor kind, category and sub-category ("" leaves it out).
std::function<void(Daten&)> eintraege(std::vector<std::vector<std::string>> zeilen)
{
    // The rows are captured by value, since the function runs after the call that built them.
    return [zeilen](Daten& d) {
        int e = 0;
        for (const auto& z : zeilen) {
            // The entry number advances for every row, whatever the row holds, so the position in
            // the list is the entry index in the expected hits.
            ++e;
            // The order of these names fixes the meaning of the columns in every row below. A row
            // may stop early, as {"1", "5", "4"} does, and then has no category number; it must
            // not hold more than four values, because i indexes this array as well.
            const char* felder[] = {"Anlegerart", "Ertragskategorie", "Unterkategorie", "Ertragskategorie_alsZahl"};
            for (std::size_t i = 0; i < z.size(); ++i) {
                if (!z[i].empty()) d.eintrag(e, felder[i], z[i]);
            }
        }
    };
}

}  // namespace

TEST(FundErtraegeEintragungen, CodesOfAnEntryComeTogetherAndSubCategoriesFitTheirCategory)
{
    // Hits on an entry's own fields have five indices, of which the fourth is the entry. The cases
    // show which sub-categories are refused: 8a accepts 3 but not 4, 5 does not accept 3, and 7
    // accepts 6 but not 2. An absent sub-category is no mismatch for rule 112.
    pruefe({
        {"kind missing", "mvk_Regel_92", eintraege({{"", "5", "4"}}), {"10092 1 1 1 1 1"}},
        {"all three given", "mvk_Regel_92", eintraege({{"1", "5", "4"}}), {}},
        {"8a with 4", "mvk_Regel_110", eintraege({{"1", "8a", "4"}}), {"10110 1 1 1 1 1"}},
        {"8a with 3", "mvk_Regel_110", eintraege({{"1", "8a", "3"}}), {}},
        {"5 with 3", "mvk_Regel_111", eintraege({{"1", "5", "3"}}), {"10111 1 1 1 1 1"}},
        {"7 with 6", "mvk_Regel_112", eintraege({{"1", "7", "6"}}), {}},
        {"7 with 2", "mvk_Regel_112", eintraege({{"1", "7", "2"}}), {"10112 1 1 1 1 1"}},
        {"7 without sub-category", "mvk_Regel_112", eintraege({{"1", "7", ""}}), {}},
        // An empty text is given, but is no other sub-category than 6.
        {"7 with an empty sub-category",
         "mvk_Regel_112",
         [](Daten& d) {
             // eintraege reads "" as leaving a field out, so an element that exists with empty
             // text has to be set separately.
             eintraege({{"1", "7"}})(d);
             d.eintrag(1, "Unterkategorie", "");
         },
         {}},
        {"7 with an empty sub-category, rule 92",
         "mvk_Regel_92",
         [](Daten& d) {
             // The same data under the rule on completeness: the empty element counts as given, so
             // all three codes are present and nothing is reported.
             eintraege({{"1", "7"}})(d);
             d.eintrag(1, "Unterkategorie", "");
         },
         {}},
    });
}

TEST(FundErtraegeEintragungen, CategoryNumberIsTheFixedTextOfItsCategory)
{
    // A category with a letter has a number between its neighbours: 10a is 105 and not 100, and 9a
    // is not 90. Rule 690 compares when both values are present and the category is known; a
    // category without a number is left to rule 690a, and a number without a category is reported
    // by neither.
    pruefe({
        {"10a as 100", "mvk_Regel_690", eintraege({{"1", "10a", "1", "100"}}), {"10690 1 1 1 1 1"}},
        {"10a as 105", "mvk_Regel_690", eintraege({{"1", "10a", "1", "105"}}), {}},
        {"9a as 90", "mvk_Regel_690", eintraege({{"1", "9a", "1", "90"}}), {"10690 1 1 1 1 1"}},
        {"19 as 190", "mvk_Regel_690", eintraege({{"1", "19", "1", "190"}}), {}},
        {"unknown category", "mvk_Regel_690", eintraege({{"1", "20", "1", "10"}}), {}},
        {"number without category", "mvk_Regel_690", eintraege({{"1", "", "1", "10"}}), {}},
        {"number without category", "mvk_Regel_690a", eintraege({{"1", "", "1", "10"}}), {}},
        {"category without number", "mvk_Regel_690", eintraege({{"1", "3", "1"}}), {}},
        {"category without number", "mvk_Regel_690a", eintraege({{"1", "3", "1"}}), {"10690a 1 1 1 1 1"}},
    });
}

TEST(FundErtraegeEintragungen, EachGroupOfCategoryAndSubCategoryNeedsThreeDifferentInvestorKinds)
{
    // A group is complete with three different kinds and no repeat, so 1, 2, 3, 3 is reported
    // although all three kinds occur. There is one hit for each group, at its first entry: in the
    // third case the lone entry of category 1 is a group as well and gives the hit on entry 1. An
    // entry without a sub-category joins no other group, hence the hit on entry 4.
    pruefe({
        {"kinds 1, 2, 3", "mvk_Regel_149", eintraege({{"1", "5", "4"}, {"2", "5", "4"}, {"3", "5", "4"}}), {}},
        {"kinds 1, 2", "mvk_Regel_149", eintraege({{"1", "5", "4"}, {"2", "5", "4"}}), {"10149 1 1 1 1 1"}},
        {"kinds 1, 2, 2: at the group's first entry", "mvk_Regel_149",
         eintraege({{"3", "1", "1"}, {"1", "5", "4"}, {"2", "5", "4"}, {"2", "5", "4"}}),
         {"10149 1 1 1 1 1", "10149 1 1 1 2 1"}},
        {"kinds 1, 2, 3, 3", "mvk_Regel_149",
         eintraege({{"1", "5", "4"}, {"2", "5", "4"}, {"3", "5", "4"}, {"3", "5", "4"}}), {"10149 1 1 1 1 1"}},
        {"no sub-category: a group of none", "mvk_Regel_149",
         eintraege({{"1", "5", "4"}, {"2", "5", "4"}, {"3", "5", "4"}, {"1", "6", ""}}), {"10149 1 1 1 4 1"}},
    });
}

TEST(FundErtraegeEintragungen, EachInvestorsAnlageGroupsItsOwnEntries) {
    // Investor kinds of category 5 with sub-category 4, by investor and
    // Anlage ATV ("" leaves the entry out).
    const auto arten = [](std::vector<std::vector<std::vector<std::string>>> anleger) {
        // The nesting is investor, annex, entry, and the text is the investor kind. Category and
        // sub-category are the same throughout, so investor and annex are all that can separate
        // the groups.
        return [anleger](Daten& d) {
            for (std::size_t a = 0; a < anleger.size(); ++a) {
                for (std::size_t t = 0; t < anleger[a].size(); ++t) {
                    for (std::size_t e = 0; e < anleger[a][t].size(); ++e) {
                        // The skipped entry keeps its number: {"1", "", "2", "3"} fills entries 1,
                        // 3 and 4 and tests that a gap in the numbering does not split a group.
                        if (anleger[a][t][e].empty()) continue;
                        const Stelle at{static_cast<int>(a + 1), static_cast<int>(t + 1), static_cast<int>(e + 1)};
                        d.setze("/FB/AT/EK/Eintragung/Anlegerart", anleger[a][t][e], at);
                        d.setze("/FB/AT/EK/Eintragung/Ertragskategorie", "5", at);
                        d.setze("/FB/AT/EK/Eintragung/Unterkategorie", "4", at);
                    }
                }
            }
        };
    };
    // In the first two cases the kinds 1, 2 and 3 would form a complete group if investors or
    // annexes were pooled; the two hits show that each part is judged alone. In the last case the
    // incomplete group of investor 2 is reported without drawing in investor 1.
    pruefe({
        {"kinds 1, 2 and 3 at two investors",
         "mvk_Regel_149",
         arten({{{"1", "2"}}, {{"3"}}}),
         {"10149 1 1 1 1 1", "10149 2 1 1 1 1"}},
        {"kinds 1, 2 and 3 in two Anlagen",
         "mvk_Regel_149",
         arten({{{"1", "2"}, {"3"}}}),
         {"10149 1 1 1 1 1", "10149 1 2 1 1 1"}},
        {"kinds 1, gap, 2, 3", "mvk_Regel_149", arten({{{"1", "", "2", "3"}}}), {}},
        {"kinds 1, 2, 3 and 1, 1, 2",
         "mvk_Regel_149",
         arten({{{"1", "2", "3"}}, {{"1", "1", "2"}}}),
         {"10149 2 1 1 1 1"}},
    });
}

TEST(FundErtraegeEintragungen, EntriesAscendByInvestorKindCategoryNumberAndSubCategory)
{
    // Entries are compared by kind, then category number, then sub-category. An entry is reported
    // if it ranks below some earlier entry, not just the one before it: with kinds 3, 1, 2 the
    // third follows a smaller kind, yet is still below the 3. The hit stands on the later entry of
    // the pair.
    pruefe({
        {"kinds 2, 1", "mvk_Regel_691", eintraege({{"2", "1", "1", "10"}, {"1", "1", "1", "10"}}), {"10691 1 1 1 2 1"}},
        {"numbers 20, 10", "mvk_Regel_691", eintraege({{"1", "2", "1", "20"}, {"1", "1", "1", "10"}}),
         {"10691 1 1 1 2 1"}},
        {"sub-categories 2, 1", "mvk_Regel_691", eintraege({{"1", "1", "2", "10"}, {"1", "1", "1", "10"}}),
         {"10691 1 1 1 2 1"}},
        {"80, 85, 90 as numbers", "mvk_Regel_691",
         eintraege({{"1", "8", "1", "80"}, {"1", "8a", "1", "85"}, {"1", "9", "1", "90"}}), {}},
        {"105 before 100", "mvk_Regel_691", eintraege({{"1", "10a", "1", "105"}, {"1", "10", "1", "100"}}),
         {"10691 1 1 1 2 1"}},
        {"one misplaced entry outranks both later ones", "mvk_Regel_691",
         eintraege({{"3", "1", "1", "10"}, {"1", "1", "1", "10"}, {"2", "1", "1", "10"}}),
         {"10691 1 1 1 2 1", "10691 1 1 1 3 1"}},
        // Values that are no numbers compare with nothing: a text, a number
        // too long to read and an absent value.
        {"kind x after kind 1", "mvk_Regel_691", eintraege({{"1", "1", "1", "10"}, {"x", "1", "1", "10"}}), {}},
        {"kind 2 before kind x", "mvk_Regel_691", eintraege({{"2", "1", "1", "10"}, {"x", "1", "1", "10"}}), {}},
        {"unreadable number before -1", "mvk_Regel_691",
         eintraege({{"1", "1", "1", "99999999999999999999"}, {"1", "1", "1", "-1"}}), {}},
        {"absent kind before kind 1", "mvk_Regel_691", eintraege({{"", "2", "1", "20"}, {"1", "1", "1", "10"}}), {}},
    });
}

TEST(FundErtraegeEintragungen, EachAnlagesEntriesAreOrderedAmongThemselvesWithKindsAndNumbersEqualAsTexts) {
    // Entries (kind, category, sub-category, category number) of investor
    // 1, by Anlage ATV and entry; an empty list leaves an entry out.
    using Anlage = std::vector<std::vector<std::string>>;
    // Unlike eintraege, this one spreads entries over several annexes and can leave gaps. An empty
    // inner list sets no field but uses up its entry number.
    const auto anlagen = [](std::vector<Anlage> alle) {
        return [alle](Daten& d) {
            const char* felder[] = {"Anlegerart", "Ertragskategorie", "Unterkategorie", "Ertragskategorie_alsZahl"};
            for (std::size_t a = 0; a < alle.size(); ++a) {
                for (std::size_t e = 0; e < alle[a].size(); ++e) {
                    for (std::size_t i = 0; i < alle[a][e].size(); ++i) {
                        if (alle[a][e][i].empty()) continue;
                        d.setze("/FB/AT/EK/Eintragung/" + std::string(felder[i]), alle[a][e][i],
                                Stelle{1, static_cast<int>(a + 1), static_cast<int>(e + 1)});
                    }
                }
            }
        };
    };
    // In the first case the kind 2 of annex 1 must not count against the kind 1 that opens annex
    // 2; the one hit there comes from 2 after 3. For kinds 1, 2, 1 the third entry is out of order
    // by its kind alone. A smaller category number is in order when the kind rises, as is a
    // smaller sub-category when the number rises.
    pruefe({
        {"kinds 2 | 1, 3, 2",
         "mvk_Regel_691",
         anlagen({{{"2", "1", "1", "10"}}, {{"1", "1", "1", "10"}, {"3", "1", "1", "10"}, {"2", "1", "1", "10"}}}),
         {"10691 1 2 1 3 1"}},
        {"kinds 2, gap, 1",
         "mvk_Regel_691",
         anlagen({{{"2", "1", "1", "10"}, {}, {"1", "1", "1", "10"}}}),
         {"10691 1 1 1 3 1"}},
        // Category numbers are ordered within a kind, sub-categories within
        // a kind and category number.
        {"kinds 1, 2 with numbers 20, 10",
         "mvk_Regel_691",
         anlagen({{{"1", "2", "1", "20"}, {"2", "1", "1", "10"}}}),
         {}},
        {"numbers 10, 20 with sub-categories 2, 1",
         "mvk_Regel_691",
         anlagen({{{"1", "1", "2", "10"}, {"1", "2", "1", "20"}}}),
         {}},
        {"kinds 1, 2, 1",
         "mvk_Regel_691",
         anlagen({{{"1", "1", "2", "10"}, {"2", "1", "1", "10"}, {"1", "1", "1", "10"}}}),
         {"10691 1 1 1 3 1"}},
        // An Anlage with an entry lacking its kind beside one in full.
        {"kinds 2, 1 | absent, 1",
         "mvk_Regel_691",
         anlagen({{{"2", "1", "1", "10"}, {"1", "1", "1", "10"}}, {{"", "2", "1", "20"}, {"1", "1", "1", "10"}}}),
         {"10691 1 1 1 2 1"}},
        // A sub-category that is absent may be less than any.
        {"sub-categories 2, absent",
         "mvk_Regel_691",
         anlagen({{{"1", "1", "2", "10"}, {"1", "1", "", "10"}}}),
         {"10691 1 1 1 2 1"}},
    });
}

TEST(FundErtraegeEintragungen, IncomeOfLine307IsRequiredAndHintedEqualWithinAGroup)
{
    // The entry number doubles as the investor kind, so up to three values give one group with
    // different kinds and the same category and sub-category. An empty text leaves the income out.
    const auto gruppe = [](std::vector<std::string> lfd) {
        return [lfd](Daten& d) {
            for (int e = 1; e <= static_cast<int>(lfd.size()); ++e) {
                d.eintrag(e, "Anlegerart", std::to_string(e)).eintrag(e, "Ertragskategorie", "1");
                d.eintrag(e, "Unterkategorie", "1");
                if (!lfd[e - 1].empty()) d.eintrag(e, "Lfd/LfdEK", lfd[e - 1]);
            }
        };
    };
    // If the incomes differ, the hint appears on all entries of the group, including the two that
    // agree on 100.00. If one is absent, the hint is silent and rule 93 reports just the entry
    // that lacks the value.
    pruefe({
        {"100, 100, 120", "mvk_Regel_446", gruppe({"100.00", "100.00", "120.00"}),
         {"10446 1 1 1 1 1 1", "10446 1 1 1 2 1 1", "10446 1 1 1 3 1 1"}},
        {"100, 100, absent", "mvk_Regel_446", gruppe({"100.00", "100.00", ""}), {}},
        {"absent LfdEK", "mvk_Regel_93", gruppe({"100.00", "", "1.00"}), {"10093 1 1 1 2 1 1"}},
    });
}

TEST(FundErtraegeEintragungen, RulesWithRowFiltersReportNothingInAPartialValidation)
{
    auto h = harness();
    Daten d(h);
    // These two entries break both rules at once: the group 5/4 has two kinds instead of three,
    // and kind 2 stands before kind 1.
    eintraege({{"2", "5", "4", "50"}, {"1", "5", "4", "50"}})(d);
    // The full run must report first; otherwise the silence of the partial run below would prove
    // nothing.
    ASSERT_FALSE(treffer(h.regel("mvk_Regel_149")).empty());
    ASSERT_FALSE(treffer(h.regel("mvk_Regel_691")).empty());
    // The fields belong to entry 2, where the order rule reports in a full run, and are read by
    // the two rules, so their silence is not due to checking some unrelated field.
    const std::vector<std::pair<std::string, std::vector<int>>> felder{
        {"/FB/AT/EK/Eintragung/Anlegerart", {1, 1, 1, 2, 1}},
        {"/FB/AT/EK/Eintragung/Ertragskategorie_alsZahl", {1, 1, 1, 2, 1}},
    };
    for (const std::string& t : treffer(h.validiereTeil(felder))) {
        // The trailing space is part of the comparison, so a longer key that merely begins with
        // 10149 does not match. Hits of other rules in the partial run are allowed.
        EXPECT_NE(t.substr(0, 6), "10149 ") << t;
        EXPECT_NE(t.substr(0, 6), "10691 ") << t;
    }
}

TEST(FundErtraegeEintragungen, RulesThatReadTheSameEntriesInOneRunEachReportAsAlone)
{
    // The group rule and the order rule read kind and sub-category of the
    // same entries, each with a field of its own, and the must rule of the
    // foreign-tax credit chooses its rows by kind and category; the entries
    // of the two Anlagen ATV and of the two investors differ.
    const auto daten = [](Daten& d) {
        const char* felder[] = {"Anlegerart", "Ertragskategorie", "Unterkategorie", "Ertragskategorie_alsZahl"};
        // Annex 2 of investor 1 holds kinds 1, 2, 3 in order and breaks neither rule. Annex 1 has
        // an incomplete group 5/4 in the wrong order. Investor 2 has two incomplete groups,
        // starting at entries 1 and 3, and two entries of kind 1 after kind 2. Rows carried over
        // from one annex or investor to the next would change these results.
        const std::vector<std::pair<Stelle, std::vector<const char*>>> eintraege{
            {{1, 1, 1}, {"2", "5", "4", "5"}}, {{1, 1, 2}, {"1", "5", "4", "5"}},
            {{1, 2, 1}, {"1", "6", "1", "6"}}, {{1, 2, 2}, {"2", "6", "1", "6"}},
            {{1, 2, 3}, {"3", "6", "1", "6"}}, {{2, 1, 1}, {"2", "7", "1", "7"}},
            {{2, 1, 2}, {"1", "7", "1", "7"}}, {{2, 1, 3}, {"1", "8", "1", "8"}},
        };
        for (const auto& [at, werte] : eintraege) {
            for (std::size_t i = 0; i < werte.size(); ++i) {
                d.setze(std::string("/FB/AT/EK/Eintragung/") + felder[i], werte[i], at);
            }
        }
        // The foreign tax stands on one entry in each annex of investor 1, both of kind 1 but in
        // different categories and at different entry numbers.
        d.setze("/FB/AT/EK/Eintragung/Erg_Ang/AuslSt", "1.00", {1, 1, 2});
        d.setze("/FB/AT/EK/Eintragung/Erg_Ang/AuslSt", "1.00", {1, 2, 1});
    };
    // Each rule gets a harness of its own, so the reference result cannot contain anything left
    // behind by another rule.
    const auto allein = [&](const char* regel) {
        auto h = harness();
        Daten d(h);
        daten(d);
        return treffer(h.regel(regel));
    };
    const std::vector<std::string> gruppen = allein("mvk_Regel_149");
    const std::vector<std::string> folge = allein("mvk_Regel_691");
    // The reference results are pinned to exact lists, because the comparisons below would also
    // hold if a rule failed in the same way alone and together.
    ASSERT_EQ(gruppen, (std::vector<std::string>{"10149 1 1 1 1 1", "10149 2 1 1 1 1", "10149 2 1 1 3 1"}));
    ASSERT_EQ(folge, (std::vector<std::string>{"10691 1 1 1 2 1", "10691 2 1 1 2 1", "10691 2 1 1 3 1"}));
    const std::vector<std::string> pflicht = allein("mvk_Regel_344a");
    ASSERT_FALSE(pflicht.empty());
    // Each rule leads once, and the group and order rules also swap places, so each of them is
    // tested both before and after the other has read the same entries.
    const std::vector<std::vector<const char*>> reihenfolgen = {{"mvk_Regel_149", "mvk_Regel_691", "mvk_Regel_344a"},
                                                                {"mvk_Regel_691", "mvk_Regel_149", "mvk_Regel_344a"},
                                                                {"mvk_Regel_344a", "mvk_Regel_149", "mvk_Regel_691"}};
    for (const auto& reihenfolge : reihenfolgen) {
        SCOPED_TRACE(std::string(reihenfolge.front()) + " first");
        auto h = harness();
        Daten d(h);
        daten(d);
        BefundSammler sammler;
        // The sequence is a named object because the command receives its address; it and the
        // harness have to live until validate has finished.
        const Regelfolge regeln(reihenfolge, 0);
        ValidationCommand command(&regeln, &h.modus(), fundMeta().getMetaDataValidierung(), nullptr);
        // All three rules run within this single call over the same data, unlike in allein, and
        // their findings arrive mixed in the one collector.
        command.validate(&h.getDaten(), {}, sammler);
        // Filtering by key separates the findings again, so the order between rules does not
        // matter, while the hits of each rule and their sequence must be those of its run alone.
        EXPECT_EQ(treffer(mitSchluessel(sammler.befunde, "10149")), gruppen);
        EXPECT_EQ(treffer(mitSchluessel(sammler.befunde, "10691")), folge);
        EXPECT_EQ(treffer(mitSchluessel(sammler.befunde, "10344a")), pflicht);
    }
}
