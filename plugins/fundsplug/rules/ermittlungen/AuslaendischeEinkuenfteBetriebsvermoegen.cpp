// The foreign income of natural persons holding the shares as business
// assets: the foreign income of the income rows of investor kind "2" weighted
// by category under the eight combinations of determined and not determined
// fund gains, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kAuslEkBv[] = {
    {"/FB/AT/Feststellungen/KnPBV/Regel_349",
     "NPBV_AuslEK",
     "10349",
     "2",
     {Gewinn::ja, Gewinn::ja, Gewinn::ja},
     {{"AuslEK"}},
     {{{{"AuslEK", Auswahl::nur, {"1", "4", "8", "8a"}}}},
      {{{"AuslEK", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"},
      {{{"AuslEK", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {{{"AuslEK", Auswahl::nur, {"12", "17"}}}, "0.7"},
      {{{"AuslEK", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_1",
     "NPBV_AuslEK",
     "10349_1",
     "2",
     {Gewinn::nein, Gewinn::ja, Gewinn::ja},
     {{"AuslEK"}},
     {{{{"AuslEK", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslEK", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {{{"AuslEK", Auswahl::nur, {"12", "17"}}}, "0.7"},
      {{{"AuslEK", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_2",
     "NPBV_AuslEK",
     "10349_2",
     "2",
     {Gewinn::ja, Gewinn::nein, Gewinn::ja},
     {{"AuslEK"}, {"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslEK", Auswahl::nur, {"1", "4", "8", "8a"}}}},
      {{{"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslEK", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"},
      {{{"AuslEK", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {{{"AuslEK", Auswahl::nur, {"12", "17"}}}, "0.7"},
      {{{"AuslEK", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_3",
     "NPBV_AuslEK",
     "10349_3",
     "2",
     {Gewinn::ja, Gewinn::ja, Gewinn::nein},
     {{"AuslEK"}, {"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslEK", Auswahl::nur, {"1", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslEK", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_4",
     "NPBV_AuslEK",
     "10349_4",
     "2",
     {Gewinn::nein, Gewinn::nein, Gewinn::ja},
     {{"AuslEK"}, {"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslEK", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslEK", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {{{"AuslEK", Auswahl::nur, {"12", "17"}}}, "0.7"},
      {{{"AuslEK", Auswahl::nur, {"14", "19"}}}, "0.2"},
      {{{"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}}}}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_5",
     "NPBV_AuslEK",
     "10349_5",
     "2",
     {Gewinn::nein, Gewinn::ja, Gewinn::nein},
     {{"AuslEK"}, {"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslEK",
         Auswahl::nur,
         {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}}}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_6",
     "NPBV_AuslEK",
     "10349_6",
     "2",
     {Gewinn::ja, Gewinn::nein, Gewinn::nein},
     {{"AuslEK", Auswahl::ausser, {"9", "9a"}},
      {"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}},
      {"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslEK", Auswahl::nur, {"1", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslEK", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_349_7",
     "NPBV_AuslEK",
     "10349_7",
     "2",
     {Gewinn::nein, Gewinn::nein, Gewinn::nein},
     {{"AuslEK", Auswahl::ausser, {"9", "9a"}},
      {"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}},
      {"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslEK",
         Auswahl::nur,
         {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}}}}},
};

const Begleitregel kAuslEkBvBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KnPBV/Regel_349a", "NPBV_AuslEK", "10349a", "2", {{"AuslEK"}}},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KnPBV/Regel_349b", "NPBV_AuslEK", "10349b", "2", {{"AuslEK"}}},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_349(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBv[0], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBv[1], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBv[2], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBv[3], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_4(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBv[4], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_5(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBv[5], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_6(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBv[6], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349_7(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBv[7], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_349b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkBvBegleitregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
