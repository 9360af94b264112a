// The investor treaty and partial-exemption gains of a fund of special funds
// held as private assets, by whether the two gains were determined.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kAbkommensUndTfgPv[] = {
    {"/FB/AT/BGrl/EStLfdPV/Regel_392",
     "EStLfdPV_AbkG_TFG",
     "10392",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::ja},
     kAnlegergewinne,
     {{kAnlegergewinne}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdPV/Regel_392_1",
     "EStLfdPV_AbkG_TFG",
     "10392_1",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::ja},
     kAnlegergewinne,
     {{{{"AnlegerTeilfreistellungsgewinne", Auswahl::nur, {"9", "9a"}}}}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdPV/Regel_392_2",
     "EStLfdPV_AbkG_TFG",
     "10392_2",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::nein},
     kAnlegergewinne,
     {{{{"AnlegerAbkommensgewinne", Auswahl::nur, {"9", "9a"}}}}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdPV/Regel_392_3",
     "EStLfdPV_AbkG_TFG",
     "10392_3",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::nein},
     kAnlegergewinne,
     {}},
};

// These rows have no place for the treaty and partial-exemption gains, so a single pair serves all
// four variants of 392. They count kErtraegeKategorie9, while the derivation rows count
// kAnlegergewinne.
const Begleitregel kAbkommensUndTfgPvBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdPV/Regel_392a", "EStLfdPV_AbkG_TFG", "10392a", "3", kErtraegeKategorie9},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdPV/Regel_392b", "EStLfdPV_AbkG_TFG", "10392b", "3", kErtraegeKategorie9},
};

}  // namespace

// The four variants split the cases by treaty and partial-exemption gain: ja/ja here, then
// nein/ja, ja/nein and nein/nein. The pairs exclude each other, so at most one variant fits a
// given position. Here the term is the whole of kAnlegergewinne.
void R_tazu_invstg51feststellung_4::mvk_Regel_392(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgPv[0], Summenfolge::ersteZuerst);
}

// With the treaty gain at nein, its column drops out of the term and only
// AnlegerTeilfreistellungsgewinne of categories 9 and 9a remains.
void R_tazu_invstg51feststellung_4::mvk_Regel_392_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgPv[1], Summenfolge::ersteZuerst);
}

// Mirror image of 392_1: the partial-exemption gain is at nein, which leaves
// AnlegerAbkommensgewinne of the same two categories.
void R_tazu_invstg51feststellung_4::mvk_Regel_392_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgPv[2], Summenfolge::ersteZuerst);
}

// Both gains are at nein, so the list of terms is empty; the counted columns stay those of the
// other variants.
void R_tazu_invstg51feststellung_4::mvk_Regel_392_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgPv[3], Summenfolge::ersteZuerst);
}

// Index 0 is the pflicht row and index 1, used by 392b, the verbot row.
void R_tazu_invstg51feststellung_4::mvk_Regel_392a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgPvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_392b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgPvBegleitregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
