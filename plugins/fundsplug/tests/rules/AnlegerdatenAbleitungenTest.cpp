// The corporate-tax fields of Anlage ATV derived from the annex's income
// table: which rows count (investor kind, category and subcategory, per
// amount), the factors and the rounding up to the cent, the statement
// pairs that choose the derivation, and the companions that require or
// forbid the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnlegerdatenFall.h"

using namespace fundsplug_test;
using namespace fundsplug_test::anlegerdaten;
using tazu::ixo2::testing::mitSchluessel;

namespace {

// Ends in a slash so that a field name can be appended directly. kAuslEK is a complete path
// outside this branch and must not be prefixed.
const char* const kKStLfd = "/FB/AT/BGrl/KStLfd/";
const char* const kAuslEK = "/FB/AT/Feststellungen/KjP/KSt_AuslEK";

// The derivation and its companions that reported, by id.
std::vector<std::string> ids(const tazu::ixo2::testing::Befunde& befunde)
{
    // Order and duplicates are kept. A rule that reports twice gives its id twice, so comparing
    // with a list of one id also checks that there was just one hit.
    std::vector<std::string> out;
    for (const auto& b : befunde) out.push_back(b.schluessel);
    return out;
}

// Runs the rules of one family (global and per investor) and collects the ids of their hits.
std::vector<std::string> familie(tazu::ixo2::testing::RuleHarness& h, const std::string& nummer,
                                 std::initializer_list<const char*> suffixe)
{
    // The ids come in the order of the suffixes, and expected lists with more than one id must
    // follow it. Number "140" with suffix "_1" runs mvk_Regel_140_1, whose hits carry the id
    // 10140_1; the empty suffix runs the rule without an ending.
    std::vector<std::string> out;
    for (const char* s : suffixe) {
        for (const std::string& id : ids(h.regel("mvk_Regel_" + nummer + s))) out.push_back(id);
    }
    return out;
}

// Sets the three statement pairs for investor 1. A nullptr leaves the main form's field out
// altogether, which is a different case from "2": the pair then counts neither as a yes nor as a
// double no.
void statements(Fall& fall, const char* aktien, const char* abkommen, const char* tfg)
{
    const std::string anleger = "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/";
    if (aktien != nullptr) fall.hauptformular("/InvSt1/Allgemeines/AktiengewinnErmittelt", aktien);
    if (abkommen != nullptr) fall.hauptformular("/InvSt1/Allgemeines/AbkommensgewinnErmittelt", abkommen);
    if (tfg != nullptr) fall.hauptformular("/InvSt1/Allgemeines/TFG", tfg);
    // The investor's own statements stay "2": the main form decides.
    fall.anleger(1, anleger + "Fonds_Aktiengewinn_Anlegerindividuell", "2")
        .anleger(1, anleger + "Fonds_Abkommensgewinn_Anlegerindividuell", "2")
        .anleger(1, anleger + "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", "2");
}

// Three pairs with two forms each give eight combinations, one variant for each. Tests run all
// eight so that a second variant reporting beside the chosen one is noticed. The array behind a
// list at namespace scope lives as long as the list, so it can be passed again and again.
const std::initializer_list<const char*> kAchtVarianten = {"", "_1", "_2", "_3", "_4", "_5", "_6", "_7"};

}  // namespace

// The weighted sum is 100 + 10 + 6 + 8 = 124. One cent more and one cent less are both reported,
// so the comparison has no tolerance in either direction.
TEST(AnlegerdatenAbleitungen, ForeignIncomeIsTheWeightedSumOfTheRowsOfInvestorKind1)
{
    struct Fall140 {
        const char* feld;
        std::vector<std::string> treffer;
    };
    // 100 + 50 x 0.2 + 10 x 0.6 + 20 x 0.4; the rows of kind 2 and of
    // category 5 do not count.
    const Fall140 faelle[] = {{"124.00", {}}, {"124.01", {"10140"}}, {"123.99", {"10140"}}};
    for (const Fall140& f : faelle) {
        SCOPED_TRACE(f.feld);
        auto h = harness();
        Fall fall(h);
        statements(fall, "1", "1", "1");
        // The rows that must not count carry amounts that would show: with the row of kind 2 the
        // sum would be 1124.00, with the one of category 5 it would be 131.00.
        fall.zeile(1, 1, 1, "1", "1", {{"Erg_Ang/AuslEK", "100.00"}})
            .zeile(1, 1, 2, "1", "11", {{"Erg_Ang/AuslEK", "50.00"}})
            .zeile(1, 1, 3, "1", "12", {{"Erg_Ang/AuslEK", "10.00"}})
            .zeile(1, 1, 4, "1", "13", {{"Erg_Ang/AuslEK", "20.00"}})
            .zeile(1, 1, 5, "2", "1", {{"Erg_Ang/AuslEK", "1000.00"}})
            .zeile(1, 1, 6, "1", "5", {{"Erg_Ang/AuslEK", "7.00"}})
            .anlage(1, 1, kAuslEK, f.feld);
        EXPECT_EQ(familie(h, "140", kAchtVarianten), f.treffer);
        // The field is given and there are rows to derive it from, so the companions have nothing
        // to demand or forbid. They stay silent for the wrong values too, which are left to the
        // derivation.
        EXPECT_EQ(familie(h, "140", {"a", "b"}), std::vector<std::string>{});
    }
}

// The income row gives 100.00 while the field holds 999.00, so whichever derivation applies has to
// report. Its id shows which one was chosen, and the one-element list shows that the other seven
// kept quiet.
TEST(AnlegerdatenAbleitungen, TheStatementPairsChooseExactlyOneDerivation)
{
    struct Wahl {
        const char* aktien;
        const char* abkommen;
        const char* tfg;
        // A list and not a single id, because the row without the main form's first statement
        // expects no hit at all, although its value is just as wrong.
        std::vector<std::string> treffer;
    };
    // The investor's statements are all "2", so the main form's "1" makes a
    // pair either-1 and its "2" both-2; an absent main-form field puts the
    // pair in neither form.
    const Wahl faelle[] = {
        {"1", "1", "1", {"10140"}},   {"2", "1", "1", {"10140_1"}}, {"1", "2", "1", {"10140_2"}},
        {"1", "1", "2", {"10140_3"}}, {"2", "2", "1", {"10140_4"}}, {"2", "1", "2", {"10140_5"}},
        {"1", "2", "2", {"10140_6"}}, {"2", "2", "2", {"10140_7"}}, {nullptr, "1", "1", {}},
    };
    for (const Wahl& f : faelle) {
        // Only aktien is ever nullptr in this table. It is replaced by "-" because a std::string
        // must not be built from a null pointer.
        SCOPED_TRACE(std::string(f.aktien ? f.aktien : "-") + f.abkommen + f.tfg);
        auto h = harness();
        Fall fall(h);
        statements(fall, f.aktien, f.abkommen, f.tfg);
        fall.zeile(1, 1, 1, "1", "1", {{"Erg_Ang/AuslEK", "100.00"}}).anlage(1, 1, kAuslEK, "999.00");
        EXPECT_EQ(familie(h, "140", kAchtVarianten), f.treffer);
    }
}

// From category 9 the AuslEK amount never counts. AuslEK_AbkG is added when the treaty pair is
// both-2, AuslEK_TFG when the partial-exemption pair is; the first pair changes only the id. Thus
// 2, 2, 1 gives 3.00 and 2, 1, 2 gives 2.00. The 5.00 of the last two rows is 3 + 2, not the
// AuslEK amount, which the first two rows show to be left out.
TEST(AnlegerdatenAbleitungen, ACategory9RowAddsWhatTheChosenDerivationTakesFromIt)
{
    struct Anteil {
        const char* aktien;
        const char* abkommen;
        const char* tfg;
        const char* id;
        const char* wert;  // the derived value
    };
    // AuslEK 5, AuslEK_AbkG 3, AuslEK_TFG 2 in one row of category 9.
    const Anteil faelle[] = {
        {"1", "1", "1", "10140", "0.00"},   {"2", "1", "1", "10140_1", "0.00"}, {"1", "2", "1", "10140_2", "3.00"},
        {"1", "1", "2", "10140_3", "2.00"}, {"2", "2", "1", "10140_4", "3.00"}, {"2", "1", "2", "10140_5", "2.00"},
        {"1", "2", "2", "10140_6", "5.00"}, {"2", "2", "2", "10140_7", "5.00"},
    };
    for (const Anteil& f : faelle) {
        SCOPED_TRACE(f.id);
        // The right value must satisfy all eight variants. The counter-check uses 9.99, a value no
        // row derives, and must bring up the named variant alone.
        for (const bool richtig : {true, false}) {
            auto h = harness();
            Fall fall(h);
            statements(fall, f.aktien, f.abkommen, f.tfg);
            fall.zeile(1, 1, 1, "1", "9",
                       {{"Erg_Ang/AuslEK", "5.00"},
                        {"Erg_Ang_ohne_AbkG/AuslEK_AbkG", "3.00"},
                        {"Erg_Ang_ohne_TFG/AuslEK_TFG", "2.00"}})
                .anlage(1, 1, kAuslEK, richtig ? f.wert : "9.99");
            EXPECT_EQ(familie(h, "140", kAchtVarianten),
                      richtig ? std::vector<std::string>{} : std::vector<std::string>{f.id});
        }
    }
}

// The rows with 0.002, 20.002 and 40.004 separate rounding up from rounding to the nearest cent,
// which would give the wrong value. Those with 95.0095 and 60.006 only rule out cutting off, since
// the nearest cent is the right one there as well. The last row makes sure that an exact sum of
// 15.15 does not gain a cent.
TEST(AnlegerdatenAbleitungen, DerivedValuesAreRoundedUpToTheCent)
{
    struct Rundung {
        const char* regel;  // family number
        // A leading slash marks a complete path; anything else is taken as a name below kKStLfd.
        const char* feld;   // target below KStLfd, or the foreign income
        const char* kategorie;
        const char* betrag;  // path of the amount below the row
        const char* summe;
        const char* richtig;
        // One cent below the right value in the rows with a factor, so that a result rounded down
        // would be accepted and noticed. The row without a factor has it one cent above, as
        // rounding up too far would give.
        const char* falsch;
    };
    const Rundung faelle[] = {
        // 0.01 x 0.2 = 0.002
        {"140", kAuslEK, "11", "Erg_Ang/AuslEK", "0.01", "0.01", "0.00"},
        // 100.01 x 0.95 = 95.0095
        {"151", "KSt_P8bAbs1KStG", "3", "Verwendung/AusgeschuettetErtrag", "100.01", "95.01", "95.00"},
        // 100.01 x 0.6 = 60.006 and x 0.2 = 20.002
        {"154", "KSt_InlBetEinMitAnspruch", "5", "Erg_Ang/InlBetEinImmoErtMitAnspruch", "100.01", "60.01", "60.00"},
        {"156", "KSt_InlImmoErtMitAnspruch", "6", "Erg_Ang/InlBetEinImmoErtMitAnspruch", "100.01", "20.01", "20.00"},
        // 100.01 x 0.4 = 40.004
        {"162", "KSt_IF_Ertraege_Mischfonds", "12", "Verwendung/EK/AglE", "100.01", "40.01", "40.00"},
        // no factor: the exact sum
        {"155", "KSt_InlBetEinOhneAnspruch", "5", "Erg_Ang/InlBetEinImmoErtOhneAnspruch", "15.15", "15.15", "15.16"},
    };
    for (const Rundung& f : faelle) {
        for (const bool richtig : {true, false}) {
            SCOPED_TRACE(std::string(f.regel) + (richtig ? " right" : " wrong"));
            auto h = harness();
            Fall fall(h);
            // With "1" in all three pairs the variant without an ending applies, which is why only
            // that rule of each family is run below.
            statements(fall, "1", "1", "1");
            // The first character decides between the two forms of feld: kAuslEK stays as it is,
            // "KSt_agE" would become "/FB/AT/BGrl/KStLfd/KSt_agE".
            const std::string feld = f.feld[0] == '/' ? f.feld : std::string(kKStLfd) + f.feld;
            fall.zeile(1, 1, 1, "1", f.kategorie, {{f.betrag, f.summe}})
                .anlage(1, 1, feld, richtig ? f.richtig : f.falsch);
            // Filtered by the id made of "10" and the family number, such as 10151, so that only
            // hits of the derivation itself are counted.
            const auto befunde =
                mitSchluessel(h.regel(std::string("mvk_Regel_") + f.regel), std::string("10") + f.regel);
            EXPECT_EQ(befunde.size(), richtig ? 0u : 1u);
        }
    }
}

// The field always holds 9.50 and the row always 10.00; only the pairing of category and amount
// varies. AusgeschuettetErtrag and Zufluss15 count for category 10, VeraeusserungZufluss for 10a.
TEST(AnlegerdatenAbleitungen, Paragraph8bTakesEachAmountFromItsOwnCategories)
{
    struct Zeile153 {
        const char* kategorie;
        const char* betrag;
        std::vector<std::string> treffer;  // with the field 9.50 (0.95 x 10)
    };
    const Zeile153 faelle[] = {
        {"10", "Verwendung/AusgeschuettetErtrag", {}},
        {"10", "Verwendung/STK/Zufluss15", {}},
        {"10a", "Verwendung/EK/VeraeusserungZufluss", {}},
        // category 10 does not count VeraeusserungZufluss, 10a not Zufluss15:
        // the field has nothing to be derived from
        {"10", "Verwendung/EK/VeraeusserungZufluss", {"10153b"}},
        {"10a", "Verwendung/STK/Zufluss15", {"10153b"}},
    };
    for (const Zeile153& f : faelle) {
        SCOPED_TRACE(std::string(f.kategorie) + " " + f.betrag);
        auto h = harness();
        Fall fall(h);
        statements(fall, "1", "1", "1");
        fall.zeile(1, 1, 1, "1", f.kategorie, {{f.betrag, "10.00"}})
            .anlage(1, 1, std::string(kKStLfd) + "KSt_P8bAbs2KStG", "9.50");
        // In the two crossed pairings only 10153b is expected. The derivation stays silent
        // although 9.50 has no basis, so the missing basis is reported once and not twice.
        EXPECT_EQ(familie(h, "153", {"", "_1", "a", "b"}), f.treffer);
    }
}

// Each row sets one pair to a double no, and the "_1" rule of the family then wants zero although
// an income row of 10.00 is present. The pair that matters differs: the first for 153, the treaty
// pair for 160, the partial exemption for 161.
TEST(AnlegerdatenAbleitungen, TwoNoStatementsRequireTheFieldToBeZero)
{
    struct Null {
        const char* nummer;
        const char* feld;
        const char* kategorie;
        const char* unterkategorie;
        const char* aktien;  // the main form's statements of the three pairs
        const char* abkommen;
        const char* tfg;
    };
    const Null faelle[] = {
        {"153", "KSt_P8bAbs2KStG", "10", nullptr, "2", "1", "1"},
        {"160", "KSt_DBAsteuerfreiKapErtaege", "15", "4", "1", "2", "1"},
        {"161", "KSt_IF_Ertraege_Aktienfonds", "16", nullptr, "1", "1", "2"},
    };
    for (const Null& f : faelle) {
        // 0.01 is the smallest amount above zero. A given 0.00 satisfies all four rules, so the
        // field may be present and need not be left out.
        for (const char* wert : {"0.00", "0.01"}) {
            SCOPED_TRACE(std::string(f.nummer) + " " + wert);
            auto h = harness();
            Fall fall(h);
            statements(fall, f.aktien, f.abkommen, f.tfg);
            fall.zeile(1, 1, 1, "1", f.kategorie, {{"Verwendung/AusgeschuettetErtrag", "10.00"}}, f.unterkategorie)
                .anlage(1, 1, std::string(kKStLfd) + f.feld, wert);
            // The ids carry the "_1" ending, for example 10160_1. The rule without an ending is
            // run as well and must not report the 0.01 a second time.
            const std::vector<std::string> erwartet =
                std::string(wert) == "0.00" ? std::vector<std::string>{}
                                            : std::vector<std::string>{std::string("10") + f.nummer + "_1"};
            EXPECT_EQ(familie(h, f.nummer, {"", "_1", "a", "b"}), erwartet);
        }
    }
}

// Rule "a" reports a missing field when an admitted row exists, rule "b" a given field when none
// does. Family 141 shows both sides: a row of kind 1 without the field gives 10141a, a row of kind
// 2 with the field gives 10141b, and a row of kind 2 without the field is in order.
TEST(AnlegerdatenAbleitungen, CompanionsRequireOrForbidTheFieldByTheAdmittedRows)
{
    struct Pflicht {
        const char* nummer;
        const char* feld;
        const char* kategorie;
        const char* anlegerart;
        const char* betrag;
        bool feldGegeben;
        std::vector<std::string> treffer;
    };
    const char* const aus = "Verwendung/AusgeschuettetErtrag";
    const Pflicht faelle[] = {
        {"141", "KSt_ausgeschuetteteE", "1", "1", aus, false, {"10141a"}},
        {"141", "KSt_ausgeschuetteteE", "1", "2", aus, false, {}},
        {"141", "KSt_ausgeschuetteteE", "1", "2", aus, true, {"10141b"}},
        {"150", "KSt_agE", "1", "1", "Verwendung/STK/Zufluss15", false, {"10150a"}},
        {"150", "KSt_agE", "1", "2", "Verwendung/EK/AglE", true, {"10150b"}},
        {"158", "KSt_DBAsteuerfrei", "15", "1", aus, false, {"10158a"}},
        {"158", "KSt_DBAsteuerfrei", "14", "1", aus, true, {"10158b"}},
        // the row of category 9 carries only Zufluss15, and still makes the field mandatory
        {"165", "KSt_AbkG_TFG", "9", "1", "Verwendung/STK/Zufluss15", false, {"10165a"}},
    };
    for (const Pflicht& f : faelle) {
        SCOPED_TRACE(std::string(f.nummer) + " " + f.kategorie + "/" + f.anlegerart);
        auto h = harness();
        Fall fall(h);
        statements(fall, "1", "1", "1");
        // Only the two rows of family 158 get a subcategory. Wrapping one side in std::string
        // makes this a comparison of characters; two const char* would be compared by address.
        fall.zeile(1, 1, 1, f.anlegerart, f.kategorie, {{f.betrag, "10.00"}},
                   f.nummer == std::string("158") ? "5" : nullptr);
        if (f.feldGegeben) fall.anlage(1, 1, std::string(kKStLfd) + f.feld, "10.00");
        // The derivation itself is not run, so the 10.00 in the field need not match the row; only
        // its presence matters here.
        EXPECT_EQ(familie(h, f.nummer, {"a", "b"}), f.treffer);
    }
}

// With both pairs at "1" the sum is 10.00 + 2.00 + 5.50 = 17.50. A double no in the treaty pair
// drops the 12.00, one in the partial-exemption pair the 5.50. The 3.00 of category 10 and the
// 7.00 of investor kind 2 are in none of the sums.
TEST(AnlegerdatenAbleitungen, TreatyAndPartialExemptionGainsByTheTwoPairs)
{
    struct Gewinne {
        const char* abkommen;
        const char* tfg;
        // The row of kind 2 adds no amount, but its presence matters when both pairs are a double
        // no: with it 10165_3 insists on 0.00, without it no rule judges the field.
        bool mitArt2;  // the row of investor kind 2 is there
        const char* richtig;
        const char* id;  // the rule that judges the value
    };
    const Gewinne faelle[] = {
        {"1", "1", true, "17.50", "10165"},  {"2", "1", true, "5.50", "10165_1"}, {"1", "2", true, "12.00", "10165_2"},
        {"2", "2", true, "0.00", "10165_3"}, {"2", "2", false, nullptr, nullptr},
    };
    for (const Gewinne& f : faelle) {
        SCOPED_TRACE(std::string(f.abkommen) + f.tfg + (f.mitArt2 ? " with kind 2" : ""));
        for (const bool richtig : {true, false}) {
            auto h = harness();
            Fall fall(h);
            statements(fall, "1", f.abkommen, f.tfg);
            fall.zeile(
                    1, 1, 1, "1", "9",
                    {{"Erg_Ang/AnlegerAbkommensgewinne", "10.00"}, {"Erg_Ang/AnlegerTeilfreistellungsgewinne", "5.50"}})
                .zeile(1, 1, 2, "1", "9a", {{"Erg_Ang/AnlegerAbkommensgewinne", "2.00"}})
                .zeile(1, 1, 4, "1", "10", {{"Erg_Ang/AnlegerTeilfreistellungsgewinne", "3.00"}});
            if (f.mitArt2) fall.zeile(1, 1, 3, "2", "9", {{"Erg_Ang/AnlegerAbkommensgewinne", "7.00"}});
            // The case without a right value writes 99.99 in both passes, and even that must not
            // be reported.
            fall.anlage(1, 1, std::string(kKStLfd) + "KSt_AbkG_TFG", richtig && f.richtig ? f.richtig : "99.99");
            const auto treffer = familie(h, "165", {"", "_1", "_2", "_3"});
            // The null check comes first because the other branch builds a std::string from id,
            // which must not be null there.
            if (f.id == nullptr || richtig) {
                EXPECT_EQ(treffer, std::vector<std::string>{});
            } else {
                EXPECT_EQ(treffer, std::vector<std::string>{f.id});
            }
        }
    }
}

// Kind 1 has 100.00 in category 6 and 50.00 in category 15, which makes 150.00. The 20.00 of kind
// 2 and the 30.00 of category 8 stay out. Income use "1" with "2" and "3" with "1" call for the
// field, while "4" with "2" and "5" with "3" forbid it even with the matching amount.
TEST(AnlegerdatenAbleitungen, DeductionAmountsOfCategories1_6_7_15ForADistribution)
{
    struct Fall811 {
        const char* art;
        const char* ermittlung;
        const char* feld;  // nullptr: absent
        std::vector<std::string> treffer;
    };
    const Fall811 faelle[] = {
        {"1", "2", "150.00", {}},         {"3", "1", "150.01", {"10811"}},  {"1", "2", nullptr, {"10811a"}},
        {"4", "2", "150.00", {"10811b"}}, {"5", "3", "150.00", {"10811b"}}, {"4", "2", nullptr, {}},
    };
    for (const Fall811& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " " + f.ermittlung + " " + (f.feld ? f.feld : "-"));
        auto h = harness();
        Fall fall(h);
        // statements() is not called: this family gives its results without the three statement
        // pairs and depends on the determination entered here and on the annex's income use.
        fall.hauptformular("/InvSt1/Allgemeines/ErmittlungAbsetzungsbetraege", f.ermittlung)
            .anlage(1, 1, "/FB/AT/Allgemeines/Ertragsverwendung", f.art)
            .zeile(1, 1, 1, "1", "6", {{"Erg_Ang/AusgeschAbsetzungsbetraege", "100.00"}})
            .zeile(1, 1, 2, "1", "15", {{"Erg_Ang/AusgeschAbsetzungsbetraege", "50.00"}})
            .zeile(1, 1, 3, "2", "1", {{"Erg_Ang/AusgeschAbsetzungsbetraege", "20.00"}})
            .zeile(1, 1, 4, "1", "8", {{"Erg_Ang/AusgeschAbsetzungsbetraege", "30.00"}});
        if (f.feld != nullptr) fall.anlage(1, 1, std::string(kKStLfd) + "KSt_Absetzungsbetraege", f.feld);
        EXPECT_EQ(familie(h, "811", {"", "a", "b"}), f.treffer);
    }
}

// Each link is derived from the one before: 100 + 50 must give the 150 before correction, that
// value leads to KSt_SPIF_Ertraege, and this is carried into the findings. A missing link is
// demanded by its own rule, so the first case, correct as far as it goes, still reports 10167a for
// the next field.
TEST(AnlegerdatenAbleitungen, SpecialInvestmentIncomeChain)
{
    struct Kette {
        std::vector<std::pair<const char*, const char*>> felder;  // below KStLfd, or the carried field
        std::vector<std::string> treffer;
    };
    const char* const uebertrag = "/FB/AT/Feststellungen/KjP/KSt_SPIF_Ertraege";
    // In the fourth case the income equals the value before correction and 167 is silent. The
    // fifth adds one cent in KSt_P8bAbs1KStG, the last 50.00 in KSt_DBAsteuerfrei, and the
    // unchanged 150.00 is then reported as 10167. 10168ab appears wherever the income is given,
    // since uebertrag is never filled in this table.
    const Kette faelle[] = {
        {{{"KSt_ausgeschuetteteE", "100.00"}, {"KSt_agE", "50.00"}, {"KSt_SPIF_ErtraegeVorKorr", "150.00"}},
         {"10167a"}},
        {{{"KSt_ausgeschuetteteE", "100.00"}, {"KSt_agE", "50.00"}, {"KSt_SPIF_ErtraegeVorKorr", "160.00"}},
         {"10152", "10167a"}},
        {{{"KSt_agE", "50.00"}}, {"10152a"}},
        {{{"KSt_SPIF_ErtraegeVorKorr", "150.00"}, {"KSt_SPIF_Ertraege", "150.00"}}, {"10152b", "10168ab"}},
        {{{"KSt_SPIF_ErtraegeVorKorr", "150.00"}, {"KSt_SPIF_Ertraege", "150.00"}, {"KSt_P8bAbs1KStG", "0.01"}},
         {"10152b", "10167", "10168ab"}},
        {{{"KSt_SPIF_Ertraege", "150.00"}}, {"10167b", "10168ab"}},
        {{{"KSt_SPIF_ErtraegeVorKorr", "150.00"}, {"KSt_SPIF_Ertraege", "150.00"}, {"KSt_DBAsteuerfrei", "50.00"}},
         {"10152b", "10167", "10168ab"}},
    };
    for (size_t n = 0; n < std::size(faelle); ++n) {
        // The rows have no single value that names them, so a failure is traced by its index,
        // counted from 0.
        SCOPED_TRACE(n);
        auto h = harness();
        Fall fall(h);
        for (const auto& [feld, wert] : faelle[n].felder) fall.anlage(1, 1, std::string(kKStLfd) + feld, wert);
        std::vector<std::string> treffer;
        // The order of the rules here fixes the order of the ids in the table: 10152b stands
        // before 10167, and that before 10168ab.
        for (const char* regel : {"mvk_Regel_152", "mvk_Regel_152a", "mvk_Regel_152b", "mvk_Regel_167",
                                  "mvk_Regel_167a", "mvk_Regel_167b", "mvk_Regel_168", "mvk_Regel_168ab"}) {
            for (const std::string& id : ids(h.regel(regel, {1}))) treffer.push_back(id);
        }
        EXPECT_EQ(treffer, faelle[n].treffer);
    }
    // The carried field must equal its source.
    auto h = harness();
    // The temporary Fall is gone at the end of this statement, while its entries remain in h for
    // the rule run on the next line. The values differ by one cent, which is enough for 10168.
    Fall(h).anlage(1, 1, std::string(kKStLfd) + "KSt_SPIF_Ertraege", "150.00").anlage(1, 1, uebertrag, "150.01");
    EXPECT_EQ(ids(h.regel("mvk_Regel_168", {1})), std::vector<std::string>{"10168"});
}
