// The current business-asset income: the base amounts and their chain, the
// deduction amounts under the two code preconditions, the weighted and
// rounded derivations by the determined gains, and the deductible foreign
// tax for every combination of the three gain answers.
#include <gtest/gtest.h>

#include "BesteuerungsgrundlagenFaelle.h"

using namespace fundsplug_test;
using namespace fundsplug_test::besteuerungsgrundlagen;

namespace {

// Ends in a slash because bv() appends the bare field name. The finished path contains FB and AT,
// so indizes() gives both instance 1 unless a Wert says otherwise.
const std::string kBV = "/FB/AT/BGrl/EStLfdBV/";
// Must be defined before kAbsetzungsCodes below, which concatenates it while the namespace-scope
// constants are initialised from top to bottom.
const std::string kAllgemeines = "/InvSt1/Allgemeines/";
// Answers of a single investor. The path runs below FB but not below AT, so it carries an investor
// index and no Anlage index.
const std::string kIndividuell = "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/";

// Builds the amount a rule checks. The result is a single Wert, so in a chain it has to stand to
// the right of a vector: operator+ is defined for vector plus Wert, not for two Wert values.
Wert bv(const std::string& feld, const std::string& wert)
{
    return {kBV + feld, wert};
}

// The three gain answers for all investors; the investor's own answers
// stay absent unless a case adds them.
std::vector<Wert> gewinne(const char* aktien, const char* abkommen, const char* tfg)
{
    // An answer is "1" for determined and "2" for not determined. A null pointer means the field
    // is not stored at all, which the rules treat differently from "2". The null checks are also
    // required because a std::string must not be built from a null pointer.
    std::vector<Wert> w;
    if (aktien != nullptr) w.push_back({kAllgemeines + "AktiengewinnErmittelt", aktien});
    if (abkommen != nullptr) w.push_back({kAllgemeines + "AbkommensgewinnErmittelt", abkommen});
    if (tfg != nullptr) w.push_back({kAllgemeines + "TFG", tfg});
    return w;
}

// One row of type 2 with 10.00 and one of type 3 with 5.00. A rule that filters by type arrives at
// 10.00, one that ignores the type at 15.00, so the two cases using these rows tell both readings
// apart.
const std::vector<Wert> kAusschuettungen = zeile(1, "2", "1") + betrag(1, "Verwendung/AusgeschuettetErtrag", "10.00") +
                                           zeile(2, "3", "1") + betrag(2, "Verwendung/AusgeschuettetErtrag", "5.00");

// Deduction amounts: a counted row (category 15, type 2) and a row of type 3.
const std::vector<Wert> kAbsetzung = zeile(1, "2", "15") + betrag(1, "Erg_Ang/AusgeschAbsetzungsbetraege", "7.00") +
                                     zeile(2, "3", "15") + betrag(2, "Erg_Ang/AusgeschAbsetzungsbetraege", "3.00");
// Both codes must hold before the deduction amounts are compared or demanded. Cases that need
// another Ertragsverwendung write out both fields themselves instead of appending to this
// constant, so no path is stored twice.
const std::vector<Wert> kAbsetzungsCodes = {{"/FB/AT/Allgemeines/Ertragsverwendung", "1"},
                                            {kAllgemeines + "ErmittlungAbsetzungsbetraege", "2"}};

// 0.4 x (100.00 + 20.00) + 0.4 x 30.01 = 60.004, rounded up 60.01.
const std::vector<Wert> kTeileinkuenfte = zeile(1, "2", "2") + betrag(1, "Verwendung/AusgeschuettetErtrag", "100.00") +
                                          betrag(1, "Verwendung/EK/VeraeusserungZufluss", "20.00") +
                                          zeile(2, "2", "3") + betrag(2, "Verwendung/EK/AglE", "30.01");
// 0.4 x (50.00 + 10.00 + 12.34 + 0.03) = 28.948, rounded up 28.95.
const std::vector<Wert> kVeraeusserung = zeile(1, "2", "10") + betrag(1, "Verwendung/AusgeschuettetErtrag", "50.00") +
                                         betrag(1, "Verwendung/STK/Zufluss15", "10.00") + zeile(2, "2", "10a") +
                                         betrag(2, "Verwendung/EK/VeraeusserungZufluss", "12.34") +
                                         betrag(2, "Verwendung/EK/AglE", "0.03");
// 0.6 x 250.00 + 0.6 x 0.01 = 150.006, rounded up 150.01.
const std::vector<Wert> kBeteiligungen = zeile(1, "2", "5") +
                                         betrag(1, "Erg_Ang/InlBetEinImmoErtMitAnspruch", "250.00") +
                                         zeile(2, "2", "5") + betrag(2, "Erg_Ang/InlBetEinImmoErtOhneAnspruch", "0.01");
// 0.6 x (200.00 + 40.00 + 100.00 + 25.00 + 0.04) = 219.024, rounded up 219.03.
const std::vector<Wert> kAktienfonds = zeile(1, "2", "11") + betrag(1, "Verwendung/AusgeschuettetErtrag", "200.00") +
                                       betrag(1, "Verwendung/STK/Zufluss15", "40.00") + zeile(2, "2", "16") +
                                       betrag(2, "Verwendung/AusgeschuettetErtrag", "100.00") +
                                       betrag(2, "Verwendung/EK/VeraeusserungZufluss", "25.00") +
                                       betrag(2, "Verwendung/EK/AglE", "0.04");
// The sum is 60.00 + 40.00 = 100.00, without weight or rounding. Each row fills a different field
// in a different category, so losing either half changes the result. The type is a parameter so
// that a case can show rows of type "3" being left out.
std::vector<Wert> dachfondsGewinne(const char* anlegerart)
{
    return zeile(1, anlegerart, "9") + betrag(1, "Erg_Ang/AnlegerAbkommensgewinne", "60.00") +
           zeile(2, anlegerart, "9a") + betrag(2, "Erg_Ang/AnlegerTeilfreistellungsgewinne", "40.00");
}

// In these cases the plain rule number compares the amount, the suffix a reports a missing amount
// and the suffix b reports an amount that has no source. The expected id is 10 followed by the
// number and suffix. Rule 338 subtracts the corrections: 100.00 - 10.00 must give 90.00, while
// absent corrections count as zero. With a changed Ertragsverwendung, 812 accepts even 1.00,
// because the comparison is then skipped and 812b reports the amount instead. A deduction amount
// in a category 2 row is no source either, although both codes fit.
INSTANTIATE_TEST_SUITE_P(
    Betriebsvermoegen, BesteuerungsgrundlagenFall,
    ::testing::Values(
        Fall{
            "AusschuettungenDerArt2", "mvk_Regel_368", kAusschuettungen + bv("EStLfdBV_ausgeschuetteteE", "10.00"), {}},
        Fall{"AusschuettungenAllerArten",
             "mvk_Regel_368",
             kAusschuettungen + bv("EStLfdBV_ausgeschuetteteE", "15.00"),
             {"10368"}},
        Fall{"ZeilenOhneBetraege",
             "mvk_Regel_368b",
             zeile(1, "2", "1") + bv("EStLfdBV_ausgeschuetteteE", "1.00"),
             {"10368b"}},
        Fall{"ZeilenOhneBetraegeVerlangenNichts", "mvk_Regel_368a", zeile(1, "2", "1"), {}},
        Fall{"KorrekturenFehlenZaehlenNull",
             "mvk_Regel_338",
             {bv("EStLfdBV_SPIF_ErtraegeVorKorr", "100.00"), bv("EStLfdBV_SPIF_Ertraege", "100.00")},
             {}},
        Fall{"KorrekturAbgezogen",
             "mvk_Regel_338",
             {bv("EStLfdBV_SPIF_ErtraegeVorKorr", "100.00"), bv("EStLfdBV_inlBetEin", "10.00"),
              bv("EStLfdBV_SPIF_Ertraege", "90.00")},
             {}},
        Fall{"LetzteKorrekturVergessen",
             "mvk_Regel_338",
             {bv("EStLfdBV_SPIF_ErtraegeVorKorr", "100.00"), bv("EStLfdBV_AbzFaehigeAuslSt", "1.00"),
              bv("EStLfdBV_SPIF_Ertraege", "100.00")},
             {"10338"}},
        Fall{"ErtraegeFehlen", "mvk_Regel_338a", {bv("EStLfdBV_SPIF_ErtraegeVorKorr", "100.00")}, {"10338a"}},
        Fall{"VorKorrAusEinemSummanden",
             "mvk_Regel_370",
             {bv("EStLfdBV_ausgeschuetteteE", "5.00"), bv("EStLfdBV_SPIF_ErtraegeVorKorr", "5.00")},
             {}},
        Fall{"AbsetzungNurDerArt2",
             "mvk_Regel_812",
             kAbsetzung + kAbsetzungsCodes + bv("EStLfdBV_Absetzungsbetraege", "7.00"),
             {}},
        Fall{"AbsetzungAllerArten",
             "mvk_Regel_812",
             kAbsetzung + kAbsetzungsCodes + bv("EStLfdBV_Absetzungsbetraege", "10.00"),
             {"10812"}},
        Fall{"AbsetzungFehlt", "mvk_Regel_812a", kAbsetzung + kAbsetzungsCodes, {"10812a"}},
        Fall{"AbsetzungBeiAndererErtragsverwendung",
             "mvk_Regel_812b",
             kAbsetzung + Wert{"/FB/AT/Allgemeines/Ertragsverwendung", "2"} +
                 Wert{kAllgemeines + "ErmittlungAbsetzungsbetraege", "2"} + bv("EStLfdBV_Absetzungsbetraege", "7.00"),
             {"10812b"}},
        Fall{"AbsetzungBeiAndererErtragsverwendungUngeprueft",
             "mvk_Regel_812",
             kAbsetzung + Wert{"/FB/AT/Allgemeines/Ertragsverwendung", "2"} +
                 Wert{kAllgemeines + "ErmittlungAbsetzungsbetraege", "2"} + bv("EStLfdBV_Absetzungsbetraege", "1.00"),
             {}},
        Fall{"AbsetzungNurAusKategorie2",
             "mvk_Regel_812b",
             zeile(1, "2", "2") + betrag(1, "Erg_Ang/AusgeschAbsetzungsbetraege", "7.00") + kAbsetzungsCodes +
                 bv("EStLfdBV_Absetzungsbetraege", "7.00"),
             {"10812b"}}),
    fallName);

INSTANTIATE_TEST_SUITE_P(
    Ableitungen, BesteuerungsgrundlagenFall,
    ::testing::Values(
        Fall{"TeileinkuenfteAufgerundet",
             "mvk_Regel_371",
             kTeileinkuenfte + gewinne("1", nullptr, nullptr) + bv("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "60.01"),
             {}},
        Fall{"TeileinkuenfteNichtAbgerundet",
             "mvk_Regel_371",
             kTeileinkuenfte + gewinne("1", nullptr, nullptr) + bv("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "60.00"),
             {"10371"}},
        Fall{"AktiengewinnFuerDenAnleger",
             "mvk_Regel_371",
             kTeileinkuenfte + gewinne("2", nullptr, nullptr) +
                 Wert{kIndividuell + "Fonds_Aktiengewinn_Anlegerindividuell", "1"} +
                 bv("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "60.02"),
             {"10371"}},
        Fall{"AktiengewinnNieErmitteltMussNullSein",
             "mvk_Regel_371_1",
             kTeileinkuenfte + gewinne("2", nullptr, nullptr) +
                 Wert{kIndividuell + "Fonds_Aktiengewinn_Anlegerindividuell", "2"} +
                 bv("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "60.01"),
             {"10371_1"}},
        Fall{"AktiengewinnNieErmitteltNull",
             "mvk_Regel_371_1",
             kTeileinkuenfte + gewinne("2", nullptr, nullptr) +
                 Wert{kIndividuell + "Fonds_Aktiengewinn_Anlegerindividuell", "2"} +
                 bv("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "0.00"),
             {}},
        Fall{"AktiengewinnAntwortFehlt",
             "mvk_Regel_371_1",
             kTeileinkuenfte + gewinne("2", nullptr, nullptr) + bv("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "60.01"),
             {}},
        Fall{"VeraeusserungAufgerundet",
             "mvk_Regel_372",
             kVeraeusserung + gewinne("1", nullptr, nullptr) + bv("EStLfdBV_P3Nr40EStG_VG", "28.95"),
             {}},
        Fall{"VeraeusserungNichtAbgerundet",
             "mvk_Regel_372",
             kVeraeusserung + gewinne("1", nullptr, nullptr) + bv("EStLfdBV_P3Nr40EStG_VG", "28.94"),
             {"10372"}},
        Fall{"VeraeusserungFalscheKategorieVerlangtNichts",
             "mvk_Regel_372a",
             zeile(1, "2", "10") + betrag(1, "Verwendung/EK/AglE", "5.00"),
             {}},
        Fall{"BeteiligungenAufgerundet", "mvk_Regel_373", kBeteiligungen + bv("EStLfdBV_inlBetEin", "150.01"), {}},
        Fall{"BeteiligungenNichtAbgerundet",
             "mvk_Regel_373",
             kBeteiligungen + bv("EStLfdBV_inlBetEin", "150.00"),
             {"10373"}},
        Fall{"AktienfondsAufgerundet",
             "mvk_Regel_376",
             kAktienfonds + gewinne(nullptr, nullptr, "1") + bv("EStLfdBV_IF_Ertraege_Aktienfonds", "219.03"),
             {}},
        Fall{"AktienfondsNichtAbgerundet",
             "mvk_Regel_376",
             kAktienfonds + gewinne(nullptr, nullptr, "1") + bv("EStLfdBV_IF_Ertraege_Aktienfonds", "219.02"),
             {"10376"}},
        Fall{"DachfondsGewinne",
             "mvk_Regel_380",
             dachfondsGewinne("2") + gewinne(nullptr, "1", "1") + bv("EStLfdBV_AbkG_TFG", "100.00"),
             {}},
        Fall{"DachfondsGewinneWeichen",
             "mvk_Regel_380",
             dachfondsGewinne("2") + gewinne(nullptr, "1", "1") + bv("EStLfdBV_AbkG_TFG", "100.01"),
             {"10380"}},
        Fall{"DachfondsGewinneAndererArt",
             "mvk_Regel_380",
             dachfondsGewinne("3") + gewinne(nullptr, "1", "1") + bv("EStLfdBV_AbkG_TFG", "100.01"),
             {}}),
    fallName);

// The deductible foreign tax: rows of type 2 with 10.00 in categories 1, 2,
// 11, 12 and 14, and a category 9a row with 50.00, 5.00 on treaty gains
// and 3.00 on partial-exemption gains. Each rule applies to one
// combination of the equity, treaty and partial-exemption answers.
std::vector<Wert> auslaendischeSteuer(const char* anlegerart, const char* betragKategorie12 = "10.00")
{
    // The amounts are chosen so that every combination of answers leads to a different total. The
    // optional amount of category 12 lets a case create a third decimal place and so test the
    // rounding.
    std::vector<Wert> w;
    // Row instances start at 1. The counter continues past the loop, so the category 9a row below
    // becomes row 6.
    int nummer = 1;
    for (const char* kategorie : {"1", "2", "11", "12", "14"}) {
        // The category is wrapped in a std::string because comparing two const char pointers would
        // compare addresses and not characters. zeile() and betrag() must receive the same number,
        // otherwise the amount lands in a row without keys.
        w = w + zeile(nummer, anlegerart, kategorie) +
            betrag(nummer, "Erg_Ang/AbzFaehigeAuslSt", std::string(kategorie) == "12" ? betragKategorie12 : "10.00");
        ++nummer;
    }
    // The 50.00 must not enter the result: with no gain determined, the expected total is 5 x
    // 10.00 + 5.00 + 3.00 = 58.00. The two smaller parts differ from each other so that mixing up
    // treaty and partial-exemption gains shows in the total.
    return w + zeile(nummer, anlegerart, "9a") + betrag(nummer, "Erg_Ang/AbzFaehigeAuslSt", "50.00") +
           betrag(nummer, "Erg_Ang_ohne_AbkG/AbzFaehige_AuslSt_AbkG", "5.00") +
           betrag(nummer, "Erg_Ang_ohne_TFG/AbzFaehige_AuslSt_TFG", "3.00");
}

// One line of the table below: a rule, the id it reports, the three answers it applies to and two
// amounts, the right one and one just below it.
struct Kombination {
    const char* regel;
    const char* id;
    // The three answers are used twice by the test, for the fund and for the investor, and follow
    // the argument order of gewinne().
    const char* aktien;
    const char* abkommen;
    const char* tfg;
    const char* abgeleitet;
    // Kept as a literal, since amounts are stored as text and the test does no arithmetic of its
    // own.
    const char* einCentWeniger;
};

// Checks from two sides that exactly one rule of the family is responsible for a combination: the
// matching rule accepts the derived amount and rejects one cent less, and the other seven report
// nothing.
TEST(BesteuerungsgrundlagenBetriebsvermoegen, DeductibleForeignTaxIsDerivedForEachCombinationOfTheGains)
{
    // The eight lines cover all combinations of "1" and "2". Starting from 58.00 with nothing
    // determined, a determined equity gain lowers the total by 4.00, a treaty gain by 5.00 and a
    // partial-exemption gain by 20.00. The reductions add up: 58.00 - 4.00 - 5.00 - 20.00 = 29.00
    // for the first line, and 58.00 - 5.00 = 53.00 for the line with only the treaty gain. Of the
    // 20.00, 3.00 matches the separate part of the 9a row and 17.00 comes off categories 11, 12
    // and 14.
    const Kombination kombinationen[] = {
        {"mvk_Regel_381", "10381", "1", "1", "1", "29.00", "28.99"},
        {"mvk_Regel_381_1", "10381_1", "2", "1", "1", "33.00", "32.99"},
        {"mvk_Regel_381_2", "10381_2", "1", "2", "1", "34.00", "33.99"},
        {"mvk_Regel_381_3", "10381_3", "1", "1", "2", "49.00", "48.99"},
        {"mvk_Regel_381_4", "10381_4", "2", "2", "1", "38.00", "37.99"},
        {"mvk_Regel_381_5", "10381_5", "2", "1", "2", "53.00", "52.99"},
        {"mvk_Regel_381_6", "10381_6", "1", "2", "2", "54.00", "53.99"},
        {"mvk_Regel_381_7", "10381_7", "2", "2", "2", "58.00", "57.99"},
    };
    // The loop variable has to be a reference, because the inner loop recognises the current line
    // by its address.
    for (const Kombination& k : kombinationen) {
        // The answers for the investor itself say the same as the fund's.
        const std::vector<Wert> basis = auslaendischeSteuer("2") + gewinne(k.aktien, k.abkommen, k.tfg) +
                                        Wert{kIndividuell + "Fonds_Aktiengewinn_Anlegerindividuell", k.aktien} +
                                        Wert{kIndividuell + "Fonds_Abkommensgewinn_Anlegerindividuell", k.abkommen} +
                                        Wert{kIndividuell + "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", k.tfg};
        // The name and the expected ids of this Fall stay empty: lauf() reads just the rule and
        // the values, and the comparison is made here.
        EXPECT_EQ(ids(lauf({"", k.regel, basis + bv("EStLfdBV_AbzFaehigeAuslSt", k.abgeleitet), {}})),
                  std::vector<std::string>{})
            << k.regel;
        // Proves that the rule really ran for these answers. Without it, the empty result above
        // could also come from a rule that does not apply.
        EXPECT_EQ(ids(lauf({"", k.regel, basis + bv("EStLfdBV_AbzFaehigeAuslSt", k.einCentWeniger), {}})),
                  std::vector<std::string>{k.id})
            << k.regel;
        // Every other rule of the family stays silent for these answers.
        for (const Kombination& andere : kombinationen) {
            // Compares addresses, not contents; both references point into the same array.
            if (&andere == &k) continue;
            // 1.00 differs from all eight derived amounts, so a rule that wrongly applied would
            // report it. Silence therefore means that its answers did not match.
            EXPECT_TRUE(lauf({"", andere.regel, basis + bv("EStLfdBV_AbzFaehigeAuslSt", "1.00"), {}}).empty())
                << andere.regel << " for the answers of " << k.regel;
        }
    }
}

// With 10.01 in category 12 the total moves from 29.00 to 29.007, which shows a weight of 0.7 on
// that category; 29.00 is then reported as too low. If the fund answers "2" three times and the
// investor "1" three times, 381 applies, so 28.99 is reported. If the investor's answers are
// absent, 381_7 does not apply and even 1.00 passes. Rows of type 3 are no source for 381b, and a
// category 9 row holding just the treaty part does not make 381a demand an amount.
INSTANTIATE_TEST_SUITE_P(
    AuslaendischeSteuer, BesteuerungsgrundlagenFall,
    ::testing::Values(
        // 29.007 rounds up to 29.01.
        Fall{"Aufgerundet",
             "mvk_Regel_381",
             auslaendischeSteuer("2", "10.01") + gewinne("1", "1", "1") + bv("EStLfdBV_AbzFaehigeAuslSt", "29.01"),
             {}},
        Fall{"NichtAbgerundet",
             "mvk_Regel_381",
             auslaendischeSteuer("2", "10.01") + gewinne("1", "1", "1") + bv("EStLfdBV_AbzFaehigeAuslSt", "29.00"),
             {"10381"}},
        Fall{"FondsNeinAnlegerJaIstErmittelt",
             "mvk_Regel_381",
             auslaendischeSteuer("2") + gewinne("2", "2", "2") +
                 Wert{kIndividuell + "Fonds_Aktiengewinn_Anlegerindividuell", "1"} +
                 Wert{kIndividuell + "Fonds_Abkommensgewinn_Anlegerindividuell", "1"} +
                 Wert{kIndividuell + "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", "1"} +
                 bv("EStLfdBV_AbzFaehigeAuslSt", "28.99"),
             {"10381"}},
        Fall{"FehlendeAnlegerantwortPasstZuKeinerRegel",
             "mvk_Regel_381_7",
             auslaendischeSteuer("2") + gewinne("2", "2", "2") + bv("EStLfdBV_AbzFaehigeAuslSt", "1.00"),
             {}},
        Fall{"NurZeilenAndererArt",
             "mvk_Regel_381b",
             auslaendischeSteuer("3") + bv("EStLfdBV_AbzFaehigeAuslSt", "1.00"),
             {"10381b"}},
        Fall{"SteuerFehlt", "mvk_Regel_381a", auslaendischeSteuer("2"), {"10381a"}},
        Fall{"NurSteuerAufAbkommensgewinneVerlangtNichts",
             "mvk_Regel_381a",
             zeile(1, "2", "9") + betrag(1, "Erg_Ang_ohne_AbkG/AbzFaehige_AuslSt_AbkG", "5.00"),
             {}}),
    fallName);

}  // namespace
