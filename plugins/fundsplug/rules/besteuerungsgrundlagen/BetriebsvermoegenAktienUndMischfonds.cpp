// The income from equity and mixed investment funds held as business assets:
// the exempt share of the rows of the two fund kinds, by whether the
// partial-exemption gain was determined.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kFondsartenBvAktienMisch[] = {
    {"/FB/AT/BGrl/EStLfdBV/Regel_376",
     "EStLfdBV_IF_Ertraege_Aktienfonds",
     "10376",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kErtraegeAktienfonds,
     {{kErtraegeAktienfonds, "0.6"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_376_1",
     "EStLfdBV_IF_Ertraege_Aktienfonds",
     "10376_1",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kErtraegeAktienfonds,
     {}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_377",
     "EStLfdBV_IF_Ertraege_Mischfonds",
     "10377",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kErtraegeMischfonds,
     {{kErtraegeMischfonds, "0.3"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_377_1",
     "EStLfdBV_IF_Ertraege_Mischfonds",
     "10377_1",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kErtraegeMischfonds,
     {}},
};

// Each pflicht and verbot pair names the same column constant as the derivations of its field in
// the table above, so a change of the counted columns has to be made in both tables. No Gewinn
// condition stands here: the pair 376a and 376b goes with the field of Regel_376 as well as that
// of Regel_376_1. The methods below pick entries by position, so an entry put in the middle would
// shift the ones behind it without a compile error.
const Begleitregel kFondsartenBvAktienMischBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_376a", "EStLfdBV_IF_Ertraege_Aktienfonds", "10376a", "2",
     kErtraegeAktienfonds},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_376b", "EStLfdBV_IF_Ertraege_Aktienfonds", "10376b", "2",
     kErtraegeAktienfonds},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_377a", "EStLfdBV_IF_Ertraege_Mischfonds", "10377a", "2",
     kErtraegeMischfonds},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_377b", "EStLfdBV_IF_Ertraege_Mischfonds", "10377b", "2",
     kErtraegeMischfonds},
};

}  // namespace

// The weight "0.6" belongs to the case where the third gain is ja: 1000 in the equity-fund columns
// counts as 600.
void R_tazu_invstg51feststellung_4::mvk_Regel_376(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvAktienMisch[0], Summenfolge::ersteZuerst);
}

// Same field and same counted columns as Regel_376, but with the third gain nein and an empty list
// of terms, so nothing is weighted or added up. The third gain is what keeps the two entries
// apart; with equal values both would speak for one case.
void R_tazu_invstg51feststellung_4::mvk_Regel_376_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvAktienMisch[1], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_376a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvAktienMischBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_376b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvAktienMischBegleitregeln[1]);
}

// The mixed-fund entries begin at position 2, behind the two for equity funds. Their weight is
// "0.3", so 1000 counts as 300.
void R_tazu_invstg51feststellung_4::mvk_Regel_377(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvAktienMisch[2], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_377_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvAktienMisch[3], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_377a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvAktienMischBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_377b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvAktienMischBegleitregeln[3]);
}

}  // namespace tazu_invstg51feststellung_4
