// The deductible foreign tax of the business-asset investors: the tax of the
// rows weighted by income category, one rule for each combination of the
// determined equity, treaty and partial-exemption gains.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kAbzugsfaehigeAuslStBv[] = {
    {"/FB/AT/BGrl/EStLfdBV/Regel_381",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381",
     "2",
     {Gewinn::ja, Gewinn::ja, Gewinn::ja},
     {{"AbzFaehigeAuslSt"}},
     {{{{"AbzFaehigeAuslSt", Auswahl::nur, {"1", "4", "8", "8a"}}}},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {kAuslStKategorien12Und17, "0.7"},
      {kAuslStKategorien14Und19, "0.2"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_381_1",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381_1",
     "2",
     {Gewinn::nein, Gewinn::ja, Gewinn::ja},
     {{"AbzFaehigeAuslSt"}},
     {{kAuslStBisKategorie10},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {kAuslStKategorien12Und17, "0.7"},
      {kAuslStKategorien14Und19, "0.2"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_381_2",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381_2",
     "2",
     {Gewinn::ja, Gewinn::nein, Gewinn::ja},
     {{"AbzFaehigeAuslSt"}, {"AbzFaehige_AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AbzFaehigeAuslSt", Auswahl::nur, {"1", "4", "8", "8a"}}}},
      {kAuslStAbkommensgewinne},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {kAuslStKategorien12Und17, "0.7"},
      {kAuslStKategorien14Und19, "0.2"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_381_3",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381_3",
     "2",
     {Gewinn::ja, Gewinn::ja, Gewinn::nein},
     {{"AbzFaehigeAuslSt"}, {"AbzFaehige_AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{{{"AbzFaehigeAuslSt", Auswahl::nur, {"1", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {kAuslStTeilfreistellungsgewinne},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_381_4",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381_4",
     "2",
     {Gewinn::nein, Gewinn::nein, Gewinn::ja},
     {{"AbzFaehigeAuslSt"}, {"AbzFaehige_AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{kAuslStBisKategorie10},
      {kAuslStAbkommensgewinne},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"11", "13", "16", "18"}}}, "0.4"},
      {kAuslStKategorien12Und17, "0.7"},
      {kAuslStKategorien14Und19, "0.2"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_381_5",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381_5",
     "2",
     {Gewinn::nein, Gewinn::ja, Gewinn::nein},
     {{"AbzFaehigeAuslSt"}, {"AbzFaehige_AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{kAuslStKategorienOhne5Bis7Und9Und15}, {kAuslStTeilfreistellungsgewinne}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_381_6",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381_6",
     "2",
     {Gewinn::ja, Gewinn::nein, Gewinn::nein},
     kAuslStOhneAnlegergewinne,
     {{{{"AbzFaehigeAuslSt", Auswahl::nur, {"1", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"2", "3", "10", "10a"}}}, "0.6"},
      {kAuslStAbkommensgewinne},
      {kAuslStTeilfreistellungsgewinne}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_381_7",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381_7",
     "2",
     {Gewinn::nein, Gewinn::nein, Gewinn::nein},
     kAuslStOhneAnlegergewinne,
     {{kAuslStKategorienOhne5Bis7Und9Und15}, {kAuslStAbkommensgewinne}, {kAuslStTeilfreistellungsgewinne}}},
};

// The companions count AbzFaehigeAuslSt without a category and leave out the separate treaty and
// partial-exemption tax columns that some of the amount rules add. They have no gains condition,
// so one pair serves all eight amount rules.
const Begleitregel kAbzugsfaehigeAuslStBvBegleitregeln[] = {
    {Begleitregel::pflicht,
     "/FB/AT/BGrl/EStLfdBV/Regel_381a",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381a",
     "2",
     {{"AbzFaehigeAuslSt"}}},
    {Begleitregel::verbot,
     "/FB/AT/BGrl/EStLfdBV/Regel_381b",
     "EStLfdBV_AbzFaehigeAuslSt",
     "10381b",
     "2",
     {{"AbzFaehigeAuslSt"}}},
};

}  // namespace

// All three gains were determined, which brings in every reduced weight. With 100 of tax in each
// of categories 1, 2, 11, 12 and 14 the value is 100 + 60 + 40 + 70 + 20 = 290. The eight rows
// cover the eight yes or no combinations once each, so a change to one row's gains would leave one
// combination unchecked and another checked twice.
void R_tazu_invstg51feststellung_4::mvk_Regel_381(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBv[0], Summenfolge::ersteZuerst);
}

// Without the equity gain the 0.6 term is gone and the categories up to 10 enter in full. The
// weights 0.4, 0.7 and 0.2 stay, as they go with the partial-exemption gain.
void R_tazu_invstg51feststellung_4::mvk_Regel_381_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBv[1], Summenfolge::ersteZuerst);
}

// Without the treaty gain the weights stay as in 381, but the tax on treaty gains joins
// unweighted. It has its own column, AbzFaehige_AuslSt_AbkG, counted for categories 9 and 9a.
void R_tazu_invstg51feststellung_4::mvk_Regel_381_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBv[2], Summenfolge::ersteZuerst);
}

// Without the partial-exemption gain, categories 11 to 14 and 16 to 19 move into the unweighted
// term and the 0.6 term remains. The amounts used for 381 now give 100 + 60 + 100 + 100 + 100 =
// 460, and the tax in the partial-exemption column comes on top.
void R_tazu_invstg51feststellung_4::mvk_Regel_381_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBv[3], Summenfolge::ersteZuerst);
}

// Combines the effects of 381_1 and 381_2: no 0.6 term, and the treaty column added in full. The
// partial-exemption weights still apply, so 100 in category 12 counts as 70.
void R_tazu_invstg51feststellung_4::mvk_Regel_381_4(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBv[4], Summenfolge::ersteZuerst);
}

// Equity and partial-exemption gains are both undetermined, so no weight is left. The tax of the
// listed categories and the partial-exemption column are added as they stand.
void R_tazu_invstg51feststellung_4::mvk_Regel_381_5(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBv[5], Summenfolge::ersteZuerst);
}

// The equity gain alone was determined, so 0.6 on categories 2, 3, 10 and 10a is the one weight in
// the row. Both separate tax columns are added in full.
void R_tazu_invstg51feststellung_4::mvk_Regel_381_6(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBv[6], Summenfolge::ersteZuerst);
}

// Opposite end from 381: no gain was determined and three unweighted terms are added. A new income
// category has to be placed in all eight rows, here without a weight, or its tax is missing from
// the expected value under some combinations.
void R_tazu_invstg51feststellung_4::mvk_Regel_381_7(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBv[7], Summenfolge::ersteZuerst);
}

// Demands the field on account of the tax column alone, whichever of the eight amount rules then
// checks the value.
void R_tazu_invstg51feststellung_4::mvk_Regel_381a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBvBegleitregeln[0]);
}

// Prohibition for the same field, column and investor kind as 381a, so the two rows should be
// changed together.
void R_tazu_invstg51feststellung_4::mvk_Regel_381b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStBvBegleitregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
