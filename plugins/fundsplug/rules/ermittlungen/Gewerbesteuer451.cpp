// The trade-tax determination GewSt451 of the three investor sections: the
// distributed, sold and deemed income of foreign capital income and the
// domestic real-estate participation income, rounded down, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/Zeilenableitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungsregeln;

namespace {

// The capital income of corporations (category 3) and of natural persons
// with business assets (categories 2 and 3); the domestic real-estate
// participation income (category 5, subcategory 4), whose filter the
// private-assets section writes in two orders.
const Zeilenfilter kKapitalKjP = {{Zeilentest::kategorieIn, {"3"}}, {Zeilentest::anlegerart}};
const Zeilenfilter kKapitalKnPBV = {{Zeilentest::kategorieIn, {"2", "3"}}, {Zeilentest::anlegerart}};
const Zeilenfilter kImmobilien = {
    {Zeilentest::kategorieIn, {"5"}}, {Zeilentest::unterkategorieIst, {"4"}}, {Zeilentest::anlegerart}};
const Zeilenfilter kImmobilienPV = {
    {Zeilentest::kategorieIst, {"5"}}, {Zeilentest::unterkategorieIst, {"4"}}, {Zeilentest::anlegerart}};
const Zeilenfilter kImmobilienPVSumme = {
    {Zeilentest::kategorieIst, {"5"}}, {Zeilentest::anlegerart}, {Zeilentest::unterkategorieIst, {"4"}}};

const Zeilenbetrag kKjPAusgeschuettet{"AusgeschuettetErtrag", Tiefe::zeile, kKapitalKjP};
const Zeilenbetrag kKjPVeraeusserung{"VeraeusserungZufluss", Tiefe::gruppe, kKapitalKjP};
const Zeilenbetrag kKjPAglE{"AglE", Tiefe::gruppe, kKapitalKjP};
const Zeilenbetrag kKnPBVAusgeschuettet{"AusgeschuettetErtrag", Tiefe::zeile, kKapitalKnPBV};
const Zeilenbetrag kKnPBVVeraeusserung{"VeraeusserungZufluss", Tiefe::gruppe, kKapitalKnPBV};
const Zeilenbetrag kKnPBVAglE{"AglE", Tiefe::gruppe, kKapitalKnPBV};
const Zeilenbetrag kImmoMit{"InlBetEinImmoErtMitAnspruch", Tiefe::zeile, kImmobilien};
const Zeilenbetrag kImmoOhne{"InlBetEinImmoErtOhneAnspruch", Tiefe::zeile, kImmobilien};
const Zeilenbetrag kPVImmoMit{"InlBetEinImmoErtMitAnspruch", Tiefe::zeile, kImmobilienPV};
const Zeilenbetrag kPVImmoOhne{"InlBetEinImmoErtOhneAnspruch", Tiefe::zeile, kImmobilienPV};

const Zeilenbetraege kKjP = {kKjPAusgeschuettet, kKjPVeraeusserung, kKjPAglE, kImmoMit, kImmoOhne};
const Zeilenbetraege kKnPBV = {kKnPBVAusgeschuettet, kKnPBVVeraeusserung, kKnPBVAglE, kImmoMit, kImmoOhne};
const Zeilenbetraege kKnPPV = {kPVImmoMit, kPVImmoOhne};

// Where the shares gain is not determined, only the real-estate income
// counts, the part with the claim at 60 per cent.
const std::initializer_list<Zeilensumme> kNurImmobilien = {{{kImmoMit}, "0.6"}, {{kImmoOhne}}};

const Zeilenableitung kGewSt451[] = {
    {Zeilenableitung::ableitung,
     "/FB/AT/Feststellungen/KjP/Regel_348",
     "KSt_GewSt451",
     "10348",
     "1",
     kKjP,
     Aktienschalter::ermittelt,
     {{{kKjPAusgeschuettet}, "0.95"},
      {{kKjPVeraeusserung}, "0.95"},
      {{kKjPAglE}, "0.95"},
      {{kImmoMit}, "0.6"},
      {{kImmoOhne}}},
     Rundung::ab},
    {Zeilenableitung::ableitung, "/FB/AT/Feststellungen/KjP/Regel_348_1", "KSt_GewSt451", "10348_1", "1", kKjP,
     Aktienschalter::nichtErmittelt, kNurImmobilien, Rundung::ab},
    {Zeilenableitung::pflicht, "/FB/AT/Feststellungen/KjP/Regel_348a", "KSt_GewSt451", "10348a", "1", kKjP},
    {Zeilenableitung::verbot, "/FB/AT/Feststellungen/KjP/Regel_348b", "KSt_GewSt451", "10348b", "1", kKjP},
    {Zeilenableitung::ableitung,
     "/FB/AT/Feststellungen/KnPBV/Regel_352",
     "NPBV_GewSt451",
     "10352",
     "2",
     kKnPBV,
     Aktienschalter::ermittelt,
     {{{kKnPBVAusgeschuettet}, "0.4"},
      {{kKnPBVVeraeusserung}, "0.4"},
      {{kKnPBVAglE}, "0.4"},
      {{kImmoMit}, "0.6"},
      {{kImmoOhne}, "0.6"}},
     Rundung::ab},
    {Zeilenableitung::ableitung, "/FB/AT/Feststellungen/KnPBV/Regel_352_1", "NPBV_GewSt451", "10352_1", "2", kKnPBV,
     Aktienschalter::nichtErmittelt, kNurImmobilien, Rundung::ab},
    {Zeilenableitung::pflicht, "/FB/AT/Feststellungen/KnPBV/Regel_352a", "NPBV_GewSt451", "10352a", "2", kKnPBV},
    {Zeilenableitung::verbot, "/FB/AT/Feststellungen/KnPBV/Regel_352b", "NPBV_GewSt451", "10352b", "2", kKnPBV},
    {Zeilenableitung::ableitung,
     "/FB/AT/Feststellungen/KnPPV/Regel_357",
     "NPPV_GewSt451",
     "10357",
     "3",
     kKnPPV,
     Aktienschalter::keiner,
     {{{{"InlBetEinImmoErtMitAnspruch", Tiefe::zeile, kImmobilienPVSumme}}, "0.6"},
      {{{"InlBetEinImmoErtOhneAnspruch", Tiefe::zeile, kImmobilienPVSumme}}, "0.6"}},
     Rundung::ab},
    {Zeilenableitung::pflicht, "/FB/AT/Feststellungen/KnPPV/Regel_357a", "NPPV_GewSt451", "10357a", "3", kKnPPV},
    {Zeilenableitung::verbot, "/FB/AT/Feststellungen/KnPPV/Regel_357b", "NPPV_GewSt451", "10357b", "3", kKnPPV},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_348(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_348_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_348a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_348b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_357(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[8]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_357a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[9]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_357b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451[10]);
}

}  // namespace tazu_invstg51feststellung_4
