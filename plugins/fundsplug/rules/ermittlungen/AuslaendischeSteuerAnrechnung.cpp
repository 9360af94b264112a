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
const Zeilenfilter kAnrechenbar = {{Zeilentest::kategorieNichtIn, {"5", "6", "7", "15"}}, {Zeilentest::anlegerart}};

const Zeilenbetraege kSteuern = {{"AuslSt", Tiefe::zeile, kAlle}, {"QST_FIKTIV", Tiefe::zeile, kAlle}};
const std::initializer_list<Zeilensumme> kAnrechenbareSteuern = {
    {{{"AuslSt", Tiefe::zeile, kAnrechenbar}, {"QST_FIKTIV", Tiefe::zeile, kAnrechenbar}}}};
const std::initializer_list<Zeilensumme> kAlleSteuern = {{kSteuern}};

const Zeilenableitung kAuslStAnrechnung[] = {
    {Zeilenableitung::ableitung, "/FB/AT/Feststellungen/KjP/Regel_344", "KSt_AuslStAnrechnung", "10344", "1", kSteuern,
     Aktienschalter::keiner, kAnrechenbareSteuern},
    {Zeilenableitung::pflicht, "/FB/AT/Feststellungen/KjP/Regel_344a", "KSt_AuslStAnrechnung", "10344a", "1", kSteuern},
    {Zeilenableitung::verbot, "/FB/AT/Feststellungen/KjP/Regel_344b", "KSt_AuslStAnrechnung", "10344b", "1", kSteuern},
    {Zeilenableitung::ableitung, "/FB/AT/Feststellungen/KnPBV/Regel_350", "NPBV_AuslStAnrechnung", "10350", "2",
     kSteuern, Aktienschalter::keiner, kAnrechenbareSteuern},
    {Zeilenableitung::pflicht, "/FB/AT/Feststellungen/KnPBV/Regel_350a", "NPBV_AuslStAnrechnung", "10350a", "2",
     kSteuern},
    {Zeilenableitung::verbot, "/FB/AT/Feststellungen/KnPBV/Regel_350b", "NPBV_AuslStAnrechnung", "10350b", "2",
     kSteuern},
    {Zeilenableitung::ableitung, "/FB/AT/Feststellungen/KnPPV/Regel_355", "NPPV_AuslStAnrechnung", "10355", "3",
     kSteuern, Aktienschalter::keiner, kAlleSteuern},
    {Zeilenableitung::pflicht, "/FB/AT/Feststellungen/KnPPV/Regel_355a", "NPPV_AuslStAnrechnung", "10355a", "3",
     kSteuern},
    {Zeilenableitung::verbot, "/FB/AT/Feststellungen/KnPPV/Regel_355b", "NPPV_AuslStAnrechnung", "10355b", "3",
     kSteuern},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_344_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAnrechnung[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAnrechnung[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAnrechnung[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_350(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAnrechnung[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_350a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAnrechnung[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_350b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAnrechnung[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_355(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAnrechnung[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_355a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAnrechnung[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_355b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kAuslStAnrechnung[8]);
}

}  // namespace tazu_invstg51feststellung_4
