// The deduction of foreign tax for natural persons holding the shares as
// business assets: the foreign taxes of the income rows of investor kind "2"
// weighted by category under the eight combinations of determined and not
// determined fund gains, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/AuslandsGewichtung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungsregeln;

namespace {

using Gewichtung = Auslandsgewichtung<kAuslSt>;

// The position of a row is its number: mvk_Regel_351_5 hands over 5 and so belongs to the row with
// id 10351_5, while row 0 is the rule without a suffix. A row holds only a path and an id and says
// nothing of its combination of fund gains, so the order here has to stay in step with the numbers
// in the bodies below.
const Auslandsregel kAuslStAbzugBvAbleitungen[] = {
    {"/FB/AT/Feststellungen/KnPBV/Regel_351", "10351"},     {"/FB/AT/Feststellungen/KnPBV/Regel_351_1", "10351_1"},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_2", "10351_2"}, {"/FB/AT/Feststellungen/KnPBV/Regel_351_3", "10351_3"},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_4", "10351_4"}, {"/FB/AT/Feststellungen/KnPBV/Regel_351_5", "10351_5"},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_6", "10351_6"}, {"/FB/AT/Feststellungen/KnPBV/Regel_351_7", "10351_7"},
};

// Shared by all ten rules of NPBV_AuslStAbzug, so a change here reaches the eight derivations and
// both companions at once. The last two entries have the same shape, a path and an id; swapping
// them would still compile, but the demanding and the forbidding rule would trade ids.
const Auslandsfeld kAuslStAbzugBv{"NPBV_AuslStAbzug",
                                  Gewichtung::betriebsvermoegen,
                                  kAuslStAbzugBvAbleitungen,
                                  Gewichtung::beideErmittelt,
                                  {"/FB/AT/Feststellungen/KnPBV/Regel_351a", "10351a"},
                                  {"/FB/AT/Feststellungen/KnPBV/Regel_351b", "10351b"}};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_351(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugBv, 0);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugBv, 1);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugBv, 2);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugBv, 3);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_4(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugBv, 4);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_5(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugBv, 5);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_6(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugBv, 6);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_7(MainValidatorController& ctrl, const Indizes& indexes) const {
    // 7 is the last row of the table; a further derivation needs its row appended there as well as
    // a body here.
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugBv, 7);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351a(MainValidatorController& ctrl, const Indizes& indexes) const {
    // Picks the companion by its kind and not by a row number, so the order of the derivations
    // does not matter to it.
    pruefeBegleitung(ctrl, indexes, kAuslStAbzugBv, gemeinsam::Begleitregel::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kAuslStAbzugBv, gemeinsam::Begleitregel::verbot);
}

}  // namespace tazu_invstg51feststellung_4
