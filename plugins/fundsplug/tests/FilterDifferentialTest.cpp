// The row filters worked out in advance against the plain walk: random
// payloads whose rows share categories, kinds and dates often, validated
// both ways; every report must be the same, in the same order. A second
// kind of payload gives the rules that compare rows with rows (same
// category, earlier row, earlier Anlage ATV, other investor) many rows in
// one Anlage ATV, sorted or shuffled, so that groups and position bounds
// are long and each of those rules reports. A third kind orders the rows
// of the sort-order rule sorted, shuffled, partly sorted or reversed, with
// empty, absent, non-numeric and unreadable numbers among them. Whole
// runs on the second kind of payload let the filters of many rules share
// what they read of the same rows.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FundRegeln.h"
#include "meta/MetaTabellen.h"
#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IValidatorIntern.h"
#include "ruleruntime/meta/ValidationCommand.h"

using namespace fundsplug_test;
using namespace morvelrules_48_0;
using tazu::ixo2::testing::BefundSammler;
using tazu::ixo2::testing::Befunde;

namespace {

std::vector<std::string> teile(const std::string& pfad)
{
    std::vector<std::string> t;
    std::string teil;
    std::istringstream in(pfad);
    while (std::getline(in, teil, '/')) {
        if (!teil.empty()) t.push_back(teil);
    }
    return t;
}

// A few values per format, so that rows often agree.
std::vector<std::string> werteFuer(const FeldBeschreibung& f)
{
    switch (f.formatCode) {
    case 0: {
        const auto* p = static_cast<const ZahlParameter*>(f.formatParameter);
        const int stellen = p != nullptr && p->Nachkommastellen > 0 ? p->Nachkommastellen : 0;
        const std::string nachkomma = stellen > 0 ? "." + std::string(static_cast<std::size_t>(stellen), '0') : "";
        return {"0" + nachkomma, "1" + nachkomma, "5" + nachkomma, "-2" + nachkomma};
    }
    case 2: return {"01.01.2024", "30.06.2024", "31.12.2024"};
    case 4: return {"1"};
    case 5: return {"1", "2"};
    case 6: return {"2815081508154", "2815091508152"};
    case 7: {
        std::vector<std::string> w;
        const auto* p = static_cast<const EnumerationParameter*>(f.formatParameter);
        for (TextListe t = p != nullptr ? p->werte : nullptr; t != nullptr && *t != nullptr; ++t) w.emplace_back(*t);
        if (w.size() > 4) w.resize(4);
        return w.empty() ? std::vector<std::string>{"1"} : w;
    }
    default: return {"A", "B"};
    }
}

// Every field under /FB at up to two investors and Anlagen ATV and up to
// four income rows, each given with the chance of one half.
void zufallsNutzdaten(tazu::ixo2::testing::RuleHarness& h, std::mt19937& zufall)
{
    h.leere();
    std::bernoulli_distribution gegeben(0.5);
    for (const FeldBeschreibung* f = tazu_invstg51feststellung_4::kFelder; f->pfadName != nullptr; ++f) {
        const std::string pfad = f->pfadName;
        if (pfad.rfind("/FB/", 0) != 0) continue;
        const std::vector<std::string> t = teile(pfad);
        const std::vector<std::string> werte = werteFuer(*f);
        std::uniform_int_distribution<std::size_t> wahl(0, werte.size() - 1);
        // Repeated layers: FB (1), AT (2), BS (3), Eintragung (4).
        std::vector<int> grenzen(t.size(), 1);
        grenzen[0] = 2;
        if (t.size() > 1 && (t[1] == "AT")) grenzen[1] = 2;
        if (t.size() > 2 && t[2] == "BS") grenzen[2] = 2;
        if (t.size() > 3 && t[3] == "Eintragung") grenzen[3] = 4;
        std::vector<int> idx(t.size(), 1);
        for (;;) {
            if (gegeben(zufall)) h.setze(pfad, idx, werte[wahl(zufall)]);
            std::size_t k = 0;
            while (k < idx.size() && ++idx[k] > grenzen[k]) idx[k++] = 1;
            if (k == idx.size()) break;
        }
    }
}

// The fields the row-against-row rules read, over a few investors and
// Anlagen ATV and many income rows; categories, kinds and dates from small
// sets, in order or shuffled.
void zeilenNutzdaten(tazu::ixo2::testing::RuleHarness& h, std::mt19937& zufall, int anleger, int anlagen,
                     int zeilen)
{
    h.leere();
    std::bernoulli_distribution oft(0.85);
    std::bernoulli_distribution selten(0.15);
    std::bernoulli_distribution sortiert(0.5);
    const auto eines = [&](std::initializer_list<const char*> werte) {
        std::uniform_int_distribution<std::size_t> wahl(0, werte.size() - 1);
        return std::string(*(werte.begin() + wahl(zufall)));
    };
    const auto datum = [&] { return eines({"01.01.2024", "30.06.2024", "30.06.2024", "31.12.2024"}); };
    for (int i = 1; i <= anleger; ++i) {
        if (oft(zufall)) h.setze("/FB/Allgemein/Steuernummer", {i, 1, 1}, eines({"2815081508154", "2815091508152"}));
        for (int b = 1; b <= 3; ++b) {
            if (oft(zufall)) h.setze("/FB/Teilwert/BS/BilanzstichtagAnleger", {i, 1, b, 1}, datum());
        }
        for (int a = 1; a <= anlagen; ++a) {
            if (oft(zufall)) h.setze("/FB/AT/Allgemeines/Ertragsverwendung", {i, a, 1, 1}, eines({"1", "2", "2", "3"}));
            if (oft(zufall)) h.setze("/FB/AT/Allgemeines/Zurechnungszeitpunkt", {i, a, 1, 1}, datum());
            if (oft(zufall)) h.setze("/FB/AT/Feststellungen/Feststellung/Datum_VG", {i, a, 1, 1, 1}, datum());
            if (selten(zufall)) h.setze("/FB/AT/Feststellungen/Feststellung/Datum_fikVG", {i, a, 1, 1, 1}, datum());
            const bool inOrdnung = sortiert(zufall);
            for (int r = 1; r <= zeilen; ++r) {
                const std::vector<int> zeile{i, a, 1, r, 1};
                // Categories of both kinds the rules tell apart, in ascending order.
                static const char* const kategorien[] = {"1", "2", "8", "10"};
                static const char* const alsZahl[] = {"10", "20", "80", "100"};
                const int k = inOrdnung ? (r - 1) * 4 / zeilen : std::uniform_int_distribution<int>(0, 3)(zufall);
                if (oft(zufall)) h.setze("/FB/AT/EK/Eintragung/Ertragskategorie", zeile, kategorien[k]);
                if (oft(zufall)) h.setze("/FB/AT/EK/Eintragung/Ertragskategorie_alsZahl", zeile, alsZahl[k]);
                if (oft(zufall)) h.setze("/FB/AT/EK/Eintragung/Unterkategorie", zeile, eines({"1", "2"}));
                if (oft(zufall)) {
                    h.setze("/FB/AT/EK/Eintragung/Anlegerart", zeile,
                            inOrdnung ? std::to_string(1 + (r - 1) % 3) : eines({"1", "2", "3"}));
                }
                const auto betrag = [&](const char* pfad, std::vector<int> indizes) {
                    if (oft(zufall)) h.setze(pfad, indizes, eines({"0.00", "1.00", "2.00", "3.00"}));
                };
                betrag("/FB/AT/EK/Eintragung/Lfd/LfdEK", {i, a, 1, r, 1, 1});
                betrag("/FB/AT/EK/Eintragung/Verwendung/AusgeschuettetErtrag", {i, a, 1, r, 1, 1});
                betrag("/FB/AT/EK/Eintragung/Verwendung/VeraeusserungUntergangNegativ", {i, a, 1, r, 1, 1});
                betrag("/FB/AT/EK/Eintragung/Verwendung/EK/VeraeusserungZufluss", {i, a, 1, r, 1, 1, 1});
                betrag("/FB/AT/EK/Eintragung/Verwendung/STK/VeraeusserungUntergangPositiv", {i, a, 1, r, 1, 1, 1});
                for (const char* voran : {"VoranAusgeschuettet", "VoranPositivWeg", "VoranNegativWeg", "VoranSchlussa"}) {
                    betrag(("/FB/AT/EK/Eintragung/Vorangehend/" + std::string(voran)).c_str(), {i, a, 1, r, 1, 1});
                }
            }
        }
    }
}

// How the rows of one Anlage ATV stand against the sort order the
// sort-order rule asks for.
enum class Ordnung { sortiert, gemischt, teilweise, umgekehrt };

// The kind, category number and sub-category of the rows of a few
// Anlagen ATV, in the given order; each value is now and then absent,
// empty, not a number, too long to be read as one, negative or a
// fraction, and now and then a whole row is left out, so that the row
// positions have gaps.
void ordnungsNutzdaten(tazu::ixo2::testing::RuleHarness& h, std::mt19937& zufall, Ordnung ordnung, int anlagen,
                       int zeilen)
{
    h.leere();
    struct Zeile {
        std::string art, zahl, unter;
    };
    std::uniform_int_distribution<int> prozent(0, 99);
    const auto wert = [&](std::initializer_list<const char*> werte) {
        const int p = prozent(zufall);
        if (p < 5) return std::string("<absent>");
        if (p < 9) return std::string();
        if (p < 12) return std::string(p % 2 == 0 ? "x" : "2a");
        if (p < 16) return std::string("99999999999999999999");
        if (p < 19) return std::string(p % 2 == 0 ? "-1" : "1.5");
        std::uniform_int_distribution<std::size_t> wahl(0, werte.size() - 1);
        return std::string(*(werte.begin() + wahl(zufall)));
    };
    const auto zahlWert = [](const std::string& t) {
        return t.empty() || t.front() == '<' || t.size() > 10 ? 0.0 : std::atof(t.c_str());
    };
    for (int a = 1; a <= anlagen; ++a) {
        std::vector<Zeile> reihe;
        for (int r = 0; r < zeilen; ++r) {
            reihe.push_back({wert({"1", "2", "3"}), wert({"10", "20", "85", "100", "105", "190"}),
                             wert({"1", "2", "3", "4"})});
        }
        const auto kleiner = [&](const Zeile& x, const Zeile& y) {
            if (zahlWert(x.art) != zahlWert(y.art)) return zahlWert(x.art) < zahlWert(y.art);
            if (zahlWert(x.zahl) != zahlWert(y.zahl)) return zahlWert(x.zahl) < zahlWert(y.zahl);
            return zahlWert(x.unter) < zahlWert(y.unter);
        };
        if (ordnung != Ordnung::gemischt) std::stable_sort(reihe.begin(), reihe.end(), kleiner);
        if (ordnung == Ordnung::umgekehrt) std::reverse(reihe.begin(), reihe.end());
        if (ordnung == Ordnung::teilweise) {
            std::uniform_int_distribution<int> stelle(0, zeilen - 1);
            for (int k = 0; k < 1 + zeilen / 10; ++k) std::swap(reihe[stelle(zufall)], reihe[stelle(zufall)]);
        }
        for (int r = 1; r <= zeilen; ++r) {
            if (prozent(zufall) < 4) continue;
            const std::vector<int> zeile{1, a, 1, r, 1};
            const Zeile& z = reihe[static_cast<std::size_t>(r - 1)];
            h.setze("/FB/AT/EK/Eintragung/Ertragskategorie", zeile, "1");
            const auto setze = [&](const char* feld, const std::string& w) {
                if (w != "<absent>") h.setze(std::string("/FB/AT/EK/Eintragung/") + feld, zeile, w);
            };
            setze("Anlegerart", z.art);
            setze("Ertragskategorie_alsZahl", z.zahl);
            setze("Unterkategorie", z.unter);
        }
    }
}

std::string text(const Befunde& befunde)
{
    std::ostringstream out;
    for (const auto& b : befunde) out << b << "\n";
    return out.str();
}

// Runs each rule of investor 1, stores a value, runs each rule again, in
// one run; keeps the reports of each round apart.
class ZweiRunden : public IValidatorIntern {
public:
    ZweiRunden(const BefundSammler& sammler, std::vector<std::string> regeln, std::string feld, int zeile,
               std::string wert)
        : sammler(sammler), regeln(std::move(regeln)), feld(std::move(feld)), zeile(zeile), wert(std::move(wert))
    {
    }

    void checkPreliminary(MainValidatorController&) const override {}
    void checkAll(MainValidatorController& ctrl, const ValidierungsModus&) const override
    {
        for (const std::string& r : regeln) fundRegeln().runTimed(ctrl, *fundRegeln().find(r), {1});
        erste = text(sammler.befunde);
        const std::string pfad = "/FB/AT/EK/Eintragung/" + feld;
        RtInternalIdentifier id(ctrl.getMeta()->getUniqueName(pfad), {1, 1, 1, zeile, 1}, -2);
        id.setUsb(ctrl.getContext()->getIndexMapper().toInternalIndex(id));
        ctrl.getContext()->putValue(id, wert, wert);
        for (const std::string& r : regeln) fundRegeln().runTimed(ctrl, *fundRegeln().find(r), {1});
        zweite = text(sammler.befunde).substr(erste.size());
    }
    void checkPartial(MainValidatorController&, const ValidierungsModus&,
                      const std::map<std::string, RtInternalIdentifier>&) const override
    {
    }

    mutable std::string erste;
    mutable std::string zweite;

private:
    const BefundSammler& sammler;
    std::vector<std::string> regeln;
    std::string feld;
    int zeile;
    std::string wert;
};

}  // namespace

TEST(FilterDifferential, PreselectedFiltersReportExactlyWhatThePlainWalkReports)
{
    std::mt19937 zufall(20241227);
    auto h = harness();
    for (int lauf = 0; lauf < 12; ++lauf) {
        zufallsNutzdaten(h, zufall);
        const Befunde schnell = h.validiere();
        Befunde schlicht;
        {
            const StraightforwardFilters plain;
            schlicht = h.validiere();
        }
        ASSERT_EQ(text(schnell), text(schlicht)) << "payload " << lauf;
        EXPECT_FALSE(schnell.empty());
    }
}

TEST(FilterDifferential, RowAgainstRowRulesReportExactlyWhatThePlainWalkReports)
{
    // Each rule with the message id it reports under.
    const std::map<std::string, std::string> regeln = {
        {"mvk_Regel_149", "10149"}, {"mvk_Regel_446", "10446"},   {"mvk_Regel_691", "10691"},
        {"mvk_Regel_694", "10694"}, {"mvk_Regel_695", "10695"},   {"mvk_Regel_696", "10696"},
        {"mvk_Regel_697", "10697"}, {"mvk_Regel_698b", "10698b"}, {"mvk_Regel_685", "10685"},
        {"mvk_Regel_685a", "10685a"}, {"mvk_Regel_685b", "10685b"}, {"mvk_Regel_418", "10418"},
        {"mvk_Regel_448", "10448"}};
    std::mt19937 zufall(20261227);
    auto h = harness();
    std::set<std::string> berichtet;
    for (int lauf = 0; lauf < 16; ++lauf) {
        zeilenNutzdaten(h, zufall, 1 + lauf % 3, 1 + lauf % 4, 4 + 3 * (lauf % 5));
        for (const auto& [regel, id] : regeln) {
            const Befunde schnell = h.regel(regel);
            Befunde schlicht;
            {
                const StraightforwardFilters plain;
                schlicht = h.regel(regel);
            }
            ASSERT_EQ(text(schnell), text(schlicht)) << regel << ", payload " << lauf;
            if (!mitSchluessel(schnell, id).empty()) berichtet.insert(regel);
        }
    }
    for (const auto& [regel, id] : regeln) EXPECT_EQ(berichtet.count(regel), 1u) << regel << " never reported";
}

TEST(FilterDifferential, WholeRunOnManyRowsReportsExactlyWhatThePlainWalkReports)
{
    // Every rule of a run, one after the other, on the many-row payloads:
    // the filters of a rule and of the rules after it work out the same
    // spaces from the rows and values read there once.
    std::mt19937 zufall(20261228);
    auto h = harness();
    for (int lauf = 0; lauf < 6; ++lauf) {
        zeilenNutzdaten(h, zufall, 1 + lauf % 2, 1 + lauf % 3, 6 + 5 * (lauf % 3));
        const Befunde schnell = h.validiere();
        Befunde schlicht;
        {
            const StraightforwardFilters plain;
            schlicht = h.validiere();
        }
        ASSERT_EQ(text(schnell), text(schlicht)) << "payload " << lauf;
        EXPECT_FALSE(mitSchluessel(schnell, "10149").empty()) << "payload " << lauf;
    }
}

TEST(FilterDifferential, AValueStoredBetweenTwoRoundsOfARunReachesTheSecondAsThePlainWalkSeesIt)
{
    // One Anlage ATV of six rows sorted by investor kind and category, each
    // category with all three kinds, but for one field of one row, which is
    // stored between the rounds: the reports of the second round differ
    // from those of the first.
    struct Fall {
        const char* feld;
        int zeile;
        const char* wert;
    };
    const Fall faelle[] = {{"Unterkategorie", 3, "1"}, {"Anlegerart", 2, "3"}, {"Ertragskategorie_alsZahl", 5, "30"}};
    const std::vector<std::string> regeln = {"mvk_Regel_149", "mvk_Regel_691", "mvk_Regel_446"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        std::string runden[2][2];
        for (const bool schlicht : {false, true}) {
            auto h = harness();
            for (int r = 1; r <= 6; ++r) {
                const auto setze = [&](const std::string& feld, const std::string& wert) {
                    if (feld != f.feld || r != f.zeile) h.setze("/FB/AT/EK/Eintragung/" + feld, {1, 1, 1, r, 1}, wert);
                };
                setze("Ertragskategorie", r % 2 == 1 ? "1" : "2");
                setze("Ertragskategorie_alsZahl", r % 2 == 1 ? "10" : "20");
                setze("Unterkategorie", "1");
                setze("Anlegerart", std::to_string(1 + (r - 1) / 2));
                h.setze("/FB/AT/EK/Eintragung/Lfd/LfdEK", {1, 1, 1, r, 1, 1}, "1.00");
            }
            BefundSammler sammler;
            const ZweiRunden pruefung(sammler, regeln, f.feld, f.zeile, f.wert);
            ValidationCommand command(&pruefung, &h.modus(), fundMeta().getMetaDataValidierung(), nullptr);
            if (schlicht) {
                const StraightforwardFilters plain;
                command.validate(&h.getDaten(), {}, sammler);
            } else {
                command.validate(&h.getDaten(), {}, sammler);
            }
            runden[schlicht][0] = pruefung.erste;
            runden[schlicht][1] = pruefung.zweite;
        }
        EXPECT_EQ(runden[0][0], runden[1][0]);
        EXPECT_EQ(runden[0][1], runden[1][1]);
        EXPECT_NE(runden[1][0], runden[1][1]);
    }
}

TEST(FilterDifferential, SortOrderRuleReportsExactlyWhatThePlainWalkReports)
{
    struct Fall {
        const char* name;
        Ordnung ordnung;
        int anlagen;
        int zeilen;
        bool berichtet;
    };
    const Fall faelle[] = {
        {"sorted", Ordnung::sortiert, 2, 40, false},       {"shuffled", Ordnung::gemischt, 2, 40, true},
        {"partly sorted", Ordnung::teilweise, 2, 60, true}, {"reversed", Ordnung::umgekehrt, 1, 50, true},
        {"long shuffled", Ordnung::gemischt, 1, 180, true}, {"long partly sorted", Ordnung::teilweise, 1, 180, true},
    };
    std::mt19937 zufall(20261691);
    auto h = harness();
    for (const Fall& fall : faelle) {
        for (int lauf = 0; lauf < 3; ++lauf) {
            ordnungsNutzdaten(h, zufall, fall.ordnung, fall.anlagen, fall.zeilen);
            const Befunde schnell = h.regel("mvk_Regel_691");
            Befunde schlicht;
            {
                const StraightforwardFilters plain;
                schlicht = h.regel("mvk_Regel_691");
            }
            ASSERT_EQ(text(schnell), text(schlicht)) << fall.name << ", payload " << lauf;
            if (fall.berichtet) {
                EXPECT_FALSE(mitSchluessel(schnell, "10691").empty()) << fall.name;
            }
        }
    }
}
