// The deductible foreign tax of the private-asset investors: the tax of the
// rows weighted by income category, one rule for each combination of the
// determined treaty and partial-exemption gains.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kAbzugsfaehigeAuslStPv[] = {
    {"/FB/AT/BGrl/EStLfdPV/Regel_393",
     "EStLfdPV_AbzFaehigeAuslSt",
     "10393",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::ja},
     {{"AbzFaehigeAuslSt"}},
     {{kAuslStBisKategorie10},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"11", "16"}}}, "0.7"},
      {kAuslStKategorien12Und17, "0.85"},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"13", "18"}}}, "0.4"},
      {kAuslStKategorien14Und19, "0.2"}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_393_1",
     "EStLfdPV_AbzFaehigeAuslSt",
     "10393_1",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::ja},
     {{"AbzFaehigeAuslSt"}, {"AbzFaehige_AuslSt_AbkG", Auswahl::nur, {"9", "9a"}}},
     {{kAuslStBisKategorie10},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"11", "16"}}}, "0.7"},
      {kAuslStKategorien12Und17, "0.85"},
      {{{"AbzFaehigeAuslSt", Auswahl::nur, {"13", "18"}}}, "0.4"},
      {kAuslStKategorien14Und19, "0.2"},
      {kAuslStAbkommensgewinne}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_393_2",
     "EStLfdPV_AbzFaehigeAuslSt",
     "10393_2",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::nein},
     {{"AbzFaehigeAuslSt"}, {"AbzFaehige_AuslSt_TFG", Auswahl::nur, {"9", "9a"}}},
     {{kAuslStKategorienOhne5Bis7Und9Und15}, {kAuslStTeilfreistellungsgewinne}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_393_3",
     "EStLfdPV_AbzFaehigeAuslSt",
     "10393_3",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::nein},
     kAuslStOhneAnlegergewinne,
     {{kAuslStKategorienOhne5Bis7Und9Und15}, {kAuslStAbkommensgewinne}, {kAuslStTeilfreistellungsgewinne}}},
};

// One pair for all four variants of 393, since these rows carry no condition on the gains. Both
// count AbzFaehigeAuslSt alone, whereas the derivation rows 393_1 to 393_3 count further columns
// as well.
const Begleitregel kAbzugsfaehigeAuslStPvBegleitregeln[] = {
    {Begleitregel::pflicht,
     "/FB/AT/BGrl/EStLfdPV/Regel_393a",
     "EStLfdPV_AbzFaehigeAuslSt",
     "10393a",
     "3",
     {{"AbzFaehigeAuslSt"}}},
    {Begleitregel::verbot,
     "/FB/AT/BGrl/EStLfdPV/Regel_393b",
     "EStLfdPV_AbzFaehigeAuslSt",
     "10393b",
     "3",
     {{"AbzFaehigeAuslSt"}}},
};

}  // namespace

// Both gains are at ja, the case with the weights by category. A tax of 100 in category 11 counts
// 0.7, so 70, and 50 in category 18 counts 0.4, so 20; together they make 90. The first term,
// kAuslStBisKategorie10, has no weight of its own.
void R_tazu_invstg51feststellung_4::mvk_Regel_393(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStPv[0], Summenfolge::ersteZuerst);
}

// Repeats the five terms of 393 and adds kAuslStAbkommensgewinne, because the treaty gain is at
// nein. The weights are written out in both rows, so a changed rate has to be entered in each.
void R_tazu_invstg51feststellung_4::mvk_Regel_393_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStPv[1], Summenfolge::ersteZuerst);
}

// With the partial-exemption gain at nein the weights by category are gone: the row has two terms,
// both without a weight, one of them kAuslStTeilfreistellungsgewinne.
void R_tazu_invstg51feststellung_4::mvk_Regel_393_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStPv[2], Summenfolge::ersteZuerst);
}

// Combines the additions of the two rules before it: the unweighted term of 393_2 plus the treaty
// and the partial-exemption terms.
void R_tazu_invstg51feststellung_4::mvk_Regel_393_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStPv[3], Summenfolge::ersteZuerst);
}

// Index 0 must stay the pflicht row and index 1 the verbot row, as 393a and 393b choose them by
// position only.
void R_tazu_invstg51feststellung_4::mvk_Regel_393a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStPvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_393b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbzugsfaehigeAuslStPvBegleitregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
