// KSt_P8bAbs1KStG and KSt_P8bAbs2KStG: 0.95 of the amounts of their income
// categories where the share gain was determined, else 0.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

const Betrag kBetraege3[] = {{"AusgeschuettetErtrag", false, {{"3", nullptr}, 1, false}},
                             {"VeraeusserungZufluss", true, {{"3", nullptr}, 1, false}},
                             {"AglE", true, {{"3", nullptr}, 1, false}}};
const Erklaerung kAktiengewinnErmittelt[] = {{"AktiengewinnErmittelt", "Fonds_Aktiengewinn_Anlegerindividuell"}};
const Betrag kBetraege10_10a[] = {{"AusgeschuettetErtrag", false, {{"10", "10a"}, 2, true}},
                                  {"VeraeusserungZufluss", true, {{"10a", nullptr}, 1, true}},
                                  {"AglE", true, {{"10", "10a"}, 2, true}},
                                  {"Zufluss15", true, {{"10", nullptr}, 1, true}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kParagraph8b[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_151", Pruefung::Abgeleitet, "KSt_P8bAbs1KStG", "10151", kTextFehlerhaftAbgeleitet,
     nullptr, "1", kBetraege3, kAktiengewinnErmittelt, "0.95"},
    {"/FB/AT/BGrl/KStLfd/Regel_151_1", Pruefung::Null, "KSt_P8bAbs1KStG", "10151_1", kTextFehlerhaftAbgeleitet, nullptr,
     "1", kBetraege3, kAktiengewinnErmittelt, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_151a", Pruefung::Pflicht, "KSt_P8bAbs1KStG", "10151a", kTextMussAngegebenWerden, nullptr,
     "1", kBetraege3, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_151b", Pruefung::Verbot, "KSt_P8bAbs1KStG", "10151b", kTextDarfNichtAngegebenWerden,
     nullptr, "1", kBetraege3, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_153", Pruefung::Abgeleitet, "KSt_P8bAbs2KStG", "10153", kTextFehlerhaftAbgeleitet,
     nullptr, "1", kBetraege10_10a, kAktiengewinnErmittelt, "0.95"},
    {"/FB/AT/BGrl/KStLfd/Regel_153_1", Pruefung::Null, "KSt_P8bAbs2KStG", "10153_1", kTextFehlerhaftAbgeleitet, nullptr,
     "1", kBetraege10_10a, kAktiengewinnErmittelt, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_153a", Pruefung::Pflicht, "KSt_P8bAbs2KStG", "10153a", kTextMussAngegebenWerden, nullptr,
     "1", kBetraege10_10a, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_153b", Pruefung::Verbot, "KSt_P8bAbs2KStG", "10153b", kTextDarfNichtAngegebenWerden,
     nullptr, "1", kBetraege10_10a, kOhneErklaerung, nullptr},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_151(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kParagraph8b[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_151_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kParagraph8b[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_151a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kParagraph8b[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_151b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kParagraph8b[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kParagraph8b[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kParagraph8b[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kParagraph8b[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kParagraph8b[7]);
}

}  // namespace tazu_invstg51feststellung_4
