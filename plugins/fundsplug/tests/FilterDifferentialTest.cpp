// The row filters worked out in advance against the plain walk: random
// payloads whose rows share categories, kinds and dates often, validated
// both ways; every report must be the same, in the same order.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FundRegeln.h"
#include "meta/MetaTabellen.h"
#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/formats/FormatParameter.h"

using namespace fundsplug_test;
using namespace morvelrules_48_0;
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

std::string text(const Befunde& befunde)
{
    std::ostringstream out;
    for (const auto& b : befunde) out << b << "\n";
    return out.str();
}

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
