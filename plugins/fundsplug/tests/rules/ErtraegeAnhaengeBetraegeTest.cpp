// The derivations of the Anlage WAGE amounts: sums left to right, the
// rounding of the sale amounts, minimum and maximum, the sums over filtered
// rows, and a quotient by zero that yields no hit and no evaluation error.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ErtraegeAnhaengeFall.h"

using namespace fundsplug_test;
using namespace fundsplug_test::ertraege_anhaenge;

namespace {

// Entry 1 of the first Anlage ATV with the given fields.
std::function<void(Daten&)> eintrag(std::vector<std::pair<std::string, std::string>> felder,
                                    std::vector<std::pair<std::string, std::string>> anlage = {})
{
    // Both lists are captured by value, since callers pass temporaries that are gone when the
    // function runs. The first list goes to entry 1, the second to the annex around it, which is
    // where the use of income and the share counts belong.
    return [felder, anlage](Daten& d) {
        for (const auto& [f, w] : felder) d.eintrag(1, f, w);
        for (const auto& [f, w] : anlage) d.anlage(f, w);
    };
}

// The cases on sale amounts run under use 2; those on a retention set 4 instead.
const std::pair<std::string, std::string> kVerkauf{"Allgemeines/Ertragsverwendung", "2"};
// One share sold out of three held gives a third, which has no finite decimal form, so the
// direction of rounding becomes visible in the cent.
const std::pair<std::string, std::string> kEinVonDrei{"Feststellungen/Feststellung/VeraeusserteAnteile", "1.0000"};
const std::pair<std::string, std::string> kDreiGehalten{"Feststellungen/Feststellung/AnteileVorVeraeusserung", "3.0000"};

}  // namespace

// The numbers in the labels are lines of the form: 307 is Lfd/LfdEK, 309 SaldoEKVorEreignis, 310
// VoranAusgeschuettet and 314 Verfuegbar.
TEST(FundErtraegeBetraege, TotalsOfTheYearAndOfTheUseAreSumsOfTheirLines)
{
    // An absent summand counts as nothing where a total is checked: 309 equals 307 when 308 is
    // missing, and 323 is 10.00 + 5.50 = 15.50 without 318. Rule 441 reports 4.00 + 5.00 = 9.00
    // against 10.00, but stays silent when 326 is absent, as that line could still supply the
    // other 6.00.
    pruefe({
        {"309 = 307 with 308 absent", "mvk_Regel_94",
         eintrag({{"Lfd/LfdEK", "100.00"}, {"Lfd/SaldoEKVorEreignis", "100.00"}}), {}},
        {"309 wrong", "mvk_Regel_94", eintrag({{"Lfd/LfdEK", "100.00"}, {"Lfd/SaldoEKVorEreignis", "90.00"}}),
         {"10094 1 1 1 1 1 1"}},
        {"314 = 307 - 310", "mvk_Regel_96",
         eintrag({{"Lfd/LfdEK", "1000.00"}, {"Vorangehend/VoranAusgeschuettet", "200.00"},
                  {"Vorangehend/Verfuegbar", "800.00"}}),
         {}},
        {"314 wrong", "mvk_Regel_96",
         eintrag({{"Lfd/LfdEK", "1000.00"}, {"Vorangehend/VoranAusgeschuettet", "200.00"},
                  {"Vorangehend/Verfuegbar", "900.00"}}),
         {"10096 1 1 1 1 1 1"}},
        {"323 equal to 315 + 317 + 318", "mvk_Regel_408",
         eintrag({{"Verwendung/AusgeschuettetErtrag", "10.00"}, {"Verwendung/EK/AglE", "5.50"},
                  {"Erg_Ang/GewSt8b", "15.50"}}),
         {}},
        {"323 one cent more", "mvk_Regel_408",
         eintrag({{"Verwendung/AusgeschuettetErtrag", "10.00"}, {"Verwendung/EK/AglE", "5.50"},
                  {"Erg_Ang/GewSt8b", "15.51"}}),
         {"10408 1 1 1 1 1 1"}},
        {"324 + 326 below the use", "mvk_Regel_441",
         eintrag({{"Verwendung/AusgeschuettetErtrag", "10.00"}, {"Erg_Ang/InlBetEinImmoErtMitAnspruch", "4.00"},
                  {"Erg_Ang/InlBetEinImmoErtOhneAnspruch", "5.00"}}),
         {"10441 1 1 1 1 1 1"}},
        {"only 324 given", "mvk_Regel_441",
         eintrag({{"Verwendung/AusgeschuettetErtrag", "10.00"}, {"Erg_Ang/InlBetEinImmoErtMitAnspruch", "4.00"}}), {}},
    });
}

// A line of a sum that is absent may stand for any amount its format
// allows: the sum may then be greater, and below 0 only where the format
// takes a minus sign; a hit needs the comparison to hold whatever the
// absent lines hold.
TEST(FundErtraegeBetraege, AbsentLinesLeaveTheSumOfTheUseOpen)
{
    // These four lines add up to 10.00 + 2.00 + 3.00 + 4.00 = 19.00, the value that the complete
    // cases below meet or miss by one cent.
    const std::pair<std::string, std::string> kAusgeschuettet{"Verwendung/AusgeschuettetErtrag", "10.00"};
    const std::pair<std::string, std::string> kVeraeusserung{"Verwendung/EK/VeraeusserungZufluss", "2.00"};
    const std::pair<std::string, std::string> kAglE{"Verwendung/EK/AglE", "3.00"};
    const std::pair<std::string, std::string> kZufluss15{"Verwendung/STK/Zufluss15", "4.00"};
    // The cases show rule 442 reporting upwards: 19.01 is a hit against 19.00 and against 10.00 +
    // 3.00, while 12.00 and 9.00 are none. Rule 444 reports both 5.00 and 15.00 against the single
    // line of 10.00, and accepts 15.00 once the three lines give 10.00 + 2.00 + 3.00. Rule 816
    // adds its own two fields first: 9.00 + 9.99 = 18.99 falls short of 19.00.
    pruefe({
        {"328 above the four lines", "mvk_Regel_442",
         eintrag({{"Erg_Ang/AuslEK", "19.01"}, kAusgeschuettet, kVeraeusserung, kAglE, kZufluss15}),
         {"10442 1 1 1 1 1 1"}},
        {"328 equal to the four lines", "mvk_Regel_442",
         eintrag({{"Erg_Ang/AuslEK", "19.00"}, kAusgeschuettet, kVeraeusserung, kAglE, kZufluss15}), {}},
        {"328 above the two lines given", "mvk_Regel_442",
         eintrag({{"Erg_Ang/AuslEK", "19.01"}, kAusgeschuettet, kAglE}), {"10442 1 1 1 1 1 1"}},
        {"328 below the two lines given", "mvk_Regel_442",
         eintrag({{"Erg_Ang/AuslEK", "12.00"}, kAusgeschuettet, kAglE}), {}},
        {"328 below the one line given", "mvk_Regel_442", eintrag({{"Erg_Ang/AuslEK", "9.00"}, kAusgeschuettet}), {}},
        {"332 below the only line given", "mvk_Regel_444",
         eintrag({{"Erg_Ang/ImmoErtraegevonZSIFanDSIF", "5.00"}, kAusgeschuettet}), {"10444 1 1 1 1 1 1"}},
        {"332 above the only line given", "mvk_Regel_444",
         eintrag({{"Erg_Ang/ImmoErtraegevonZSIFanDSIF", "15.00"}, kAusgeschuettet}), {"10444 1 1 1 1 1 1"}},
        {"332 equal to the three lines", "mvk_Regel_444",
         eintrag({{"Erg_Ang/ImmoErtraegevonZSIFanDSIF", "15.00"}, kAusgeschuettet, kVeraeusserung, kAglE}), {}},
        {"327a + 327b equal to the four lines", "mvk_Regel_816",
         eintrag({{"Erg_Ang/AnlegerAbkommensgewinne", "9.00"}, {"Erg_Ang/AnlegerTeilfreistellungsgewinne", "10.00"},
                  kAusgeschuettet, kVeraeusserung, kAglE, kZufluss15}),
         {}},
        {"327a + 327b one cent below", "mvk_Regel_816",
         eintrag({{"Erg_Ang/AnlegerAbkommensgewinne", "9.00"}, {"Erg_Ang/AnlegerTeilfreistellungsgewinne", "9.99"},
                  kAusgeschuettet, kVeraeusserung, kAglE, kZufluss15}),
         {"10816 1 1 1 1 1 1"}},
    });
}

TEST(FundErtraegeBetraege, SaleAmountsRoundTowardsTheirOwnDirection)
{
    // A loss of 1000.00 with one share sold out of the number held. A nullptr for line316 leaves
    // the field out, which is the case of rule 104b; rule 104 compares an amount that is given.
    const auto verlust = [](const char* line316, const char* gehalten) {
        std::vector<std::pair<std::string, std::string>> f{{"Lfd/LfdEK", "-1000.00"}, {"Vorangehend/Verfuegbar", "-1000.00"}};
        if (line316 != nullptr) f.push_back({"Verwendung/VeraeusserungUntergangNegativ", line316});
        // The number held comes from the parameter and not from kDreiGehalten, so that a case can
        // pass 0.0000 and reach the division by zero.
        return eintrag(f, {kVerkauf, kEinVonDrei, {"Feststellungen/Feststellung/AnteileVorVeraeusserung", gehalten}});
    };
    const auto gewinn = [](const char* lfd, const char* line317) {
        return eintrag({{"Ertragskategorie", "1"}, {"Lfd/LfdEK", lfd}, {"Verwendung/EK/VeraeusserungZufluss", line317}},
                       {kVerkauf, kEinVonDrei, kDreiGehalten});
    };
    pruefe({
        {"316: -333.333 up to 333.33", "mvk_Regel_104", verlust("333.33", "3.0000"), {}},
        {"316: 333.34", "mvk_Regel_104", verlust("333.34", "3.0000"), {"10104 1 1 1 1 1 1"}},
        {"316 absent", "mvk_Regel_104b", verlust(nullptr, "3.0000"), {"10104b 1 1 1 1 1 1"}},
        {"316 with no shares held", "mvk_Regel_104", verlust("333.33", "0.0000"), {}},
        {"317: 33.333 down to 33.33", "mvk_Regel_105", gewinn("100.00", "33.33"), {}},
        {"317: 33.34", "mvk_Regel_105", gewinn("100.00", "33.34"), {"10105 1 1 1 1 1 1 1"}},
        {"317: 66.666 is 66.66, not 66.67", "mvk_Regel_105", gewinn("200.00", "66.67"), {"10105 1 1 1 1 1 1 1"}},
        {"317 given on a retention", "mvk_Regel_105a",
         eintrag({{"Ertragskategorie", "1"}, {"Lfd/LfdEK", "100.00"}, {"Verwendung/EK/VeraeusserungZufluss", "1.00"}},
                 {{"Allgemeines/Ertragsverwendung", "4"}}),
         {"10105a 1 1 1 1 1 1 1"}},
    });
}

TEST(FundErtraegeBetraege, BreakdownAndDeductionsFollowTheirFormulas)
{
    const auto aufteilung = [](const char* summe) {
        return eintrag({{"Ertragskategorie", "8"}, {"Lfd/LfdEK", "1.00"}, {"Vorangehend/Verfuegbar", "150.00"},
                        {"Verwendung/STK/VeraeusserungUntergangPositiv", "60.00"},
                        {"Verwendung/VeraeusserungUntergangNegativ", "10.00"}, {"Aufteilung/SummeTh", summe}},
                       {{"Allgemeines/Ertragsverwendung", "4"}});
    };
    const auto endwerte = [](const char* summe) {
        return [summe](Daten& d) {
            d.eintrag(1, "Aufteilung/SummeTh", summe).eintrag(1, "Aufteilung/Laufend/ZusEKEB", "300.00");
            d.eintrag(1, "Aufteilung/AlteNegativeErtraege/NANE_EB", "50.00");
            d.zeile(1, 1, "100.00").zeile(1, 2, "150.00");
        };
    };
    // The old deduction is the smaller of nane and what remains of the earlier income, 100.00 -
    // 30.00 = 70.00. With nane at 50.00 the first bound decides, with 80.00 the second, so the
    // cases take both branches of the minimum.
    const auto alteAbzuege = [](const char* abzug, const char* nane) {
        return [abzug, nane](Daten& d) {
            d.fuenfzehnZeilen(1).eintrag(1, "AgE_abGJ16/ErtraegeVor15GJ", "100.00");
            d.eintrag(1, "Aufteilung/SummeTh", "30.00").eintrag(1, "Aufteilung/AlteNegativeErtraege/NANE_EB", nane);
            d.eintrag(1, "AgE_abGJ16/Abzug_AlteNegativeErtraege", abzug);
        };
    };
    // The young deduction is capped by what the old one leaves, 100.00 - 40.00 = 60.00. Below that
    // cap it is the sum of the negative rows, 10.00 + 5.00, plus the amount of ZusEKEB if that is
    // negative: -20.00 adds 20.00 and gives 35.00, while 5.00 adds nothing and gives 15.00.
    const auto jungeAbzuege = [](const char* abzug, const char* zusEKEB) {
        return [abzug, zusEKEB](Daten& d) {
            // The two negative rows are set apart from each other, at 4 and 9, so their total of
            // 15.00 needs both to be found among the rows.
            d.fuenfzehnZeilen(1, {{4, "-10.00"}, {9, "-5.00"}});
            d.eintrag(1, "AgE_abGJ16/ErtraegeVor15GJ", "100.00").eintrag(1, "AgE_abGJ16/Abzug_AlteNegativeErtraege", "40.00");
            d.eintrag(1, "Aufteilung/Laufend/ZusEKEB", zusEKEB).eintrag(1, "AgE_abGJ16/Abzug_JungeNegativeErtraege", abzug);
        };
    };
    // In the cases of rule 129 the third argument of zeile is the end value and the fourth the
    // start value. From a start of -100.00 an end of -50.00 is accepted and -150.00 is reported;
    // from a start of 0.00 an end of 1.00 is reported too.
    pruefe({
        {"333 = 314 - 319 + 316", "mvk_Regel_125", aufteilung("100.00"), {}},
        {"333 one cent off", "mvk_Regel_125", aufteilung("100.01"), {"10125 1 1 1 1 1 1"}},
        {"333 = 335 - 355 + rows", "mvk_Regel_169", endwerte("500.00"), {}},
        {"333 not the sum", "mvk_Regel_169", endwerte("501.00"), {"10169 1 1 1 1 1 1"}},
        {"old deduction min(50, 70)", "mvk_Regel_132", alteAbzuege("50.00", "50.00"), {}},
        {"old deduction min(80, 70)", "mvk_Regel_132", alteAbzuege("70.00", "80.00"), {}},
        {"old deduction wrong", "mvk_Regel_132", alteAbzuege("49.00", "50.00"), {"10132 1 1 1 1 1 1"}},
        {"young deduction min(60, 15 + 20)", "mvk_Regel_133", jungeAbzuege("35.00", "-20.00"), {}},
        {"young deduction min(60, 15 + 0)", "mvk_Regel_133", jungeAbzuege("15.00", "5.00"), {}},
        {"young deduction wrong", "mvk_Regel_133", jungeAbzuege("36.00", "-20.00"), {"10133 1 1 1 1 1 1"}},
        {"end value beyond a negative start", "mvk_Regel_129",
         [](Daten& d) { d.zeile(1, 1, "-150.00", "-100.00"); }, {"10129 1 1 1 1 1 1 1"}},
        {"end value within a negative start", "mvk_Regel_129", [](Daten& d) { d.zeile(1, 1, "-50.00", "-100.00"); }, {}},
        {"end value above a start of 0", "mvk_Regel_129", [](Daten& d) { d.zeile(1, 1, "1.00", "0.00"); },
         {"10129 1 1 1 1 1 1 1"}},
    });
}

TEST(FundErtraegeBetraege, Line195IsTheSumOfLine332aOverTheFilteredEntries)
{
    const auto anlage = [](const char* line195, const char* verwendung) {
        return [line195, verwendung](Daten& d) {
            d.setze("/InvSt1/Allgemeines/ErmittlungAbsetzungsbetraege", "1");
            d.anlage("Allgemeines/Ertragsverwendung", verwendung);
            d.anlage("BGrl/EStLfdPV/EStLfdPV_Absetzungsbetraege", line195);
            // Each row is investor kind, category and amount. Kind 3 with categories 1 and 7
            // counts, 100.00 + 50.25 = 150.25. The third row fails on its kind and the fourth on
            // its category, so a filter that ignored either would give 249.25 or 159.25.
            const char* zeilen[][3] = {{"3", "1", "100.00"}, {"3", "7", "50.25"}, {"1", "1", "99.00"}, {"3", "9", "9.00"}};
            int e = 0;
            for (const auto& z : zeilen) {
                ++e;
                d.eintrag(e, "Anlegerart", z[0]).eintrag(e, "Ertragskategorie", z[1]);
                d.eintrag(e, "Erg_Ang/AusgeschAbsetzungsbetraege", z[2]);
            }
        };
    };
    // Under a retention (use 4) rule 813 no longer compares, so even 1.00 passes. Rule 813b then
    // reports that the line is given at all, although 150.25 would be the right sum.
    pruefe({
        {"150.25", "mvk_Regel_813", anlage("150.25", "1"), {}},
        {"150.24", "mvk_Regel_813", anlage("150.24", "1"), {"10813 1 1 1 1 1"}},
        {"retention", "mvk_Regel_813", anlage("1.00", "4"), {}},
        {"retention forbids it", "mvk_Regel_813b", anlage("150.25", "4"), {"10813b 1 1 1 1 1"}},
    });
}
