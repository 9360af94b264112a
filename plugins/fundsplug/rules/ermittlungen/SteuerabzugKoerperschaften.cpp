// The deduction of foreign tax for corporate investors: the foreign taxes of
// the income rows of investor kind "1" weighted by category under the eight
// combinations of determined and not determined fund gains, and the
// companions that demand or forbid the deduction with its basis.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kAuslStAbzugKoerperschaften[] = {
    {"/FB/AT/Feststellungen/KjP/Regel_345",
     "KSt_AuslStAbzug",
     "10345",
     "1",
     {Gewinn::ja, Gewinn::ja, Gewinn::ja},
     {{"AuslSt"}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "4", "8", "8a"}}}},
      {{{"AuslSt", Auswahl::nur, {"11", "14", "16", "19"}}}, "0.2"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.6"},
      {{{"AuslSt", Auswahl::nur, {"13", "18"}}}, "0.4"}}},
    {"/FB/AT/Feststellungen/KjP/Regel_345_1",
     "KSt_AuslStAbzug",
     "10345_1",
     "1",
     {Gewinn::nein, Gewinn::ja, Gewinn::ja},
     {{"AuslSt"}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslSt", Auswahl::nur, {"11", "14", "16", "19"}}}, "0.2"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.6"},
      {{{"AuslSt", Auswahl::nur, {"13", "18"}}}, "0.4"}}},
    {"/FB/AT/Feststellungen/KjP/Regel_345_2",
     "KSt_AuslStAbzug",
     "10345_2",
     "1",
     {Gewinn::ja, Gewinn::nein, Gewinn::ja},
     {{"AuslSt"}, {"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "4", "8", "8a"}}}},
      {{{"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt", Auswahl::nur, {"11", "14", "16", "19"}}}, "0.2"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.6"},
      {{{"AuslSt", Auswahl::nur, {"13", "18"}}}, "0.4"}}},
    {"/FB/AT/Feststellungen/KjP/Regel_345_3",
     "KSt_AuslStAbzug",
     "10345_3",
     "1",
     {Gewinn::ja, Gewinn::ja, Gewinn::nein},
     {{"AuslSt"}, {"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}}}}},
    {"/FB/AT/Feststellungen/KjP/Regel_345_4",
     "KSt_AuslStAbzug",
     "10345_4",
     "1",
     {Gewinn::nein, Gewinn::nein, Gewinn::ja},
     {{"AuslSt"}, {"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}}},
      {{{"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt", Auswahl::nur, {"11", "14", "16", "19"}}}, "0.2"},
      {{{"AuslSt", Auswahl::nur, {"12", "17"}}}, "0.6"},
      {{{"AuslSt", Auswahl::nur, {"13", "18"}}}, "0.4"}}},
    {"/FB/AT/Feststellungen/KjP/Regel_345_5",
     "KSt_AuslStAbzug",
     "10345_5",
     "1",
     {Gewinn::nein, Gewinn::ja, Gewinn::nein},
     {{"AuslSt"}, {"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt",
         Auswahl::nur,
         {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}}}}},
    {"/FB/AT/Feststellungen/KjP/Regel_345_6",
     "KSt_AuslStAbzug",
     "10345_6",
     "1",
     {Gewinn::ja, Gewinn::nein, Gewinn::nein},
     {{"AuslSt", Auswahl::ausser, {"9", "9a"}},
      {"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}},
      {"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AuslSt", Auswahl::nur, {"1", "2", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}}},
      {{{"AuslSt_TFG", Auswahl::nur, {"9", "9a"}}}}}},
    {"/FB/AT/Feststellungen/KjP/Regel_345_7",
     "KSt_AuslStAbzug",
     "10345_7",
     "1",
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

const Begleitregel kAuslStAbzugKoerperschaftenBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KjP/Regel_345a", "KSt_AuslStAbzug", "10345a", "1", {{"AuslSt"}}},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KjP/Regel_345b", "KSt_AuslStAbzug", "10345b", "1", {{"AuslSt"}}},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_345(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaften[0], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaften[1], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaften[2], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaften[3], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_4(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaften[4], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_5(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaften[5], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_6(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaften[6], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345_7(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaften[7], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaftenBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_345b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAbzugKoerperschaftenBegleitregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
