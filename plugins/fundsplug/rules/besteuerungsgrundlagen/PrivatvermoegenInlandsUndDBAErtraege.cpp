// The domestic participation and real-estate income and the treaty-exempt
// income of the private-asset investors, derived from the income rows.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kInlandsUndDbaPv[] = {
    {"/FB/AT/BGrl/EStLfdPV/Regel_385",
     "EStLfdPV_inlBetEin",
     "10385",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kInlBeteiligungsertraege,
     {{{{"InlBetEinImmoErtMitAnspruch", Auswahl::nur, {"5"}}, {"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"5"}}},
       "0.6"}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_386",
     "EStLfdPV_inlImmoErt",
     "10386",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kInlImmobilienertraege,
     {{kInlImmobilienertraege, "0.2"}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_387",
     "EStLfdPV_DBAsteuerfrei",
     "10387",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::offen},
     kDbaErtraegeUnterkategorie5,
     {{kDbaErtraegeUnterkategorie5}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdPV/Regel_387_1",
     "EStLfdPV_DBAsteuerfrei",
     "10387_1",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::offen},
     kDbaErtraegeUnterkategorie5,
     {}},
};

// Pairs of pflicht and verbot, addressed by position from the methods below. The positions differ
// from those of the derivation table, because only field EStLfdPV_DBAsteuerfrei has two
// derivations: index 2 is Regel_387 there but 386a here.
const Begleitregel kInlandsUndDbaPvBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdPV/Regel_385a", "EStLfdPV_inlBetEin", "10385a", "3",
     kInlBeteiligungsertraege},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdPV/Regel_385b", "EStLfdPV_inlBetEin", "10385b", "3",
     kInlBeteiligungsertraege},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdPV/Regel_386a", "EStLfdPV_inlImmoErt", "10386a", "3",
     kInlImmobilienertraege},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdPV/Regel_386b", "EStLfdPV_inlImmoErt", "10386b", "3",
     kInlImmobilienertraege},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdPV/Regel_387a", "EStLfdPV_DBAsteuerfrei", "10387a", "3",
     kDbaErtraegeUnterkategorie5},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdPV/Regel_387b", "EStLfdPV_DBAsteuerfrei", "10387b", "3",
     kDbaErtraegeUnterkategorie5},
};

}  // namespace

// Weighs the participation income of category 5, with and without a claim, at 0.6 whatever the
// state of the three gains: 100 with a claim and 50 without give 90 before any rounding. The term
// lists its columns itself instead of reusing the counted group, so a change of category has to be
// made in both places.
void R_tazu_invstg51feststellung_4::mvk_Regel_385(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPv[0], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_385a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPvBegleitregeln[0]);
}

// Uses the same column group as 385a, so a row that counts as present for one companion does so
// for the other.
void R_tazu_invstg51feststellung_4::mvk_Regel_385b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPvBegleitregeln[1]);
}

// Same two columns as Regel_385 but for category 6 and at the weight 0.2, so 100 with a claim and
// 50 without give 30 before any rounding. Counted columns and term share one group and cannot
// drift apart.
void R_tazu_invstg51feststellung_4::mvk_Regel_386(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPv[1], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_386a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPvBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_386b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPvBegleitregeln[3]);
}

// Applies where the treaty gain is determined. The term gives no weight, and rounding is turned
// off for this entry alone in the table. Only amounts of category 15 in subcategory 5 enter; the
// group has no Zufluss15 column, so such an amount does not count here.
void R_tazu_invstg51feststellung_4::mvk_Regel_387(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPv[2], Summenfolge::ersteZuerst);
}

// Takes over from Regel_387 where the treaty gain is not determined. The counted columns stay the
// same, but the entry has no terms.
void R_tazu_invstg51feststellung_4::mvk_Regel_387_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPv[3], Summenfolge::ersteZuerst);
}

// Serves both derivations of the field, since the companion entry names no gain state and looks
// only at the investor kind and the category 15 columns.
void R_tazu_invstg51feststellung_4::mvk_Regel_387a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPvBegleitregeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_387b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaPvBegleitregeln[5]);
}

}  // namespace tazu_invstg51feststellung_4
