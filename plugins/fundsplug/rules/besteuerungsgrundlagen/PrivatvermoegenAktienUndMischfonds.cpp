// The income from equity and mixed investment funds held as private assets:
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
const GewichteteAbleitung kFondsartenPvAktienMisch[] = {
    {"/FB/AT/BGrl/EStLfdPV/Regel_388",
     "EStLfdPV_IF_Ertraege_Aktienfonds",
     "10388",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kErtraegeAktienfonds,
     {{kErtraegeAktienfonds, "0.3"}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_388_1",
     "EStLfdPV_IF_Ertraege_Aktienfonds",
     "10388_1",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kErtraegeAktienfonds,
     {}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_389",
     "EStLfdPV_IF_Ertraege_Mischfonds",
     "10389",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kErtraegeMischfonds,
     {{kErtraegeMischfonds, "0.15"}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_389_1",
     "EStLfdPV_IF_Ertraege_Mischfonds",
     "10389_1",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kErtraegeMischfonds,
     {}},
};

// Rows 0 and 1 belong to the equity funds, rows 2 and 3 to the mixed funds, each as pflicht, then
// verbot. They count the same columns as the derivation rows of their field, and carry no gain
// condition, so each pair serves both variants of its field.
const Begleitregel kFondsartenPvAktienMischBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdPV/Regel_388a", "EStLfdPV_IF_Ertraege_Aktienfonds", "10388a", "3",
     kErtraegeAktienfonds},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdPV/Regel_388b", "EStLfdPV_IF_Ertraege_Aktienfonds", "10388b", "3",
     kErtraegeAktienfonds},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdPV/Regel_389a", "EStLfdPV_IF_Ertraege_Mischfonds", "10389a", "3",
     kErtraegeMischfonds},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdPV/Regel_389b", "EStLfdPV_IF_Ertraege_Mischfonds", "10389b", "3",
     kErtraegeMischfonds},
};

}  // namespace

// Applies when the partial-exemption gain is at ja; the shares and treaty gains are left open. The
// term weights the rows with 0.3, so equity fund income of 1000 gives a field value of 300.
void R_tazu_invstg51feststellung_4::mvk_Regel_388(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvAktienMisch[0], Summenfolge::ersteZuerst);
}

// The other side of 388: the partial-exemption gain is at nein and there is no term, while the
// counted columns remain kErtraegeAktienfonds.
void R_tazu_invstg51feststellung_4::mvk_Regel_388_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvAktienMisch[1], Summenfolge::ersteZuerst);
}

// Applies alongside 388 or 388_1, whichever fits, as it concerns only whether the field is given
// and not its amount.
void R_tazu_invstg51feststellung_4::mvk_Regel_388a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvAktienMischBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_388b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvAktienMischBegleitregeln[1]);
}

// The derivation table holds the two variants of a field next to each other, so the mixed funds
// start at index 2. Their weight is 0.15: income of 1000 gives 150, half the share of the equity
// funds.
void R_tazu_invstg51feststellung_4::mvk_Regel_389(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvAktienMisch[2], Summenfolge::ersteZuerst);
}

// Without a term, like 388_1; 389 and this row split the cases by ja and nein, so they never fit
// the same position.
void R_tazu_invstg51feststellung_4::mvk_Regel_389_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvAktienMisch[3], Summenfolge::ersteZuerst);
}

// The paired table also starts the mixed funds at index 2, but there the next row is the verbot
// row and not a second variant.
void R_tazu_invstg51feststellung_4::mvk_Regel_389a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvAktienMischBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_389b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvAktienMischBegleitregeln[3]);
}

}  // namespace tazu_invstg51feststellung_4
