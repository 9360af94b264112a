// The determinations for bank, limited-taxable and fund investors and the
// bank tax bases: transfer fields and pairs, amounts derived from filtered
// income rows with exact decimals and directed rounding, the yes/no answers
// of the treaty gain, and the companions that demand or forbid a field.
#include <gtest/gtest.h>

#include "BesteuerungsgrundlagenFaelle.h"

using namespace fundsplug_test;
using namespace fundsplug_test::besteuerungsgrundlagen;
using tazu::ixo2::testing::mitSchluessel;

namespace {

// Each of these prefixes ends in a slash, so the cases append the bare field name.
const std::string kKG = "/FB/AT/Feststellungen/KG/";
const std::string kKnPPV = "/FB/AT/Feststellungen/KnPPV/";
const std::string kKbP = "/FB/AT/Feststellungen/KbP/";
const std::string kBank = "/FB/AT/BGrl/Bank/";
// The treaty question is answered twice, in the main form and in the investor's Anlage FB. The
// cases below show that the second answer matters once the first is "2".
const std::string kAbkommen = "/InvSt1/Allgemeines/AbkommensgewinnErmittelt";
const std::string kAbkommenFB =
    "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Fonds_Abkommensgewinn_Anlegerindividuell";

// A row of domestic participation income with subcategory 4 and the given
// investor type, carrying the two supplementary amounts.
std::vector<Wert> beteiligungszeile(const char* anlegerart, const char* mit, const char* ohne)
{
    // The row always qualifies by category and subcategory; only the investor type varies. A
    // nullptr amount is left out altogether instead of being stored as zero, so passing nullptr
    // for both gives a qualifying row without amounts, which the rules treat as having no source.
    std::vector<Wert> w = zeile(1, anlegerart, "5", "4");
    if (mit != nullptr) w.push_back(betrag(1, "Erg_Ang/InlBetEinImmoErtMitAnspruch", mit));
    if (ohne != nullptr) w.push_back(betrag(1, "Erg_Ang/InlBetEinImmoErtOhneAnspruch", ohne));
    return w;
}

TEST_P(BesteuerungsgrundlagenFall, ReportsExactlyItsIds)
{
    // The whole list of ids is compared, so a surplus finding fails a case just as a missing one
    // does, and an empty list demands that the rule stays silent.
    EXPECT_EQ(ids(lauf(GetParam())), GetParam().ids) << GetParam();
}

// The comparing rules stay silent when one side is absent; that is left to their companions. An
// "ab" rule reports a pair with only one side given, an "a" rule a missing field whose source
// exists, and a "b" rule a field without a source. Rule 362 expects 60 percent of the first amount
// plus the whole second one: 0.6 x 100.01 + 0.50 = 60.506, cut to 60.50. Both 60.49 and 60.51 are
// hits, so the match must be exact and is no upper limit. A row of investor type 2 is no source,
// so 362 is silent and 362b reports.
INSTANTIATE_TEST_SUITE_P(
    KG, BesteuerungsgrundlagenFall,
    ::testing::Values(Fall{"GleicheBetraege",
                           "mvk_Regel_359",
                           {{kKG + "Bank_AuslEK", "100.00"}, {kKnPPV + "NPPV_AuslEK", "100.00"}},
                           {}},
                      Fall{"AbweichenderUebertrag",
                           "mvk_Regel_359",
                           {{kKG + "Bank_AuslEK", "100.00"}, {kKnPPV + "NPPV_AuslEK", "100.01"}},
                           {"10359"}},
                      Fall{
                          "UebertragOhneQuelleVergleichtNicht", "mvk_Regel_359", {{kKG + "Bank_AuslEK", "100.00"}}, {}},
                      // The Anlage ATV counts as given because values stand below it.
                      Fall{"UebertragOhneQuelle", "mvk_Regel_359ab", {{kKG + "Bank_AuslEK", "100.00"}}, {"10359ab"}},
                      Fall{"QuelleOhneUebertrag", "mvk_Regel_363ab", {{kKnPPV + "NPPV_GewSt452", "7.00"}}, {"10363ab"}},
                      Fall{"PaarVollstaendig",
                           "mvk_Regel_361ab",
                           {{kKG + "Bank_AuslStAbzug", "1.00"}, {kKnPPV + "NPPV_AuslStAbzug", "2.00"}},
                           {}},
                      Fall{"PaarFehltGanz", "mvk_Regel_360ab", {{kKG + "Bank_GewSt451", "1.00"}}, {}},
                      Fall{"GewSt451Abgerundet",
                           "mvk_Regel_362",
                           beteiligungszeile("3", "100.01", "0.50") + Wert{kKG + "Bank_GewSt451", "60.50"},
                           {}},
                      // 60.506 rounds down: 60.51 is a cent too much.
                      Fall{"GewSt451EinCentZuViel",
                           "mvk_Regel_362",
                           beteiligungszeile("3", "100.01", "0.50") + Wert{kKG + "Bank_GewSt451", "60.51"},
                           {"10362"}},
                      Fall{"GewSt451EinCentZuWenig",
                           "mvk_Regel_362",
                           beteiligungszeile("3", "100.01", "0.50") + Wert{kKG + "Bank_GewSt451", "60.49"},
                           {"10362"}},
                      Fall{"ZeileAndererAnlegerartZaehltNicht",
                           "mvk_Regel_362",
                           beteiligungszeile("2", "100.00", "1.00") + Wert{kKG + "Bank_GewSt451", "1.00"},
                           {}},
                      Fall{"GewSt451OhneQuelle",
                           "mvk_Regel_362b",
                           beteiligungszeile("2", "100.00", "1.00") + Wert{kKG + "Bank_GewSt451", "1.00"},
                           {"10362b"}},
                      Fall{"QualifizierteZeileOhneBetraege",
                           "mvk_Regel_362b",
                           beteiligungszeile("3", nullptr, nullptr) + Wert{kKG + "Bank_GewSt451", "1.00"},
                           {"10362b"}},
                      Fall{"GewSt451Fehlt", "mvk_Regel_362a", beteiligungszeile("3", "100.00", nullptr), {"10362a"}},
                      Fall{"GewSt451FehltOhneZeilen", "mvk_Regel_362a", {{kKG + "Bank_AuslEK", "1.00"}}, {}}),
    fallName);

// A row of income within §33 of investor type 1, category 7, subcategory 6.
const std::vector<Wert> kZeile33 = zeile(1, "1", "7", "6") + betrag(1, "Verwendung/AusgeschuettetErtrag", "100.00") +
                                   betrag(1, "Verwendung/EK/AglE", "20.00");

// kZeile33 yields 100.00 + 20.00 = 120.00, so a field holding only the distributed 100.00 is a
// hit. Rules 364, 365 and 366 deal with the fields for investor types 1, 2 and 3, while 367 draws
// on the same type 1 rows as 364. A Zufluss15 amount is enough to demand the field, and also to
// permit it, even with the value 0.00. A row without amounts is no source: the "b" rule reports
// the field and the comparison is skipped. A row without an investor type demands nothing.
INSTANTIATE_TEST_SUITE_P(
    KbPUndKIFoDSPIF, BesteuerungsgrundlagenFall,
    ::testing::Values(
        Fall{"SummeStimmt", "mvk_Regel_364", kZeile33 + Wert{kKbP + "BeschrStpflEK1", "120.00"}, {}},
        Fall{"SummeWeicht", "mvk_Regel_364", kZeile33 + Wert{kKbP + "BeschrStpflEK1", "100.00"}, {"10364"}},
        Fall{"InvestmentfondsAusDenselbenZeilen",
             "mvk_Regel_367",
             kZeile33 + Wert{"/FB/AT/Feststellungen/KIFoDSPIF/IF_StpflEK", "120.00"},
             {}},
        // The row counts for the presence step but not for the sum.
        Fall{"AndereKategorieNichtInDerSumme",
             "mvk_Regel_364",
             zeile(1, "1", "1", "6") + betrag(1, "Verwendung/AusgeschuettetErtrag", "120.00") +
                 Wert{kKbP + "BeschrStpflEK1", "120.00"},
             {"10364"}},
        Fall{"Zufluss15VerlangtDasFeld",
             "mvk_Regel_364a",
             zeile(1, "1", "1") + betrag(1, "Verwendung/STK/Zufluss15", "5.00"),
             {"10364a"}},
        Fall{"Zufluss15VerlangtAuchIF",
             "mvk_Regel_367a",
             zeile(1, "1", "1") + betrag(1, "Verwendung/STK/Zufluss15", "5.00"),
             {"10367a"}},
        Fall{"Zufluss15ErlaubtDasFeld",
             "mvk_Regel_364b",
             zeile(1, "1", "1") + betrag(1, "Verwendung/STK/Zufluss15", "5.00") + Wert{kKbP + "BeschrStpflEK1", "0.00"},
             {}},
        Fall{"ZeilenDerArt1ZaehlenNichtFuerArt2",
             "mvk_Regel_365b",
             kZeile33 + Wert{kKbP + "BeschrStpflEK2", "1.00"},
             {"10365b"}},
        Fall{"ZeilenOhneBetraege",
             "mvk_Regel_366b",
             zeile(1, "3", "7", "6") + Wert{kKbP + "BeschrStpflEK3", "1.00"},
             {"10366b"}},
        Fall{"ZeilenOhneBetraegeKeinVergleich",
             "mvk_Regel_366",
             zeile(1, "3", "7", "6") + Wert{kKbP + "BeschrStpflEK3", "1.00"},
             {}},
        Fall{"LeereAnlegerartZaehltNicht",
             "mvk_Regel_364a",
             zeile(1, nullptr, "7", "6") + betrag(1, "Verwendung/AusgeschuettetErtrag", "1.00"),
             {}}),
    fallName);

// Rule 342 subtracts the last three amounts from the first: 1000 - 100 - 50 - 25 = 825. Adding the
// Dazu amount instead would give 1025, the value that one of the cases below expects to be
// rejected. Changing an amount here means recalculating both.
const std::vector<Wert> kBankgruppe = {{kBank + "Bank_SPIF_ErtraegePV", "1000.00"},
                                       {kBank + "Bank_InlBetEinOhneAnspruch_Dazu", "100.00"},
                                       {kBank + "Bank_InlBetEinOhneAnspruch_Ab", "50.00"},
                                       {kBank + "Bank_DBA", "25.00"}};
// This is the partner of Bank_SPIF_ErtraegePV and must equal it for rule 343. It is kept out of
// kBankgruppe so that cases can omit it or, through its `pfad`, give it another value; without it
// rule 342 does not compare at all.
const Wert kPVErtraege{"/FB/AT/BGrl/EStLfdPV/EStLfdPV_SPIF_Ertraege", "1000.00"};

// A treaty row: category 15, subcategory 4, investor type 3.
const std::vector<Wert> kDBAZeile = zeile(1, "3", "15", "4") + betrag(1, "Verwendung/AusgeschuettetErtrag", "10.00");

// The treaty row supplies 10.00. Rule 396 compares it with Bank_DBA if the main form answers "1",
// or if it answers "2" and the Anlage FB answers "1". If both answer "2", 396 is silent and 396_1
// takes over, which accepts 0.00 and reports 11.00. Without any answers neither rule acts. Rule
// 396a ignores the answers and demands the field as soon as a source row exists. Rule 342a
// likewise demands its field even when the PV income that the comparison needs is absent.
INSTANTIATE_TEST_SUITE_P(
    Bank, BesteuerungsgrundlagenFall,
    ::testing::Values(
        Fall{"RestStimmt", "mvk_Regel_342", kBankgruppe + kPVErtraege + Wert{kBank + "Bank_SPIF_Ertr", "825.00"}, {}},
        Fall{"RestMitAddiertemDazu",
             "mvk_Regel_342",
             kBankgruppe + kPVErtraege + Wert{kBank + "Bank_SPIF_Ertr", "1025.00"},
             {"10342"}},
        Fall{"RestOhnePVErtraegeUngeprueft", "mvk_Regel_342", kBankgruppe + Wert{kBank + "Bank_SPIF_Ertr", "1.00"}, {}},
        Fall{"RestOhneQuelle", "mvk_Regel_342b", {{kBank + "Bank_SPIF_Ertr", "1.00"}}, {"10342b"}},
        Fall{"RestFehlt", "mvk_Regel_342a", kBankgruppe, {"10342a"}},
        Fall{"UebertragPVWeicht", "mvk_Regel_343", kBankgruppe + Wert{kPVErtraege.pfad, "999.00"}, {"10343"}},
        Fall{"UebertragPVOhneQuelle", "mvk_Regel_343ab", kBankgruppe, {"10343ab"}},
        // 0.4 x 10.01 = 4.004 rounds up to 4.01.
        Fall{"DazuAufgerundet",
             "mvk_Regel_394",
             zeile(1, "3", "5") + betrag(1, "Erg_Ang/InlBetEinImmoErtOhneAnspruch", "10.01") +
                 Wert{kBank + "Bank_InlBetEinOhneAnspruch_Dazu", "4.01"},
             {}},
        Fall{"DazuNichtAbgerundet",
             "mvk_Regel_394",
             zeile(1, "3", "5") + betrag(1, "Erg_Ang/InlBetEinImmoErtOhneAnspruch", "10.01") +
                 Wert{kBank + "Bank_InlBetEinOhneAnspruch_Dazu", "4.00"},
             {"10394"}},
        Fall{"DazuAusZeileDerArt1",
             "mvk_Regel_394b",
             zeile(1, "1", "5") + betrag(1, "Erg_Ang/InlBetEinImmoErtOhneAnspruch", "10.01") +
                 Wert{kBank + "Bank_InlBetEinOhneAnspruch_Dazu", "4.01"},
             {"10394b"}},
        Fall{"AbAufgerundet",
             "mvk_Regel_395",
             zeile(1, "3", "6") + betrag(1, "Erg_Ang/InlBetEinImmoErtOhneAnspruch", "10.01") +
                 Wert{kBank + "Bank_InlBetEinOhneAnspruch_Ab", "8.00"},
             {"10395"}},
        Fall{"DBAFuerDenAnlegerErmittelt",
             "mvk_Regel_396",
             kDBAZeile + Wert{kAbkommen, "2"} + Wert{kAbkommenFB, "1"} + Wert{kBank + "Bank_DBA", "11.00"},
             {"10396"}},
        Fall{"DBAStimmt", "mvk_Regel_396", kDBAZeile + Wert{kAbkommen, "1"} + Wert{kBank + "Bank_DBA", "10.00"}, {}},
        Fall{"DBAErmitteltKeinNullfall",
             "mvk_Regel_396_1",
             kDBAZeile + Wert{kAbkommen, "2"} + Wert{kAbkommenFB, "1"} + Wert{kBank + "Bank_DBA", "11.00"},
             {}},
        Fall{"DBANichtErmitteltMussNullSein",
             "mvk_Regel_396_1",
             kDBAZeile + Wert{kAbkommen, "2"} + Wert{kAbkommenFB, "2"} + Wert{kBank + "Bank_DBA", "11.00"},
             {"10396_1"}},
        Fall{"DBANichtErmitteltNull",
             "mvk_Regel_396_1",
             kDBAZeile + Wert{kAbkommen, "2"} + Wert{kAbkommenFB, "2"} + Wert{kBank + "Bank_DBA", "0.00"},
             {}},
        Fall{"DBANichtErmitteltVergleichtNicht",
             "mvk_Regel_396",
             kDBAZeile + Wert{kAbkommen, "2"} + Wert{kAbkommenFB, "2"} + Wert{kBank + "Bank_DBA", "11.00"},
             {}},
        Fall{"DBAOhneAntwortenKeinNullfall", "mvk_Regel_396_1", kDBAZeile + Wert{kBank + "Bank_DBA", "11.00"}, {}},
        Fall{"DBAOhneAntwortenKeinVergleich", "mvk_Regel_396", kDBAZeile + Wert{kBank + "Bank_DBA", "11.00"}, {}},
        Fall{"DBAFehltWasAuchDieAntwortenSagen", "mvk_Regel_396a", kDBAZeile + Wert{kAbkommen, "2"}, {"10396a"}},
        Fall{"DBAUnterkategorie5ZaehltNicht",
             "mvk_Regel_396b",
             zeile(1, "3", "15", "5") + betrag(1, "Verwendung/AusgeschuettetErtrag", "10.00") +
                 Wert{kBank + "Bank_DBA", "10.00"},
             {"10396b"}}),
    fallName);

// The hit names the checked field at its Anleger and Anlage ATV, and the
// text carries their numbers.
TEST(BesteuerungsgrundlagenBank, HitNamesTheFieldAtItsPositionWithTheNumbersInTheText)
{
    // The last two numbers place the value at Anleger 2 and Anlage ATV 3. They differ from each
    // other and from 1, so swapped or defaulted positions would show in the indices and in the
    // text.
    const Fall f{"", "mvk_Regel_359ab", {{kKG + "Bank_AuslEK", "100.00", 1, 2, 3}}, {}};
    const auto befunde = lauf(f);
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].schluessel, "10359ab");
    EXPECT_EQ(befunde[0].pfad, kKG + "Bank_AuslEK");
    // There is one index for each element of the path: FB carries the Anleger, AT the Anlage ATV,
    // and the remaining three elements stay at 1.
    EXPECT_EQ(befunde[0].indizes, (std::vector<int>{2, 3, 1, 1, 1}));
    EXPECT_EQ(
        befunde[0].text,
        "Bei einem Übertragsfeld muss das Ziel und das Quellfeld stets gemeinsam angegeben werden (2. Anleger, 3. "
        "Anlage ATV).");
}

// Run from the global list, one call covers every Anleger and Anlage ATV
// that exists; an Anleger without a value there is skipped.
TEST(BesteuerungsgrundlagenBank, GlobalRuleReportsEveryAffectedAnlegerInOrder)
{
    // Anleger 1 and 3 each get a treaty row of 10.00 and a field of 11.00 in their second Anlage
    // ATV, which makes two violations with a gap between them. The gap is filled below by Anleger
    // 2, who has the field but no rows.
    std::vector<Wert> werte;
    for (int anleger : {1, 3}) {
        for (const Wert& w : kDBAZeile + Wert{kAbkommen, "1"} + Wert{kBank + "Bank_DBA", "11.00"}) {
            // The entry is copied because the loop variable is const and the same values are
            // needed at several positions.
            Wert v = w;
            v.anleger = anleger;
            v.anlage = 2;
            werte.push_back(v);
        }
    }
    werte.push_back({kBank + "Bank_DBA", "10.00", 1, 2, 1});  // no rows in this Anlage ATV: no derivation
    const auto befunde = lauf(Fall{"", "mvk_Regel_396", werte, {}});
    // Exactly two findings also means that Anleger 2 was not reported; the count must hold before
    // the elements are indexed.
    ASSERT_EQ(befunde.size(), 2u);
    EXPECT_EQ(befunde[0].indizes[0], 1);
    EXPECT_EQ(befunde[1].indizes[0], 3);
    // The second index shows that the rule reached the second Anlage ATV although these Anleger
    // have no first one.
    EXPECT_EQ(befunde[0].indizes[1], 2);
}

// A partial validation runs only the rules without row filters, at the
// changed fields' position.
TEST(BesteuerungsgrundlagenBank, PartialValidationSkipsTheFilteredRules)
{
    tazu::ixo2::testing::RuleHarness h = harness();
    // The payload violates one rule of each sort. The row requires 0.6 x 100.00 = 60.00 where 1.00
    // is given, which breaks the filtered rule 362, and the transfer of 5.00 against 6.00 breaks
    // rule 359, which has no row filter.
    const std::vector<Wert> werte = beteiligungszeile("3", "100.00", nullptr) + Wert{kKG + "Bank_GewSt451", "1.00"} +
                                    Wert{kKG + "Bank_AuslEK", "5.00"} + Wert{kKnPPV + "NPPV_AuslEK", "6.00"};
    for (const Wert& w : werte) h.setze(w.pfad, indizes(w), w.wert);
    // The full validation confirms that rule 362 does fire on these values, so its absence further
    // down is due to the partial run.
    ASSERT_EQ(mitSchluessel(h.validiere(), "10362").size(), 1u);
    std::vector<std::pair<std::string, std::vector<int>>> felder;
    // Every stored field is passed as changed, so rule 362 cannot be missing merely because one of
    // its inputs was not listed.
    for (const Wert& w : werte) felder.emplace_back(w.pfad, indizes(w));
    const auto teil = h.validiereTeil(felder);
    EXPECT_TRUE(mitSchluessel(teil, "10362").empty());
    // This finding shows that the partial run really evaluated rules; without it, the empty result
    // above would also fit a run that did nothing.
    EXPECT_EQ(mitSchluessel(teil, "10359").size(), 1u);
}

}  // namespace
