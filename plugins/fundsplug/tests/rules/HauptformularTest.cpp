// The rules on form InvSt 1 on small payloads: the tax office prefixes,
// the fiscal-year limits, the unique keys of the participation lists, the
// interim distributions and the share counts summed over filtered Anlage
// ATV rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegelFall.h"

using namespace fundsplug_test;
using namespace fundsplug_test::nutzdaten;
using tazu::ixo2::testing::Befunde;

namespace {

std::string invSt1(const std::string& inhalt)
{
    return "<InvSt1>" + inhalt + "</InvSt1>";
}

// Already wraps its content in the form element. A case that needs a field beside Ertragsverw,
// such as EndeGJ, has to build the form itself, as beschluss does further down.
std::string ertragsverw(const std::string& inhalt)
{
    return invSt1("<Ertragsverw>" + inhalt + "</Ertragsverw>");
}

// One interim distribution holding just its decision date. Its place among its siblings is the
// third index of a report, so "10087 1 1 3 1" is the third one.
std::string zwischen(const std::string& beschluss)
{
    return "<Zwischen><Beschluss>" + beschluss + "</Beschluss></Zwischen>";
}

// One investor with Anlagen ATV, each given by its use of income and the
// share count at the inflow.
std::string anlegerMitAtv(const std::vector<std::pair<std::string, std::string>>& atv)
{
    // An empty list still yields an investor, one without any annex; the case for rule 246 uses
    // that.
    std::string s = "<FB>";
    for (const auto& [verwendung, anteile] : atv) {
        s += "<AT><Allgemeines><Ertragsverwendung>" + verwendung + "</Ertragsverwendung>";
        // An empty count leaves the element out while the annex itself remains, which gives a row
        // that passes the filter of rule 226 but has nothing to add.
        if (!anteile.empty()) {
            s += "<AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt>" + anteile +
                 "</AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt>";
        }
        s += "</Allgemeines></AT>";
    }
    return s + "</FB>";
}

}  // namespace

TEST(FundHauptformular, TaxNumberMustBelongToAnAcceptingOfficeAndTheFiscalYearToItsLimits)
{
    // Has to outlive the table below, whose entries keep only the pointer from c_str().
    const std::string fa = "mvk_FinanzamtEingeschraenkt_StNr";
    const auto stnr = [](const std::string& s) {
        return invSt1("<Steuernummer>" + s + "</Steuernummer>");
    };
    const auto gj = [](const std::string& beginn, const std::string& ende) {
        return invSt1("<BeginnGJ>" + beginn + "</BeginnGJ><EndeGJ>" + ende + "</EndeGJ>");
    };
    // Limits are tested on both sides. Rule 7: a year from 01.01.2024 may end on 31.12.2024, not
    // on 01.01.2025. Rule 4: a beginning on 31.12.2023 is reported, the next day is not. Rule 3
    // accepts equal dates. Rule 6 reports a future end unless the year begins that same day; the
    // years 2998 and 2999 keep the end in the future whenever the test runs.
    pruefe({
        {"Bremen by two digits", fa.c_str(), stnr("2847081508150"), {}},
        {"Hamburg by four digits", fa.c_str(), stnr("2227081508150"), {}},
        {"an office beside Bayern's", fa.c_str(), stnr("9144081508150"), {"FinanzamtEingeschraenkt_StNr 1 1"}},
        {"an office beside Bremen's", fa.c_str(), stnr("2461081508150"), {"FinanzamtEingeschraenkt_StNr 1 1"}},
        {"no tax number: only rule 1", fa.c_str(), invSt1("<BeginnGJ>01.01.2024</BeginnGJ>"), {}},
        {"rule 1 on a missing tax number", "mvk_Regel_1", invSt1("<BeginnGJ>01.01.2024</BeginnGJ>"), {"10001 1 1"}},
        {"a calendar year is not too long", "mvk_Regel_7", gj("01.01.2024", "31.12.2024"), {}},
        {"one year after the beginning is too long", "mvk_Regel_7", gj("01.01.2024", "01.01.2025"), {"10007 1 1"}},
        {"a year beginning in 2023", "mvk_Regel_4", gj("31.12.2023", "30.12.2024"), {"10004 1 1"}},
        {"a year beginning in 2024", "mvk_Regel_4", gj("01.01.2024", "31.12.2024"), {}},
        {"beginning after the end", "mvk_Regel_3", gj("02.01.2024", "01.01.2024"), {"10003 1 1"}},
        {"beginning on the end's day", "mvk_Regel_3", gj("01.01.2024", "01.01.2024"), {}},
        {"a future end on the beginning's day", "mvk_Regel_6", gj("01.01.2999", "01.01.2999"), {}},
        {"a future end", "mvk_Regel_6", gj("01.01.2998", "01.01.2999"), {"10006 1 1"}},
    });
}

// Rule 692 asks for something absent from the whole payload, which a run over selected fields does
// not judge. The same payload is therefore reported in full and passed in part.
TEST(FundHauptformular, ADeclarationNeedsAnAnlageFBInAFullValidationOnly)
{
    auto h = harness();
    h.lese(invSt1("<Steuernummer>2847081508150</Steuernummer>"));
    EXPECT_EQ(treffer(h.regel("mvk_Regel_692")), std::vector<std::string>{"10692 1 1"});
    EXPECT_EQ(treffer(mitSchluessel(h.validiereTeil({{"/InvSt1/Steuernummer", {1, 1}}}), "10692")),
              std::vector<std::string>{});
    // One investor with nothing but a name line is enough to satisfy the rule.
    h.lese(invSt1("<Steuernummer>2847081508150</Steuernummer>") +
           "<FB><Allgemein><Namenszeile1>A</Namenszeile1></Allgemein></FB>");
    EXPECT_EQ(treffer(h.regel("mvk_Regel_692")), std::vector<std::string>{});
}

// Rule 55a reports all holders of a recurring tax number, so three equal entries give three
// reports instead of two.
TEST(FundHauptformular, UniqueKeyRulesReportEveryEntryOfARecurringValueWithItsOwnNumber)
{
    // An empty text leaves out the tax number but keeps the entry and its name, so the entries
    // after it keep their numbers.
    const auto pg = [](const std::vector<std::string>& stnr) {
        std::string s;
        for (const std::string& n : stnr) {
            s += "<PG><PG_Name>P</PG_Name>";
            if (!n.empty()) s += "<PG_StNr>" + n + "</PG_StNr>";
            s += "</PG>";
        }
        return invSt1("<Weiteres><PersG>" + s + "</PersG></Weiteres>");
    };
    // The entry number is the fourth index. With the middle number missing, entries 1 and 3 are
    // reported as 1 and 3, which shows that the gap is counted in the numbering.
    pruefe({
        {"three equal",
         "mvk_Regel_55a",
         pg({"2847081508150", "2847081508150", "2847081508150"}),
         {"10055a 1 1 1 1 1", "10055a 1 1 1 2 1", "10055a 1 1 1 3 1"}},
        {"different in one character", "mvk_Regel_55a", pg({"2847081508150", "2847081508151"}), {}},
        // An entry without a tax number neither is reported nor makes a
        // duplicate.
        {"one missing",
         "mvk_Regel_55a",
         pg({"2847081508150", "", "2847081508150"}),
         {"10055a 1 1 1 1 1", "10055a 1 1 1 3 1"}},
        {"tax number without name",
         "mvk_Regel_701",
         invSt1("<Weiteres><PersG><PG><PG_StNr>2847081508150</PG_StNr></PG></PersG></Weiteres>"),
         {"10701 1 1 1 1 1"}},
    });
    // The text carries the entry's own number too: the second report must say "2.", matching its
    // index. The count is asserted first, since b[1] is read afterwards.
    auto h = harness();
    h.lese(pg({"2847081508150", "2847081508150"}));
    const Befunde b = h.regel("mvk_Regel_55a");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[1].text,
              "Bei zwei oder mehr Beteiligungen an Personengesellschaften wurde dieselbe Steuernummer angeben (2. "
              "Beteiligung).");
}

TEST(FundHauptformular, DistributionDatesAgainstTheEndOfTheFiscalYear)
{
    // Puts the end of the year and the decision date into one form, since rules 38 and 40 compare
    // the two.
    const auto beschluss = [](const std::string& ende, const std::string& datum) {
        return invSt1("<EndeGJ>" + ende + "</EndeGJ><Ertragsverw><Beschluss>" + datum + "</Beschluss></Ertragsverw>");
    };
    // Rule 38 still reports a decision on the year's last day and accepts the next one; without an
    // end of the year it has nothing to compare and stays silent. For rule 40 the last accepted
    // day after 31.10.2024 is 28.02.2025, as February has no 31st, and 01.03.2025 is reported.
    pruefe({
        {"decision on the last day of the year",
         "mvk_Regel_38",
         beschluss("31.12.2024", "31.12.2024"),
         {"10038 1 1 1"}},
        {"decision the day after", "mvk_Regel_38", beschluss("31.12.2024", "01.01.2025"), {}},
        {"no end of the year", "mvk_Regel_38", ertragsverw("<Beschluss>01.01.2025</Beschluss>"), {}},
        // Four months after 31 October is 28 February (no leap year).
        {"on the four-month day", "mvk_Regel_40", beschluss("31.10.2024", "28.02.2025"), {}},
        {"the day after", "mvk_Regel_40", beschluss("31.10.2024", "01.03.2025"), {"10040 1 1 1"}},
        {"no distribution but a decision date",
         "mvk_Regel_231",
         ertragsverw("<Schlussausschuettung>2</Schlussausschuettung><Beschluss>01.03.2025</Beschluss>"),
         {"10231 1 1 1"}},
        {"no distribution, shares at the year's end only",
         "mvk_Regel_231",
         ertragsverw("<Schlussausschuettung>2</Schlussausschuettung><AAntGJE>10.0000</AAntGJE>"),
         {}},
    });
}

TEST(FundHauptformular, InterimDecisionDatesAreUniqueAndAscending)
{
    // The dates run March, May, March, so the third entry is both a duplicate of the first and
    // earlier than the second. One payload thus serves both rules, with different expected
    // reports.
    const std::string gleich = ertragsverw(zwischen("01.03.2024") + zwischen("01.05.2024") + zwischen("01.03.2024"));
    const std::string absteigend = ertragsverw(zwischen("01.05.2024") + zwischen("01.03.2024"));
    // For rule 246 it is enough that one investor has an annex with use of income "1": the first
    // investor there has no annex at all and the rule is still satisfied.
    pruefe({
        // Rule 87 reports both entries of the recurring date, rule 447
        // only the later one, whose earlier entries hold that date.
        {"recurring date, uniqueness", "mvk_Regel_87", gleich, {"10087 1 1 1 1", "10087 1 1 3 1"}},
        {"recurring date, order", "mvk_Regel_447", gleich, {"10447 1 1 3 1"}},
        {"descending", "mvk_Regel_447", absteigend, {"10447 1 1 2 1"}},
        {"a single interim distribution", "mvk_Regel_447", ertragsverw(zwischen("01.03.2024")), {}},
        {"given together", "mvk_Regel_49", ertragsverw(zwischen("01.03.2024")), {"10049 1 1 1 1"}},
        {"no Anlage ATV reports it", "mvk_Regel_246", ertragsverw(zwischen("01.03.2024")), {"10246 1 1 1 1"}},
        {"an Anlage ATV of any investor reports it",
         "mvk_Regel_246",
         ertragsverw(zwischen("01.03.2024")) + anlegerMitAtv({}) + anlegerMitAtv({{"1", ""}}),
         {}},
    });
}

// Rule 226 compares AAnt with the sum of the annex counts whose use of income is "3".
TEST(FundHauptformular, ShareCountsAreComparedWithTheSumOverTheRowsTheFilterAdmits)
{
    // Sets the count to compare with, 100.0000, which every case of this test shares.
    const std::string kopf =
        ertragsverw("<Schlussausschuettung>1</Schlussausschuettung><Teilauss>2</Teilauss><AAnt>100.0000</AAnt>");
    // In the first case 60 + 40 from two investors make 100; adding the 25 of the "4" row would
    // give 125 and a report. 60 + 30 make 90 and are reported. Without any "3" row the rule stays
    // silent instead of comparing 100 with 0.
    pruefe({
        // Only rows of the final distribution ("3") count, across investors.
        {"sum matches",
         "mvk_Regel_226",
         kopf + anlegerMitAtv({{"3", "60.0000"}, {"4", "25.0000"}}) + anlegerMitAtv({{"3", "40.0000"}}),
         {}},
        {"sum differs", "mvk_Regel_226", kopf + anlegerMitAtv({{"3", "60.0000"}, {"3", "30.0000"}}), {"10226 1 1 1"}},
        {"no row of the final distribution", "mvk_Regel_226", kopf + anlegerMitAtv({{"4", "100.0000"}}), {}},
        {"a row without a count adds nothing",
         "mvk_Regel_226",
         kopf + anlegerMitAtv({{"3", "100.0000"}, {"3", ""}}),
         {}},
    });
    // A rule that owns row filters does nothing in a partial validation.
    auto h = harness();
    // 60 against 100 is a real difference, reported by the full run. The silence of the partial
    // run that follows therefore comes from the kind of run and not from matching data.
    h.lese(kopf + anlegerMitAtv({{"3", "60.0000"}}));
    EXPECT_EQ(treffer(h.regel("mvk_Regel_226")), std::vector<std::string>{"10226 1 1 1"});
    EXPECT_EQ(treffer(mitSchluessel(h.validiereTeil({{"/InvSt1/Ertragsverw/AAnt", {1, 1, 1}}}), "10226")),
              std::vector<std::string>{});
}
