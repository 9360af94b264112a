// The foreign income of natural persons holding the shares as business
// assets: the foreign income of the income rows of investor kind "2" weighted
// by category under the eight combinations of determined and not determined
// fund gains, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/AuslandsGewichtung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungsregeln;

namespace {

using Gewichtung = Auslandsgewichtung<kAuslEK>;

// Each entry is joined by position with the weighting of the same index in
// Gewichtung::betriebsvermoegen, so the order here decides which gain combination a path and id
// stand for. Reordering one list alone would attach an id to the wrong weights.
const Auslandsregel kAuslEkBvAbleitungen[] = {
    {"/FB/AT/Feststellungen/KnPBV/Regel_349", "10349"},     {"/FB/AT/Feststellungen/KnPBV/Regel_349_1", "10349_1"},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_2", "10349_2"}, {"/FB/AT/Feststellungen/KnPBV/Regel_349_3", "10349_3"},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_4", "10349_4"}, {"/FB/AT/Feststellungen/KnPBV/Regel_349_5", "10349_5"},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_6", "10349_6"}, {"/FB/AT/Feststellungen/KnPBV/Regel_349_7", "10349_7"},
};

// The companions get beideErmittelt, which is the plain AuslEK column without a category filter.
// Amounts held only in the treaty or partial-exemption parts therefore do not count for them.
const Auslandsfeld kAuslEkBv{"NPBV_AuslEK",
                             Gewichtung::betriebsvermoegen,
                             kAuslEkBvAbleitungen,
                             Gewichtung::beideErmittelt,
                             {"/FB/AT/Feststellungen/KnPBV/Regel_349a", "10349a"},
                             {"/FB/AT/Feststellungen/KnPBV/Regel_349b", "10349b"}};

}  // namespace

// All three gains determined. Amounts of 100 each in categories 1, 2, 11, 12 and 14 give 100 + 60
// + 40 + 70 + 20 = 290 before any rounding; categories 9 and 9a are in no term.
void R_tazu_invstg51feststellung_4::mvk_Regel_349(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkBv, 0);
}

// Shares gain not determined: categories 2, 3, 10 and 10a move into the unweighted term, so 100 in
// category 2 counts as 100 instead of 60. The fund weights stay.
void R_tazu_invstg51feststellung_4::mvk_Regel_349_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkBv, 1);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkBv, 2);
}

// Partial-exemption gain not determined: the fund categories lose their weights and AuslEK_TFG of
// categories 9 and 9a is added, while the shares keep 0.6.
void R_tazu_invstg51feststellung_4::mvk_Regel_349_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkBv, 3);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_4(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkBv, 4);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_5(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkBv, 5);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_6(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkBv, 6);
}

// No gain determined, so no weight is left. Presence is counted without the AuslEK of categories 9
// and 9a, whose treaty and partial-exemption parts are counted instead.
void R_tazu_invstg51feststellung_4::mvk_Regel_349_7(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kAuslEkBv, 7);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kAuslEkBv, gemeinsam::Begleitregel::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kAuslEkBv, gemeinsam::Begleitregel::verbot);
}

}  // namespace tazu_invstg51feststellung_4
