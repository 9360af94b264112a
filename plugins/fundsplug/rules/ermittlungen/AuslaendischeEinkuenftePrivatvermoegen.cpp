// The foreign income of natural persons holding the shares as private assets:
// the foreign income of the income rows of investor kind "3" weighted by
// category under the four combinations of the treaty gain and the partial-
// exemption gain, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/AuslandsGewichtung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungsregeln;

namespace {

using Gewichtung = Auslandsgewichtung<kAuslEK>;

const Auslandsregel kAuslEkPvAbleitungen[] = {
    {"/FB/AT/Feststellungen/KnPPV/Regel_354", "10354"},
    {"/FB/AT/Feststellungen/KnPPV/Regel_354_1", "10354_1"},
    {"/FB/AT/Feststellungen/KnPPV/Regel_354_2", "10354_2"},
    {"/FB/AT/Feststellungen/KnPPV/Regel_354_3", "10354_3"},
};

const Auslandsfeld kAuslEkPv{"NPPV_AuslEK",
                             Gewichtung::privatvermoegen,
                             kAuslEkPvAbleitungen,
                             Gewichtung::beideErmittelt,
                             {"/FB/AT/Feststellungen/KnPPV/Regel_354a", "10354a"},
                             {"/FB/AT/Feststellungen/KnPPV/Regel_354b", "10354b"}};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_354(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkPv, 0);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkPv, 1);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkPv, 2);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkPv, 3);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kAuslEkPv, gemeinsam::Begleitregel::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kAuslEkPv, gemeinsam::Begleitregel::verbot);
}

}  // namespace tazu_invstg51feststellung_4
