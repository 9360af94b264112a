// The income rows the weighted and amount derivations choose are read once
// per run and shared by every later rule call of it. A change of the data
// between two calls of one run must reach the second call exactly as the
// plain walk sees it, and two rules of one run share only what they have in
// common.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ErmittlungenAnlage.h"
#include "Regelfolge.h"
#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/ValidationCommand.h"

using namespace fundsplug_test;
using namespace morvelrules_48_0;
using tazu::ixo2::testing::BefundSammler;
using tazu::ixo2::testing::mitSchluessel;

namespace {

// The must rule of the foreign-tax credit: the field is demanded where a
// row of investor kind 1 and category 5 carries a foreign tax.
const char* const kRegel = "mvk_Regel_344a";
const char* const kRegelId = "10344a";

using Aenderung = std::function<void(MainValidatorController&)>;

// Runs the rule, changes the data, runs the rule again, in one run; counts
// the rule's reports after each call.
class ZweiAufrufe : public IValidatorIntern {
public:
    ZweiAufrufe(const BefundSammler& sammler, Aenderung aenderung)
        : sammler(sammler), aenderung(std::move(aenderung)) {}

    void checkPreliminary(MainValidatorController&) const override {}
    void checkAll(MainValidatorController& ctrl, const ValidierungsModus&) const override {
        const tazu::ixo2::CompiledRule& regel = *fundRegeln().find(kRegel);
        fundRegeln().runTimed(ctrl, regel, {1});
        nachErstem = mitSchluessel(sammler.befunde, kRegelId).size();
        aenderung(ctrl);
        fundRegeln().runTimed(ctrl, regel, {1});
        nachZweitem = mitSchluessel(sammler.befunde, kRegelId).size() - nachErstem;
    }
    void checkPartial(MainValidatorController&, const ValidierungsModus&,
                      const std::map<std::string, RtInternalIdentifier>&) const override {}

    mutable std::size_t nachErstem = 0;
    mutable std::size_t nachZweitem = 0;

private:
    const BefundSammler& sammler;
    Aenderung aenderung;
};

// The identifier the context keeps a column of income row `zeile` under.
RtInternalIdentifier zeilenfeld(MainValidatorController& ctrl, const char* spalte, int zeile) {
    const std::string pfad = std::string("/FB/AT/EK/Eintragung/") + spalte;
    RtInternalIdentifier id(ctrl.getMeta()->getUniqueName(pfad), indizesImPfad(pfad, 1, 1, zeile), -2);
    id.setUsb(ctrl.getContext()->getIndexMapper().toInternalIndex(id));
    return id;
}

struct Fall {
    const char* name;
    std::function<void(AnlageAtv&)> nutzdaten;
    Aenderung aenderung;
    std::size_t erster;
    std::size_t zweiter;
};

}  // namespace

TEST(GemeinsamEintragungstabelle, ASecondCallOfTheRunSeesTheDataAsItIsThen) {
    const Fall faelle[] = {
        {"nothing changes",
         [](AnlageAtv& a) {
             a.zeile(1, "2", "1", {{"Erg_Ang/AuslSt", "1.00"}});
             a.zeile(2, "1", "5", {{"Erg_Ang/AuslSt", "1.00"}});
         },
         [](MainValidatorController&) {}, 1, 1},
        {"a row gets the investor kind that makes it count",
         [](AnlageAtv& a) {
             a.zeile(1, "2", "1", {{"Erg_Ang/AuslSt", "1.00"}});
             a.zeile(2, nullptr, "5", {{"Erg_Ang/AuslSt", "1.00"}});
         },
         [](MainValidatorController& ctrl) {
             ctrl.getContext()->putValue(zeilenfeld(ctrl, "Anlegerart", 2), "1", "1");
         },
         0, 1},
        {"the counting row's investor kind is reported as a field error",
         [](AnlageAtv& a) {
             a.zeile(2, "1", "5", {{"Erg_Ang/AuslSt", "1.00"}});
         },
         [](MainValidatorController& ctrl) {
             ctrl.getContext()->registerReportedField(zeilenfeld(ctrl, "Anlegerart", 2));
         },
         1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const bool schlicht : {false, true}) {
            SCOPED_TRACE(schlicht ? "plain walk" : "rows chosen in advance");
            auto h = harness();
            AnlageAtv a(h);
            f.nutzdaten(a);
            BefundSammler sammler;
            const ZweiAufrufe regeln(sammler, f.aenderung);
            ValidationCommand command(&regeln, &h.modus(), fundMeta().getMetaDataValidierung(), nullptr);
            if (schlicht) {
                const StraightforwardFilters plain;
                command.validate(&h.getDaten(), {}, sammler);
            } else {
                command.validate(&h.getDaten(), {}, sammler);
            }
            EXPECT_EQ(regeln.nachErstem, f.erster);
            EXPECT_EQ(regeln.nachZweitem, f.zweiter);
        }
    }
}

// The foreign-tax deduction's must rules of corporate investors (kind 1)
// and of private investors (kind 3) ask the same column of other rows for
// another field; both build their rule row anew at each call.
TEST(GemeinsamEintragungstabelle, RulesOfOneRunKeepTheirOwnRowsAndFields) {
    const std::vector<std::vector<const char*>> folgen = {{"mvk_Regel_345a", "mvk_Regel_356a"},
                                                          {"mvk_Regel_356a", "mvk_Regel_345a"}};
    for (const auto& folge : folgen) {
        SCOPED_TRACE(std::string(folge.front()) + " first");
        auto h = harness();
        AnlageAtv a(h);
        a.zeile(1, "1", "1", {{"Erg_Ang/AuslSt", "1.00"}});
        a.zeile(2, "3", "1", {{"Erg_Ang/AuslSt", "2.00"}});
        a.feld("/FB/AT/Feststellungen/KjP/KSt_AuslStAbzug", "1.00");
        BefundSammler sammler;
        const Regelfolge regeln(folge, 1);
        ValidationCommand command(&regeln, &h.modus(), fundMeta().getMetaDataValidierung(), nullptr);
        command.validate(&h.getDaten(), {}, sammler);
        EXPECT_EQ(mitSchluessel(sammler.befunde, "10345a").size(), 0u);
        EXPECT_EQ(mitSchluessel(sammler.befunde, "10356a").size(), 1u);
    }
}
