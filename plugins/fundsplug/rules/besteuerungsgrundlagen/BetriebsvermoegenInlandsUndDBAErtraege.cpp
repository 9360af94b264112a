// The domestic participation and real-estate income and the treaty-exempt
// income of the business-asset investors, derived from the income rows.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kInlandsUndDbaBv[] = {
    {"/FB/AT/BGrl/EStLfdBV/Regel_373",
     "EStLfdBV_inlBetEin",
     "10373",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kInlBeteiligungsertraege,
     {{{{"InlBetEinImmoErtMitAnspruch", Auswahl::gleich, {"5"}}}, "0.6"},
      {{{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"5"}}}, "0.6"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_374",
     "EStLfdBV_inlImmoErt",
     "10374",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kInlImmobilienertraege,
     {{{{"InlBetEinImmoErtMitAnspruch", Auswahl::gleich, {"6"}}}, "0.2"},
      {{{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"6"}}}, "0.2"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_375",
     "EStLfdBV_DBAsteuerfrei",
     "10375",
     "2",
     {Gewinn::offen, Gewinn::ja, Gewinn::offen},
     kDbaErtraegeUnterkategorie5,
     {{kDbaErtraegeUnterkategorie5}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdBV/Regel_375_1",
     "EStLfdBV_DBAsteuerfrei",
     "10375_1",
     "2",
     {Gewinn::offen, Gewinn::nein, Gewinn::offen},
     kDbaErtraegeUnterkategorie5,
     {}},
};

// Three fields with a pair each, so position 2n is the pflicht and position 2n + 1 the verbot of
// field n, counted from 0: the treaty-exempt income is field 2 and has the positions 4 and 5.
// Regel_375 and Regel_375_1 share that one pair. The derivation table above has a different
// layout, with its third and fourth entries both for the treaty field, so positions cannot be
// carried over from one table to the other.
const Begleitregel kInlandsUndDbaBvBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_373a", "EStLfdBV_inlBetEin", "10373a", "2",
     kInlBeteiligungsertraege},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_373b", "EStLfdBV_inlBetEin", "10373b", "2",
     kInlBeteiligungsertraege},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_374a", "EStLfdBV_inlImmoErt", "10374a", "2",
     kInlImmobilienertraege},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_374b", "EStLfdBV_inlImmoErt", "10374b", "2",
     kInlImmobilienertraege},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_375a", "EStLfdBV_DBAsteuerfrei", "10375a", "2",
     kDbaErtraegeUnterkategorie5},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_375b", "EStLfdBV_DBAsteuerfrei", "10375b", "2",
     kDbaErtraegeUnterkategorie5},
};

}  // namespace

// Two columns are weighted alike, with and without entitlement, each selected by "5": 400 and 100
// give 240 + 60 = 300. The terms are spelt out beside the constant for the counted columns, so a
// new column has to be added in both places.
void R_tazu_invstg51feststellung_4::mvk_Regel_373(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBv[0], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_373a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_373b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBvBegleitregeln[1]);
}

// Reads the same two columns as Regel_373 but selects "6" and weights with "0.2", so 400 and 100
// give 80 + 20 = 100. The selection value is what keeps one amount from counting for both fields.
// Regel_143 reports these columns in rows of a category other than 5 or 6.
void R_tazu_invstg51feststellung_4::mvk_Regel_374(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBv[1], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_374a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBvBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_374b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBvBegleitregeln[3]);
}

// Here the second gain decides, not the third as with the fund kinds. The income is taken in full,
// without weight or rounding.
void R_tazu_invstg51feststellung_4::mvk_Regel_375(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBv[2], Summenfolge::ersteZuerst);
}

// With the second gain nein the list of terms is empty, and no rounding is named because there is
// nothing to round.
void R_tazu_invstg51feststellung_4::mvk_Regel_375_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBv[3], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_375a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBvBegleitregeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_375b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kInlandsUndDbaBvBegleitregeln[5]);
}

}  // namespace tazu_invstg51feststellung_4
