// The partial-income deductions of the business-asset income: 40 per cent of
// the foreign capital income and of the gains under the partial-income method,
// or 0 where the fund's share gain was determined for no investor.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kTeileinkuenfteBv[] = {
    {"/FB/AT/BGrl/EStLfdBV/Regel_371",
     "EStLfdBV_P3Nr40EStG_lfdErtraeVorge",
     "10371",
     "2",
     {Gewinn::ja, Gewinn::offen, Gewinn::offen},
     kErtraegeKategorien2Und3,
     {{{{"AusgeschuettetErtrag", Auswahl::nur, {"2", "3"}}}, "0.4"},
      {{{"VeraeusserungZufluss", Auswahl::nur, {"2", "3"}, Ebene::gruppe}}, "0.4"},
      {{{"AglE", Auswahl::nur, {"2", "3"}, Ebene::gruppe}}, "0.4"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_371_1",
     "EStLfdBV_P3Nr40EStG_lfdErtraeVorge",
     "10371_1",
     "2",
     {Gewinn::nein, Gewinn::offen, Gewinn::offen},
     kErtraegeKategorien2Und3,
     {}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_372",
     "EStLfdBV_P3Nr40EStG_VG",
     "10372",
     "2",
     {Gewinn::ja, Gewinn::offen, Gewinn::offen},
     kErtraegeKategorie10,
     {{kErtraegeKategorie10, "0.4"}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_372_1",
     "EStLfdBV_P3Nr40EStG_VG",
     "10372_1",
     "2",
     {Gewinn::nein, Gewinn::offen, Gewinn::offen},
     kErtraegeKategorie10,
     {}},
};

// The column constants repeat those of the derivations above and have to change with them. The ban
// and the duty do not look at the share gain: the entries have no Gewinn part, so the field is
// handled alike whether Regel_371 or Regel_371_1 supplies its value.
const Begleitregel kTeileinkuenfteBvBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_371a", "EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "10371a", "2",
     kErtraegeKategorien2Und3},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_371b", "EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "10371b", "2",
     kErtraegeKategorien2Und3},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_372a", "EStLfdBV_P3Nr40EStG_VG", "10372a", "2",
     kErtraegeKategorie10},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_372b", "EStLfdBV_P3Nr40EStG_VG", "10372b", "2",
     kErtraegeKategorie10},
};

}  // namespace

// Three columns are weighted with "0.4" each: 100, 50 and 30 give 40 + 20 + 12 = 72. Two of them
// are marked Ebene::gruppe and the first is not, so they are kept as separate terms. The choice of
// "2" and "3" is repeated in each term and has to agree with the constant for the counted columns.
void R_tazu_invstg51feststellung_4::mvk_Regel_371(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kTeileinkuenfteBv[0], Summenfolge::ersteZuerst);
}

// The first gain is the switch in this file: ja leads to the weighted terms, nein to an empty list
// and thus to 0.
void R_tazu_invstg51feststellung_4::mvk_Regel_371_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kTeileinkuenfteBv[1], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_371a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kTeileinkuenfteBvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_371b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kTeileinkuenfteBvBegleitregeln[1]);
}

// Uses one constant for the counted columns and for the single term, unlike Regel_371, so there is
// no second list to keep in step. A gain of 1000 counts as 400.
void R_tazu_invstg51feststellung_4::mvk_Regel_372(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kTeileinkuenfteBv[2], Summenfolge::ersteZuerst);
}

// The zero case of Regel_372, for the same field and the same columns.
void R_tazu_invstg51feststellung_4::mvk_Regel_372_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kTeileinkuenfteBv[3], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_372a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kTeileinkuenfteBvBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_372b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kTeileinkuenfteBvBegleitregeln[3]);
}

}  // namespace tazu_invstg51feststellung_4
