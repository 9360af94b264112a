// The deduction of foreign tax for natural persons holding the shares as
// business assets: the foreign taxes of the income rows of investor kind "2"
// weighted by category under the eight combinations of determined and not
// determined fund gains, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kAuslStAbzugBv[] = {
    {"/FB/AT/Feststellungen/KnPBV/Regel_351",
     "NPBV_AuslStAbzug",
     "10351",
     "2",
     {Gewinn::ja, Gewinn::ja, Gewinn::ja},
     {{"AuslSt"}},
     {{{{"AuslSt", Auswahl::nur, {"1", "4", "8", "8a"}}}},
      {{{"AuslSt", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"},
      {{{"AuslSt", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.7"},
      {{{"AuslSt", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_1",
     "NPBV_AuslStAbzug",
     "10351_1",
     "2",
     {Gewinn::nein, Gewinn::ja, Gewinn::ja},
     {{"AuslSt"}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslSt", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.7"},
      {{{"AuslSt", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_2",
     "NPBV_AuslStAbzug",
     "10351_2",
     "2",
     {Gewinn::ja, Gewinn::nein, Gewinn::ja},
     {{"AuslSt"}, {"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt", Auswahl::nur, {"1", "4", "8", "8a"}}}},
      {{{"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"},
      {{{"AuslSt", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.7"},
      {{{"AuslSt", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_3",
     "NPBV_AuslStAbzug",
     "10351_3",
     "2",
     {Gewinn::ja, Gewinn::ja, Gewinn::nein},
     {{"AuslSt"}, {"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt", Auswahl::nur, {"1", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_4",
     "NPBV_AuslStAbzug",
     "10351_4",
     "2",
     {Gewinn::nein, Gewinn::nein, Gewinn::ja},
     {{"AuslSt"}, {"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslSt", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.7"},
      {{{"AuslSt", Auswahl::nur, {"14", "19"}}}, "0.2"},
      {{{"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}}}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_5",
     "NPBV_AuslStAbzug",
     "10351_5",
     "2",
     {Gewinn::nein, Gewinn::ja, Gewinn::nein},
     {{"AuslSt"}, {"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt",
         Auswahl::nur,
         {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}}}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_6",
     "NPBV_AuslStAbzug",
     "10351_6",
     "2",
     {Gewinn::ja, Gewinn::nein, Gewinn::nein},
     {{"AuslSt", Auswahl::ausser, {"9", "9a"}},
      {"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}},
      {"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt", Auswahl::nur, {"1", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_351_7",
     "NPBV_AuslStAbzug",
     "10351_7",
     "2",
     {Gewinn::nein, Gewinn::nein, Gewinn::nein},
     {{"AuslSt", Auswahl::ausser, {"9", "9a"}},
      {"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}},
      {"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt",
         Auswahl::nur,
         {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}}}}},
};

const Begleitregel kAuslStAbzugBvBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KnPBV/Regel_351a", "NPBV_AuslStAbzug", "10351a", "2", {{"AuslSt"}}},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KnPBV/Regel_351b", "NPBV_AuslStAbzug", "10351b", "2", {{"AuslSt"}}},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_351(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBv[0], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBv[1], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBv[2], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBv[3], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_4(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBv[4], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_5(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBv[5], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_6(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBv[6], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351_7(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBv[7], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_351b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugBvBegleitregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
