// The domestic participation and real-estate income fields, each derived from
// one supplementary amount of the rows of category 5 or 6.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

const Betrag kInlBetEinImmoErtMitAnspruch5[] = {{"InlBetEinImmoErtMitAnspruch", false, {{"5", nullptr}, 1, false}}};
const Betrag kInlBetEinImmoErtOhneAnspruch5[] = {{"InlBetEinImmoErtOhneAnspruch", false, {{"5", nullptr}, 1, false}}};
const Betrag kInlBetEinImmoErtMitAnspruch6[] = {{"InlBetEinImmoErtMitAnspruch", false, {{"6", nullptr}, 1, false}}};
const Betrag kInlBetEinImmoErtOhneAnspruch6[] = {{"InlBetEinImmoErtOhneAnspruch", false, {{"6", nullptr}, 1, false}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kInlaendischeErtraege[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_154", Pruefung::Abgeleitet, "KSt_InlBetEinMitAnspruch", "10154",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kInlBetEinImmoErtMitAnspruch5, kOhneErklaerung, "0.6"},
    {"/FB/AT/BGrl/KStLfd/Regel_154a", Pruefung::Pflicht, "KSt_InlBetEinMitAnspruch", "10154a", kTextMussAngegebenWerden,
     nullptr, "1", kInlBetEinImmoErtMitAnspruch5, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_154b", Pruefung::Verbot, "KSt_InlBetEinMitAnspruch", "10154b",
     kTextDarfNichtAngegebenWerden, nullptr, "1", kInlBetEinImmoErtMitAnspruch5, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_155", Pruefung::Abgeleitet, "KSt_InlBetEinOhneAnspruch", "10155",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kInlBetEinImmoErtOhneAnspruch5, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_155a", Pruefung::Pflicht, "KSt_InlBetEinOhneAnspruch", "10155a",
     kTextMussAngegebenWerden, nullptr, "1", kInlBetEinImmoErtOhneAnspruch5, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_155b", Pruefung::Verbot, "KSt_InlBetEinOhneAnspruch", "10155b",
     kTextDarfNichtAngegebenWerden, nullptr, "1", kInlBetEinImmoErtOhneAnspruch5, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_156", Pruefung::Abgeleitet, "KSt_InlImmoErtMitAnspruch", "10156",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kInlBetEinImmoErtMitAnspruch6, kOhneErklaerung, "0.2"},
    {"/FB/AT/BGrl/KStLfd/Regel_156a", Pruefung::Pflicht, "KSt_InlImmoErtMitAnspruch", "10156a",
     kTextMussAngegebenWerden, nullptr, "1", kInlBetEinImmoErtMitAnspruch6, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_156b", Pruefung::Verbot, "KSt_InlImmoErtMitAnspruch", "10156b",
     kTextDarfNichtAngegebenWerden, nullptr, "1", kInlBetEinImmoErtMitAnspruch6, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_157", Pruefung::Abgeleitet, "KSt_InlImmoErtOhneAnspruch", "10157",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kInlBetEinImmoErtOhneAnspruch6, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_157a", Pruefung::Pflicht, "KSt_InlImmoErtOhneAnspruch", "10157a",
     kTextMussAngegebenWerden, nullptr, "1", kInlBetEinImmoErtOhneAnspruch6, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_157b", Pruefung::Verbot, "KSt_InlImmoErtOhneAnspruch", "10157b",
     kTextDarfNichtAngegebenWerden, nullptr, "1", kInlBetEinImmoErtOhneAnspruch6, kOhneErklaerung, nullptr},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_154(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_154a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_154b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_155(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_155a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_155b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_156(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_156a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_156b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[8]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_157(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[9]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_157a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[10]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_157b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInlaendischeErtraege[11]);
}

}  // namespace tazu_invstg51feststellung_4
