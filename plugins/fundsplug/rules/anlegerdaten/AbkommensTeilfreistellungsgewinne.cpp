// KSt_AbkG_TFG derived from the investors' treaty and partial-exemption gains
// of the rows of categories 9 and 9a.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

// Both kinds of gain together, restricted to categories 9 and 9a. The first four rows of the rule
// table use this list, including the two that also name a narrower list for a single gain.
const Betrag kAnlegerGewinne9_9a[] = {{"AnlegerAbkommensgewinne", false, {{"9", "9a"}, 2, true}},
                                      {"AnlegerTeilfreistellungsgewinne", false, {{"9", "9a"}, 2, true}}};
// The two declarations of the fund that the derivation depends on, each paired with a name ending
// in Anlegerindividuell. Rows 165 and 165_3 take them in this form, without the flag that kNurTFG
// and kNurAbkommensgewinn set on one of the two.
const Erklaerung kAbkommensgewinnErmitteltUndTFG[] = {
    {"AbkommensgewinnErmittelt", "Fonds_Abkommensgewinn_Anlegerindividuell"},
    {"TFG", "Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}};
// Only one of the two gains determined: the other one's amounts are summed.
const Erklaerung kNurTFG[] = {{"AbkommensgewinnErmittelt", "Fonds_Abkommensgewinn_Anlegerindividuell", true},
                              {"TFG", "Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}};
// Mirror image of kNurTFG: the flag stands on the TFG entry instead of the
// AbkommensgewinnErmittelt entry. The two lists have to stay opposites, since rules 165_1 and
// 165_2 are told apart by them.
const Erklaerung kNurAbkommensgewinn[] = {{"AbkommensgewinnErmittelt", "Fonds_Abkommensgewinn_Anlegerindividuell"},
                                          {"TFG", "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", true}};
// Goes with kNurTFG as the additional last member of row 165_1, beside the list of both gains that
// the row still carries.
const Betrag kTeilfreistellungsgewinne9_9a[] = {{"AnlegerTeilfreistellungsgewinne", false, {{"9", "9a"}, 2, true}}};
// The counterpart for row 165_2, where it goes with kNurAbkommensgewinn. Exchanging this list with
// the one above would compile but pair each declaration with the other gain.
const Betrag kAbkommensgewinne9_9a[] = {{"AnlegerAbkommensgewinne", false, {{"9", "9a"}, 2, true}}};
// Used by the Pflicht and the Verbot row in place of the investors' gains. Both rows take the same
// four amounts without a declaration, so whether the field must or must not be given is decided
// from the same data; a change to this list affects both rules at once.
const Betrag kBetraege9_9a[] = {{"AusgeschuettetErtrag", false, {{"9", "9a"}, 2, true}},
                                {"VeraeusserungZufluss", true, {{"9", "9a"}, 2, true}},
                                {"AglE", true, {{"9", "9a"}, 2, true}},
                                {"Zufluss15", true, {{"9", "9a"}, 2, true}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kAbkommensTeilfreistellungsgewinne[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_165", Pruefung::Abgeleitet, "KSt_AbkG_TFG", "10165", kTextFehlerhaftAbgeleitet, nullptr,
     "1", kAnlegerGewinne9_9a, kAbkommensgewinnErmitteltUndTFG, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_165_1", Pruefung::Abgeleitet, "KSt_AbkG_TFG", "10165_1", kTextFehlerhaftAbgeleitet,
     nullptr, "1", kAnlegerGewinne9_9a, kNurTFG, nullptr, kTeilfreistellungsgewinne9_9a},
    {"/FB/AT/BGrl/KStLfd/Regel_165_2", Pruefung::Abgeleitet, "KSt_AbkG_TFG", "10165_2", kTextFehlerhaftAbgeleitet,
     nullptr, "1", kAnlegerGewinne9_9a, kNurAbkommensgewinn, nullptr, kAbkommensgewinne9_9a},
    {"/FB/AT/BGrl/KStLfd/Regel_165_3", Pruefung::Null, "KSt_AbkG_TFG", "10165_3", kTextFehlerhaftAbgeleitet, nullptr,
     "2", kAnlegerGewinne9_9a, kAbkommensgewinnErmitteltUndTFG, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_165a", Pruefung::Pflicht, "KSt_AbkG_TFG", "10165a", kTextMussAngegebenWerden, nullptr,
     "1", kBetraege9_9a, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_165b", Pruefung::Verbot, "KSt_AbkG_TFG", "10165b", kTextDarfNichtAngegebenWerden,
     nullptr, "1", kBetraege9_9a, kOhneErklaerung, nullptr},
};

}  // namespace

// The row is picked by its index, so the table above and these methods have to keep the same
// order. A row inserted in the middle would make every later method run its neighbour's check
// under the wrong path and error id. Row 0 is the derivation with both declarations unflagged.
void R_tazu_invstg51feststellung_4::mvk_Regel_165(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[0]);
}

// Row 1 differs from row 0 in its declarations, kNurTFG, and in the additional list that holds
// only the partial-exemption gains.
void R_tazu_invstg51feststellung_4::mvk_Regel_165_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[1]);
}

// Row 2 is the opposite case of row 1, with kNurAbkommensgewinn and the treaty gains as its
// additional list.
void R_tazu_invstg51feststellung_4::mvk_Regel_165_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[2]);
}

// Row 3 repeats the amounts and declarations of row 0 but runs the Null check, and it carries "2"
// where the other rows carry "1". It still uses the text of the derivation rules, so only the id
// 10165_3 and the path tell its message apart.
void R_tazu_invstg51feststellung_4::mvk_Regel_165_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[3]);
}

// Unlike the four rules before it, this one and 165b are listed in kFehlerFB and run once per
// investor.
void R_tazu_invstg51feststellung_4::mvk_Regel_165a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[4]);
}

// Row 5 has the same inputs as row 4; only the path, the kind of check, the id and the text
// differ.
void R_tazu_invstg51feststellung_4::mvk_Regel_165b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[5]);
}

}  // namespace tazu_invstg51feststellung_4
