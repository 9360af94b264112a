// The fund rule set's tables: the catalog, the bound and unbound rules, and
// the partial-validation checkers, whose rows for a field follow the rule
// model's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FundRegeln.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

using namespace fundsplug_test;
using tazu::ixo2::CompiledRule;
using Scope = tazu::ixo2::TableChecker::Scope;

namespace {

// Filled by aggregate initialisation, so the rows of kZeilen depend on the order of these four
// members. Scope and number together form the key: number 321 stands once under Fehler and once
// under Hinweis, with different rules.
struct CheckerZeile {
    Scope scope;
    int feldnummer;
    // Checked against the meta model before the number is used, so a shifted numbering fails with
    // the field's name instead of as a puzzling list of foreign rules.
    const char* feld;
    // The order counts, because the list is compared as a whole vector: BeginnGJ expects 2, 3, 4,
    // and the same three rules filed as 3, 2, 4 would fail.
    std::vector<std::string> regeln;
};

// Rows of the error and hint checkers: a field number, its field and the
// rules filed under it in running order.
const CheckerZeile kZeilen[] = {
    {Scope::Fehler, 0, "Steuernummer_1", {"mvk_Regel_1", "mvk_Regel_692", "mvk_FinanzamtEingeschraenkt_StNr"}},
    {Scope::Fehler, 2, "BeginnGJ", {"mvk_Regel_2", "mvk_Regel_3", "mvk_Regel_4"}},
    {Scope::Fehler, 28, "Rueckgabe", {"mvk_Regel_76", "mvk_Regel_431", "mvk_Regel_432", "mvk_Regel_239"}},
    {Scope::Fehler, 30, "Beschluss_1", {"mvk_Regel_87", "mvk_Regel_447", "mvk_Regel_49", "mvk_Regel_246", "mvk_Regel_88", "mvk_Regel_433"}},
    {Scope::Fehler, 52, "Steuernummer_0", {"mvk_Regel_418", "mvk_Regel_62", "mvk_Regel_223"}},
    {Scope::Fehler, 72, "Austritt", {"mvk_Regel_72", "mvk_Regel_803", "mvk_Regel_804", "mvk_Regel_699", "mvk_Regel_700"}},
    {Scope::Fehler, 95, "NegZinsertraege", {"mvk_Regel_262", "mvk_Regel_260", "mvk_Regel_668"}},
    {Scope::Fehler, 101, "BestandZurech", {"mvk_Regel_268", "mvk_Regel_272", "mvk_Regel_268a"}},
    {Scope::Fehler, 144, "Ertragsverwendung", {"mvk_Regel_80", "mvk_Regel_237", "mvk_Regel_81", "mvk_Regel_85", "mvk_Regel_86", "mvk_Regel_228", "mvk_Regel_550", "mvk_Regel_437", "mvk_Regel_438", "mvk_Regel_687", "mvk_Regel_148", "mvk_Regel_241", "mvk_Regel_242", "mvk_Regel_243", "mvk_Regel_244", "mvk_Regel_245", "mvk_Regel_254", "mvk_Regel_312", "mvk_Regel_435", "mvk_Regel_436", "mvk_Regel_686"}},
    {Scope::Fehler, 145, "Zurechnungszeitpunkt", {"mvk_Regel_685", "mvk_Regel_256", "mvk_Regel_257"}},
    {Scope::Fehler, 154, "KSt_AuslStAnrechnung", {"mvk_Regel_344_1", "mvk_Regel_344a", "mvk_Regel_344b"}},
    {Scope::Fehler, 195, "KSt_ZurechBetraege", {"mvk_Regel_333", "mvk_Regel_325", "mvk_Regel_326"}},
    {Scope::Fehler, 216, "KSt_AbzFaehigeAuslSt", {"mvk_Regel_166", "mvk_Regel_166a", "mvk_Regel_166b", "mvk_Regel_166_1", "mvk_Regel_166_2", "mvk_Regel_166_3", "mvk_Regel_166_4", "mvk_Regel_166_5", "mvk_Regel_166_6", "mvk_Regel_166_7"}},
    {Scope::Fehler, 236, "EStLfdBV_AbzFaehigeAuslSt", {"mvk_Regel_381", "mvk_Regel_381a", "mvk_Regel_381b", "mvk_Regel_381_1", "mvk_Regel_381_2", "mvk_Regel_381_3", "mvk_Regel_381_4", "mvk_Regel_381_5", "mvk_Regel_381_6", "mvk_Regel_381_7"}},
    {Scope::Fehler, 282, "InlBetEinImmoErtMitAnspruch", {"mvk_Regel_403", "mvk_Regel_143", "mvk_Regel_441"}},
    {Scope::Fehler, 283, "GewStmit", {"mvk_Regel_405", "mvk_Regel_144"}},
    {Scope::Fehler, 288, "AuslEK", {"mvk_Regel_146", "mvk_Regel_409", "mvk_Regel_145", "mvk_Regel_442", "mvk_Regel_443"}},
    {Scope::Fehler, 313, "Abzug_JungeNegativeErtraege", {"mvk_Regel_133", "mvk_Regel_133a", "mvk_Regel_133b"}},
    {Scope::Fehler, 315, "RueckmeldungGewuenscht", {"mvk_Rueckmeldung_ist_nicht_True", "mvk_Rueckmeldung_erforderlich"}},
    {Scope::Fehler, 320, "Dateigroesse", {"mvk_Dateigroesse_Anhaenge_Gesamt_ueberschritten_tazu", "mvk_Dateigroesse_einzelner_Anhang_ueberschritten"}},
    {Scope::Fehler, 321, "Dateibezeichnung", {"mvk_Bezeichnung_eindeutig", "mvk_Dateieigenschaften_gemeinsam_tazu"}},
    {Scope::Fehler, 322, "Dateityp", {"mvk_Dateitypbeschraenkung_Anh_InvStG51Feststellung"}},
    {Scope::Fehler, 323, "Dateiinhalt", {"mvk_Mindestens_ein_Anhang"}},
    {Scope::Hinweis, 5, "Verschmelzung", {"mvk_Regel_236"}},
    {Scope::Hinweis, 10, "ISIN_1", {"mvk_Regel_8"}},
    {Scope::Hinweis, 14, "ImmoTO", {"mvk_Regel_15"}},
    {Scope::Hinweis, 26, "AAnt_0", {"mvk_Regel_226", "mvk_Regel_398", "mvk_Regel_235", "mvk_Regel_399"}},
    {Scope::Hinweis, 27, "AAntGJE", {"mvk_Regel_238"}},
    {Scope::Hinweis, 33, "PG_StNr", {"mvk_Regel_55"}},
    {Scope::Hinweis, 37, "SPIF_Name", {"mvk_Regel_56"}},
    {Scope::Hinweis, 42, "ErgaenzendeAngaben", {"mvk_Regel_60"}},
    {Scope::Hinweis, 140, "Abkommensgewinn_Teilwert", {"mvk_Regel_210"}},
    {Scope::Hinweis, 265, "LfdEK", {"mvk_Regel_446"}},
    {Scope::Hinweis, 268, "VoranAusgeschuettet", {"mvk_Regel_696"}},
    {Scope::Hinweis, 269, "VoranPositivWeg", {"mvk_Regel_694", "mvk_Regel_697"}},
    {Scope::Hinweis, 270, "VoranNegativWeg", {"mvk_Regel_695"}},
    {Scope::Hinweis, 310, "NANE_EB", {"mvk_Regel_130a"}},
    {Scope::Hinweis, 321, "Dateibezeichnung", {"mvk_Verarbeitung_Anhaenge_HW"}},
};

}  // namespace

// Pins the size of the catalog per kind. Unbound rules are only reported, so a rule without a body
// still counts here and does not fail the test.
TEST(FundRuleSet, CatalogHoldsTheErrorAndHintRulesAndEveryBindingFitsIt)
{
    int fehler = 0;
    int hinweise = 0;
    // The conditional yields one of the two counters itself, so += changes that counter. Whatever
    // is not kFehlerRegel lands in hinweise, including a kind added later.
    for (const CompiledRule& r : fundRegeln().rules()) {
        (r.declaration->kind == morvelrules_48_0::kFehlerRegel ? fehler : hinweise) += 1;
    }
    // 749 and 19 add up to the 768 printed below. A rule added to the catalog means changing its
    // kind's count and that literal together.
    EXPECT_EQ(fehler, 749);
    EXPECT_EQ(hinweise, 19);
    // Rules still without body; the list shrinks as the rule groups land.
    const std::vector<std::string> offen = fundRegeln().unboundRules();
    // One string with a space after each name, stored as a test property so that the open rules
    // can be read from the XML report of a passing run.
    std::string liste;
    for (const std::string& name : offen) liste += name + " ";
    RecordProperty("unbound", liste);
    std::cout << offen.size() << " of 768 rules unbound" << std::endl;
}

// Compares filing and order per field, but only for rows whose rules all have a body. That each
// rule named in the table exists is demanded for every row reached.
TEST(FundRuleSet, CheckersFileEachRuleUnderItsHitFieldInTheModelsOrder)
{
    const morvelrules_48_0::IMetaDataValidierung& meta = *fundMeta().getMetaDataValidierung();
    for (const CheckerZeile& z : kZeilen) {
        // The number is the key for filed() below, so a wrong one would compare the rules of
        // another field. ASSERT ends the whole test here, and the later rows are then not looked
        // at.
        ASSERT_EQ(meta.getFeldnummer(z.feld), z.feldnummer) << z.feld;
        bool alleGebunden = true;
        for (const std::string& r : z.regeln) {
            // An unbound rule is still found, since find() covers the catalog; a null result
            // therefore means a wrong name in the table. The assertion must come before
            // isRunnable(), which dereferences the pointer.
            const CompiledRule* rule = fundRegeln().find(r);
            ASSERT_NE(rule, nullptr) << r;
            // Once false it stays false, yet the loop goes on, so that the remaining names of the
            // row are still looked up.
            alleGebunden = alleGebunden && rule->isRunnable();
        }
        // A row with a single unbound rule is skipped as a whole. If mvk_Regel_692 had no body,
        // the row of Steuernummer_1 would not be compared with its two other rules either.
        if (!alleGebunden) continue;
        std::vector<std::string> gefunden;
        for (const CompiledRule* r : fundRegeln().filed(z.scope, z.feldnummer)) {
            gefunden.emplace_back(r->declaration->method);
        }
        // Equality of the vectors also fails on a rule that is filed under the field but not
        // listed in the table, so a new rule on one of these fields needs its place in the row.
        EXPECT_EQ(gefunden, z.regeln) << z.feldnummer << " " << z.feld;
    }
}
