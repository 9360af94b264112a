// The credit of foreign tax in the three investor sections: the sum of the foreign
// taxes and the fictitious withholding taxes of the section's income rows, and
// the companions that demand or forbid the credit with its basis.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/Zeilenableitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungsregeln;

namespace {

// Every row of the section counts for the presence; corporations and
// business assets leave the categories 5, 6, 7 and 15 out of the sum.
const Zeilenfilter kAlle = {{Zeilentest::anlegerart}};
// A row has to pass both tests. The investor kind is not written here, so one filter serves the
// sections of kind "1" and kind "2".
const Zeilenfilter kAnrechenbar = {{Zeilentest::kategorieNichtIn, {"5", "6", "7", "15"}}, {Zeilentest::anlegerart}};

// Used twice: as the presence columns of all three sections and, wrapped in kAlleSteuern, as the
// sum of the private-asset section. A column added here changes both uses, but not
// kAnrechenbareSteuern.
const Zeilenbetraege kSteuern = {{"AuslSt", Tiefe::zeile, kAlle}, {"QST_FIKTIV", Tiefe::zeile, kAlle}};
const std::initializer_list<Zeilensumme> kAnrechenbareSteuern = {
    {{{"AuslSt", Tiefe::zeile, kAnrechenbar}, {"QST_FIKTIV", Tiefe::zeile, kAnrechenbar}}}};
const std::initializer_list<Zeilensumme> kAlleSteuern = {{kSteuern}};

// Presence and sum use different filters: a row of category 6 with an AuslSt of 100 counts as
// present but adds nothing to the sum.
const Zeilenfeld kKSt{
    "KSt_AuslStAnrechnung",
    "1",
    kSteuern,
    {{{"/FB/AT/Feststellungen/KjP/Regel_344", "10344"}, Aktienschalter::keiner, kAnrechenbareSteuern}},
    {"/FB/AT/Feststellungen/KjP/Regel_344a", "10344a"},
    {"/FB/AT/Feststellungen/KjP/Regel_344b", "10344b"}};
const Zeilenfeld kNPBV{
    "NPBV_AuslStAnrechnung",
    "2",
    kSteuern,
    {{{"/FB/AT/Feststellungen/KnPBV/Regel_350", "10350"}, Aktienschalter::keiner, kAnrechenbareSteuern}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_350a", "10350a"},
    {"/FB/AT/Feststellungen/KnPBV/Regel_350b", "10350b"}};
// Unlike the other two sections, the sum leaves no category out. An AuslSt of 30 and a QST_FIKTIV
// of 10 in category 1 plus an AuslSt of 20 in category 15 give 60 here, but 40 under the filter of
// kNPBV.
const Zeilenfeld kNPPV{"NPPV_AuslStAnrechnung",
                       "3",
                       kSteuern,
                       {{{"/FB/AT/Feststellungen/KnPPV/Regel_355", "10355"}, Aktienschalter::keiner, kAlleSteuern}},
                       {"/FB/AT/Feststellungen/KnPPV/Regel_355a", "10355a"},
                       {"/FB/AT/Feststellungen/KnPPV/Regel_355b", "10355b"}};

}  // namespace

// Runs the entry with path Regel_344 and id 10344; the _1 appears in the method name only. Index 0
// is the sole derivation of the section, as it is in the other two.
void R_tazu_invstg51feststellung_4::mvk_Regel_344_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kKSt, 0);
}

// Takes its own path and id from the field, and the mode chooses which of the two applies. The
// mode passed here has to match the letter of the method.
void R_tazu_invstg51feststellung_4::mvk_Regel_344a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kKSt, Zeilenableitung::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kKSt, Zeilenableitung::verbot);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_350(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kNPBV, 0);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_350a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kNPBV, Zeilenableitung::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_350b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kNPBV, Zeilenableitung::verbot);
}

// Goes through the same call as the other sections; that categories 5, 6, 7 and 15 are included
// comes from kNPPV alone.
void R_tazu_invstg51feststellung_4::mvk_Regel_355(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAbleitung(ctrl, indexes, kNPPV, 0);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_355a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kNPPV, Zeilenableitung::pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_355b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBegleitung(ctrl, indexes, kNPPV, Zeilenableitung::verbot);
}

}  // namespace tazu_invstg51feststellung_4
