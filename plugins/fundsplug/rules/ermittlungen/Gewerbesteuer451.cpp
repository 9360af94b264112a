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
// The subcategory test narrows category 5 to the participation income. Corporations and business
// assets share this filter, and with it kImmoMit and kImmoOhne.
const Zeilenfilter kImmobilien = {
    {Zeilentest::kategorieIn, {"5"}}, {Zeilentest::unterkategorieIst, {"4"}}, {Zeilentest::anlegerart}};
const Zeilenfilter kImmobilienPV = {
    {Zeilentest::kategorieIst, {"5"}}, {Zeilentest::unterkategorieIst, {"4"}}, {Zeilentest::anlegerart}};
// Holds the same three tests as kImmobilienPV with the investor kind moved before the subcategory.
// This order serves the terms of Regel_357, the other one the amounts listed in kKnPPV. A change
// to the tests of one has to be made in the other too, or the sum and the list would pick
// different rows.
const Zeilenfilter kImmobilienPVSumme = {
    {Zeilentest::kategorieIst, {"5"}}, {Zeilentest::anlegerart}, {Zeilentest::unterkategorieIst, {"4"}}};

// The distributed income is read at Tiefe::zeile, the sale inflow and AglE at Tiefe::gruppe. The
// depth belongs to the column, so the business-assets amounts repeat the same pattern with their
// wider filter.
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

// One list serves the whole field, that is both derivations and the companions. It is wider than
// the terms of Regel_348_1, which sum just the two real-estate amounts. A column added to a term
// belongs in this list as well.
const Zeilenbetraege kKjP = {kKjPAusgeschuettet, kKjPVeraeusserung, kKjPAglE, kImmoMit, kImmoOhne};
const Zeilenbetraege kKnPBV = {kKnPBVAusgeschuettet, kKnPBVVeraeusserung, kKnPBVAglE, kImmoMit, kImmoOhne};
// No capital income is listed for private assets, so the field rests on the two real-estate
// amounts alone.
const Zeilenbetraege kKnPPV = {kPVImmoMit, kPVImmoOhne};

// Where the shares gain is not determined, only the real-estate income
// counts, the part with the claim at 60 per cent.
const std::initializer_list<Zeilensumme> kNurImmobilien = {{{kImmoMit}, "0.6"}, {{kImmoOhne}}};

// The derivations are addressed by position: 0 is the one for a determined shares gain, 1 the one
// for a gain not determined. Swapping them would make Regel_348 and Regel_348_1 check each other's
// case. With a distributed income of 1000, real-estate income of 500 with the claim and 100
// without, the first gives 950 + 300 + 100 = 1350, the second 300 + 100 = 400.
const Zeilenfeld kKSt{"KSt_GewSt451",
                      "1",
                      kKjP,
                      {{{"/FB/AT/Feststellungen/KjP/Regel_348", "10348"},
                        Aktienschalter::ermittelt,
                        {{{kKjPAusgeschuettet}, "0.95"},
                         {{kKjPVeraeusserung}, "0.95"},
                         {{kKjPAglE}, "0.95"},
                         {{kImmoMit}, "0.6"},
                         {{kImmoOhne}}},
                        Rundung::ab},
                       {{"/FB/AT/Feststellungen/KjP/Regel_348_1", "10348_1"},
                        Aktienschalter::nichtErmittelt,
                        kNurImmobilien,
                        Rundung::ab}},
                      {"/FB/AT/Feststellungen/KjP/Regel_348a", "10348a"},
                      {"/FB/AT/Feststellungen/KjP/Regel_348b", "10348b"}};

// Capital income counts at 40 per cent here, against 95 for corporations, and takes in category 2
// as well. A distributed income of 1000, a sale inflow of 200 and an AglE of 50 add 400 + 80 + 20
// = 500 to the sum of Regel_352.
const Zeilenfeld kNPBV{"NPBV_GewSt451",
                       "2",
                       kKnPBV,
                       {{{"/FB/AT/Feststellungen/KnPBV/Regel_352", "10352"},
                         Aktienschalter::ermittelt,
                         {{{kKnPBVAusgeschuettet}, "0.4"},
                          {{kKnPBVVeraeusserung}, "0.4"},
                          {{kKnPBVAglE}, "0.4"},
                          {{kImmoMit}, "0.6"},
                          {{kImmoOhne}, "0.6"}},
                         Rundung::ab},
                        {{"/FB/AT/Feststellungen/KnPBV/Regel_352_1", "10352_1"},
                         Aktienschalter::nichtErmittelt,
                         kNurImmobilien,
                         Rundung::ab}},
                       {"/FB/AT/Feststellungen/KnPBV/Regel_352a", "10352a"},
                       {"/FB/AT/Feststellungen/KnPBV/Regel_352b", "10352b"}};

// Aktienschalter::keiner fits a sum without capital income: the shares gain does not split the
// case, so the list has one derivation and 0 is its only valid index. Amounts of 500 with the
// claim and 100 without give 300 + 60 = 360.
const Zeilenfeld kNPPV{"NPPV_GewSt451",
                       "3",
                       kKnPPV,
                       {{{"/FB/AT/Feststellungen/KnPPV/Regel_357", "10357"},
                         Aktienschalter::keiner,
                         {{{{"InlBetEinImmoErtMitAnspruch", Tiefe::zeile, kImmobilienPVSumme}}, "0.6"},
                          {{{"InlBetEinImmoErtOhneAnspruch", Tiefe::zeile, kImmobilienPVSumme}}, "0.6"}},
                         Rundung::ab}},
                       {"/FB/AT/Feststellungen/KnPPV/Regel_357a", "10357a"},
                       {"/FB/AT/Feststellungen/KnPPV/Regel_357b", "10357b"}};

}  // namespace

// The index must pick the derivation whose path and id name this same rule; nothing in the call
// ties the two together.
void R_tazu_invstg51feststellung_4::mvk_Regel_348(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kKSt, 0);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_348_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kKSt, 1);
}

// The companions get the whole field and no index, so they do not depend on which derivation
// applies. The last argument alone sets this rule apart from Regel_348b.
void R_tazu_invstg51feststellung_4::mvk_Regel_348a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kKSt, Zeilenableitung::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_348b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kKSt, Zeilenableitung::verbot);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kNPBV, 0);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kNPBV, 1);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kNPBV, Zeilenableitung::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kNPBV, Zeilenableitung::verbot);
}

// Index 0 covers the whole section, as there is no second derivation for a shares gain not
// determined.
void R_tazu_invstg51feststellung_4::mvk_Regel_357(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kNPPV, 0);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_357a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kNPPV, Zeilenableitung::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_357b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kNPPV, Zeilenableitung::verbot);
}

}  // namespace tazu_invstg51feststellung_4
