// The withholding-tax rule set's tables: the catalog, the run lists, and
// the partial-validation checkers, whose rows for a field follow the rule
// model's order; and what a full and a partial validation run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KapEStRegeln.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

using namespace yieldsplug_test;
using tazu::ixo2::CompiledRule;
using tazu::ixo2::testing::mitSchluessel;
using Scope = tazu::ixo2::TableChecker::Scope;

namespace {

// One expected row. feld is looked up in the meta model and must yield feldnummer, and that number
// then selects the filed rules. regeln is compared as a vector, so a missing rule, an extra rule
// and a changed order fail alike.
struct CheckerZeile {
    int feldnummer;
    const char* feld;
    std::vector<std::string> regeln;
};

// Every row of the error checker: the field number, its field and the
// rules filed under it in running order.
const CheckerZeile kFehlerZeilen[] = {
    {0, "KapEAnm", {"mvk_Kapertrag_keine_Leermeldung", "mvk_Kapertrag_P36a_nichtgemeinsam", "mvk_KapertragmitAnmZtr"}},
    {1, "AnmZahl36a", {"mvk_P36aErlaubteFelder", "mvk_P36afehlendeFelder", "mvk_Zahlung36aAbs4_ohne_AnmZahl36a"}},
    {2, "WID", {"mvk_WID_BuStNr_Nicht_Gemeinsam"}},
    {5, "StNrVorh", {"mvk_StNrVorh_BedingtesPflichtfeldInvers", "mvk_Steuernummern_ungleich"}},
    {6, "Name", {"mvk_Gesellschaft_Name_Pflichtfeld"}},
    {7, "ISIN", {"mvk_ISIN_Pflichtfeld"}},
    {8, "Bezeichnung_0", {"mvk_Vertreter_Name_Pflichtfeld"}},
    {12, "AnmKJ", {"mvk_KapertragohneKjundMon", "mvk_AnmKJ_falscheModulversion"}},
    {13, "Monat", {"mvk_Monatsmeldung_nichtInZukunft"}},
    {15, "Geschaeftsjahr_0", {"mvk_Geschaeftsjahr_aktuellesMaxJahr_0", "mvk_FehlendeBetraege_Schlussausschuettung"}},
    {16, "AusschuettungsDat_0", {"mvk_AusschuettungGleichAnmeldung_1", "mvk_AusschuettungsDat_Vor_Geschaeftsjahr"}},
    {17,
     "AusschuettungsBeschlDat_0",
     {"mvk_AusschuettungsBeschlDat_Frist", "mvk_AusBeschlNachAusschuettung_1",
      "mvk_BedingtePflichtfelder_Schlussausschuettung"}},
    {19, "P50Abs1S2Nr1_0", {"mvk_FelderGemeinsamAngeben_1", "mvk_BMGnachAbUngleichNull_Schlussausschuettung"}},
    {20, "P50Abs1S2Nr1St_0", {"mvk_KapESt_groesser15Proz_BMGnachAb_Schlussausschuettung"}},
    {21, "P50Abs1S2Nr1Sz_0", {"mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Schlussausschuettung"}},
    {22, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_0", {"mvk_FelderGemeinsamAngeben_2"}},
    {25,
     "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_0",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Schlussausschuettung"}},
    {26, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_0", {"mvk_FelderGemeinsamAngeben_3"}},
    {29,
     "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_0",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Schlussausschuettung"}},
    {30,
     "ZwischenAusschuettungZeitraum_0",
     {"mvk_ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat_0", "mvk_Zwischenausschuettung_Zeitraum_0",
      "mvk_FehlendeBetraege_Zwischenausschuettung_0"}},
    {31,
     "AusschuettungsDat_1",
     {"mvk_AusschuettungGleichAnmeldung_2_0", "mvk_ZwischenAusschuettungsDatum_Pflicht_0",
      "mvk_AusschuettungsDat_falscheModulversion_0"}},
    {32,
     "AusschuettungsBeschlDat_1",
     {"mvk_AusBeschlNachAusschuettung_2_0", "mvk_BedingtePflichtfelder_Zwischenausschuettung_0"}},
    {33, "P50Abs1S2Nr1_VorAbstandnahme_3", {"mvk_FelderGemeinsamAngeben_4"}},
    {34, "P50Abs1S2Nr1_3", {"mvk_BMGnachAbUngleichNull_Zwischenausschuettung_1"}},
    {35, "P50Abs1S2Nr1St_3", {"mvk_KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1_0"}},
    {36, "P50Abs1S2Nr1Sz_3", {"mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_0"}},
    {37, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_3", {"mvk_FelderGemeinsamAngeben_5"}},
    {40,
     "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_3",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung_0"}},
    {41, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_3", {"mvk_FelderGemeinsamAngeben_6"}},
    {44,
     "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_3",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung_0"}},
    {45,
     "ZwischenAusschuettungZeitraum_1",
     {"mvk_ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat_1", "mvk_Zwischenausschuettung_Zeitraum_1",
      "mvk_FehlendeBetraege_Zwischenausschuettung_1"}},
    {46,
     "AusschuettungsDat_2",
     {"mvk_AusschuettungGleichAnmeldung_2_1", "mvk_ZwischenAusschuettungsDatum_Pflicht_1",
      "mvk_AusschuettungsDat_falscheModulversion_1"}},
    {47,
     "AusschuettungsBeschlDat_2",
     {"mvk_AusBeschlNachAusschuettung_2_1", "mvk_BedingtePflichtfelder_Zwischenausschuettung_1"}},
    {48, "P50Abs1S2Nr1_VorAbstandnahme_4", {"mvk_FelderGemeinsamAngeben_16"}},
    {49, "P50Abs1S2Nr1_4", {"mvk_BMGnachAbUngleichNull_Zwischenausschuettung_2"}},
    {50, "P50Abs1S2Nr1St_4", {"mvk_KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1_1"}},
    {51, "P50Abs1S2Nr1Sz_4", {"mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_1"}},
    {52, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_4", {"mvk_FelderGemeinsamAngeben_17"}},
    {55,
     "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_4",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung_1"}},
    {56, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_4", {"mvk_FelderGemeinsamAngeben_18"}},
    {59,
     "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_4",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung_1"}},
    {60,
     "Geschaeftsjahr_1",
     {"mvk_Geschaeftsjahr_falscheModulversion", "mvk_Geschaeftsjahr_aktuellesMaxJahr_1",
      "mvk_BedingtePflichtfelder_Thesaurierung", "mvk_FehlendeBetraege_Thesaurierung"}},
    {61,
     "EndeTagGeschaeftsjahr",
     {"mvk_EndeTagGeschaeftsjahr_Ungleich_Geschaeftsjahr", "mvk_Geschaeftsjahr_mehr_als_4_Monate",
      "mvk_GeschaeftsjahrMonat_nicht_groesser_als_Monat"}},
    {62,
     "AusschuettungTeilaus",
     {"mvk_AusschuettungTeilaus_kleiner_Geschaeftsjahr", "mvk_AusschuettungTeilaus_kleiner_EndeTagGeschaeftsjahr",
      "mvk_AusschuettungjahrMonat_groesser_als_Monat",
      "mvk_AusschuettungTeilaus_angegeben_ThesaurierungsBeschlDat_nicht",
      "mvk_AusschuettungTeilaus_kleiner_ThesaurierungsBeschlDat"}},
    {63, "ThesaurierungsBeschlDat", {"mvk_AusschuettungsBeschlDat_falscheModulversion"}},
    {64, "P50Abs1S2Nr1_VorAbstandnahme_1", {"mvk_FelderGemeinsamAngeben_10"}},
    {65, "P50Abs1S2Nr1_1", {"mvk_BMGnachAbUngleichNull_Thesaurierung"}},
    {66, "P50Abs1S2Nr1St_1", {"mvk_KapESt_groesser15Proz_BMGnachAb_Thesaurierung"}},
    {67, "P50Abs1S2Nr1Sz_1", {"mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Thesaurierung"}},
    {68, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_1", {"mvk_FelderGemeinsamAngeben_11"}},
    {71,
     "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_1",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Thesaurierung"}},
    {72, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_1", {"mvk_FelderGemeinsamAngeben_12"}},
    {75,
     "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_1",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Thesaurierung"}},
    {76,
     "Veraeusserungsdatum",
     {"mvk_FehlendeBetraege_Veraeusserung", "mvk_Veraeusserungsdatum_nicht_nach_Anmeldemonat"}},
    {77, "AnzVeraeusserungen", {"mvk_BedingtePflichtfelder_Veraeusserung"}},
    {78, "P50Abs1S2Nr1_VorAbstandnahme_2", {"mvk_FelderGemeinsamAngeben_13"}},
    {79, "P50Abs1S2Nr1_2", {"mvk_BMGnachAbUngleichNull_Veraeusserung_Nr1"}},
    {80, "P50Abs1S2Nr1St_2", {"mvk_KapESt_groesser15Proz_BMGnachAb_Veraeusserung_Nr1"}},
    {81, "P50Abs1S2Nr1Sz_2", {"mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Veraeusserung"}},
    {82, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_2", {"mvk_FelderGemeinsamAngeben_14"}},
    {85,
     "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_2",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Veraeusserung"}},
    {86, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_2", {"mvk_FelderGemeinsamAngeben_15"}},
    {89,
     "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_2",
     {"mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Veraeusserung"}},
    {90, "P50Abs1S2Nr2", {"mvk_BMGnachAbUngleichNull_Veraeusserung"}},
    {91, "P50Abs1S2Nr2St", {"mvk_KapESt_groesser15Proz_BMGnachAb_Veraeusserung"}},
    {92, "P50Abs1S2Nr2Sz", {"mvk_FalscheBerechnung_P50Abs1S2Nr2Sz_Zusammenfassung"}},
    {93,
     "AbzugsbetragSt",
     {"mvk_Summenpruefung_Abzugsbetraege_St", "mvk_Abzugsbetrag_St_BedPflichtfeld", "mvk_Abzugsbetrag_und_Zerlegung"}},
    {94, "AbzugsbetragSz", {"mvk_Summenpruefung_Abzugsbetraege_Sz", "mvk_Abzugsbetrag_Sz_BedPflichtfeld"}},
    {95, "LetzterTagGeschaeftsjahr", {"mvk_ZahlungP36aAbs4_LetzterTagGeschaeftsjahr_Falsch"}},
    {97, "ZahlungP36aAbs4St", {"mvk_ZahlungP36aAbs4_15Prozent"}},
    {115,
     "ZSum",
     {"mvk_ZSum_FalscherWert", "mvk_ZSum_FalscherWert_Erg1", "mvk_ZSum_BedingtesPflichtfeld",
      "mvk_ZSum_ungleichAbzugsbetrag"}},
    {117, "WeitereSachvAuswahl", {"mvk_weitere_Sachv_gemeinsam"}},
    {118,
     "StBer",
     {"mvk_Berater_Mitwirkung_BedingtesPflichtfeld", "mvk_Berater_Mitwirkung_BedingtesPflichtfeld_Versus"}},
};

// Reduces a run list to the method names of its declarations and keeps the list's order, so that
// two lists compare by name and a failed comparison prints readable names. Every pointer in the
// list and its declaration are dereferenced unchecked, so both must be set. An empty list gives an
// empty vector, which is what a row without rules would equal.
std::vector<std::string> namen(const std::vector<const CompiledRule*>& regeln) {
    std::vector<std::string> out;
    for (const CompiledRule* r : regeln) out.push_back(r->declaration->method);
    return out;
}

}  // namespace

// Walks the whole catalog once and sorts it into two counters by the kind in the declaration. The
// conditional yields the counter itself, so the += 1 lands in fehler for an error rule and in
// hinweise for anything else. A rule of some third kind would therefore show up as a second hint
// and fail the count of 1.
TEST(KapEStRuleSet, CatalogHoldsEveryRuleAndEachIsBound) {
    int fehler = 0;
    int hinweise = 0;
    for (const CompiledRule& r : kapestRegeln().rules()) {
        (r.declaration->kind == morvelrules_48_0::kFehlerRegel ? fehler : hinweise) += 1;
    }
    // 111 error rules, the two mandatory-field rules and one hint rule.
    EXPECT_EQ(fehler, 113);
    // With the 113 above, the catalog holds 113 + 1 = 114 rules. Adding a rule to the model means
    // raising one of these two numbers.
    EXPECT_EQ(hinweise, 1);
    // A declaration that has no implementation bound to it would be listed here. The count alone
    // would not show it, because the loop above counts declarations whether they are bound or not.
    EXPECT_TRUE(kapestRegeln().unboundRules().empty());
}

// Compares the error checker with the table row by row, then looks at the two other scopes and at
// numbers that must stay empty. A new error rule needs an entry in its row in running order, a
// higher total here and a higher count in the catalog test.
TEST(KapEStRuleSet, EveryErrorRuleIsFiledOnceUnderItsReportedField) {
    // The same meta model that numbers the fields for the partial validation, so names and numbers
    // in the table are checked against the real assignment and not against each other.
    const auto& meta = *kapestMeta().getMetaDataValidierung();
    int gesamt = 0;
    for (const CheckerZeile& z : kFehlerZeilen) {
        // Checks the name against the number first. If a field were inserted into the model, the
        // numbers behind it would shift, and this line names the first field that moved, while the
        // next line would merely report unexpected rule lists.
        EXPECT_EQ(meta.getFeldnummer(z.feld), z.feldnummer) << z.feld;
        EXPECT_EQ(namen(kapestRegeln().filed(Scope::Fehler, z.feldnummer)), z.regeln) << z.feld;
        // Sums the expected rules, not the filed ones. The comparison above makes both equal for
        // the rows of the table.
        gesamt += static_cast<int>(z.regeln.size());
    }
    // Ties the table to the catalog test: 111 filed error rules plus the two mandatory-field rules
    // give the 113 counted there. A rule entered in two rows would make this 112, a forgotten one
    // 110.
    EXPECT_EQ(gesamt, 111);
    // Field 117 has rules in two scopes: mvk_weitere_Sachv_gemeinsam among the errors and this one
    // among the hints. The scopes must not mix, or a validation for errors would run the hint as
    // well.
    EXPECT_EQ(namen(kapestRegeln().filed(Scope::Hinweis, 117)), std::vector<std::string>{"mvk_weitere_Sachv_Hinweis"});
    // Fields 3 and 4 carry their mandatory-field rules in the preliminary scope. That is why the
    // table of error rows has no entry for them and why both numbers appear in the list of empty
    // ones below.
    EXPECT_EQ(namen(kapestRegeln().filed(Scope::Preliminary, 3)), std::vector<std::string>{"mvk_vk_vkStNr_req"});
    EXPECT_EQ(namen(kapestRegeln().filed(Scope::Preliminary, 4)), std::vector<std::string>{"mvk_vk_vkBArt_req"});
    // Numbers without rules, below and above the table, run nothing.
    for (int n : {3, 4, 9, 10, 11, 14, 18, 69, 70, 119, -1}) {
        // 119 lies one past the last row and -1 before the first, so the lookup has to answer an
        // empty list for a number outside the table instead of indexing with it. The number is
        // streamed out because the loop would otherwise not tell which one failed.
        EXPECT_TRUE(kapestRegeln().filed(Scope::Fehler, n).empty()) << n;
    }
    // The direct neighbour of the one hint row, which shows that the hint is filed at exactly 117
    // and not shifted by one.
    EXPECT_TRUE(kapestRegeln().filed(Scope::Hinweis, 116).empty());
}

// A payload with only the tax number: the preliminary check reports the
// missing kind of declaration, the global rules report the missing fund
// and representative data and the element rules run for the one element.
TEST(KapEStRuleSet, FullValidationRunsPreliminaryGlobalAndElementRules) {
    // The second argument of setze holds one index for each step of the path: two for a field
    // directly below the root, three for one inside Erg_Ang in the tests further down.
    auto h = harness();
    h.setze("/KapEStInvStG/StNr", {1, 1}, "2324081508151");
    h.setze("/KapEStInvStG/KapEAnm", {1, 1}, "X");
    // Rule kind 0 selects the error rules without the hint. The kind is set on the harness before
    // validiere, which reads it for the run.
    h.modus().regelart = 0;
    const auto befunde = h.validiere();
    // Exactly one finding: the tax number is present, so of the two mandatory-field rules just the
    // one for BArt has something to report. Two findings would mean that the preliminary check
    // ignores the value set above.
    EXPECT_EQ(mitSchluessel(befunde, "mandatoryField").size(), 1u);
    EXPECT_EQ(mitSchluessel(befunde, "160085033").size(), 1u);  // global: fund name
    EXPECT_EQ(mitSchluessel(befunde, "160085070").size(), 1u);  // global: representative
    EXPECT_EQ(mitSchluessel(befunde, "160085494").size(), 1u);  // element: no section
    EXPECT_EQ(mitSchluessel(befunde, "160085436").size(), 1u);  // element: no year and month
}

// Runs a full validation with rule kind 1 on data that satisfies the hint rule. Both fields are
// needed, because the hint depends on the yes field together with its text.
TEST(KapEStRuleSet, HintKindRunsOnlyTheHintRule) {
    auto h = harness();
    h.setze("/KapEStInvStG/Erg_Ang/WeitereSachvAuswahl", {1, 1, 1}, "X");
    h.setze("/KapEStInvStG/Erg_Ang/WeitereSachvText", {1, 1, 1}, "Text");
    // Rule kind 1 is the counterpart of the 0 used in the test above: the hint rule runs and the
    // global error rules are left out.
    h.modus().regelart = 1;
    const auto befunde = h.validiere();
    // The preliminary check runs for every kind; the global error rules do not.
    EXPECT_EQ(mitSchluessel(befunde, "160085238").size(), 1u);
    // The payload names no fund, so 160085033 would be reported if the global error rules ran, as
    // it is in the full validation with kind 0. Its absence therefore shows that they were
    // skipped, not that they were satisfied.
    EXPECT_TRUE(mitSchluessel(befunde, "160085033").empty());
}

// A partial validation sees only the fields it is given; each runs the
// rules filed under it.
TEST(KapEStRuleSet, PartialValidationRunsTheRulesOfTheChangedField) {
    // Path and indices as a pair, the form in which validiereTeil takes the fields to check. The
    // same pair is unpacked for setze, so the value is stored at the very place that is validated.
    const std::pair<std::string, std::vector<int>> auswahl{"/KapEStInvStG/Erg_Ang/WeitereSachvAuswahl", {1, 1, 1}};
    const std::pair<std::string, std::vector<int>> text{"/KapEStInvStG/Erg_Ang/WeitereSachvText", {1, 1, 1}};
    auto h = harness();
    h.setze(auswahl.first, auswahl.second, "X");
    // Rule kind 3 lets both kinds run: the steps below see the error rule fire under it first and
    // the hint afterwards.
    h.modus().regelart = 3;
    // The yes field without its text: its error rule fires, its hint needs
    // the text.
    auto befunde = h.validiereTeil({auswahl, text});
    // Text is in the list of fields but holds no value yet. Listing a field does not set it, so
    // the error rule of the yes field finds the text missing.
    EXPECT_EQ(mitSchluessel(befunde, "160085227").size(), 1u);
    EXPECT_TRUE(mitSchluessel(befunde, "160085238").empty());
    // Both: the hint fires, the error rule is satisfied, no global rule ran.
    h.setze(text.first, text.second, "Text");
    befunde = h.validiereTeil({auswahl, text});
    EXPECT_TRUE(mitSchluessel(befunde, "160085227").empty());
    EXPECT_EQ(mitSchluessel(befunde, "160085238").size(), 1u);
    // The fund name is still missing here. A full validation would report it, so this line proves
    // that a partial one stays with the rules of the listed fields.
    EXPECT_TRUE(mitSchluessel(befunde, "160085033").empty());
    // Rule kind 0 leaves the hint out.
    h.modus().regelart = 0;
    // Data and field list are the same as in the run before. The kind is the one thing that
    // changed, so the hint can have vanished for no other reason.
    EXPECT_TRUE(mitSchluessel(h.validiereTeil({auswahl, text}), "160085238").empty());

    // The tax number runs its mandatory-field rule and no error rule; the
    // earlier tax number runs its rules and no mandatory-field rule.
    const std::pair<std::string, std::vector<int>> stNr{"/KapEStInvStG/StNr", {1, 1}};
    const std::pair<std::string, std::vector<int>> stNrVorh{"/KapEStInvStG/StNrVorh", {1, 1}};
    const std::pair<std::string, std::vector<int>> bArt{"/KapEStInvStG/BArt", {1, 1}};
    // A fresh harness, so that the values set in the first half of the test cannot influence the
    // findings of the second.
    auto h2 = harness();
    h2.setze(stNrVorh.first, stNrVorh.second, "2324081508151");
    // BArt is filled on purpose. It is in both field lists below, and without a value its own
    // mandatory-field rule would add a second mandatoryField finding.
    h2.setze(bArt.first, bArt.second, "0");
    h2.modus().regelart = 0;
    befunde = h2.validiereTeil({stNr, bArt});
    // The one finding comes from StNr, which is listed but was not set. BArt is listed too and has
    // its value.
    EXPECT_EQ(mitSchluessel(befunde, "mandatoryField").size(), 1u);
    // StNrVorh holds a value that breaks its rule, but it is not in this list. The next run lists
    // it and gets the finding.
    EXPECT_TRUE(mitSchluessel(befunde, "160085014").empty());
    befunde = h2.validiereTeil({stNrVorh, bArt});
    // StNr is still empty. Its mandatory-field rule stays silent because the field is no longer in
    // the list, not because the data changed.
    EXPECT_TRUE(mitSchluessel(befunde, "mandatoryField").empty());
    EXPECT_EQ(mitSchluessel(befunde, "160085014").size(), 1u);
}

// The mandatory fields are asked for where the declaration holds a value;
// without one there is no declaration to ask.
TEST(KapEStRuleSet, MandatoryFieldsWhereTheDeclarationHoldsValues) {
    auto leer = harness();
    // regel runs a single rule by its method name and returns its findings. The tax number is
    // missing here as well, yet the rule has no declaration to run for and reports nothing.
    EXPECT_TRUE(leer.regel("mvk_vk_vkStNr_req").empty());
    auto mit = harness();
    mit.setze("/KapEStInvStG/StNr", {1, 1}, "2324081508151");
    EXPECT_TRUE(mit.regel("mvk_vk_vkStNr_req").empty());
    // The tax number set above is the value that makes the declaration exist, so the rule for BArt
    // now has an element to run on and finds the field empty.
    const auto befunde = mit.regel("mvk_vk_vkBArt_req");
    // An ASSERT and not an EXPECT, because the next two lines index the first finding and would
    // read past the end of an empty vector.
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].schluessel, "mandatoryField");
    // The finding names the field by its plain path, without the indices that setze takes.
    EXPECT_EQ(befunde[0].pfad, "/KapEStInvStG/BArt");
}
