// The supplementary information of the income rows, checked row by row, and
// the current private-asset income: the cap of the previous years' amounts,
// the derivations from the rows of Anlegerart "3" and the deductible foreign
// tax for each combination of the treaty and partial-exemption gains.
#include <gtest/gtest.h>

#include "BesteuerungsgrundlagenFaelle.h"

using namespace fundsplug_test;
using namespace fundsplug_test::besteuerungsgrundlagen;

namespace {

// The trailing slash is needed because pv() appends the field name directly.
const std::string kPV = "/FB/AT/BGrl/EStLfdPV/";
const std::string kAllgemeines = "/InvSt1/Allgemeines/";
const std::string kIndividuell = "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/";

// Leaves the row, investor and Anlage at instance 1. Used for the amounts under test, which stand
// outside the income table.
Wert pv(const std::string& feld, const std::string& wert)
{
    return {kPV + feld, wert};
}

// The row number comes last and defaults to 1, whereas betrag() takes it first. For a second row
// it must be passed explicitly, or the amount silently goes to row 1.
Wert ergAng(const std::string& feld, const std::string& wert, int nummer = 1)
{
    return betrag(nummer, "Erg_Ang/" + feld, wert);
}

// The failing cases change one key of a valid row at a time, so a report can be traced to that
// key. Rule 145, for example, accepts category 8a with subcategory 2 and reports category 15 as
// well as subcategory 1. A missing key is not a wrong one: 142 without a type and 147 without a
// category stay silent. Rule 146 looks at AuslEK and AuslSt as a pair: in category 1, subcategory
// 2, the tax alone is reported and both together pass. For AuslEK alone the keys decide: 5 with
// subcategory 1 passes, 5 with 3 is reported.
INSTANTIATE_TEST_SUITE_P(
    ErgaenzendeAngaben, BesteuerungsgrundlagenFall,
    ::testing::Values(
        Fall{"GewSt8bPasst", "mvk_Regel_142", zeile(1, "1", "3") + ergAng("GewSt8b", "1.00"), {}},
        Fall{"GewSt8bFalscheArt", "mvk_Regel_142", zeile(1, "2", "3") + ergAng("GewSt8b", "1.00"), {"10142"}},
        Fall{"GewSt8bOhneArt", "mvk_Regel_142", zeile(1, nullptr, "3") + ergAng("GewSt8b", "1.00"), {}},
        Fall{
            "InlBetEinPasst", "mvk_Regel_143", zeile(1, "1", "6") + ergAng("InlBetEinImmoErtOhneAnspruch", "1.00"), {}},
        Fall{"InlBetEinFalscheKategorie",
             "mvk_Regel_143",
             zeile(1, "1", "7") + ergAng("InlBetEinImmoErtOhneAnspruch", "1.00"),
             {"10143"}},
        Fall{"GewStPasst", "mvk_Regel_144", zeile(1, "1", "5", "4") + ergAng("GewStohne", "1.00"), {}},
        Fall{"GewStFalscheUnterkategorie",
             "mvk_Regel_144",
             zeile(1, "1", "5", "3") + ergAng("GewStohne", "1.00"),
             {"10144"}},
        Fall{"AuslEKPasst", "mvk_Regel_145", zeile(1, "1", "8a", "2") + ergAng("AuslEK", "1.00"), {}},
        Fall{"AuslEKFalscheKategorie", "mvk_Regel_145", zeile(1, "1", "15", "2") + ergAng("AuslEK", "1.00"), {"10145"}},
        Fall{"AuslEKFalscheUnterkategorie",
             "mvk_Regel_145",
             zeile(1, "1", "8a", "1") + ergAng("AuslEK", "1.00"),
             {"10145"}},
        Fall{
            "AuslEKOhneSteuerInListe", "mvk_Regel_146", zeile(1, "1", "9a", "1") + ergAng("AuslEK", "1.00"), {"10146"}},
        Fall{"AuslEKOhneSteuerAusserhalb", "mvk_Regel_146", zeile(1, "1", "5", "1") + ergAng("AuslEK", "1.00"), {}},
        Fall{"AuslEKOhneSteuerUnterkategorie",
             "mvk_Regel_146",
             zeile(1, "1", "5", "3") + ergAng("AuslEK", "1.00"),
             {"10146"}},
        Fall{"SteuerOhneAuslEK", "mvk_Regel_146", zeile(1, "1", "1", "2") + ergAng("AuslSt", "1.00"), {"10146"}},
        Fall{"AuslEKMitSteuer",
             "mvk_Regel_146",
             zeile(1, "1", "1", "2") + ergAng("AuslEK", "1.00") + ergAng("AuslSt", "1.00"),
             {}},
        Fall{"ImmoOhneKategorie",
             "mvk_Regel_147",
             zeile(1, "1", nullptr) + ergAng("ImmoErtraegevonZSIFanDSIF", "1.00"),
             {}},
        Fall{"ImmoFalscheKategorie",
             "mvk_Regel_147",
             zeile(1, "1", "1") + ergAng("ImmoErtraegevonZSIFanDSIF", "1.00"),
             {"10147"}}),
    fallName);

// The rules on the supplementary information report at the row: its
// number stands in the hit and in the text.
TEST(BesteuerungsgrundlagenPrivatvermoegen, SupplementaryInformationIsReportedAtItsRow)
{
    // Row 1 is valid with category 5 and row 2 is not with category 7. The faulty row is
    // deliberately the second, since a report that always named row 1 would otherwise go
    // unnoticed. The expected ids stay empty because the reports are examined directly below.
    const Fall f{"",
                 "mvk_Regel_143",
                 zeile(1, "1", "5") + ergAng("InlBetEinImmoErtOhneAnspruch", "1.00", 1) + zeile(2, "1", "7") +
                     ergAng("InlBetEinImmoErtOhneAnspruch", "1.00", 2),
                 {}};
    const auto befunde = lauf(f);
    // Has to be an ASSERT: the lines below access the first element, which does not exist if
    // nothing was reported.
    ASSERT_EQ(befunde.size(), 1u);
    // The hit is placed at the field ending in MitAnspruch although the rows fill the one ending
    // in OhneAnspruch. The rule covers both fields, as its text shows, and reports at this one.
    EXPECT_EQ(befunde[0].pfad, "/FB/AT/EK/Eintragung/Erg_Ang/InlBetEinImmoErtMitAnspruch");
    // One index for each path element: FB, AT, EK, Eintragung, Erg_Ang and the field. The fourth
    // is the income row and must be 2.
    EXPECT_EQ(befunde[0].indizes, (std::vector<int>{1, 1, 1, 2, 1, 1}));
    EXPECT_EQ(befunde[0].text,
              "Die Zeilen 324 und 326 dürfen nur bei der Ertragskategorien 5 oder 6 angegeben werden (1. Anleger, 1. "
              "Anlage ATV, 2. Anlage WAGE).");
}

// The upper limit for the previous years' amount in rule 336. An amount of 10.00 exceeds it and is
// reported, 5.00 equals it and passes, and without this value nothing is compared.
const Wert kVorjahr{"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/NPPV_VJ", "5.00"};

// 0.6 x (100.00 + 0.01) = 60.006, rounded up 60.01.
std::vector<Wert> beteiligungen(const char* anlegerart)
{
    // Both rows have category 5 and fill different fields, so the 0.01 reaches the sum only if the
    // second field is read too. The type is a parameter because type "2" serves as the
    // counterexample.
    return zeile(1, anlegerart, "5") + ergAng("InlBetEinImmoErtMitAnspruch", "100.00") + zeile(2, anlegerart, "5") +
           ergAng("InlBetEinImmoErtOhneAnspruch", "0.01", 2);
}
// 100.00 + 20.00 + 5.55, neither weighted nor rounded.
const std::vector<Wert> kDBA = zeile(1, "3", "15", "5") + betrag(1, "Verwendung/AusgeschuettetErtrag", "100.00") +
                               betrag(1, "Verwendung/EK/VeraeusserungZufluss", "20.00") +
                               betrag(1, "Verwendung/EK/AglE", "5.55");
// 0.3 x (100.00 + 20.00 + 50.00 + 30.00 + 10.01) = 63.003, rounded up 63.01;
// under the mixed-fund codes 0.15 x 210.01 = 31.5015, rounded up 31.51.
std::vector<Wert> investmentfonds(const char* verkauf, const char* ertrag)
{
    // The two categories are parameters so that the same amounts serve equity funds ("11", "16")
    // and mixed funds ("12", "17"). The sum is 210.01 in both cases and only the weight differs;
    // the odd cent produces the fraction that has to be rounded up.
    return zeile(1, "3", verkauf) + betrag(1, "Verwendung/AusgeschuettetErtrag", "100.00") +
           betrag(1, "Verwendung/STK/Zufluss15", "20.00") + zeile(2, "3", ertrag) +
           betrag(2, "Verwendung/AusgeschuettetErtrag", "50.00") +
           betrag(2, "Verwendung/EK/VeraeusserungZufluss", "30.00") + betrag(2, "Verwendung/EK/AglE", "10.01");
}
// A vector with one element, so it can be appended in a chain like the row constants. The fund's
// "1" is enough here; the investor's answer is left out.
const std::vector<Wert> kTFG = {{kAllgemeines + "TFG", "1"}};

// 63.003 and 31.5015 would become 63.00 and 31.50 by ordinary rounding, so expecting 63.01 and
// 31.51 pins down rounding up. Rule 340 needs 50.00 - 5.00 = 45.00 and therefore reports 50.00.
// Rule 387 takes its sum unrounded, so 125.56 instead of 125.55 is already wrong. Rows of type 2
// give 385 nothing to compare, and 385b then reports the amount as having no source. With both
// partial-exemption answers at "2", 388_1 reports the 63.01 that 388 accepts under "1".
INSTANTIATE_TEST_SUITE_P(
    Privatvermoegen, BesteuerungsgrundlagenFall,
    ::testing::Values(
        Fall{"VorjahreUeberDemBestand", "mvk_Regel_336", {pv("EStLfdPV_agEderVJ", "10.00"), kVorjahr}, {"10336"}},
        Fall{"VorjahreGleichDemBestand", "mvk_Regel_336", {pv("EStLfdPV_agEderVJ", "5.00"), kVorjahr}, {}},
        Fall{"VorjahreOhneBestand", "mvk_Regel_336", {pv("EStLfdPV_agEderVJ", "10.00")}, {}},
        Fall{"AusschuettungenDerArt3",
             "mvk_Regel_382",
             zeile(1, "3", "1") + betrag(1, "Verwendung/AusgeschuettetErtrag", "4.00") + zeile(2, "2", "1") +
                 betrag(2, "Verwendung/AusgeschuettetErtrag", "6.00") + pv("EStLfdPV_ausgeschuetteteE", "4.00"),
             {}},
        Fall{"ErtraegeNachKorrektur",
             "mvk_Regel_340",
             {pv("EStLfdPV_SPIF_ErtraegeVorKorr", "50.00"), pv("EStLfdPV_AbzFaehigeAuslSt", "5.00"),
              pv("EStLfdPV_SPIF_Ertraege", "50.00")},
             {"10340"}},
        Fall{"BeteiligungenAufgerundet", "mvk_Regel_385", beteiligungen("3") + pv("EStLfdPV_inlBetEin", "60.01"), {}},
        Fall{"BeteiligungenNichtAbgerundet",
             "mvk_Regel_385",
             beteiligungen("3") + pv("EStLfdPV_inlBetEin", "60.00"),
             {"10385"}},
        // Only rows of Anlegerart "3" count, also for the presence step.
        Fall{"BeteiligungenDerArt2Verglichen",
             "mvk_Regel_385",
             beteiligungen("2") + pv("EStLfdPV_inlBetEin", "1.00"),
             {}},
        Fall{"BeteiligungenDerArt2OhneQuelle",
             "mvk_Regel_385b",
             beteiligungen("2") + pv("EStLfdPV_inlBetEin", "1.00"),
             {"10385b"}},
        Fall{"BeteiligungenFehlen", "mvk_Regel_385a", beteiligungen("3"), {"10385a"}},
        Fall{"DBASumme",
             "mvk_Regel_387",
             kDBA + Wert{kAllgemeines + "AbkommensgewinnErmittelt", "1"} + pv("EStLfdPV_DBAsteuerfrei", "125.55"),
             {}},
        Fall{"DBASummeEinCent",
             "mvk_Regel_387",
             kDBA + Wert{kAllgemeines + "AbkommensgewinnErmittelt", "1"} + pv("EStLfdPV_DBAsteuerfrei", "125.56"),
             {"10387"}},
        Fall{"AktienfondsAufgerundet",
             "mvk_Regel_388",
             investmentfonds("11", "16") + kTFG + pv("EStLfdPV_IF_Ertraege_Aktienfonds", "63.01"),
             {}},
        Fall{"AktienfondsNichtAbgerundet",
             "mvk_Regel_388",
             investmentfonds("11", "16") + kTFG + pv("EStLfdPV_IF_Ertraege_Aktienfonds", "63.00"),
             {"10388"}},
        Fall{"MischfondsAufgerundet",
             "mvk_Regel_389",
             investmentfonds("12", "17") + kTFG + pv("EStLfdPV_IF_Ertraege_Mischfonds", "31.51"),
             {}},
        Fall{"TFGNieErmitteltMussNullSein",
             "mvk_Regel_388_1",
             investmentfonds("11", "16") + Wert{kAllgemeines + "TFG", "2"} +
                 Wert{kIndividuell + "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", "2"} +
                 pv("EStLfdPV_IF_Ertraege_Aktienfonds", "63.01"),
             {"10388_1"}},
        Fall{"DachfondsGewinne",
             "mvk_Regel_392",
             zeile(1, "3", "9") + ergAng("AnlegerAbkommensgewinne", "60.00") + zeile(2, "3", "9a") +
                 ergAng("AnlegerTeilfreistellungsgewinne", "40.00", 2) +
                 Wert{kAllgemeines + "AbkommensgewinnErmittelt", "1"} + kTFG + pv("EStLfdPV_AbkG_TFG", "100.01"),
             {"10392"}}),
    fallName);

// Rows of type 3 with 10.00 in categories 1, 11, 12, 13 and 14 and a
// category 9a row with 50.00, 5.00 on treaty and 3.00 on partial-exemption
// gains.
std::vector<Wert> auslaendischeSteuer()
{
    // Unlike the business-asset rows, category 13 takes the place of category 2, and the type is
    // fixed at "3".
    std::vector<Wert> w;
    // Counts on after the loop, so the category 9a row becomes row 6.
    int nummer = 1;
    for (const char* kategorie : {"1", "11", "12", "13", "14"}) {
        // The row number is passed to ergAng() as its last argument; leaving it out would put all
        // five amounts into row 1.
        w = w + zeile(nummer, "3", kategorie) + ergAng("AbzFaehigeAuslSt", "10.00", nummer);
        ++nummer;
    }
    // The 50.00 is a decoy: the highest expected total, 58.00, is made up of 5 x 10.00 + 5.00 +
    // 3.00 and has no room for it.
    return w + zeile(nummer, "3", "9a") + ergAng("AbzFaehigeAuslSt", "50.00", nummer) +
           betrag(nummer, "Erg_Ang_ohne_AbkG/AbzFaehige_AuslSt_AbkG", "5.00") +
           betrag(nummer, "Erg_Ang_ohne_TFG/AbzFaehige_AuslSt_TFG", "3.00");
}

// Two answers give four combinations. The equity gain plays no part here, so its answers are not
// stored.
TEST(BesteuerungsgrundlagenPrivatvermoegen, DeductibleForeignTaxIsDerivedForEachCombinationOfTheGains)
{
    // Declared inside the test because no other code needs it. The two answers are stored once for
    // the fund and once for the investor.
    struct Kombination {
        const char* regel;
        const char* id;
        const char* abkommen;
        const char* tfg;
        const char* abgeleitet;
        const char* einCentWeniger;
    };
    // A determined treaty gain lowers the total by its 5.00, from 58.00 to 53.00. A determined
    // partial-exemption gain lowers it by 21.50, from 58.00 to 36.50: the separate 3.00 plus 18.50
    // from categories 11 to 14. Both together give 58.00 - 5.00 - 21.50 = 31.50.
    const Kombination kombinationen[] = {
        {"mvk_Regel_393", "10393", "1", "1", "31.50", "31.49"},
        {"mvk_Regel_393_1", "10393_1", "2", "1", "36.50", "36.49"},
        {"mvk_Regel_393_2", "10393_2", "1", "2", "53.00", "52.99"},
        {"mvk_Regel_393_3", "10393_3", "2", "2", "58.00", "57.99"},
    };
    for (const Kombination& k : kombinationen) {
        // Fund and investor get the same answer, so no combination is left ambiguous by a
        // contradicting or absent one.
        const std::vector<Wert> basis = auslaendischeSteuer() +
                                        Wert{kAllgemeines + "AbkommensgewinnErmittelt", k.abkommen} +
                                        Wert{kIndividuell + "Fonds_Abkommensgewinn_Anlegerindividuell", k.abkommen} +
                                        Wert{kAllgemeines + "TFG", k.tfg} +
                                        Wert{kIndividuell + "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", k.tfg};
        EXPECT_TRUE(lauf({"", k.regel, basis + pv("EStLfdPV_AbzFaehigeAuslSt", k.abgeleitet), {}}).empty()) << k.regel;
        // Shows that the rule was applied; the empty result before it would also arise if the rule
        // had been skipped.
        EXPECT_EQ(ids(lauf({"", k.regel, basis + pv("EStLfdPV_AbzFaehigeAuslSt", k.einCentWeniger), {}})),
                  std::vector<std::string>{k.id})
            << k.regel;
        for (const Kombination& andere : kombinationen) {
            // Works by address, which is why both loops iterate by reference.
            if (&andere == &k) continue;
            // 1.00 is none of the four derived amounts, so a rule that applied by mistake would
            // give itself away with a report.
            EXPECT_TRUE(lauf({"", andere.regel, basis + pv("EStLfdPV_AbzFaehigeAuslSt", "1.00"), {}}).empty())
                << andere.regel << " for the answers of " << k.regel;
        }
    }
}

}  // namespace
