// The trade-tax exception of corporate investors: the trade-tax amounts of the
// income rows of investor kind "1" by category and the fund's share gain, and
// the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/Zeilenableitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungsregeln;

namespace {

// Tests the investor kind alone. The list of amounts uses it, while the terms narrow GewSt8b to
// category 3 and the other two to category 5, so an amount in another category is listed but adds
// nothing to the sum.
const Zeilenfilter kAlle = {{Zeilentest::anlegerart}};
const Zeilenfilter kKapital = {{Zeilentest::kategorieIn, {"3"}}, {Zeilentest::anlegerart}};
const Zeilenfilter kImmobilien = {{Zeilentest::kategorieIn, {"5"}}, {Zeilentest::anlegerart}};

const Zeilenbetraege kGewerbesteuer = {
    {"GewSt8b", Tiefe::zeile, kAlle}, {"GewStmit", Tiefe::zeile, kAlle}, {"GewStohne", Tiefe::zeile, kAlle}};

// Rounds up, unlike the GewSt451 derivations. GewSt8b of 1000, GewStmit of 500 and GewStohne of
// 100 give 950 + 300 + 100 = 1350 with the shares gain determined, and 400 without it, as the
// GewSt8b term falls away.
const Zeilenfeld kAusnahme{
    "KSt_GewSt4512Ausnahme",
    "1",
    kGewerbesteuer,
    {{{"/FB/AT/Feststellungen/KjP/Regel_346", "10346"},
      Aktienschalter::ermittelt,
      {{{{"GewSt8b", Tiefe::zeile, kKapital}}, "0.95"},
       {{{"GewStmit", Tiefe::zeile, kImmobilien}}, "0.6"},
       {{{"GewStohne", Tiefe::zeile, kImmobilien}}}},
      Rundung::auf},
     {{"/FB/AT/Feststellungen/KjP/Regel_346_1", "10346_1"},
      Aktienschalter::nichtErmittelt,
      {{{{"GewStmit", Tiefe::zeile, kImmobilien}}, "0.6"}, {{{"GewStohne", Tiefe::zeile, kImmobilien}}}},
      Rundung::auf}},
    {"/FB/AT/Feststellungen/KjP/Regel_346a", "10346a"},
    {"/FB/AT/Feststellungen/KjP/Regel_346b", "10346b"}};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_346(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAusnahme, 0);
}

// Position 1 is the derivation without GewSt8b; its place in kAusnahme must not change.
void R_tazu_invstg51feststellung_4::mvk_Regel_346_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAusnahme, 1);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_346a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kAusnahme, Zeilenableitung::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_346b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kAusnahme, Zeilenableitung::verbot);
}

}  // namespace tazu_invstg51feststellung_4
