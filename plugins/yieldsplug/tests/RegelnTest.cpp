// The withholding-tax rules on small payloads, one table of cases per
// family: each case stores a few values, runs one rule and names the ids
// it must report (none: the rule must stay silent) and the field they lie
// on. The cases sit at the edges the rules draw: equal dates, a difference
// of exactly one euro, a month four months back, a year in a text.
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <string>
#include <utility>
#include <vector>

#include "KapEStRegeln.h"

using namespace yieldsplug_test;
using tazu::ixo2::testing::Befunde;

namespace {

// One row of a case table and the parameter of one test. It is an aggregate, so the tables fill it
// in member order and may stop early: a row that ends after ids leaves feld at its null default.
struct Fall {
    // Serves as the last part of the test's name, so within one table it must be unique and hold
    // only letters, digits and underscores, as GoogleTest demands. The struct keeps just the
    // pointer, which is why the tables and the helper functions pass string literals.
    const char* name;
    // Stored in the order given. Values are text as it would stand in the document, such as "5.50"
    // or "31.12.2023". A field that is absent here is never set, which several rules treat
    // differently from a stored "0".
    std::vector<std::pair<std::string, std::string>> werte;  // path below /KapEStInvStG/, value
    const char* regel;
    // Compared as a whole list, so the order and the number of findings count too: a rule that
    // reports its id twice fails a case that names it once.
    std::vector<std::string> ids;
    // Null leaves the position unchecked. If set, each finding must lie on it, but in a case
    // without ids it has no effect, because there is no finding to compare.
    const char* feld = nullptr;  // path of the reported field below /KapEStInvStG/
};

// GoogleTest prints the parameter of a failing case through this operator. Without it the output
// would show the raw bytes of the struct instead of the case name.
std::ostream& operator<<(std::ostream& out, const Fall& f) {
    return out << f.name;
}

// Number of steps in an absolute path, taken as the number of its slashes.
// "/KapEStInvStG/KapEStAnm/AnmKJ" gives 3. The leading slash has to be there: without it the
// result would be one short, and so would the index list that lauf builds from it.
int schritte(const std::string& pfad) {
    int n = 0;
    for (char c : pfad) n += c == '/' ? 1 : 0;
    return n;
}

// Runs one case from start to end: new harness, fixed date, values, rule. The date matters to
// cases such as MonatAbgelaufen and LaufenderMonat, where May 2024 must pass and June 2024 must be
// reported. With the real clock their outcome would change over time.
Befunde lauf(const Fall& f) {
    // Each case gets a harness of its own, so no value of an earlier case can reach the rule and
    // the cases may run in any order or alone.
    tazu::ixo2::testing::RuleHarness h = harness();
    // A fixed validation date: 15 June 2024.
    h.modus().validierungszeit = boost::posix_time::ptime(boost::gregorian::date(2024, 6, 15));
    // All values must be in place before the rule runs below, since a conditional rule looks at
    // several fields at once and would otherwise see some of them as missing.
    for (const auto& [pfad, wert] : f.werte) {
        const std::string voll = "/KapEStInvStG/" + pfad;
        // One index per path step, each of them 1: a path with three steps gets {1, 1, 1}. The
        // round parentheses matter, as they select the constructor with count and value; braces
        // would ask for a list of two elements. The tables have no way to give another index.
        h.setze(voll, std::vector<int>(static_cast<std::size_t>(schritte(voll)), 1), wert);
    }
    // No index vector is passed here. That this makes no difference is checked on one rule by
    // TheIndexVectorDoesNotMatter at the end.
    return h.regel(f.regel);
}

// Carries no state; it only ties the single test body below to the tables. Each table is attached
// by its own INSTANTIATE_TEST_SUITE_P, whose prefix must be unique and becomes part of the name,
// as in Solidaritaetszuschlag/KapEStRegel.ReportsExactlyItsIds/Genau. That name can be used in a
// test filter.
class KapEStRegel : public ::testing::TestWithParam<Fall> {};

// The checks are all non-fatal, so a failing case shows each wrong finding and the complete id
// list in one run.
TEST_P(KapEStRegel, ReportsExactlyItsIds) {
    const Fall& f = GetParam();
    const Befunde befunde = lauf(f);
    std::vector<std::string> ids;
    for (const auto& b : befunde) {
        ids.push_back(b.schluessel);
        // A rule that breaks off while being evaluated also yields a finding. This check keeps
        // such a finding from being taken for a regular report of the rule.
        EXPECT_FALSE(b.istAuswertungsfehler()) << b;
        // The tables give the path without the root element, so it is put in front again before
        // comparing. The reported path is expected in full and without index numbers.
        if (f.feld != nullptr) {
            EXPECT_EQ(b.pfad, std::string("/KapEStInvStG/") + f.feld) << b;
        }
    }
    // This is the check that catches a rule that stays silent when it should report: with no
    // findings the loop above does not run, and only the comparison of the empty list with the
    // expected ids fails.
    EXPECT_EQ(ids, f.ids);
}

// Replaces the running number GoogleTest would otherwise append to each test. Inserting a row in a
// table therefore does not rename the cases after it.
std::string fallName(const ::testing::TestParamInfo<Fall>& info) {
    return info.param.name;
}

// These prefixes end in a slash so that a field name can be appended directly. They have to stay
// above the tables: objects of one source file are initialised in the order of their definition,
// and the tables build their paths from these strings at start-up.
const std::string kSchluss = "KapEStAnm/Schlussausschuettung/";
const std::string kThes = "KapEStAnm/Thesaurierung/";
const std::string kVer = "KapEStAnm/Veraeusserung/";
const std::string kZw1 = "KapEStAnm/Zwischenausschuettung_1/";
// The paths number the interim distributions from 1, while the rules run on them in these tables
// mostly end in a number from 0. The surcharge rule ending in Zwischenausschuettung_1, for
// instance, is given values under Zwischenausschuettung_2. Keep the pairs together when adding a
// case.
const std::string kZw2 = "KapEStAnm/Zwischenausschuettung_2/";

// Deduction amounts and distribution dates.
const Fall kAusschuettungsdaten[] = {
    {"AnmKJImJahrDerDatenart", {{"KapEStAnm/AnmKJ", "2024"}}, "mvk_AnmKJ_falscheModulversion", {}},
    {"AnmKJDavor", {{"KapEStAnm/AnmKJ", "2023"}}, "mvk_AnmKJ_falscheModulversion", {"160085465"}, "KapEStAnm/AnmKJ"},
    {"AnmKJDanach", {{"KapEStAnm/AnmKJ", "2025"}}, "mvk_AnmKJ_falscheModulversion", {"160085465"}},
    {"AnmKJLeer", {}, "mvk_AnmKJ_falscheModulversion", {}},
    {"Zwischen1Vor2024",
     {{kZw1 + "AusschuettungsDat", "31.12.2023"}},
     "mvk_AusschuettungsDat_falscheModulversion_0",
     {"160085471"}},
    {"Zwischen2Vor2024",
     {{kZw2 + "AusschuettungsDat", "31.12.2023"}},
     "mvk_AusschuettungsDat_falscheModulversion_1",
     {"160085515"}},
    {"ZwischenAmErstenTag",
     {{kZw1 + "AusschuettungsDat", "01.01.2024"}},
     "mvk_AusschuettungsDat_falscheModulversion_0",
     {}},
    {"Thesaurierungsbeschluss2021",
     {{kThes + "ThesaurierungsBeschlDat", "31.12.2021"}},
     "mvk_AusschuettungsBeschlDat_falscheModulversion",
     {"160085470"}},
    {"Thesaurierungsbeschluss2022",
     {{kThes + "ThesaurierungsBeschlDat", "01.01.2022"}},
     "mvk_AusschuettungsBeschlDat_falscheModulversion",
     {}},
    {"SummeMitNurZSum",
     {{"KapEStAnm/AbzufuehrendeAbzugsbetraege/AbzugsbetragSt", "100"}, {"Zerlegungsdaten/Sum/ZSum", "100.00"}},
     "mvk_Abzugsbetrag_und_Zerlegung",
     {}},
    {"SummeOhneZerlegung",
     {{"KapEStAnm/AbzufuehrendeAbzugsbetraege/AbzugsbetragSt", "0"}},
     "mvk_Abzugsbetrag_und_Zerlegung",
     {"160085452"}},
    {"ZeileOhneSumme",
     {{kVer + "P50_Nr2/P50Abs1S2Nr2St", "0"}},
     "mvk_Abzugsbetrag_St_BedPflichtfeld",
     {"160085458"},
     "KapEStAnm/AbzufuehrendeAbzugsbetraege/AbzugsbetragSt"},
    {"SummeOhneZeilen",
     {{"KapEStAnm/AbzufuehrendeAbzugsbetraege/AbzugsbetragSz", "5.00"}},
     "mvk_Abzugsbetrag_Sz_BedPflichtfeld",
     {}},
    {"BeschlussBis30April",
     {{kSchluss + "Geschaeftsjahr", "2023"}, {kSchluss + "AusschuettungsBeschlDat", "30.04.2024"}},
     "mvk_AusschuettungsBeschlDat_Frist",
     {}},
    {"BeschlussAbErstemMai",
     {{kSchluss + "Geschaeftsjahr", "2023"}, {kSchluss + "AusschuettungsBeschlDat", "01.05.2024"}},
     "mvk_AusschuettungsBeschlDat_Frist",
     {"160085115"}},
    {"TeilausAmEndeDesGeschaeftsjahrs",
     {{kThes + "AusschuettungTeilaus", "31.12.2023"}, {kThes + "EndeTagGeschaeftsjahr", "31.12.2023"}},
     "mvk_AusschuettungTeilaus_kleiner_EndeTagGeschaeftsjahr",
     {"160085531"}},
    {"TeilausVorDemAnmeldemonat",
     {{"KapEStAnm/AnmKJ", "2024"}, {"KapEStAnm/Monat", "05"}, {kThes + "AusschuettungTeilaus", "15.04.2024"}},
     "mvk_AusschuettungjahrMonat_groesser_als_Monat",
     {"160085534"}},
    {"TeilausImAnmeldemonat",
     {{"KapEStAnm/AnmKJ", "2024"}, {"KapEStAnm/Monat", "05"}, {kThes + "AusschuettungTeilaus", "15.05.2024"}},
     "mvk_AusschuettungjahrMonat_groesser_als_Monat",
     {}},
    {"GeschaeftsjahrMitBuchstabeZaehltAlsNull",
     {{kThes + "AusschuettungTeilaus", "15.05.2024"}, {kThes + "Geschaeftsjahr", "20a4"}},
     "mvk_AusschuettungTeilaus_kleiner_Geschaeftsjahr",
     {}},
    {"AusschuettungImAnderenMonat",
     {{"KapEStAnm/AnmKJ", "2024"}, {"KapEStAnm/Monat", "03"}, {kSchluss + "AusschuettungsDat", "15.04.2024"}},
     "mvk_AusschuettungGleichAnmeldung_1",
     {"160085422"}},
    {"BeschlussNachAusschuettung",
     {{kZw2 + "AusschuettungsBeschlDat", "02.03.2024"}, {kZw2 + "AusschuettungsDat", "01.03.2024"}},
     "mvk_AusBeschlNachAusschuettung_2_1",
     {"160085518"},
     "KapEStAnm/Zwischenausschuettung_2/AusschuettungsBeschlDat"},
};
INSTANTIATE_TEST_SUITE_P(Ausschuettungsdaten, KapEStRegel, ::testing::ValuesIn(kAusschuettungsdaten), fallName);

// Bases after exemption and conditional mandatory fields.
const Fall kBemessungsgrundlagen[] = {
    {"BasisOhneSteuer",
     {{kSchluss + "P50_Nr1/P50Abs1S2Nr1", "1000"}},
     "mvk_BMGnachAbUngleichNull_Schlussausschuettung",
     {"160085500"},
     "KapEStAnm/Schlussausschuettung/P50_Nr1/P50Abs1S2Nr1"},
    {"BasisSteuerNull",
     {{kSchluss + "P50_Nr1/P50Abs1S2Nr1", "1000"}, {kSchluss + "P50_Nr1/P50Abs1S2Nr1St", "0"}},
     "mvk_BMGnachAbUngleichNull_Schlussausschuettung",
     {"160085500"}},
    {"BasisMitSteuer",
     {{kSchluss + "P50_Nr1/P50Abs1S2Nr1", "1000"}, {kSchluss + "P50_Nr1/P50Abs1S2Nr1St", "150"}},
     "mvk_BMGnachAbUngleichNull_Schlussausschuettung",
     {}},
    {"BasisNullSteuerNull",
     {{kSchluss + "P50_Nr1/P50Abs1S2Nr1", "0"}, {kSchluss + "P50_Nr1/P50Abs1S2Nr1St", "0"}},
     "mvk_BMGnachAbUngleichNull_Schlussausschuettung",
     {}},
    {"DritteZeileMeldetAnDerErsten",
     {{kSchluss + "P50_Nr1_P33_4/P50Abs1S2Nr1iVmP33Abs4undP6Abs5", "1000"}},
     "mvk_BMGnachAbUngleichNull_Schlussausschuettung",
     {"160085500"},
     "KapEStAnm/Schlussausschuettung/P50_Nr1/P50Abs1S2Nr1"},
    {"VeraeusserungNr2OhneSteuer",
     {{kVer + "P50_Nr2/P50Abs1S2Nr2", "500"}},
     "mvk_BMGnachAbUngleichNull_Veraeusserung",
     {"160085504"}},
    {"BeraterOhneAnschrift",
     {{"Schlusserklaerung/Berater/StBer", "X"}, {"Schlusserklaerung/Berater/Mitwirkung/Bezeichnung", "Kanzlei"}},
     "mvk_Berater_Mitwirkung_BedingtesPflichtfeld",
     {"111006060"}},
    {"AnschriftOhneJaFeld",
     {{"Schlusserklaerung/Berater/Mitwirkung/Anschrift", "Weg 1, Ort"}},
     "mvk_Berater_Mitwirkung_BedingtesPflichtfeld_Versus",
     {"111006061"}},
    {"OhneBeraterNichts", {}, "mvk_Berater_Mitwirkung_BedingtesPflichtfeld_Versus", {}},
    {"EndeImVorjahrDesGeschaeftsjahrs",
     {{kThes + "EndeTagGeschaeftsjahr", "31.12.2023"}, {kThes + "Geschaeftsjahr", "2024"}},
     "mvk_EndeTagGeschaeftsjahr_Ungleich_Geschaeftsjahr",
     {"160085109"}},
    {"EndeImGeschaeftsjahr",
     {{kThes + "EndeTagGeschaeftsjahr", "31.12.2023"}, {kThes + "Geschaeftsjahr", "2023"}},
     "mvk_EndeTagGeschaeftsjahr_Ungleich_Geschaeftsjahr",
     {}},
    {"OhneGeschaeftsjahrIstJedesEndeFalsch",
     {{kThes + "EndeTagGeschaeftsjahr", "31.12.2023"}},
     "mvk_EndeTagGeschaeftsjahr_Ungleich_Geschaeftsjahr",
     {"160085109"}},
    {"ThesaurierungOhneEndeMitBetrag",
     {{kThes + "Geschaeftsjahr", "2023"}, {kThes + "P50_Nr1/P50Abs1S2Nr1St", "10"}},
     "mvk_BedingtePflichtfelder_Thesaurierung",
     {"160085445"},
     "KapEStAnm/Thesaurierung/Geschaeftsjahr"},
    {"ThesaurierungOhneBetrag", {{kThes + "Geschaeftsjahr", "2023"}}, "mvk_BedingtePflichtfelder_Thesaurierung", {}},
};
// Here a tax of "0" is treated like a missing one: a base of 1000 is reported in both cases, while
// a base of 0 with tax 0 passes. The reported field need not be the one with the value: in
// DritteZeileMeldetAnDerErsten the amount stands under P50_Nr1_P33_4, but the finding lies on the
// base under P50_Nr1.
INSTANTIATE_TEST_SUITE_P(Bemessungsgrundlagen, KapEStRegel, ::testing::ValuesIn(kBemessungsgrundlagen), fallName);

// Builds a surcharge case from a tax and a surcharge; section, rule, id and field are fixed.
// Inside the body the name zuschlag means the amount, not this function. A case that lacks one of
// the two amounts cannot be built this way, so SteuerOhneZuschlag is written out in the table.
Fall zuschlag(const char* name, const char* steuer, const char* zuschlag, bool treffer) {
    // The field is set for the silent cases as well, which does no harm because the position is
    // only compared when there is a finding.
    return {name,
            {{kZw2 + "P50_Nr1/P50Abs1S2Nr1St", steuer}, {kZw2 + "P50_Nr1/P50Abs1S2Nr1Sz", zuschlag}},
            "mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_1",
            treffer ? std::vector<std::string>{"160085521"} : std::vector<std::string>{},
            "KapEStAnm/Zwischenausschuettung_2/P50_Nr1/P50Abs1S2Nr1Sz"};
}

// The surcharge: 5.5 % rounded down to the cent, one euro of tolerance.
const Fall kSolidaritaetszuschlag[] = {
    zuschlag("Genau", "100", "5.50", false),
    zuschlag("EinEuroDaneben", "100", "6.50", false),
    zuschlag("MehrAlsEinEuroDarueber", "100", "6.51", true),
    zuschlag("MehrAlsEinEuroDarunter", "100", "4.49", true),
    zuschlag("AbgerundetPasst", "99", "5.45", false),
    zuschlag("AbgerundetEinEuroUndEinCent", "99", "4.43", true),
    zuschlag("KleineSteuerOhneZuschlag", "18", "0.00", false),
    zuschlag("KleineSteuerZuWenig", "19", "0.00", true),
    zuschlag("NegativNachUnten", "-99", "-5.45", false),
    {"SteuerOhneZuschlag",
     {{kZw2 + "P50_Nr1/P50Abs1S2Nr1St", "100"}},
     "mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_1",
     {}},
};
INSTANTIATE_TEST_SUITE_P(Solidaritaetszuschlag, KapEStRegel, ::testing::ValuesIn(kSolidaritaetszuschlag), fallName);

// Missing amounts and lines given in part.
const Fall kZeilenbetraege[] = {
    {"SchlussNurGeschaeftsjahr",
     {{kSchluss + "Geschaeftsjahr", "2023"}},
     "mvk_FehlendeBetraege_Schlussausschuettung",
     {"160085446"},
     "KapEStAnm/Schlussausschuettung/Geschaeftsjahr"},
    {"SchlussMitEinemZuschlag",
     {{kSchluss + "Geschaeftsjahr", "2023"}, {kSchluss + "P50_Nr1_P33_4/P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz", "1.00"}},
     "mvk_FehlendeBetraege_Schlussausschuettung",
     {}},
    {"SchlussZeileTeilweise",
     {{kSchluss + "P50_Nr1_P33_4/P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz", "1.00"}},
     "mvk_FelderGemeinsamAngeben_3",
     {"160085411"}},
    {"VeraeusserungNurNr2",
     {{kVer + "Veraeusserungsdatum", "01.03.2024"}, {kVer + "P50_Nr2/P50Abs1S2Nr2", "5"}},
     "mvk_FehlendeBetraege_Veraeusserung",
     {"160085496"},
     "KapEStAnm/Veraeusserung/Veraeusserungsdatum"},
    {"ThesaurierungNurTeilaus",
     {{kThes + "AusschuettungTeilaus", "01.03.2024"}},
     "mvk_FehlendeBetraege_Thesaurierung",
     {}},
    {"ZeileVollstaendig",
     {{kThes + "P50_Nr1/P50Abs1S2Nr1_VorAbstandnahme", "1"},
      {kThes + "P50_Nr1/P50Abs1S2Nr1", "1"},
      {kThes + "P50_Nr1/P50Abs1S2Nr1St", "0"},
      {kThes + "P50_Nr1/P50Abs1S2Nr1Sz", "0.00"}},
     "mvk_FelderGemeinsamAngeben_10",
     {}},
    {"ErsteZeileDerSchlussausschuettungMeldetAnDerBasis",
     {{kSchluss + "P50_Nr1/P50Abs1S2Nr1St", "0"}},
     "mvk_FelderGemeinsamAngeben_1",
     {"160085409"},
     "KapEStAnm/Schlussausschuettung/P50_Nr1/P50Abs1S2Nr1"},
    {"ErsteZeileDerThesaurierungMeldetVorAbstandnahme",
     {{kThes + "P50_Nr1/P50Abs1S2Nr1St", "0"}},
     "mvk_FelderGemeinsamAngeben_10",
     {"160085419"},
     "KapEStAnm/Thesaurierung/P50_Nr1/P50Abs1S2Nr1_VorAbstandnahme"},
};
// Two kinds of rule meet here. The ones for missing amounts fall silent once a suitable amount is
// present, as the 1.00 in SchlussMitEinemZuschlag shows. The ones for fields that belong together
// want the whole line, and zeros count as given: ZeileVollstaendig passes with "0" and "0.00". The
// field that carries the finding differs by section: the base for the final distribution, the
// amount before exemption for Thesaurierung.
INSTANTIATE_TEST_SUITE_P(Zeilenbetraege, KapEStRegel, ::testing::ValuesIn(kZeilenbetraege), fallName);

// Builds a case from the end of the fiscal year and the month of the declaration, whose year is
// fixed at 2024. It serves two rules with different ids, so the id itself says whether a report is
// expected: null stands for a silent rule. The end date comes before the month, and a swap would
// still compile.
Fall geschaeftsjahr(const char* name, const char* ende, const char* monat, const char* regel, const char* id) {
    // The null test has to come first, since a std::string must not be built from a null pointer.
    return {name,
            {{"KapEStAnm/AnmKJ", "2024"}, {"KapEStAnm/Monat", monat}, {kThes + "EndeTagGeschaeftsjahr", ende}},
            regel,
            id != nullptr ? std::vector<std::string>{id} : std::vector<std::string>{}};
}

// Builds a case for the one rule on the fiscal year and the module version. The declaration year
// is not stored, so the outcome rests on the fiscal year, its last day and the month alone. The
// three are plain strings in that order, which the compiler cannot tell apart.
Fall modulversion(const char* name, const char* jahr, const char* ende, const char* monat, bool treffer) {
    return {name,
            {{"KapEStAnm/Monat", monat}, {kThes + "Geschaeftsjahr", jahr}, {kThes + "EndeTagGeschaeftsjahr", ende}},
            "mvk_Geschaeftsjahr_falscheModulversion",
            treffer ? std::vector<std::string>{"160085156"} : std::vector<std::string>{}};
}

// The fiscal year.
const Fall kGeschaeftsjahr[] = {
    {"Schluss2024", {{kSchluss + "Geschaeftsjahr", "2024"}}, "mvk_Geschaeftsjahr_aktuellesMaxJahr_0", {}},
    {"Schluss2025", {{kSchluss + "Geschaeftsjahr", "2025"}}, "mvk_Geschaeftsjahr_aktuellesMaxJahr_0", {"160085427"}},
    {"Thesaurierung2025", {{kThes + "Geschaeftsjahr", "2025"}}, "mvk_Geschaeftsjahr_aktuellesMaxJahr_1", {"160085428"}},
    modulversion("Vorjahr_April", "2023", "31.12.2023", "04", false),
    modulversion("Vorjahr_Mai", "2023", "31.12.2023", "05", true),
    modulversion("Vorvorjahr", "2022", "31.12.2022", "03", true),
    modulversion("EndeVorOktober2022", "2023", "30.09.2022", "03", true),
    modulversion("EndeAmErstenOktober2022", "2023", "01.10.2022", "03", false),
    geschaeftsjahr("EndeImAnmeldemonat", "31.03.2024", "03", "mvk_GeschaeftsjahrMonat_nicht_groesser_als_Monat",
                   nullptr),
    geschaeftsjahr("EndeNachDemAnmeldemonat", "30.04.2024", "03", "mvk_GeschaeftsjahrMonat_nicht_groesser_als_Monat",
                   "160085157"),
    geschaeftsjahr("EndeImFolgejahr", "31.01.2025", "03", "mvk_GeschaeftsjahrMonat_nicht_groesser_als_Monat",
                   "160085157"),
    geschaeftsjahr("VierMonateDavor", "28.02.2024", "06", "mvk_Geschaeftsjahr_mehr_als_4_Monate", nullptr),
    geschaeftsjahr("FuenfMonateDavor", "31.01.2024", "06", "mvk_Geschaeftsjahr_mehr_als_4_Monate", "160085153"),
    geschaeftsjahr("VorjahrSeptemberZuJanuar", "30.09.2023", "01", "mvk_Geschaeftsjahr_mehr_als_4_Monate", nullptr),
    geschaeftsjahr("VorjahrAugust", "31.08.2023", "01", "mvk_Geschaeftsjahr_mehr_als_4_Monate", "160085153"),
    geschaeftsjahr("VorjahrSeptemberZuFebruar", "30.09.2023", "02", "mvk_Geschaeftsjahr_mehr_als_4_Monate",
                   "160085153"),
    geschaeftsjahr("EndeImVorvorjahr", "31.12.2022", "12", "mvk_Geschaeftsjahr_mehr_als_4_Monate", "160085153"),
};
// The distance is counted in months across the turn of the year. February to June is 4 and passes,
// January to June is 5 and is reported. September 2023 to January 2024 is 12 + 1 - 9 = 4 and
// passes; August to January and September to February are 5. EndeImVorvorjahr has December on both
// sides but lies 24 months back, so comparing the months without the years would miss it.
INSTANTIATE_TEST_SUITE_P(Geschaeftsjahr, KapEStRegel, ::testing::ValuesIn(kGeschaeftsjahr), fallName);

// Fund data, the tax ceiling, the kind of declaration, section 36a
// payments, tax numbers, sums and the interim-distribution periods.
const Fall kAnmeldung[] = {
    {"OhneFondsname", {}, "mvk_Gesellschaft_Name_Pflichtfeld", {"160085033"}, "Allg_Ang/Investmentfonds/Name"},
    {"SteuerBisZurGrenze",
     {{kSchluss + "P50_Nr1/P50Abs1S2Nr1", "1000"}, {kSchluss + "P50_Nr1/P50Abs1S2Nr1St", "151"}},
     "mvk_KapESt_groesser15Proz_BMGnachAb_Schlussausschuettung",
     {}},
    {"SteuerUeberDerGrenze",
     {{kSchluss + "P50_Nr1_P33_1_3/P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4", "1000"},
      {kSchluss + "P50_Nr1_P33_1_3/P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4St", "152"}},
     "mvk_KapESt_groesser15Proz_BMGnachAb_Schlussausschuettung",
     {"160085505"},
     "KapEStAnm/Schlussausschuettung/P50_Nr1/P50Abs1S2Nr1St"},
    {"BeideKaesten", {{"KapEAnm", "X"}, {"AnmZahl36a", "X"}}, "mvk_Kapertrag_P36a_nichtgemeinsam", {"160085435"}},
    {"KeinKasten", {}, "mvk_Kapertrag_P36a_nichtgemeinsam", {"160085435"}},
    {"EinKasten", {{"AnmZahl36a", "X"}}, "mvk_Kapertrag_P36a_nichtgemeinsam", {}},
    {"AnmeldungOhneAbschnitt", {{"KapEAnm", "X"}}, "mvk_Kapertrag_keine_Leermeldung", {"160085494"}},
    {"AnmeldungOhneMonat",
     {{"KapEAnm", "X"}, {"KapEStAnm/AnmKJ", "2024"}},
     "mvk_KapertragohneKjundMon",
     {"160085436"},
     "KapEStAnm/AnmKJ"},
    {"MonatAbgelaufen",
     {{"KapEAnm", "X"}, {"KapEStAnm/AnmKJ", "2024"}, {"KapEStAnm/Monat", "05"}},
     "mvk_Monatsmeldung_nichtInZukunft",
     {}},
    {"LaufenderMonat",
     {{"KapEAnm", "X"}, {"KapEStAnm/AnmKJ", "2024"}, {"KapEStAnm/Monat", "06"}},
     "mvk_Monatsmeldung_nichtInZukunft",
     {"160085461"},
     "KapEStAnm/Monat"},
    {"ZahlungMitAnmeldejahr",
     {{"AnmZahl36a", "X"}, {"KapEStAnm/AnmKJ", "2024"}},
     "mvk_P36aErlaubteFelder",
     {"160085438"}},
    {"ZahlungMitSteuerbetrag",
     {{"AnmZahl36a", "X"}, {"KapEStAnm/AbzufuehrendeAbzugsbetraege/AbzugsbetragSz", "1.00"}},
     "mvk_P36aErlaubteFelder",
     {"160085438"}},
    {"ZahlungOhneKasten",
     {{"Anm_Zahlung_P31_3/LetzterTagGeschaeftsjahr", "31.12.2024"}},
     "mvk_Zahlung36aAbs4_ohne_AnmZahl36a",
     {"160085460"}},
    {"Zahlung15Prozent",
     {{"Anm_Zahlung_P31_3/P31_3/ZahlungP36aAbs4", "1000"}, {"Anm_Zahlung_P31_3/P31_3/ZahlungP36aAbs4St", "150"}},
     "mvk_ZahlungP36aAbs4_15Prozent",
     {}},
    {"ZahlungNicht15Prozent",
     {{"Anm_Zahlung_P31_3/P31_3/ZahlungP36aAbs4", "1000"}, {"Anm_Zahlung_P31_3/P31_3/ZahlungP36aAbs4St", "149"}},
     "mvk_ZahlungP36aAbs4_15Prozent",
     {"160085453"}},
    {"LetzterTagImVorjahr",
     {{"Anm_Zahlung_P31_3/LetzterTagGeschaeftsjahr", "31.12.2023"}},
     "mvk_ZahlungP36aAbs4_LetzterTagGeschaeftsjahr_Falsch",
     {"160085466"}},
    {"WIDUndSteuernummer",
     {{"WID", "DE123456789"}, {"StNr", "2324081508151"}},
     "mvk_WID_BuStNr_Nicht_Gemeinsam",
     {"160085117"}},
    {"VorherigeSteuernummerBeiErstanmeldung",
     {{"BArt", "0"}, {"StNrVorh", "2324081508151"}},
     "mvk_StNrVorh_BedingtesPflichtfeldInvers",
     {"160085014"}},
    {"SummeStimmtNicht",
     {{"KapEStAnm/AbzufuehrendeAbzugsbetraege/AbzugsbetragSt", "1500"}, {kSchluss + "P50_Nr1/P50Abs1S2Nr1St", "1000"}},
     "mvk_Summenpruefung_Abzugsbetraege_St",
     {"160085450"}},
    {"ZerlegungssummeEinEuroDaneben",
     {{"Zerlegungsdaten/Sum/ZSum", "1501.00"}, {"KapEStAnm/AbzufuehrendeAbzugsbetraege/AbzugsbetragSt", "1500"}},
     "mvk_ZSum_ungleichAbzugsbetrag",
     {}},
    {"ZerlegungssummeOhneEinzelwerte",
     {{"Zerlegungsdaten/Sum/ZSum", "1.00"}},
     "mvk_ZSum_FalscherWert_Erg1",
     {"160085455"}},
    {"ZeitraumEinJahrUndEinTag",
     {{kZw1 + "ZwischenAusschuettungZeitraum", "01.01.2023-01.01.2024"}},
     "mvk_Zwischenausschuettung_Zeitraum_0",
     {"160085114"}},
    {"ZeitraumEinJahr",
     {{kZw1 + "ZwischenAusschuettungZeitraum", "02.01.2023-01.01.2024"}},
     "mvk_Zwischenausschuettung_Zeitraum_0",
     {}},
    {"ZeitraumEndetNachAusschuettung",
     {{kZw2 + "ZwischenAusschuettungZeitraum", "01.01.2024-31.03.2024"}, {kZw2 + "AusschuettungsDat", "30.03.2024"}},
     "mvk_ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat_1",
     {"160085513"}},
    {"ZeitraumOhneAusschuettungsdatum",
     {{kZw1 + "ZwischenAusschuettungZeitraum", "01.01.2024-31.03.2024"}},
     "mvk_ZwischenAusschuettungsDatum_Pflicht_0",
     {"160085068"},
     "KapEStAnm/Zwischenausschuettung_1/AusschuettungsDat"},
    {"VeraeusserungNachAnmeldemonat",
     {{"KapEStAnm/AnmKJ", "2024"}, {"KapEStAnm/Monat", "03"}, {kVer + "Veraeusserungsdatum", "01.04.2024"}},
     "mvk_Veraeusserungsdatum_nicht_nach_Anmeldemonat",
     {"160085529"}},
    {"ErgaenzendeAngabenOhneText",
     {{"Erg_Ang/WeitereSachvAuswahl", "X"}},
     "mvk_weitere_Sachv_gemeinsam",
     {"160085227"}},
};
// For a base of 1000, 15 % is 150: a tax of 151 still passes and 152 is reported. The section 36a
// payment is held tighter, as 149 instead of 150 is already reported. A period counts both its
// first and last day: 02.01.2023 to 01.01.2024 is exactly one year and passes, while a start on
// 01.01.2023 is one day too long. Ticking both boxes and ticking neither give the same id.
INSTANTIATE_TEST_SUITE_P(Anmeldung, KapEStRegel, ::testing::ValuesIn(kAnmeldung), fallName);

}  // namespace

// The controller expands the field placeholders of a message: the text
// that reaches the result carries each field's position text between the
// dollar signs (which the frame turns into a readable path), not the
// unique name with its index list.
TEST(KapEStMeldungstext, PlaceholdersAreExpanded) {
    // Works on the harness directly instead of through lauf, because the text of the finding is
    // checked here and not its id or position. The fixed validation date is therefore not set.
    tazu::ixo2::testing::RuleHarness h = harness();
    // The rule is triggered by storing the same number as previous and as current tax number. Both
    // paths have two steps, hence two indexes.
    h.setze("/KapEStInvStG/StNrVorh", {1, 1}, "2324081508151");
    h.setze("/KapEStInvStG/StNr", {1, 1}, "2324081508151");
    const Befunde befunde = h.regel("mvk_Steuernummern_ungleich");
    // Fatal on purpose: the lines below read the first finding, which must not happen on an empty
    // result.
    ASSERT_EQ(befunde.size(), 1u);
    // Both checks are needed. The absence of the index list alone would also hold for a text that
    // had lost its placeholder altogether.
    EXPECT_EQ(befunde[0].text.find("@-2@"), std::string::npos) << befunde[0].text;
    // Looks for the longer of the two field names, since a search for "StNr" would also be met by
    // "StNrVorh" and prove less.
    EXPECT_NE(befunde[0].text.find("StNrVorh"), std::string::npos) << befunde[0].text;
}

// A rule of this data type reads no index vector: {0}, {1} and an empty
// vector give the same result.
TEST(KapEStRegelAufruf, TheIndexVectorDoesNotMatter) {
    // The three vectors live in a temporary list that lasts for the whole loop, so binding each by
    // reference is sound.
    for (const tazu::ixo2::RuleIndexes& indizes :
         {tazu::ixo2::RuleIndexes{0}, tazu::ixo2::RuleIndexes{1}, tazu::ixo2::RuleIndexes{}}) {
        // Built anew in each pass, so that a finding can only stem from the run with the current
        // index vector.
        tazu::ixo2::testing::RuleHarness h = harness();
        // The same input as the case AnmKJDavor, which is known to give one finding. A value on
        // which the rule stays silent would not show whether the rule ran at all.
        h.setze("/KapEStInvStG/KapEStAnm/AnmKJ", {1, 1, 1}, "2023");
        // Compares only the number of findings; id and position for this input are covered by
        // AnmKJDavor.
        EXPECT_EQ(h.regel("mvk_AnmKJ_falscheModulversion", indizes).size(), 1u);
    }
}
