// The foreign income of natural persons holding the shares as private assets:
// the foreign income of the income rows of investor kind "3" weighted by
// category under the four combinations of the treaty gain and the partial-
// exemption gain, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kAuslEkPv[] = {
    {"/FB/AT/Feststellungen/KnPPV/Regel_354",
     "NPPV_AuslEK",
     "10354",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::ja},
     {{"AuslEK"}},
     {{{{"AuslEK", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslEK", Auswahl::nur, {"11", "16"}}}, "0.7"},
      {{{"AuslEK", Auswahl::nur, {"12", "17"}}}, "0.85"},
      {{{"AuslEK", Auswahl::nur, {"13", "18"}}}, "0.4"},
      {{{"AuslEK", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPPV/Regel_354_1",
     "NPPV_AuslEK",
     "10354_1",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::ja},
     {{"AuslEK"}, {"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslEK", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslEK", Auswahl::nur, {"11", "16"}}}, "0.7"},
      {{{"AuslEK", Auswahl::nur, {"12", "17"}}}, "0.85"},
      {{{"AuslEK", Auswahl::nur, {"13", "18"}}}, "0.4"},
      {{{"AuslEK", Auswahl::nur, {"14", "19"}}}, "0.2"}}},
    {"/FB/AT/Feststellungen/KnPPV/Regel_354_2",
     "NPPV_AuslEK",
     "10354_2",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::nein},
     {{"AuslEK"}, {"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslEK",
         Auswahl::nur,
         {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}}}}},
    {"/FB/AT/Feststellungen/KnPPV/Regel_354_3",
     "NPPV_AuslEK",
     "10354_3",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::nein},
     {{"AuslEK", Auswahl::ausser, {"9", "9a"}},
      {"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}},
      {"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslEK",
         Auswahl::nur,
         {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslEK_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslEK_TFG", Auswahl::nur, {"9", "9a"}}}}}},
};

const Begleitregel kAuslEkPvBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KnPPV/Regel_354a", "NPPV_AuslEK", "10354a", "3", {{"AuslEK"}}},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KnPPV/Regel_354b", "NPPV_AuslEK", "10354b", "3", {{"AuslEK"}}},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_354(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkPv[0], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkPv[1], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkPv[2], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkPv[3], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkPvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslEkPvBegleitregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
