// The deduction of foreign tax for natural persons holding the shares as
// private assets, built like their foreign income: the foreign taxes of the
// income rows of investor kind "3" under the four combinations of the treaty
// gain and the partial-exemption gain, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/AuslandsGewichtung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungsregeln;

namespace {

using Gewichtung = Auslandsgewichtung<kAuslSt>;

const Auslandsregel kAuslStAbzugPvAbleitungen[] = {
    {"/FB/AT/Feststellungen/KnPPV/Regel_356", "10356"},
    {"/FB/AT/Feststellungen/KnPPV/Regel_356_1", "10356_1"},
    {"/FB/AT/Feststellungen/KnPPV/Regel_356_2", "10356_2"},
    {"/FB/AT/Feststellungen/KnPPV/Regel_356_3", "10356_3"},
};

const Auslandsfeld kAuslStAbzugPv{"NPPV_AuslStAbzug",
                                  Gewichtung::privatvermoegen,
                                  kAuslStAbzugPvAbleitungen,
                                  Gewichtung::beideErmittelt,
                                  {"/FB/AT/Feststellungen/KnPPV/Regel_356a", "10356a"},
                                  {"/FB/AT/Feststellungen/KnPPV/Regel_356b", "10356b"}};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_356(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugPv, 0);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugPv, 1);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugPv, 2);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslStAbzugPv, 3);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kAuslStAbzugPv, gemeinsam::Begleitregel::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kAuslStAbzugPv, gemeinsam::Begleitregel::verbot);
}

}  // namespace tazu_invstg51feststellung_4
