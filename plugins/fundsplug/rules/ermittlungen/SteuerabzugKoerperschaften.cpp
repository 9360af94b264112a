// The deduction of foreign tax for corporate investors: the foreign taxes of
// the income rows of investor kind "1" weighted by category under the eight
// combinations of determined and not determined fund gains, and the
// companions that demand or forbid the deduction with its basis.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/AuslandsGewichtung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungsregeln;

namespace {

using Gewichtung = Auslandsgewichtung<kAuslSt>;

// Eight rows for numbers 0 to 7, where the number equals the suffix of the id: 10345_3 is row 3,
// and 10345 without a suffix is row 0. The bodies below pass these numbers as plain literals, so a
// row inserted in the middle would shift each later rule onto its neighbour's path and id without
// any complaint from the compiler.
const Auslandsregel kAuslStAbzugKoerperschaftenAbleitungen[] = {
    {"/FB/AT/Feststellungen/KjP/Regel_345", "10345"},     {"/FB/AT/Feststellungen/KjP/Regel_345_1", "10345_1"},
    {"/FB/AT/Feststellungen/KjP/Regel_345_2", "10345_2"}, {"/FB/AT/Feststellungen/KjP/Regel_345_3", "10345_3"},
    {"/FB/AT/Feststellungen/KjP/Regel_345_4", "10345_4"}, {"/FB/AT/Feststellungen/KjP/Regel_345_5", "10345_5"},
    {"/FB/AT/Feststellungen/KjP/Regel_345_6", "10345_6"}, {"/FB/AT/Feststellungen/KjP/Regel_345_7", "10345_7"},
};

// Ties the target KSt_AuslStAbzug to the weighting for corporate investors. The weighting, the
// target and the section KjP in the paths have to name the same kind of investor, since nothing in
// this file compares them. The array is named here and therefore has to be declared first.
const Auslandsfeld kAuslStAbzugKoerperschaften{"KSt_AuslStAbzug",
                                               Gewichtung::koerperschaften,
                                               kAuslStAbzugKoerperschaftenAbleitungen,
                                               Gewichtung::beideErmittelt,
                                               {"/FB/AT/Feststellungen/KjP/Regel_345a", "10345a"},
                                               {"/FB/AT/Feststellungen/KjP/Regel_345b", "10345b"}};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_345(MainValidatorController& ctrl, const Indizes& indexes) const {
    // Passes the same field constant as the other derivations; only the row number sets this rule
    // apart from them.
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, 0);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, 1);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, 2);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, 3);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_4(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, 4);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_5(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, 5);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_6(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, 6);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_7(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, 7);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345a(MainValidatorController& ctrl, const Indizes& indexes) const {
    // The companions share the field constant with the derivations, so all of them speak of the
    // same target and the same investor kind.
    pruefeBegleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, gemeinsam::Begleitregel::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345b(MainValidatorController& ctrl, const Indizes& indexes) const {
    // Differs from the rule before it only in the kind passed, and that kind has to match the b
    // rule named last in the field constant.
    pruefeBegleitung(ctrl, indexes, kAuslStAbzugKoerperschaften, gemeinsam::Begleitregel::verbot);
}

}  // namespace tazu_invstg51feststellung_4
