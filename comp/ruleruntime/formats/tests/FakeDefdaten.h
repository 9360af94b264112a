/*
 * Supplies tax number definitions from memory, so verifiers can be tested without the real tables.
 * The constructor fills maps and sets keyed by Land, office number or Land code, and the
 * overridden getters only look them up. Unknown keys produce empty objects, not null, and the
 * containers are public so that a test can add or change entries before calling the code under
 * test. Returned pointers and references stay owned by the fake, which must therefore outlive
 * their use.
 */
#ifndef MORVELRULES_FORMATS_TESTS_FAKEDEFDATEN_H
#define MORVELRULES_FORMATS_TESTS_FAKEDEFDATEN_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ruleruntime/formats/IDefdatenSteuernummer.h"

namespace morvelrules_48_0 {
namespace test {

// Left at its defaults, the layout has zero widths and empty separators; this is what an unknown
// Land receives.
struct FakeFormatierung : IFormatierung {
    int fa = 0, bezirk = 0, unterscheidung = 0;
    std::string praefix, t1, t2, t3;
    int getStellenBezirk() const override { return bezirk; }
    int getStellenFinanzamt() const override { return fa; }
    int getStellenReserve() const override { return 0; }
    int getStellenUnterscheidung() const override { return unterscheidung; }
    std::string getPraefix() const override { return praefix; }
    std::string getTrenner1() const override { return t1; }
    std::string getTrenner2() const override { return t2; }
    std::string getTrenner3() const override { return t3; }
};

struct FakeVerfahren : IPruefziffernverfahrenDefinition {
    // All arguments have defaults because verfahren[land] first creates an empty entry and then
    // assigns to it.
    FakeVerfahren(std::string n = std::string(), std::vector<int> f = {}, std::vector<int> s = {})
        : name(std::move(n)), faktoren(std::move(f)), summanden(std::move(s)) {}
    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
    std::string getBezeichnung() const override { return name; }
    std::vector<int> getFaktoren() const override { return faktoren; }
    std::vector<int> getSummanden() const override { return summanden; }
};

// Definition data with public layouts and check-digit weights of a few
// Länder (Standardschema der Länder, weights of the ELSTER description).
class FakeDefdaten : public IDefdatenSteuernummer {
public:
    FakeDefdaten() {
        // The three widths leave out the check digit: 3 + 3 + 4 digits plus one make 11.
        layout(9, 3, 3, 4, "", "/", "/", "");   // Bayern 91/92: FFF/BBB/UUUUP
        layout(91, 3, 3, 4, "", "/", "/", "");
        layout(92, 3, 3, 4, "", "/", "/", "");
        layout(28, 2, 3, 4, "", "/", "/", "");  // Baden-Württemberg FF/BBB/UUUUP
        layout(23, 2, 3, 4, "", "/", "/", "");  // Niedersachsen
        layout(24, 2, 3, 4, "", " ", " ", "");  // Bremen FF BBB UUUUP
        layout(26, 2, 3, 4, "0", " ", " ", ""); // Hessen 0FF BBB UUUUP
        layout(27, 2, 3, 4, "", "/", "/", "");  // Rheinland-Pfalz
        layout(11, 2, 3, 4, "", "/", "/", "");  // Berlin
        layout(21, 2, 3, 4, "", "/", "/", "");  // Schleswig-Holstein
        layout(51, 3, 4, 3, "", "/", "/", "");  // Nordrhein-Westfalen FFF/BBBB/UUUP
        // Each list of factors has twelve entries, with 0 in the first and fifth places, so those
        // digits add nothing to a weighted sum. Keep the length and the zeros when adding a Land.
        // Land 92 has a layout but no procedure and thus gets an empty one.
        elfer(9, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2});
        elfer(91, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2});
        elfer(23, {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2});
        elfer(24, {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2});
        elfer(11, {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2});
        zweier(26);
        zweier(28);
        zweier(21);
        verfahren[27] = {"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}, {}};
        verfahren[51] = {"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}, {}};
        // Tests rely on absences too: 9143 must stay out of this set for the case number test to
        // see an unknown office.
        finanzaemter = {9198, 9141, 2893, 2801, 2324, 2475, 2653, 2701, 1137, 5133, 2180};
        laender = {"BY", "BW", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
    }

    // A second call for the same Land overwrites every field, and a pointer handed out earlier
    // then shows the new values.
    void layout(int land, int fa, int bezirk, int unterscheidung, const std::string& praefix, const std::string& t1,
                const std::string& t2, const std::string& t3) {
        FakeFormatierung& f = layouts[land];
        f.fa = fa;
        f.bezirk = bezirk;
        f.unterscheidung = unterscheidung;
        f.praefix = praefix;
        f.t1 = t1;
        f.t2 = t2;
        f.t3 = t3;
    }
    void elfer(int land, std::vector<int> f) { verfahren[land] = {"11er-Verfahren", std::move(f), {}}; }
    // Factors are powers of two, and the summands run from 9 down to 1. Both lists hold 0 in the
    // same three places, so factor and summand stay aligned by digit.
    void zweier(int land) {
        verfahren[land] = {"2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2},
                           {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}};
    }

    // The pointer leads into the map or to the shared empty layout and is never null.
    const IFormatierung* getFormatierung(int land) const override {
        const auto it = layouts.find(land);
        return it != layouts.end() ? &it->second : &leer;
    }
    bool getZahlwert(int bufa) const override { return finanzaemter.count(bufa) != 0; }
    // The answer is copied into one shared member, so the next call changes what an earlier
    // pointer shows: ask for 9, then 28, and both pointers show the data of 28. The last two
    // arguments are ignored.
    const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int land, int, int) const override {
        const auto it = verfahren.find(land);
        gefragt = it != verfahren.end() ? it->second : FakeVerfahren{};
        return &gefragt;
    }
    std::string getTextwert(int) const override { return std::string(); }
    const NegativmusterListe& getNegativmuster(int land) const override {
        // Static because a reference is returned; a local list would be gone when the caller reads
        // it.
        static const NegativmusterListe keine;
        const auto it = negativmuster.find(land);
        return it != negativmuster.end() ? it->second : keine;
    }
    bool pruefeWert(const std::string& land) const override { return laender.count(land) != 0; }
    // This set starts empty, so every office is denied here until a test inserts it.
    bool getZahlwert2(int bufa) const override { return zahlwert2.count(bufa) != 0; }

    std::map<int, FakeFormatierung> layouts;
    std::map<int, FakeVerfahren> verfahren;
    std::set<int> finanzaemter;
    std::set<int> zahlwert2;
    std::set<std::string> laender;
    std::map<int, NegativmusterListe> negativmuster;

private:
    FakeFormatierung leer;
    // Mutable because the const getter has to store its latest answer here.
    mutable FakeVerfahren gefragt;
};

}  // namespace test
}  // namespace morvelrules_48_0

#endif
