// The income from domestic and foreign real-estate funds held as business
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
const GewichteteAbleitung kFondsartenBvImmobilien[] = {
    {"/FB/AT/BGrl/EStLfdBV/Regel_378",
     "EStLfdBV_IF_Ertraege_Immofonds",
     "10378",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kErtraegeImmobilienfonds,
     {{kErtraegeImmobilienfonds, "0.6"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_378_1",
     "EStLfdBV_IF_Ertraege_Immofonds",
     "10378_1",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kErtraegeImmobilienfonds,
     {}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_379",
     "EStLfdBV_IF_Ertraege_AuslImmofonds",
     "10379",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kErtraegeAuslImmobilienfonds,
     {{kErtraegeAuslImmobilienfonds, "0.8"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_379_1",
     "EStLfdBV_IF_Ertraege_AuslImmofonds",
     "10379_1",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kErtraegeAuslImmobilienfonds,
     {}},
};

// The order here is pflicht before verbot and domestic before foreign, and the methods below rely
// on it through fixed positions. Both derivations of a field, with the gain ja and with the gain
// nein, share one pair, because the entries hold no gain condition. The column constants of
// domestic and foreign funds differ by one word; a mix-up would compile and tie a field to the
// other kind's rows.
const Begleitregel kFondsartenBvImmobilienBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_378a", "EStLfdBV_IF_Ertraege_Immofonds", "10378a", "2",
     kErtraegeImmobilienfonds},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_378b", "EStLfdBV_IF_Ertraege_Immofonds", "10378b", "2",
     kErtraegeImmobilienfonds},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_379a", "EStLfdBV_IF_Ertraege_AuslImmofonds", "10379a", "2",
     kErtraegeAuslImmobilienfonds},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_379b", "EStLfdBV_IF_Ertraege_AuslImmofonds", "10379b", "2",
     kErtraegeAuslImmobilienfonds},
};

}  // namespace

// Domestic real-estate funds have the weight "0.6": 2500 in the counted columns gives 1500. The
// weight is written as a string, so the table does not hold it as a binary double, which could not
// represent 0.6 exactly.
void R_tazu_invstg51feststellung_4::mvk_Regel_378(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvImmobilien[0], Summenfolge::ersteZuerst);
}

// The case of the gain nein: the columns are still named, but there are no terms, so no weight
// applies and nothing is added.
void R_tazu_invstg51feststellung_4::mvk_Regel_378_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvImmobilien[1], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_378a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvImmobilienBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_378b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvImmobilienBegleitregeln[1]);
}

// Foreign real-estate funds have the higher weight "0.8", so the same 2500 gives 2000. The field
// is a separate one, and Regel_338 lists both.
void R_tazu_invstg51feststellung_4::mvk_Regel_379(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvImmobilien[2], Summenfolge::ersteZuerst);
}

// Differs from Regel_379 in the third gain and the empty terms; path and id carry the suffix _1
// while the field stays the same.
void R_tazu_invstg51feststellung_4::mvk_Regel_379_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvImmobilien[3], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_379a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvImmobilienBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_379b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFondsartenBvImmobilienBegleitregeln[3]);
}

}  // namespace tazu_invstg51feststellung_4
