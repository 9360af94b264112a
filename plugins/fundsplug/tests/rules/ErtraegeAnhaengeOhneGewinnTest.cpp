// The lines on foreign income and taxes without the treaty gain of an
// Anlage WAGE entry: each rule reports an entry only where every one of
// its tests holds (category, subcategory, the field's own presence, the
// declarations and the amounts), whichever test fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ErtraegeAnhaengeFall.h"

using namespace fundsplug_test;
using namespace fundsplug_test::ertraege_anhaenge;

namespace {

// Relative to an entry: Daten::eintrag puts the entry's path before it, and the field's name
// follows the slash.
const std::string kGruppe = "Erg_Ang_ohne_AbkG/";

// What an entry holds: its category and subcategory, the declarations
// (fund's and investor's), which of its foreign amounts are given and
// whether it carries a distributed amount.
struct Eintrag {
    // The defaults are the case in which rules 825 and 834 both report: no foreign amount given,
    // but a distributed one. A case changes what it is about and leaves the rest.
    const char* kategorie = "9";
    const char* unterkategorie = "2";
    // 2 means that the gain was not determined, 1 that it was. Rule 825 is expected to report only
    // if fund and investor both have 2; a 1 on either side silences it.
    const char* fonds = "2";
    const char* anleger = "2";
    bool einkuenfte = false;
    bool steuer = false;
    bool abzugsfaehige = false;
    bool ausschuettung = true;
};

std::function<void(Daten&)> mit(Eintrag e)
{
    // e is captured by value, because the function runs only later, in pruefe, when the parameter
    // of mit no longer exists.
    return [e](Daten& d) {
        d.setze("/InvSt1/Allgemeines/AbkommensgewinnErmittelt", e.fonds);
        d.setze("/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Fonds_Abkommensgewinn_Anlegerindividuell", e.anleger);
        d.eintrag(1, "Ertragskategorie", e.kategorie).eintrag(1, "Unterkategorie", e.unterkategorie);
        // An amount not asked for is left out altogether, not stored as zero: the cases turn on
        // whether the field is there.
        if (e.einkuenfte) d.eintrag(1, kGruppe + "AuslEK_AbkG", "10.00");
        if (e.steuer) d.eintrag(1, kGruppe + "AuslSt_AbkG", "1.00");
        if (e.abzugsfaehige) d.eintrag(1, kGruppe + "AbzFaehige_AuslSt_AbkG", "1.00");
        if (e.ausschuettung) d.eintrag(1, "Verwendung/AusgeschuettetErtrag", "100.00");
    };
}

Eintrag ohne(Eintrag e, bool Eintrag::*feld)
{
    e.*feld = false;
    return e;
}

}  // namespace

TEST(FundOhneAbkommensgewinn, MissingLinesAreDemandedOnlyWhereEveryTestHolds)
{
    const Eintrag basis;
    Eintrag kategorie8 = basis;
    kategorie8.kategorie = "8";
    Eintrag kategorie9a = basis;
    kategorie9a.kategorie = "9a";
    Eintrag unterkategorie3 = basis;
    unterkategorie3.unterkategorie = "3";
    Eintrag unterkategorie1 = basis;
    unterkategorie1.unterkategorie = "1";
    Eintrag ermittelt = basis;
    ermittelt.fonds = "1";
    Eintrag anlegerErmittelt = basis;
    anlegerErmittelt.anleger = "1";
    Eintrag mitEinkuenften = basis;
    mitEinkuenften.einkuenfte = true;
    Eintrag mitAbzugsfaehiger = basis;
    mitAbzugsfaehiger.abzugsfaehige = true;
    Eintrag nurEinkuenfte = basis;
    nurEinkuenfte.einkuenfte = true;
    // Copied after the income was set, so this entry holds income and tax; copied earlier, it
    // would hold the tax alone.
    Eintrag beide = nurEinkuenfte;
    beide.steuer = true;
    // The fourth index of an expected report is the entry: "10825 1 1 1 2 1 1" is message 10825 at
    // entry 2. An empty list demands that the rule stays silent.
    pruefe({
        {"income missing", "mvk_Regel_825", mit(basis), {"10825 1 1 1 1 1 1"}},
        {"income missing, category 9a, subcategory 3", "mvk_Regel_825", mit(kategorie9a), {"10825 1 1 1 1 1 1"}},
        {"income missing, subcategory 3", "mvk_Regel_825", mit(unterkategorie3), {"10825 1 1 1 1 1 1"}},
        {"income missing, category 8", "mvk_Regel_825", mit(kategorie8), {}},
        {"income missing in an entry of category 8 and in one of 9", "mvk_Regel_825",
         [&](Daten& d) {
             // mit fills only entry 1, so entry 2 is written by hand. It needs its own distributed
             // amount, without which rule 825 would not report it, and shares the declarations mit
             // has stored outside the entries.
             mit(kategorie8)(d);
             d.eintrag(2, "Ertragskategorie", "9").eintrag(2, "Unterkategorie", "2");
             d.eintrag(2, "Verwendung/AusgeschuettetErtrag", "50.00");
         },
         {"10825 1 1 1 2 1 1"}},
        {"income missing, subcategory 1", "mvk_Regel_825", mit(unterkategorie1), {}},
        {"income missing, fund's gain determined", "mvk_Regel_825", mit(ermittelt), {}},
        {"income missing, investor's gain determined", "mvk_Regel_825", mit(anlegerErmittelt), {}},
        {"income given", "mvk_Regel_825", mit(mitEinkuenften), {}},
        {"income missing, no amount", "mvk_Regel_825", mit(ohne(basis, &Eintrag::ausschuettung)), {}},
        {"deductible tax missing", "mvk_Regel_834", mit(basis), {"10834 1 1 1 1 1 1"}},
        {"deductible tax missing, subcategory 3", "mvk_Regel_834", mit(unterkategorie3), {}},
        {"deductible tax missing, category 8", "mvk_Regel_834", mit(kategorie8), {}},
        {"deductible tax given", "mvk_Regel_834", mit(mitAbzugsfaehiger), {}},
        {"deductible tax missing, gain determined", "mvk_Regel_834", mit(ermittelt), {}},
        {"tax missing beside income", "mvk_Regel_830", mit(nurEinkuenfte), {"10830 1 1 1 1 1 1"}},
        {"tax missing without income", "mvk_Regel_830", mit(basis), {}},
        {"tax missing beside income, category 8", "mvk_Regel_830", mit([&] {
             // The lambda is called on the spot and changes a copy, so nurEinkuenfte stays as it
             // is for the later rows. Only the category differs from the entry rule 830 reports.
             Eintrag e = nurEinkuenfte;
             e.kategorie = "8";
             return e;
         }()),
         {}},
        {"tax and income both given", "mvk_Regel_830", mit(beide), {}},
        {"only income of the pair", "mvk_Regel_824", mit(nurEinkuenfte), {"10824 1 1 1 1 1 1"}},
        {"both of the pair", "mvk_Regel_824", mit(beide), {}},
        {"only income of the pair, gain determined", "mvk_Regel_824", mit([&] {
             Eintrag e = nurEinkuenfte;
             e.fonds = "1";
             return e;
         }()),
         {}},
        {"only income of the pair, subcategory 3", "mvk_Regel_824", mit([&] {
             // Subcategory 3 silences rule 824 as it does 834, whereas 825 still reports there.
             Eintrag e = nurEinkuenfte;
             e.unterkategorie = "3";
             return e;
         }()),
         {}},
    });
}

TEST(FundOhneAbkommensgewinn, TheRulesOfOneValidationEachJudgeTheEntriesOfCategory9)
{
    for (const char* kategorie : {"9", "8"}) {
        auto h = harness();
        Daten d(h);
        Eintrag e;
        e.kategorie = kategorie;
        mit(e)(d);
        // The whole validation runs here and other rules may report as well, so the counts below
        // are taken by message id.
        const tazu::ixo2::testing::Befunde befunde = h.validiere();
        // Compared as a std::string, since == on two const char* would compare addresses. The
        // defaults leave both lines missing, so category 9 expects one report from each of the two
        // rules, category 8 none.
        const std::size_t erwartet = std::string(kategorie) == "9" ? 1u : 0u;
        EXPECT_EQ(tazu::ixo2::testing::mitSchluessel(befunde, "10825").size(), erwartet) << kategorie;
        EXPECT_EQ(tazu::ixo2::testing::mitSchluessel(befunde, "10834").size(), erwartet) << kategorie;
    }
}
