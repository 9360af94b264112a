// The investor treaty and partial-exemption gains of a fund of special funds
// held as business assets, by whether the two gains were determined.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kAbkommensUndTfgBv[] = {
    {"/FB/AT/BGrl/EStLfdBV/Regel_380",
     "EStLfdBV_AbkG_TFG",
     "10380",
     "2",
     {Gewinn::offen, Gewinn::ja, Gewinn::ja},
     kAnlegergewinne,
     {{kAnlegergewinne}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdBV/Regel_380_1",
     "EStLfdBV_AbkG_TFG",
     "10380_1",
     "2",
     {Gewinn::offen, Gewinn::nein, Gewinn::ja},
     kAnlegergewinne,
     {{{{"AnlegerTeilfreistellungsgewinne", Auswahl::nur, {"9", "9a"}}}}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdBV/Regel_380_2",
     "EStLfdBV_AbkG_TFG",
     "10380_2",
     "2",
     {Gewinn::offen, Gewinn::ja, Gewinn::nein},
     kAnlegergewinne,
     {{{{"AnlegerAbkommensgewinne", Auswahl::nur, {"9", "9a"}}}}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdBV/Regel_380_3",
     "EStLfdBV_AbkG_TFG",
     "10380_3",
     "2",
     {Gewinn::offen, Gewinn::nein, Gewinn::nein},
     kAnlegergewinne,
     {}},
};

// The companions count kErtraegeKategorie9, whereas the four amount rules count kAnlegergewinne,
// so editing one constant does not carry over to the other. They have no gains condition and apply
// beside whichever amount rule fits.
const Begleitregel kAbkommensUndTfgBvBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdBV/Regel_380a", "EStLfdBV_AbkG_TFG", "10380a", "2", kErtraegeKategorie9},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdBV/Regel_380b", "EStLfdBV_AbkG_TFG", "10380b", "2", kErtraegeKategorie9},
};

}  // namespace

// First of four rules for one field, split by the yes or no answers for treaty and
// partial-exemption gains. The four rows cover the four combinations once each, so no two of them
// apply to the same pair of answers.
void R_tazu_invstg51feststellung_4::mvk_Regel_380(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgBv[0], Summenfolge::ersteZuerst);
}

// The treaty gain was not determined, so only the partial-exemption column of categories 9 and 9a
// is summed: with 300 treaty and 200 partial-exemption gains, 200 is expected.
void R_tazu_invstg51feststellung_4::mvk_Regel_380_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgBv[1], Summenfolge::ersteZuerst);
}

// Mirror of 380_1: the treaty column counts and the partial-exemption column drops out, giving 300
// for the same amounts.
void R_tazu_invstg51feststellung_4::mvk_Regel_380_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgBv[2], Summenfolge::ersteZuerst);
}

// Neither gain was determined and the row has no terms, so neither column adds to the expected
// value.
void R_tazu_invstg51feststellung_4::mvk_Regel_380_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgBv[3], Summenfolge::ersteZuerst);
}

// Demand and prohibition follow the investor kind "2" of the amount rules, which keeps rows of
// other investors out.
void R_tazu_invstg51feststellung_4::mvk_Regel_380a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgBvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_380b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAbkommensUndTfgBvBegleitregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
