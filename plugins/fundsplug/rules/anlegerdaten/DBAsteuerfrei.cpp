// The treaty-exempt income fields, derived from the rows of category 15 by
// subcategory.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

const Betrag kBetraege15[] = {{"AusgeschuettetErtrag", false, {{"15", nullptr}, 1, false}},
                              {"VeraeusserungZufluss", true, {{"15", nullptr}, 1, false}},
                              {"AglE", true, {{"15", nullptr}, 1, false}}};
const Erklaerung kAbkommensgewinnErmittelt[] = {
    {"AbkommensgewinnErmittelt", "Fonds_Abkommensgewinn_Anlegerindividuell"}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kDBAsteuerfrei[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_158", Pruefung::Abgeleitet, "KSt_DBAsteuerfrei", "10158", kTextFehlerhaftAbgeleitet, "5",
     "1", kBetraege15, kAbkommensgewinnErmittelt, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_158_1", Pruefung::Null, "KSt_DBAsteuerfrei", "10158_1", kTextFehlerhaftAbgeleitet, "5",
     "1", kBetraege15, kAbkommensgewinnErmittelt, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_158a", Pruefung::Pflicht, "KSt_DBAsteuerfrei", "10158a", kTextMussAngegebenWerden, "5",
     "1", kBetraege15, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_158b", Pruefung::Verbot, "KSt_DBAsteuerfrei", "10158b", kTextDarfNichtAngegebenWerden,
     "5", "1", kBetraege15, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_160", Pruefung::Abgeleitet, "KSt_DBAsteuerfreiKapErtaege", "10160",
     kTextFehlerhaftAbgeleitet, "4", "1", kBetraege15, kAbkommensgewinnErmittelt, "0.95"},
    {"/FB/AT/BGrl/KStLfd/Regel_160_1", Pruefung::Null, "KSt_DBAsteuerfreiKapErtaege", "10160_1",
     kTextFehlerhaftAbgeleitet, "4", "1", kBetraege15, kAbkommensgewinnErmittelt, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_160a", Pruefung::Pflicht, "KSt_DBAsteuerfreiKapErtaege", "10160a",
     kTextMussAngegebenWerden, "4", "1", kBetraege15, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_160b", Pruefung::Verbot, "KSt_DBAsteuerfreiKapErtaege", "10160b",
     kTextDarfNichtAngegebenWerden, "4", "1", kBetraege15, kOhneErklaerung, nullptr},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_158(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kDBAsteuerfrei[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_158_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kDBAsteuerfrei[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_158a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kDBAsteuerfrei[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_158b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kDBAsteuerfrei[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_160(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kDBAsteuerfrei[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_160_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kDBAsteuerfrei[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_160a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kDBAsteuerfrei[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_160b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kDBAsteuerfrei[7]);
}

}  // namespace tazu_invstg51feststellung_4
