// The companions of the determinations of an annex ATV: the must rule
// demands the field where a counted income row carries an amount, the
// must-not rule forbids it where none does. They read neither switches nor,
// beyond their own filters, categories; they stand at the investor they are
// called for and report nothing in a partial validation.
#include <gtest/gtest.h>

#include <functional>

#include "ErmittlungenAnlage.h"

using namespace fundsplug_test;
using tazu::ixo2::testing::mitSchluessel;

namespace {

// Pairs a must rule and a must-not rule on one field with two row writers, so one set of data
// drives both rules. ErmittlungenAbleitungTest.cpp has a different type of the same name; the
// unnamed namespace keeps the two apart when both are linked together.
struct Fall {
    const char* name;
    const char* feld;  // the determination, below /FB/AT/Feststellungen/
    const char* muss;
    const char* mussId;
    const char* verbot;
    const char* verbotId;
    // The int is the row number, chosen by the test, so that both writers can fill the same annex.
    std::function<void(AnlageAtv&, int)> zaehlt;       // a counted row with an amount
    // This row also carries a nonzero amount but misses the filter by investor kind, category,
    // subcategory or column. In GewSt451BV the subcategory is "3", in AbzugKjP the amount stands
    // in Erg_Ang_ohne_AbkG/AuslSt_AbkG.
    std::function<void(AnlageAtv&, int)> zaehltNicht;  // a row that does not count
};

const Fall kFaelle[] = {
    {"AnrechnungKjPJedeKategorie", "KjP/KSt_AuslStAnrechnung", "mvk_Regel_344a", "10344a", "mvk_Regel_344b",
     "10344b", [](AnlageAtv& a, int z) { a.zeile(z, "1", "5", {{"Erg_Ang/AuslSt", "100.00"}}); },
     [](AnlageAtv& a, int z) { a.zeile(z, "2", "1", {{"Erg_Ang/AuslSt", "100.00"}}); }},
    {"AnrechnungNurFiktiveQuellensteuer", "KnPPV/NPPV_AuslStAnrechnung", "mvk_Regel_355a", "10355a",
     "mvk_Regel_355b", "10355b", [](AnlageAtv& a, int z) { a.zeile(z, "3", "1", {{"Erg_Ang/QST_FIKTIV", "3.00"}}); },
     [](AnlageAtv& a, int z) { a.zeile(z, "3", "1", {{"Erg_Ang/AuslEK", "3.00"}}); }},
    {"AbzugKjP", "KjP/KSt_AuslStAbzug", "mvk_Regel_345a", "10345a", "mvk_Regel_345b", "10345b",
     [](AnlageAtv& a, int z) { a.zeile(z, "1", "9", {{"Erg_Ang/AuslSt", "1.00"}}); },
     [](AnlageAtv& a, int z) { a.zeile(z, "1", "9", {{"Erg_Ang_ohne_AbkG/AuslSt_AbkG", "1.00"}}); }},
    {"EinkuenfteBVOhneAnlegerart", "KnPBV/NPBV_AuslEK", "mvk_Regel_349a", "10349a", "mvk_Regel_349b", "10349b",
     [](AnlageAtv& a, int z) { a.zeile(z, "2", nullptr, {{"Erg_Ang/AuslEK", "1.00"}}); },
     [](AnlageAtv& a, int z) { a.zeile(z, nullptr, "1", {{"Erg_Ang/AuslEK", "1.00"}}); }},
    {"GewStAusnahme", "KjP/KSt_GewSt4512Ausnahme", "mvk_Regel_346a", "10346a", "mvk_Regel_346b", "10346b",
     [](AnlageAtv& a, int z) { a.zeile(z, "1", "3", {{"Erg_Ang/GewStohne", "1.00"}}); },
     [](AnlageAtv& a, int z) { a.zeile(z, "3", "5", {{"Erg_Ang/GewStohne", "1.00"}}); }},
    {"GewSt451BV", "KnPBV/NPBV_GewSt451", "mvk_Regel_352a", "10352a", "mvk_Regel_352b", "10352b",
     [](AnlageAtv& a, int z) { a.zeile(z, "2", "2", {{"Verwendung/EK/VeraeusserungZufluss", "1.00"}}); },
     [](AnlageAtv& a, int z) { a.zeile(z, "2", "5", {{"Erg_Ang/InlBetEinImmoErtMitAnspruch", "1.00"}}, "3"); }},
    {"GewSt451PV", "KnPPV/NPPV_GewSt451", "mvk_Regel_357a", "10357a", "mvk_Regel_357b", "10357b",
     [](AnlageAtv& a, int z) { a.zeile(z, "3", "5", {{"Erg_Ang/InlBetEinImmoErtOhneAnspruch", "1.00"}}, "4"); },
     [](AnlageAtv& a, int z) { a.zeile(z, "3", "3", {{"Verwendung/AusgeschuettetErtrag", "1.00"}}); }},
    {"GewSt452KjP", "KjP/KSt_GewSt452", "mvk_Regel_347a", "10347a", "mvk_Regel_347b", "10347b",
     [](AnlageAtv& a, int z) { a.zeile(z, "1", "9a", {{"Erg_Ang/AnlegerTeilfreistellungsgewinne", "1.00"}}); },
     [](AnlageAtv& a, int z) { a.zeile(z, "1", "9", {{"Verwendung/AusgeschuettetErtrag", "1.00"}}); }},
    {"GewSt452PV", "KnPPV/NPPV_GewSt452", "mvk_Regel_358a", "10358a", "mvk_Regel_358b", "10358b",
     [](AnlageAtv& a, int z) { a.zeile(z, "3", "19", {{"Verwendung/EK/AglE", "1.00"}}); },
     [](AnlageAtv& a, int z) { a.zeile(z, "3", "14", {{"Verwendung/EK/AglE", "1.00"}}); }},
};

}  // namespace

class ErmittlungenBegleitregeln : public testing::TestWithParam<Fall> {};

TEST_P(ErmittlungenBegleitregeln, DemandTheFieldWithItsBasisAndForbidItWithout)
{
    const Fall& f = GetParam();
    const std::string feld = std::string("/FB/AT/Feststellungen/") + f.feld;
    // One combination of field and basis with the number of reports expected from each rule: muss
    // is 1 only for a basis without the field, verbot only for the field without a basis.
    struct Lage {
        bool gegeben;
        bool basis;
        size_t muss;
        size_t verbot;
    };
    for (const Lage& l : {Lage{false, true, 1, 0}, Lage{true, true, 0, 0}, Lage{true, false, 0, 1},
                          Lage{false, false, 0, 0}}) {
        SCOPED_TRACE(std::string(l.gegeben ? "Feld gegeben" : "Feld fehlt") + (l.basis ? ", Basis" : ", keine Basis"));
        // A new harness for each situation, since a field or row stored for the previous one would
        // change the counts.
        auto h = harness();
        AnlageAtv a(h);
        // Stored in all four situations, so "keine Basis" means a table whose row does not count,
        // not an empty table.
        f.zaehltNicht(a, 1);
        // Row 2 leaves row 1 intact; in the same row the columns of both writers would mix.
        if (l.basis) f.zaehlt(a, 2);
        // Zero is enough: a field holding "0.00" counts as given, which satisfies the must rule
        // and is reported by the must-not rule when the basis is missing.
        if (l.gegeben) a.feld(feld, "0.00");
        // The 1 is the investor called for and matches the default investor of AnlageAtv, where
        // the rows and the field are stored.
        EXPECT_EQ(mitSchluessel(h.regel(f.muss, {1}), f.mussId).size(), l.muss);
        EXPECT_EQ(mitSchluessel(h.regel(f.verbot, {1}), f.verbotId).size(), l.verbot);
    }
}

// The case name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, ErmittlungenBegleitregeln, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });
