// The chain rules over many positions: a test of the fields of an Anlage
// ATV or of an investor stands in the chains of the entries beside tests
// of the entry's own fields. Each entry is judged by the values of its own
// Anlage ATV and investor, whichever entry, Anlage or investor the walk
// came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErtraegeAnhaengeFall.h"

using namespace fundsplug_test;
using namespace fundsplug_test::ertraege_anhaenge;

namespace {

const std::string kAllgemeines = "/FB/AT/Allgemeines/";
const std::string kFeststellung = "/FB/AT/Feststellungen/Feststellung/";
const std::string kEintragung = "/FB/AT/EK/Eintragung/";

// A rule and what it reports, alone and in the run of every rule.
struct Regel {
    const char* methode;
    const char* id;
    std::vector<std::string> erwartet;
};

// Each rule reports the same alone and in one run of all the rules.
void pruefeAlleinUndImLauf(tazu::ixo2::testing::RuleHarness& h, const std::vector<Regel>& regeln) {
    const tazu::ixo2::testing::Befunde lauf = h.validiere();
    for (const Regel& r : regeln) {
        EXPECT_EQ(treffer(h.regel(r.methode)), r.erwartet) << r.methode;
        EXPECT_EQ(treffer(tazu::ixo2::testing::mitSchluessel(lauf, r.id)), r.erwartet) << r.methode;
    }
}

}  // namespace

TEST(FundErtraegeStellen, EachEntryIsJudgedByTheIncomeUseAndSharesOfItsOwnAnlage) {
    // Line 343 (STK_Schluss) is required for a holding category where the
    // income use is 3, 4 or 5 or every share was sold. Anlage 1: use 4;
    // Anlage 2: use 1 with a third of the shares sold; Anlage 3: use 2 with
    // every share sold; investor 2: use 1 and no sale. Entry 2 of each
    // Anlage has category 1, the others category 8; entry 3 of Anlage 1
    // gives line 343.
    auto h = harness();
    Daten d(h);
    const auto anlage = [&](int anleger, int a, const char* verwendung, const char* verkauft, const char* gehalten) {
        d.setze(kAllgemeines + "Ertragsverwendung", verwendung, Stelle{anleger, a});
        if (verkauft != nullptr) d.setze(kFeststellung + "VeraeusserteAnteile", verkauft, Stelle{anleger, a});
        if (gehalten != nullptr) d.setze(kFeststellung + "AnteileVorVeraeusserung", gehalten, Stelle{anleger, a});
        for (int e = 1; e <= 3; ++e) {
            d.setze(kEintragung + "Ertragskategorie", e == 2 ? "1" : "8", Stelle{anleger, a, e});
            d.setze(kEintragung + "Lfd/LfdEK", "100.00", Stelle{anleger, a, e});
        }
    };
    anlage(1, 1, "4", nullptr, nullptr);
    anlage(1, 2, "1", "1.0000", "3.0000");
    anlage(1, 3, "2", "3.0000", "3.0000");
    anlage(2, 1, "1", nullptr, nullptr);
    d.setze(kEintragung + "Fest/STK_Schluss", "100.00", Stelle{1, 1, 3});
    EXPECT_EQ(treffer(h.regel("mvk_Regel_123a")),
              (std::vector<std::string>{"10123a 1 1 1 1 1 1", "10123a 1 3 1 1 1 1", "10123a 1 3 1 3 1 1"}));
}

TEST(FundErtraegeStellen, TheTreatyGainDeclarationsAreReadForEachEntrysOwnInvestor) {
    // Lines 332b to 332d are allowed only for category 9 or 9a with
    // sub-category 2 or 3 where the gain was not determined: the fund's
    // declaration and the investor's own are both 2. Investors 1 and 3
    // declare 2, investor 2 declares 1; entry 1 of each has category 1,
    // entry 2 category 9 with sub-category 2, both with line 332b.
    auto h = harness();
    Daten d(h);
    d.setze("/InvSt1/Allgemeines/AbkommensgewinnErmittelt", "2");
    const char* const erklaerung[] = {"2", "1", "2"};
    for (int anleger = 1; anleger <= 3; ++anleger) {
        d.setze("/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Fonds_Abkommensgewinn_Anlegerindividuell",
                erklaerung[anleger - 1], Stelle{anleger});
        for (int e = 1; e <= 2; ++e) {
            d.setze(kEintragung + "Ertragskategorie", e == 1 ? "1" : "9", Stelle{anleger, 1, e});
            d.setze(kEintragung + "Unterkategorie", "2", Stelle{anleger, 1, e});
            d.setze(kEintragung + "Erg_Ang_ohne_AbkG/AuslEK_AbkG", "10.00", Stelle{anleger, 1, e});
        }
    }
    EXPECT_EQ(treffer(h.regel("mvk_Regel_826")), (std::vector<std::string>{"10826 1 1 1 1 1 1", "10826 3 1 1 1 1 1"}));
}

TEST(FundErtraegeStellen, ChainsOfFieldsHeldAtFewEntriesReportTheSameAloneAndInOneRun) {
    // Lines 307 to 309 of the current income and the category pair spread
    // over two investors: the chains asking line 309 given, 307 or 308
    // given, 309 absent, or the pair given report at the entries holding
    // them, in the order of the entries, whether each rule runs alone or
    // all run in one validation, sharing what the run learnt of the store.
    auto h = harness();
    Daten d(h);
    const auto lfd = [&](int anleger, int anlage, int e, const char* feld, const char* wert) {
        d.setze(kEintragung + "Lfd/" + feld, wert, Stelle{anleger, anlage, e});
    };
    lfd(1, 1, 1, "LfdEK", "100.00");
    lfd(1, 1, 2, "LfdEK", "100.00");
    lfd(1, 1, 2, "SaldoEKVorEreignis", "90.00");
    lfd(1, 1, 3, "SaldoEKVorEreignis", "50.00");
    lfd(1, 2, 1, "LfdEK", "10.00");
    lfd(1, 2, 1, "Vortrag", "20.00");
    lfd(1, 2, 1, "SaldoEKVorEreignis", "30.00");
    lfd(1, 2, 2, "Vortrag", "20.00");
    lfd(1, 2, 2, "SaldoEKVorEreignis", "25.00");
    d.setze(kEintragung + "Ertragskategorie", "1", Stelle{2, 1, 1});
    d.setze(kEintragung + "Unterkategorie", "4", Stelle{2, 1, 1});
    d.setze(kEintragung + "Ertragskategorie", "8", Stelle{2, 1, 2});
    lfd(2, 1, 2, "LfdEK", "10.00");
    lfd(2, 1, 2, "SaldoEKVorEreignis", "10.00");
    lfd(2, 1, 3, "Vortrag", "5.00");
    const std::vector<Regel> regeln = {
        {"mvk_Regel_94", "10094", {"10094 1 1 1 2 1 1", "10094 1 2 1 2 1 1"}},
        {"mvk_Regel_94a", "10094a", {"10094a 1 1 1 3 1 1"}},
        {"mvk_Regel_94b", "10094b", {"10094b 1 1 1 1 1 1", "10094b 2 1 1 3 1 1"}},
        {"mvk_Regel_110", "10110", {"10110 2 1 1 1 1"}},
    };
    pruefeAlleinUndImLauf(h, regeln);
}

TEST(FundErtraegeStellen, ChainsSharingCategoryTestsWithOtherListsReportTheSameAloneAndInOneRun) {
    // Lines 328 to 331 and 324: the chains ask the category and
    // sub-category given and in lists that differ from chain to chain
    // ({2, 3} or {2}; the foreign categories or {5, 6}), after a line of
    // their own absent. In one validation they share what the run learnt
    // of these fields, asked in whatever order; each chain must still hold
    // exactly where its own lists and lines do.
    auto h = harness();
    Daten d(h);
    const auto feld = [&](int anleger, int e, const std::string& name, const char* wert) {
        d.setze(kEintragung + name, wert, Stelle{anleger, 1, e});
    };
    const auto kategorie = [&](int anleger, int e, const char* kat, const char* unter) {
        feld(anleger, e, "Ertragskategorie", kat);
        if (unter != nullptr) feld(anleger, e, "Unterkategorie", unter);
    };
    kategorie(1, 1, "1", "2");
    feld(1, 1, "Erg_Ang/AuslEK", "100.00");
    kategorie(1, 2, "5", "3");
    feld(1, 2, "Verwendung/AusgeschuettetErtrag", "10.00");
    kategorie(1, 3, "9", "3");
    feld(1, 3, "Verwendung/STK/Zufluss15", "10.00");
    kategorie(1, 4, "9", nullptr);
    feld(1, 4, "Erg_Ang/AuslEK", "100.00");
    kategorie(2, 1, "2", "2");
    feld(2, 1, "Erg_Ang/AuslEK", "100.00");
    feld(2, 1, "Erg_Ang/AuslSt", "10.00");
    feld(2, 1, "Verwendung/STK/Zufluss15", "10.00");
    const std::vector<Regel> regeln = {
        {"mvk_Regel_401", "10401", {"10401 1 1 1 1 1 1", "10401 2 1 1 1 1 1"}},
        {"mvk_Regel_409", "10409", {"10409 1 1 1 3 1 1"}},
        {"mvk_Regel_410", "10410", {"10410 1 1 1 1 1 1"}},
        {"mvk_Regel_411", "10411", {"10411 2 1 1 1 1 1"}},
        {"mvk_Regel_403", "10403", {"10403 1 1 1 2 1 1"}},
    };
    pruefeAlleinUndImLauf(h, regeln);
}

TEST(FundErtraegeStellen, ChainsReadingTheSameAmountsJudgeEachEntryByItsOwnAloneAndInOneRun) {
    // Lines 314 and 315 against the amount available for the use (307 +
    // 308 - 310): the chains of lines 314, 315 and the negative amount
    // read the same lines of each entry. In one validation they share the
    // numbers the run read; each entry must still be judged by its own.
    auto h = harness();
    Daten d(h);
    const auto betraege = [&](int anleger, int e, const char* lfd, const char* vortrag, const char* voran,
                              const char* verfuegbar, const char* ausgeschuettet) {
        const Stelle stelle{anleger, 1, e};
        d.setze(kEintragung + "Lfd/LfdEK", lfd, stelle);
        if (vortrag != nullptr) d.setze(kEintragung + "Lfd/Vortrag", vortrag, stelle);
        d.setze(kEintragung + "Vorangehend/VoranAusgeschuettet", voran, stelle);
        d.setze(kEintragung + "Vorangehend/Verfuegbar", verfuegbar, stelle);
        d.setze(kEintragung + "Verwendung/AusgeschuettetErtrag", ausgeschuettet, stelle);
    };
    d.setze(kAllgemeines + "Ertragsverwendung", "1", Stelle{1, 1});
    d.setze(kAllgemeines + "Ertragsverwendung", "1", Stelle{2, 1});
    betraege(1, 1, "1000.00", nullptr, "200.00", "800.00", "900.00");  // 800 available, 900 distributed
    betraege(1, 2, "-100.00", "50.00", "10.00", "-50.00", "5.00");     // -60 available, line 314 wrong
    betraege(1, 3, "300.00", nullptr, "100.00", "200.00", "150.00");   // all in order
    betraege(2, 1, "100.00", nullptr, "300.00", "-200.00", "1.00");    // -200 available
    const std::vector<Regel> regeln = {
        {"mvk_Regel_96", "10096", {"10096 1 1 1 2 1 1"}},
        {"mvk_Regel_99", "10099", {"10099 1 1 1 1 1 1"}},
        {"mvk_Regel_100", "10100", {"10100 1 1 1 2 1 1", "10100 2 1 1 1 1 1"}},
    };
    pruefeAlleinUndImLauf(h, regeln);
}

TEST(FundErtraegeStellen, InvestorsOfTheSameShapeAreJudgedByTheirOwnTextsAloneAndInOneRun) {
    // Two investors with one Anlage of two entries each, so that the
    // positions of one investor's rules are as many as the other's: line
    // 323 is required for category 3 where the investor kind is 1, and
    // category 6 allows only sub-category 6. The entries of investor 2
    // differ from those of investor 1 only in the texts these rules test;
    // what the run learnt of investor 1's entries must not judge them.
    auto h = harness();
    Daten d(h);
    const auto eintrag = [&](int anleger, int e, const char* kat, const char* unter, const char* art) {
        const Stelle stelle{anleger, 1, e};
        d.setze(kEintragung + "Ertragskategorie", kat, stelle);
        d.setze(kEintragung + "Unterkategorie", unter, stelle);
        d.setze(kEintragung + "Anlegerart", art, stelle);
        d.setze(kEintragung + "Verwendung/AusgeschuettetErtrag", "10.00", stelle);
    };
    eintrag(1, 1, "3", "1", "1");
    eintrag(1, 2, "6", "5", "1");
    eintrag(2, 1, "3", "1", "2");
    eintrag(2, 2, "6", "6", "2");
    const std::vector<Regel> regeln = {
        {"mvk_Regel_407", "10407", {"10407 1 1 1 1 1 1"}},
        {"mvk_Regel_112", "10112", {"10112 1 1 1 2 1"}},
    };
    pruefeAlleinUndImLauf(h, regeln);
}
