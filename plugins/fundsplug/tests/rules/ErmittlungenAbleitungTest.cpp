// The derivation rules of the annex ATV's determinations: where the
// determination is given, its fund gains' switches fit and a counted income
// row carries an amount, the determination must equal the amounts of the
// counted rows weighted by category and rounded. One case per weighting,
// rounding direction, switch state and row filter that matters.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "ErmittlungenAnlage.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IValidatorIntern.h"
#include "ruleruntime/meta/ValidationCommand.h"

using namespace fundsplug_test;
using namespace morvelrules_48_0;
using tazu::ixo2::testing::BefundSammler;
using tazu::ixo2::testing::mitSchluessel;

namespace {

const char* const kHaupt = "/InvSt1/Allgemeines/";
const char* const kAnleger = "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/";

// The three fund gains for all investors on the main form: "1" determined,
// "2" not determined, nullptr no switch.
void gewinne(AnlageAtv& a, const char* aktien, const char* abkommen, const char* tfg)
{
    if (aktien != nullptr) a.feld(std::string(kHaupt) + "AktiengewinnErmittelt", aktien);
    if (abkommen != nullptr) a.feld(std::string(kHaupt) + "AbkommensgewinnErmittelt", abkommen);
    if (tfg != nullptr) a.feld(std::string(kHaupt) + "TFG", tfg);
}

// The investor's own switches where the main form says "2".
void anlegerGewinne(AnlageAtv& a, const char* aktien, const char* abkommen, const char* tfg)
{
    if (aktien != nullptr) a.feld(std::string(kAnleger) + "Fonds_Aktiengewinn_Anlegerindividuell", aktien);
    if (abkommen != nullptr) a.feld(std::string(kAnleger) + "Fonds_Abkommensgewinn_Anlegerindividuell", abkommen);
    if (tfg != nullptr) a.feld(std::string(kAnleger) + "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", tfg);
}

struct Fall {
    const char* name;
    const char* regel;
    const char* id;
    const char* feld;  // the determination, below /FB/AT/Feststellungen/
    std::function<void(AnlageAtv&)> daten;
    const char* richtig;  // a value that passes, nullptr: none is checked
    const char* falsch;   // a value that is reported, nullptr: none
};

void zeilen344(AnlageAtv& a, const char* art)
{
    a.zeile(1, art, "1", {{"Erg_Ang/AuslSt", "40.00"}, {"Erg_Ang/QST_FIKTIV", "0.00"}});
    a.zeile(2, art, "5", {{"Erg_Ang/AuslSt", "100.00"}, {"Erg_Ang/QST_FIKTIV", "0.00"}});
}

void zeilen351(AnlageAtv& a)
{
    a.zeile(1, "2", "3", {{"Erg_Ang/AuslSt", "200.00"}});
    a.zeile(2, "2", "12", {{"Erg_Ang/AuslSt", "10.00"}});
}

void zeilen346(AnlageAtv& a)
{
    a.zeile(1, "1", "3", {{"Erg_Ang/GewSt8b", "10.01"}});
    a.zeile(2, "1", "5", {{"Erg_Ang/GewStmit", "1.01"}, {"Erg_Ang/GewStohne", "0.00"}});
}

const Fall kFaelle[] = {
    // Credit of foreign tax: a plain sum, categories 5, 6, 7 and 15 left
    // out for the first two sections only.
    {"AnrechnungOhneKategorie5", "mvk_Regel_344_1", "10344", "KjP/KSt_AuslStAnrechnung",
     [](AnlageAtv& a) { zeilen344(a, "1"); }, "40.00", "140.00"},
    {"AnrechnungPrivatvermoegenZaehltJedeKategorie", "mvk_Regel_355", "10355", "KnPPV/NPPV_AuslStAnrechnung",
     [](AnlageAtv& a) { zeilen344(a, "3"); }, "140.00", "40.00"},
    {"AnrechnungFiktiveQuellensteuerZaehlt", "mvk_Regel_350", "10350", "KnPBV/NPBV_AuslStAnrechnung",
     [](AnlageAtv& a) { a.zeile(1, "2", "1", {{"Erg_Ang/AuslSt", "0.00"}, {"Erg_Ang/QST_FIKTIV", "30.00"}}); },
     "30.00", "30.01"},
    {"AnrechnungZeileAndererAnlegerartZaehltNicht", "mvk_Regel_344_1", "10344", "KjP/KSt_AuslStAnrechnung",
     [](AnlageAtv& a) {
         zeilen344(a, "1");
         a.zeile(3, "2", "1", {{"Erg_Ang/AuslSt", "1000.00"}});
     },
     "40.00", "1040.00"},
    // Deduction of corporate investors, rounded up.
    {"AbzugKjPRundetAuf", "mvk_Regel_345", "10345", "KjP/KSt_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "1", "1", "1");
         a.zeile(1, "1", "11", {{"Erg_Ang/AuslSt", "0.01"}});
     },
     "0.01", "0.00"},
    {"AbzugKjPKategorie9ZaehltNurZurAnwesenheit", "mvk_Regel_345", "10345", "KjP/KSt_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "1", "1", "1");
         a.zeile(1, "1", "9", {{"Erg_Ang/AuslSt", "5.00"}});
     },
     "0.00", "5.00"},
    {"AbzugKjPFormelIVLaesstKategorie9Aus", "mvk_Regel_345_6", "10345_6", "KjP/KSt_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "1", "2", "2");
         anlegerGewinne(a, nullptr, "2", "2");
         a.zeile(1, "1", "9", {{"Erg_Ang/AuslSt", "5.00"}});
     },
     nullptr, nullptr},
    {"AbzugKjPAbkommensgewinnNichtErmittelt", "mvk_Regel_345_2", "10345_2", "KjP/KSt_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "1", "2", "1");
         anlegerGewinne(a, nullptr, "2", nullptr);
         a.zeile(1, "1", "9", {{"Erg_Ang_ohne_AbkG/AuslSt_AbkG", "8.00"}});
         a.zeile(2, "1", "12", {{"Erg_Ang/AuslSt", "10.00"}});
     },
     "14.00", "18.00"},
    // Deduction of business-asset holders: the weights under four of the
    // eight combinations.
    {"AbzugBVAlleErmittelt", "mvk_Regel_351", "10351", "KnPBV/NPBV_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "1", "1", "1");
         zeilen351(a);
     },
     "127.00", "127.01"},
    {"AbzugBVAktiengewinnNichtErmittelt", "mvk_Regel_351_1", "10351_1", "KnPBV/NPBV_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "2", "1", "1");
         anlegerGewinne(a, "2", nullptr, nullptr);
         zeilen351(a);
     },
     "207.00", "127.00"},
    {"AbzugBVTeilfreistellungsgewinnNichtErmittelt", "mvk_Regel_351_3", "10351_3", "KnPBV/NPBV_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "1", "1", "2");
         anlegerGewinne(a, nullptr, nullptr, "2");
         zeilen351(a);
     },
     "130.00", "127.00"},
    {"AbzugBVNichtsErmittelt", "mvk_Regel_351_7", "10351_7", "KnPBV/NPBV_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "2", "2", "2");
         anlegerGewinne(a, "2", "2", "2");
         zeilen351(a);
     },
     "210.00", "127.00"},
    {"AbzugBVRundetAuf", "mvk_Regel_351", "10351", "KnPBV/NPBV_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "1", "1", "1");
         a.zeile(1, "2", "2", {{"Erg_Ang/AuslSt", "10.01"}});
     },
     "6.01", "6.00"},
    // Switch states: the investor's switch decides where the main form
    // says "2"; without it the gain is in neither state.
    {"SchalterDesAnlegersErmittelt", "mvk_Regel_351", "10351", "KnPBV/NPBV_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "2", "1", "1");
         anlegerGewinne(a, "1", nullptr, nullptr);
         zeilen351(a);
     },
     "127.00", "207.00"},
    {"OhneSchalterDesAnlegersKeinZustand", "mvk_Regel_351_1", "10351_1", "KnPBV/NPBV_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, "2", "1", "1");
         zeilen351(a);
     },
     nullptr, nullptr},
    {"OhneSchalterDesHauptformularsZaehltDerDesAnlegers", "mvk_Regel_351", "10351", "KnPBV/NPBV_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, nullptr, "1", "1");
         anlegerGewinne(a, "1", nullptr, nullptr);
         zeilen351(a);
     },
     "127.00", "207.00"},
    // Foreign income.
    {"EinkuenfteBV", "mvk_Regel_349", "10349", "KnPBV/NPBV_AuslEK",
     [](AnlageAtv& a) {
         gewinne(a, "1", "1", "1");
         a.zeile(1, "2", "2", {{"Erg_Ang/AuslEK", "100.00"}});
         a.zeile(2, "2", "14", {{"Erg_Ang/AuslEK", "50.00"}});
     },
     "70.00", "150.00"},
    {"EinkuenftePV", "mvk_Regel_354", "10354", "KnPPV/NPPV_AuslEK",
     [](AnlageAtv& a) {
         gewinne(a, nullptr, "1", "1");
         a.zeile(1, "3", "1", {{"Erg_Ang/AuslEK", "100.00"}});
         a.zeile(2, "3", "11", {{"Erg_Ang/AuslEK", "100.00"}});
     },
     "170.00", "170.01"},
    {"EinkuenftePVTeilfreistellungsgewinnNichtErmittelt", "mvk_Regel_354_2", "10354_2", "KnPPV/NPPV_AuslEK",
     [](AnlageAtv& a) {
         gewinne(a, nullptr, "1", "2");
         anlegerGewinne(a, nullptr, nullptr, "2");
         a.zeile(1, "3", "1", {{"Erg_Ang/AuslEK", "100.00"}});
         a.zeile(2, "3", "11", {{"Erg_Ang/AuslEK", "100.00"}});
         a.zeile(3, "3", "9", {{"Erg_Ang_ohne_TFG/AuslEK_TFG", "5.00"}});
     },
     "205.00", "170.00"},
    {"AbzugPV", "mvk_Regel_356", "10356", "KnPPV/NPPV_AuslStAbzug",
     [](AnlageAtv& a) {
         gewinne(a, nullptr, "1", "1");
         a.zeile(1, "3", "2", {{"Erg_Ang/AuslSt", "10.00"}});
         a.zeile(2, "3", "12", {{"Erg_Ang/AuslSt", "10.00"}});
     },
     "18.50", "20.00"},
    // Trade-tax exception of corporate investors.
    {"GewStAusnahme", "mvk_Regel_346", "10346", "KjP/KSt_GewSt4512Ausnahme",
     [](AnlageAtv& a) {
         gewinne(a, "1", nullptr, nullptr);
         zeilen346(a);
     },
     "10.12", "10.11"},
    {"GewStAusnahmeAktiengewinnNichtErmittelt", "mvk_Regel_346_1", "10346_1", "KjP/KSt_GewSt4512Ausnahme",
     [](AnlageAtv& a) {
         gewinne(a, "2", nullptr, nullptr);
         anlegerGewinne(a, "2", nullptr, nullptr);
         zeilen346(a);
     },
     "0.61", "10.12"},
    // GewSt451, rounded down.
    {"GewSt451KjP", "mvk_Regel_348", "10348", "KjP/KSt_GewSt451",
     [](AnlageAtv& a) {
         gewinne(a, "1", nullptr, nullptr);
         a.zeile(1, "1", "3", {{"Verwendung/AusgeschuettetErtrag", "100.00"}, {"Verwendung/EK/AglE", "0.00"}});
     },
     "95.00", "100.00"},
    {"GewSt451BV", "mvk_Regel_352", "10352", "KnPBV/NPBV_GewSt451",
     [](AnlageAtv& a) {
         gewinne(a, "1", nullptr, nullptr);
         a.zeile(1, "2", "3", {{"Verwendung/AusgeschuettetErtrag", "100.00"}});
     },
     "40.00", "95.00"},
    {"GewSt451AktiengewinnNichtErmittelt", "mvk_Regel_348_1", "10348_1", "KjP/KSt_GewSt451",
     [](AnlageAtv& a) {
         gewinne(a, "2", nullptr, nullptr);
         anlegerGewinne(a, "2", nullptr, nullptr);
         a.zeile(1, "1", "3", {{"Verwendung/AusgeschuettetErtrag", "1000.00"}});
         a.zeile(2, "1", "5",
                 {{"Erg_Ang/InlBetEinImmoErtMitAnspruch", "10.00"}, {"Erg_Ang/InlBetEinImmoErtOhneAnspruch", "5.00"}},
                 "4");
     },
     "11.00", "961.00"},
    {"GewSt451PVRundetAb", "mvk_Regel_357", "10357", "KnPPV/NPPV_GewSt451",
     [](AnlageAtv& a) { a.zeile(1, "3", "5", {{"Erg_Ang/InlBetEinImmoErtMitAnspruch", "10.01"}}, "4"); }, "6.00",
     "6.01"},
    {"GewSt451AndereUnterkategorieZaehltNicht", "mvk_Regel_357", "10357", "KnPPV/NPPV_GewSt451",
     [](AnlageAtv& a) { a.zeile(1, "3", "5", {{"Erg_Ang/InlBetEinImmoErtMitAnspruch", "10.00"}}, "3"); }, nullptr,
     nullptr},
    // GewSt452, rounded down; zero where the partial-exemption gain is not
    // determined.
    {"GewSt452PVRundetAb", "mvk_Regel_358", "10358", "KnPPV/NPPV_GewSt452",
     [](AnlageAtv& a) {
         gewinne(a, nullptr, nullptr, "1");
         a.zeile(1, "3", "12", {{"Verwendung/AusgeschuettetErtrag", "1.00"}});
     },
     "0.07", "0.08"},
    {"GewSt452KjP", "mvk_Regel_347", "10347", "KjP/KSt_GewSt452",
     [](AnlageAtv& a) {
         gewinne(a, nullptr, nullptr, "1");
         a.zeile(1, "1", "13", {{"Verwendung/STK/Zufluss15", "10.05"}});
         a.zeile(2, "1", "9", {{"Erg_Ang/AnlegerTeilfreistellungsgewinne", "10.00"}});
     },
     "8.01", "3.01"},
    {"GewSt452NullWennNichtErmittelt", "mvk_Regel_353_1", "10353_1", "KnPBV/NPBV_GewSt452",
     [](AnlageAtv& a) {
         gewinne(a, nullptr, nullptr, "2");
         anlegerGewinne(a, nullptr, nullptr, "2");
         a.zeile(1, "2", "11", {{"Verwendung/AusgeschuettetErtrag", "100.00"}});
     },
     "0.00", "30.00"},
};

}  // namespace

class ErmittlungenAbleitung : public testing::TestWithParam<Fall> {};

TEST_P(ErmittlungenAbleitung, ReportsOnlyADifferentDetermination)
{
    const Fall& f = GetParam();
    const std::string feld = std::string("/FB/AT/Feststellungen/") + f.feld;
    const auto lauf = [&](const char* wert) {
        auto h = harness();
        AnlageAtv a(h);
        f.daten(a);
        if (wert != nullptr) a.feld(feld, wert);
        return mitSchluessel(h.regel(f.regel, {0}), f.id);
    };
    if (f.richtig != nullptr) {
        const auto befunde = lauf(f.richtig);
        EXPECT_TRUE(befunde.empty()) << f.richtig << ": " << befunde.front();
    }
    if (f.falsch != nullptr) {
        const auto befunde = lauf(f.falsch);
        ASSERT_EQ(befunde.size(), 1u) << f.falsch;
        EXPECT_EQ(befunde[0].pfad, feld);
        EXPECT_EQ(befunde[0].text,
                  "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten "
                  "Einkünften fehlerhaft abgeleitet (1. Anleger, 1. Anlage ATV).");
    }
    if (f.richtig == nullptr && f.falsch == nullptr) {
        // The rule does not apply: no value of the field is reported.
        EXPECT_TRUE(lauf("999.99").empty());
    }
    // Without the determination nothing is derived, whatever the rows say.
    EXPECT_TRUE(lauf(nullptr).empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, ErmittlungenAbleitung, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(ErmittlungenAbleitungOhneZeilen, NoCountedAmountNoDerivation)
{
    auto h = harness();
    AnlageAtv a(h);
    gewinne(a, "1", "1", "1");
    a.feld("/FB/AT/Feststellungen/KnPBV/NPBV_AuslStAbzug", "5.00");
    a.zeile(1, "2", "1", {{"Erg_Ang/AuslEK", "5.00"}});
    EXPECT_TRUE(h.regel("mvk_Regel_351", {0}).empty());
}

// Two Anlagen ATV of one investor, each with its own rows of two investor
// kinds: a row's category and kind count only for the Anlage it stands in,
// also where several columns of the sum share one row filter.
TEST(ErmittlungenAbleitungJeAnlage, EachAnlageIsDerivedFromItsOwnRows)
{
    const std::string feld = "/FB/AT/Feststellungen/KjP/KSt_AuslStAbzug";
    const auto lauf = [&](const char* erste, const char* zweite) {
        auto h = harness();
        AnlageAtv a(h, 1, 1);
        gewinne(a, "2", "2", "2");
        anlegerGewinne(a, "2", "2", "2");
        a.zeile(1, "1", "1", {{"Erg_Ang/AuslSt", "10.00"}});
        a.zeile(2, "1", "9", {{"Erg_Ang_ohne_AbkG/AuslSt_AbkG", "2.00"}, {"Erg_Ang_ohne_TFG/AuslSt_TFG", "3.00"}});
        a.zeile(3, "2", "1", {{"Erg_Ang/AuslSt", "100.00"}});
        a.feld(feld, erste);
        AnlageAtv b(h, 1, 2);
        b.zeile(1, "1", "9a", {{"Erg_Ang_ohne_TFG/AuslSt_TFG", "4.00"}});
        b.zeile(2, "1", "2", {{"Erg_Ang/AuslSt", "1.00"}});
        b.zeile(3, "3", "9", {{"Erg_Ang_ohne_AbkG/AuslSt_AbkG", "50.00"}});
        b.feld(feld, zweite);
        return mitSchluessel(h.regel("mvk_Regel_345_7", {0}), "10345_7");
    };
    EXPECT_TRUE(lauf("15.00", "5.00").empty());
    // A wrong value in one Anlage is reported there alone.
    const std::tuple<const char*, const char*, int> falsch[] = {{"15.00", "15.00", 2}, {"5.00", "5.00", 1}};
    for (const auto& [erste, zweite, anlage] : falsch) {
        const auto befunde = lauf(erste, zweite);
        ASSERT_EQ(befunde.size(), 1u) << erste << " " << zweite;
        EXPECT_EQ(befunde[0].pfad, feld);
        EXPECT_EQ(befunde[0].text,
                  "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften "
                  "fehlerhaft abgeleitet (1. Anleger, " + std::to_string(anlage) + ". Anlage ATV).");
    }
}

namespace {

// The deduction of corporate investors where the treaty gain is not
// determined: the main form leaves it to the investor, whose own switch
// says "2"; the rows derive 14.00, so 18.00 is reported.
const char* const kSchalterRegel = "mvk_Regel_345_2";
const char* const kSchalterId = "10345_2";

void schalterAnlage(AnlageAtv& a)
{
    a.zeile(1, "1", "9", {{"Erg_Ang_ohne_AbkG/AuslSt_AbkG", "8.00"}});
    a.zeile(2, "1", "12", {{"Erg_Ang/AuslSt", "10.00"}});
    a.feld("/FB/AT/Feststellungen/KjP/KSt_AuslStAbzug", "18.00");
}

// Runs the rule, stores the first investor's treaty switch, runs the rule
// again, in one run; counts the rule's reports after each call.
class ZweiAufrufe : public IValidatorIntern {
public:
    explicit ZweiAufrufe(const BefundSammler& sammler) : sammler(sammler) {}

    void checkPreliminary(MainValidatorController&) const override {}
    void checkAll(MainValidatorController& ctrl, const ValidierungsModus&) const override
    {
        const tazu::ixo2::CompiledRule& regel = *fundRegeln().find(kSchalterRegel);
        fundRegeln().runTimed(ctrl, regel, {0});
        nachErstem = mitSchluessel(sammler.befunde, kSchalterId).size();
        const std::string pfad = std::string(kAnleger) + "Fonds_Abkommensgewinn_Anlegerindividuell";
        RtInternalIdentifier id(ctrl.getMeta()->getUniqueName(pfad), indizesImPfad(pfad, 1, 1, 1), -2);
        id.setUsb(ctrl.getContext()->getIndexMapper().toInternalIndex(id));
        ctrl.getContext()->putValue(id, "2", "2");
        fundRegeln().runTimed(ctrl, regel, {0});
        nachZweitem = mitSchluessel(sammler.befunde, kSchalterId).size() - nachErstem;
    }
    void checkPartial(MainValidatorController&, const ValidierungsModus&,
                      const std::map<std::string, RtInternalIdentifier>&) const override
    {
    }

    mutable std::size_t nachErstem = 0;
    mutable std::size_t nachZweitem = 0;

private:
    const BefundSammler& sammler;
};

}  // namespace

// Two investors with the same rows and the same wrong determination, each
// with a treaty switch of its own: the rule applies to the one whose
// switch says "2" alone, whichever investor comes first.
TEST(ErmittlungenAbleitungJeAnleger, EachInvestorsOwnSwitchDecides)
{
    const std::pair<const char*, const char*> schalter[] = {{"2", "1"}, {"1", "2"}};
    for (const auto& [erster, zweiter] : schalter) {
        auto h = harness();
        AnlageAtv a(h, 1, 1);
        gewinne(a, "1", "2", "1");
        anlegerGewinne(a, nullptr, erster, nullptr);
        schalterAnlage(a);
        AnlageAtv b(h, 2, 1);
        anlegerGewinne(b, nullptr, zweiter, nullptr);
        schalterAnlage(b);
        const auto befunde = mitSchluessel(h.regel(kSchalterRegel, {0}), kSchalterId);
        ASSERT_EQ(befunde.size(), 1u) << erster << " " << zweiter;
        EXPECT_EQ(befunde[0].text,
                  std::string("Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten "
                              "Einkünften fehlerhaft abgeleitet (") +
                      (*erster == '2' ? "1" : "2") + ". Anleger, 1. Anlage ATV).");
    }
}

// The investor's switch is stored between two calls of one run: the
// second call reads it as it is then.
TEST(ErmittlungenAbleitungJeAnleger, ASwitchStoredBetweenTwoCallsOfARunReachesTheSecond)
{
    auto h = harness();
    AnlageAtv a(h);
    gewinne(a, "1", "2", "1");
    schalterAnlage(a);
    BefundSammler sammler;
    const ZweiAufrufe regeln(sammler);
    ValidationCommand command(&regeln, &h.modus(), fundMeta().getMetaDataValidierung(), nullptr);
    command.validate(&h.getDaten(), {}, sammler);
    EXPECT_EQ(regeln.nachErstem, 0u);
    EXPECT_EQ(regeln.nachZweitem, 1u);
}
