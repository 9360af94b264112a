// The deduction of foreign tax for natural persons holding the shares as
// private assets, built like their foreign income: the foreign taxes of the
// income rows of investor kind "3" under the four combinations of the treaty
// gain and the partial-exemption gain, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kAuslStAbzugPv[] = {
    {"/FB/AT/Feststellungen/KnPPV/Regel_356",
     "NPPV_AuslStAbzug",
     "10356",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::ja},
     {{"AuslSt"}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslSt", Auswahl::nur, {"11", "16"}}}, "0.7"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.85"},
      {{{"AuslSt", Auswahl::nur, {"13", "18"}}}, "0.4"},
      {{{"AuslSt", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPPV/Regel_356_1",
     "NPPV_AuslStAbzug",
     "10356_1",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::ja},
     {{"AuslSt"}, {"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt", Auswahl::nur, {"11", "16"}}}, "0.7"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.85"},
      {{{"AuslSt", Auswahl::nur, {"13", "18"}}}, "0.4"},
      {{{"AuslSt", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPPV/Regel_356_2",
     "NPPV_AuslStAbzug",
     "10356_2",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::nein},
     {{"AuslSt"}, {"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt",
         Auswahl::nur,
         {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}}}}},
    {"/FB/AT/Feststellungen/KnPPV/Regel_356_3",
     "NPPV_AuslStAbzug",
     "10356_3",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::nein},
     {{"AuslSt", Auswahl::ausser, {"9", "9a"}},
      {"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}},
      {"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt",
         Auswahl::nur,
         {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}}}}},
};

const Begleitregel kAuslStAbzugPvBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KnPPV/Regel_356a", "NPPV_AuslStAbzug", "10356a", "3", {{"AuslSt"}}},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KnPPV/Regel_356b", "NPPV_AuslStAbzug", "10356b", "3", {{"AuslSt"}}},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_356(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugPv[0], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugPv[1], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugPv[2], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugPv[3], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugPvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_356b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugPvBegleitregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
