// The income from domestic and foreign real-estate funds held as private
// assets: the exempt share of the rows of the two fund kinds, by whether the
// partial-exemption gain was determined.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kFondsartenPvImmobilien[] = {
    {"/FB/AT/BGrl/EStLfdPV/Regel_390",
     "EStLfdPV_IF_Ertraege_Immofonds",
     "10390",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kErtraegeImmobilienfonds,
     {{kErtraegeImmobilienfonds, "0.6"}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_390_1",
     "EStLfdPV_IF_Ertraege_Immofonds",
     "10390_1",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kErtraegeImmobilienfonds,
     {}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_391",
     "EStLfdPV_IF_Ertraege_AuslImmofonds",
     "10391",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kErtraegeAuslImmobilienfonds,
     {{kErtraegeAuslImmobilienfonds, "0.8"}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_391_1",
     "EStLfdPV_IF_Ertraege_AuslImmofonds",
     "10391_1",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kErtraegeAuslImmobilienfonds,
     {}},
};

// The methods below pick entries by fixed position, so a new entry belongs at the end or the
// indexes must move with it. Each fund kind has a pflicht entry followed by a verbot entry on the
// same column group, so both judge presence by the same amounts.
const Begleitregel kFondsartenPvImmobilienBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdPV/Regel_390a", "EStLfdPV_IF_Ertraege_Immofonds", "10390a", "3",
     kErtraegeImmobilienfonds},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdPV/Regel_390b", "EStLfdPV_IF_Ertraege_Immofonds", "10390b", "3",
     kErtraegeImmobilienfonds},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdPV/Regel_391a", "EStLfdPV_IF_Ertraege_AuslImmofonds", "10391a", "3",
     kErtraegeAuslImmobilienfonds},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdPV/Regel_391b", "EStLfdPV_IF_Ertraege_AuslImmofonds", "10391b", "3",
     kErtraegeAuslImmobilienfonds},
};

}  // namespace

// Applies where the partial-exemption gain is determined; the other two gains stay open. A
// distributed amount of 100 and a Zufluss15 of 50, both in category 13, give 0.6 * 150 = 90 before
// any rounding. Zufluss15 is taken for category 13 only, VeraeusserungZufluss and AglE for
// category 18 only.
void R_tazu_invstg51feststellung_4::mvk_Regel_390(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvImmobilien[0], Summenfolge::ersteZuerst);
}

// Shares its field with Regel_390 but asks for the opposite state of the partial-exemption gain.
// Its entry has no terms, yet it still names the fund columns as the ones to count.
void R_tazu_invstg51feststellung_4::mvk_Regel_390_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvImmobilien[1], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_390a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvImmobilienBegleitregeln[0]);
}

// Counterpart of 390a on the same columns. Neither companion entry carries a gain condition,
// unlike the two derivations of this field.
void R_tazu_invstg51feststellung_4::mvk_Regel_390b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvImmobilienBegleitregeln[1]);
}

// Works like Regel_390 with the foreign fund columns and the weight 0.8: a distributed 200 in
// category 14 and an AglE of 100 in category 19 give 0.8 * 300 = 240 before any rounding.
void R_tazu_invstg51feststellung_4::mvk_Regel_391(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvImmobilien[2], Summenfolge::ersteZuerst);
}

// The entry for a partial-exemption gain that was not determined, again without terms. It is index
// 3 of the derivations, while index 3 of the companions is 391b.
void R_tazu_invstg51feststellung_4::mvk_Regel_391_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvImmobilien[3], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_391a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvImmobilienBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_391b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenPvImmobilienBegleitregeln[3]);
}

}  // namespace tazu_invstg51feststellung_4
