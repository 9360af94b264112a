// The trade-tax exception of corporate investors: the trade-tax amounts of the
// income rows of investor kind "1" by category and the fund's share gain, and
// the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/Zeilenableitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungsregeln;

namespace {

const Zeilenfilter kAlle = {{Zeilentest::anlegerart}};
const Zeilenfilter kKapital = {{Zeilentest::kategorieIn, {"3"}}, {Zeilentest::anlegerart}};
const Zeilenfilter kImmobilien = {{Zeilentest::kategorieIn, {"5"}}, {Zeilentest::anlegerart}};

const Zeilenbetraege kGewerbesteuer = {
    {"GewSt8b", Tiefe::zeile, kAlle}, {"GewStmit", Tiefe::zeile, kAlle}, {"GewStohne", Tiefe::zeile, kAlle}};

const Zeilenableitung kGewStAusnahme[] = {
    {Zeilenableitung::ableitung,
     "/FB/AT/Feststellungen/KjP/Regel_346",
     "KSt_GewSt4512Ausnahme",
     "10346",
     "1",
     kGewerbesteuer,
     Aktienschalter::ermittelt,
     {{{{"GewSt8b", Tiefe::zeile, kKapital}}, "0.95"},
      {{{"GewStmit", Tiefe::zeile, kImmobilien}}, "0.6"},
      {{{"GewStohne", Tiefe::zeile, kImmobilien}}}},
     Rundung::auf},
    {Zeilenableitung::ableitung,
     "/FB/AT/Feststellungen/KjP/Regel_346_1",
     "KSt_GewSt4512Ausnahme",
     "10346_1",
     "1",
     kGewerbesteuer,
     Aktienschalter::nichtErmittelt,
     {{{{"GewStmit", Tiefe::zeile, kImmobilien}}, "0.6"}, {{{"GewStohne", Tiefe::zeile, kImmobilien}}}},
     Rundung::auf},
    {Zeilenableitung::pflicht, "/FB/AT/Feststellungen/KjP/Regel_346a", "KSt_GewSt4512Ausnahme", "10346a", "1",
     kGewerbesteuer},
    {Zeilenableitung::verbot, "/FB/AT/Feststellungen/KjP/Regel_346b", "KSt_GewSt4512Ausnahme", "10346b", "1",
     kGewerbesteuer},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_346(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewStAusnahme[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_346_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewStAusnahme[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_346a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewStAusnahme[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_346b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewStAusnahme[3]);
}

}  // namespace tazu_invstg51feststellung_4
