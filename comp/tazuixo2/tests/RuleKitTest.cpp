// The rule-set kit on a small data type of its own: run lists, element
// loops, checkers, mandatory-field rows, data row filters, the checks made
// when a rule set is built, and the self-check that catches a misspelt name.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/formats/FormatParameter.h"
#include "tazuixo2/plugin/TableMeta.h"
#include "tazuixo2/ruleset/TableRuleSet.h"
#include "tazuixo2/ruleset/testing/RuleHarness.h"
#include "tazuixo2/ruleset/testing/RuleSelfCheck.h"

using namespace morvelrules_48_0;
using namespace tazu::ixo2;
using namespace tazu::ixo2::testing;

namespace {

const DatenartBeschreibung kDatenart = {
    "48.0.0", '.', "Kit", 0, 2000, "1", "tazu", "1.0", "", false, true, "Kit", "2.0",
    "http://tazu.example/kit/v1", "2", "http://tazu.example/anhaenge/v2", true, nullptr};
const StringParameter kText = {1, 255, 1, 255, nullptr, nullptr, false, false};

constexpr FeldBeschreibung feld(std::int32_t nr, const char* unique, const char* pfad)
{
    return FeldBeschreibung{nr, unique, pfad, 1, 1, &kText, "", "", "", false, "", false, false, nullptr,
                            false, -1, 0, nullptr, 0, nullptr, nullptr};
}

const FeldBeschreibung kFelder[] = {
    feld(0, "Name", "/Kit/Kopf/Name"),
    feld(1, "Art", "/Kit/Zeile/Art"),
    feld(2, "Betrag", "/Kit/Zeile/Betrag"),
    FeldBeschreibung{0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, false, nullptr, false, false,
                     nullptr, false, 0, 0, nullptr, 0, nullptr, nullptr},
};
const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};
const ContainerBeschreibung kContainer[] = {
    {"/Kit", 1, "", -1, "", nullptr},
    {"/Kit/Kopf", 1, "", -1, "", nullptr},
    {"/Kit/Zeile", 5, "", -1, "", nullptr},
    {nullptr, 0, "", -1, "", nullptr},
};
const char16_t kZeichen[] = {u'A', u'B', u'C', u'1', u'2', u'3', u' '};

const TableMeta& kitMeta()
{
    static const TableMeta meta({kDatenart, kFeldTabellen, kContainer, nullptr, kZeichen, sizeof(kZeichen) / 2});
    return meta;
}

class R_kit : public TableRuleSet {
public:
    R_kit(const RuleSetTables& tables) : TableRuleSet(tables, *kitMeta().getMetaDataValidierung()) {}

    // Name missing: once per payload.
    void mvk_KeinName(MainValidatorController& ctrl, const RuleIndexes&) const
    {
        RuleFrame frame(ctrl, "/Kit/KeinName", kFehlerRegel);
        frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
        const ReferenceList name{relativeRef("Name", {1, 1, 1})};
        frame.reportWhere("Name", "K1", "Der Name fehlt.",
                          [&](const IterationState& s) { return holds(ctrl.allAbsent(s, name)); });
    }
    // More than one row of kind "A" with the row's own amount: a row
    // filter that compares the candidate with the rule's position.
    void mvk_DoppelteArt(MainValidatorController& ctrl, const RuleIndexes& indexes) const
    {
        RuleFrame frame(ctrl, "/Kit/Zeile/DoppelteArt", kHinweisRegel);
        if (frame.isPartialValidation()) return;
        if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, 1, frame.cappedCount(1, 5), 1}).restrictTo(indexes)) {
            return;
        }
        const FieldReference art = relativeRef("Art", {1, kCur, 1});
        const FieldReference betrag = relativeRef("Betrag", {1, kCur, 1});
        const FieldReference betragAussen = relativeRef("Betrag", {1, kCur, 1}, nullptr, true);
        const DataFilter FP_filterCond0(ctrl, {strIs(art, "A"), compareStrings(betrag, Equal, betragAussen)});
        const ReferenceList gleiche{relativeRef("Art", {1, {1, 5}, 1}, &FP_filterCond0)};
        const ReferenceList eigene{art};
        frame.reportWhere("Art", "K2", "Die Art A kommt mit diesem Betrag mehrfach vor.", [&](const IterationState& s) {
            return holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, art), "A")) &&
                   holds(ctrl.compareNumbers(Greater, ctrl.countGiven(s, gleiche), IXORationalNumber("1")));
        });
    }
    void mvk_Tippfehler(MainValidatorController& ctrl, const RuleIndexes&) const
    {
        RuleFrame frame(ctrl, "/Kit/Tippfehler", kFehlerRegel);
        frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
        const ReferenceList name{relativeRef("Nmae", {1, 1, 1})};
        frame.reportWhere("Name", "K3", "nie", [&](const IterationState& s) { return holds(ctrl.allGiven(s, name)); });
    }
    void mvk_Ebenen(MainValidatorController& ctrl, const RuleIndexes&) const
    {
        RuleFrame frame(ctrl, "/Kit/Ebenen", kFehlerRegel);
        frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
        const ReferenceList name{relativeRef("Name", {1, 1})};
        frame.reportWhere("Name", "K4", "nie", [&](const IterationState& s) { return holds(ctrl.allGiven(s, name)); });
    }
    void mvk_Wirft(MainValidatorController& ctrl, const RuleIndexes&) const
    {
        RuleFrame frame(ctrl, "/Kit/Wirft", kFehlerRegel);
        frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
        frame.reportWhere("Name", "K5", "nie", [&](const IterationState&) -> bool {
            throw std::runtime_error("kaputt");
        });
    }
    void mvk_FalscherPfad(MainValidatorController& ctrl, const RuleIndexes&) const
    {
        RuleFrame frame(ctrl, "/Kit/AndererPfad", kFehlerRegel);
        frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
        frame.reportWhere("Name", "K6", "nie", [&](const IterationState&) { return false; });
    }
};

const RuleDeclaration kKatalog[] = {
    {"mvk_vk_Betrag_req", "/Kit/Zeile/vk_Betrag_req", kFehlerRegel},
    {"mvk_KeinName", "/Kit/KeinName", kFehlerRegel},
    {"mvk_Tippfehler", "/Kit/Tippfehler", kFehlerRegel},
    {"mvk_Ebenen", "/Kit/Ebenen", kFehlerRegel},
    {"mvk_Wirft", "/Kit/Wirft", kFehlerRegel},
    {"mvk_FalscherPfad", "/Kit/FalscherPfad", kFehlerRegel},
    {"mvk_DoppelteArt", "/Kit/Zeile/DoppelteArt", kHinweisRegel},
    {"mvk_Ungebunden", "/Kit/Ungebunden", kFehlerRegel},
};
const MandatoryField kBetrag{"Betrag"};
const RuleBinding kGute[] = {
    mandatoryRule("mvk_vk_Betrag_req", kBetrag),
    TAZU_BIND_RULE(R_kit, KeinName, "Name"),
    TAZU_BIND_FILTERED_RULE(R_kit, DoppelteArt, "Art"),
};
const RuleBinding kSchlechte[] = {
    TAZU_BIND_RULE(R_kit, Tippfehler, "Name"), TAZU_BIND_RULE(R_kit, Ebenen, "Name"),
    TAZU_BIND_RULE(R_kit, Wirft, "Name"),      TAZU_BIND_RULE(R_kit, FalscherPfad, "Name"),
};
const TableSpan<RuleBinding> kNurGute[] = {kGute};
const TableSpan<RuleBinding> kAlle_[] = {kGute, kSchlechte};
const char* const kGlobal[] = {"mvk_KeinName", "mvk_Ungebunden"};
const char* const kProZeile[] = {"mvk_DoppelteArt"};
const ElementLoop kSchleifen[] = {{"Kit", 1, {}, kProZeile, {}}};
const char* const kVorab[] = {"mvk_vk_Betrag_req"};

RuleSetTables tabellen(TableSpan<TableSpan<RuleBinding>> bindungen)
{
    return RuleSetTables{kKatalog, bindungen, kGlobal, {}, {}, kSchleifen, kVorab};
}

const std::string kZeilen = "<Kopf><Name>N</Name></Kopf>"
                            "<Zeile><Art>A</Art><Betrag>1</Betrag></Zeile>"
                            "<Zeile><Art>A</Art><Betrag>2</Betrag></Zeile>"
                            "<Zeile><Art>A</Art><Betrag>1</Betrag></Zeile>"
                            "<Zeile><Art>B</Art></Zeile>";

std::vector<std::string> schluessel(const Befunde& befunde)
{
    std::vector<std::string> s;
    for (const Befund& b : befunde) {
        std::string eintrag = b.schluessel;
        for (int i : b.indizes) eintrag += " " + std::to_string(i);
        s.push_back(eintrag);
    }
    return s;
}

}  // namespace

TEST(RuleKit, RunsPreliminaryGlobalAndLoopListsByKindAndListsTheUnbound)
{
    const R_kit rules(tabellen(kNurGute));
    EXPECT_EQ(rules.unboundRules(), (std::vector<std::string>{"mvk_Tippfehler", "mvk_Ebenen", "mvk_Wirft",
                                                              "mvk_FalscherPfad", "mvk_Ungebunden"}));
    RuleHarness harness(kitMeta(), rules);
    harness.lese(kZeilen);
    // The mandatory row first (row 4 has no amount), then the hint of the
    // two rows of kind A with amount 1; the name is there.
    EXPECT_EQ(schluessel(harness.validiere()),
              (std::vector<std::string>{"mandatoryField 1 4 1", "K2 1 1 1", "K2 1 3 1"}));
    harness.modus().regelart = 0;
    EXPECT_EQ(schluessel(harness.validiere()), (std::vector<std::string>{"mandatoryField 1 4 1"}));
    // Kinds without errors report no catalogue errors, the mandatory
    // rows' included.
    harness.modus().regelart = 1;
    EXPECT_EQ(schluessel(harness.validiere()), (std::vector<std::string>{"K2 1 1 1", "K2 1 3 1"}));
    harness.modus().regelart = 2;
    EXPECT_EQ(schluessel(harness.validiere()), std::vector<std::string>{});
    harness.modus().regelart = 7;
    try {
        harness.validiere();
        FAIL() << "Regelart 7 angenommen";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Regelart 7 wird nicht unterstuetzt.");
    }
}

TEST(RuleKit, PartialValidationRunsThePreliminaryRowThenTheRulesFiledUnderTheField)
{
    const R_kit rules(tabellen(kNurGute));
    RuleHarness harness(kitMeta(), rules);
    harness.lese("<Zeile><Art>A</Art></Zeile>");
    // Art names the filtered hint rule, which does nothing in a partial
    // validation; the row names its fields, so the mandatory row runs for
    // that row; the name's rule runs for the name.
    EXPECT_EQ(schluessel(harness.validiereTeil({{"/Kit/Zeile/Art", {1, 1, 1}}})), std::vector<std::string>{});
    EXPECT_EQ(schluessel(harness.validiereTeil({{"/Kit/Zeile", {1, 1}}})),
              (std::vector<std::string>{"mandatoryField 1 1 1"}));
    EXPECT_EQ(schluessel(harness.validiereTeil({{"/Kit/Kopf/Name", {1, 1, 1}}})),
              (std::vector<std::string>{"K1 1 1 1"}));
}

TEST(RuleKit, TablesThatDoNotFitAreRefusedWhenTheRuleSetIsMade)
{
    const RuleBinding unbekannt[] = {TAZU_BIND_RULE(R_kit, KeinName, "Vorname")};
    const RuleBinding doppelt[] = {TAZU_BIND_RULE(R_kit, KeinName, "Name"), TAZU_BIND_RULE(R_kit, KeinName, "Name")};
    const RuleDeclaration ohneListe[] = {{"mvk_KeinName", "/Kit/KeinName", kFehlerRegel}};
    const TableSpan<RuleBinding> mitUnbekannt[] = {unbekannt};
    const TableSpan<RuleBinding> mitDoppelt[] = {doppelt};
    EXPECT_THROW(R_kit{tabellen(mitUnbekannt)}, std::logic_error);
    EXPECT_THROW(R_kit{tabellen(mitDoppelt)}, std::logic_error);
    // A run list that names a rule the catalog lacks.
    EXPECT_THROW(R_kit(RuleSetTables{ohneListe, kNurGute, kGlobal, {}, {}, {}, {}}), std::logic_error);
}

TEST(RuleKit, SelfCheckNamesTheRuleOfEveryMisspeltNameWrongLayerCountPathAndEvaluationError)
{
    const R_kit rules(tabellen(kAlle_));
    std::vector<std::string> gefunden;
    for (const RegelProblem& p : pruefeRegelwerk(kitMeta(), rules, kFeldTabellen)) {
        gefunden.push_back(p.regel + ": " + p.problem);
    }
    const auto hat = [&](const std::string& teil) {
        return std::any_of(gefunden.begin(), gefunden.end(),
                           [&](const std::string& g) { return g.find(teil) != std::string::npos; });
    };
    EXPECT_TRUE(hat("mvk_Tippfehler: Referenz unbekanntes Feld Nmae"));
    EXPECT_TRUE(hat("mvk_Ebenen: Referenz Name mit 2 Ebenen statt 3"));
    EXPECT_TRUE(hat("mvk_Wirft: Auswertungsfehler (leere Nutzdaten)"));
    EXPECT_TRUE(hat("mvk_FalscherPfad: nennt sich /Kit/AndererPfad"));
    for (const std::string& g : gefunden) {
        EXPECT_TRUE(g.rfind("mvk_Tippfehler", 0) == 0 || g.rfind("mvk_Ebenen", 0) == 0 ||
                    g.rfind("mvk_Wirft", 0) == 0 || g.rfind("mvk_FalscherPfad", 0) == 0)
            << g;
    }
}
