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

// The fields of this file's rules, each with the paths and ids of its rules.
const Betragsfeld kInlaendischeErtraege[] = {
    {"KSt_InlBetEinMitAnspruch",
     nullptr,
     "1",
     kInlBetEinImmoErtMitAnspruch5,
     kOhneErklaerung,
     "0.6",
     {"/FB/AT/BGrl/KStLfd/Regel_154", "10154"},
     {},
     {"/FB/AT/BGrl/KStLfd/Regel_154a", "10154a"},
     {"/FB/AT/BGrl/KStLfd/Regel_154b", "10154b"}},
    {"KSt_InlBetEinOhneAnspruch",
     nullptr,
     "1",
     kInlBetEinImmoErtOhneAnspruch5,
     kOhneErklaerung,
     nullptr,
     {"/FB/AT/BGrl/KStLfd/Regel_155", "10155"},
     {},
     {"/FB/AT/BGrl/KStLfd/Regel_155a", "10155a"},
     {"/FB/AT/BGrl/KStLfd/Regel_155b", "10155b"}},
    {"KSt_InlImmoErtMitAnspruch",
     nullptr,
     "1",
     kInlBetEinImmoErtMitAnspruch6,
     kOhneErklaerung,
     "0.2",
     {"/FB/AT/BGrl/KStLfd/Regel_156", "10156"},
     {},
     {"/FB/AT/BGrl/KStLfd/Regel_156a", "10156a"},
     {"/FB/AT/BGrl/KStLfd/Regel_156b", "10156b"}},
    {"KSt_InlImmoErtOhneAnspruch",
     nullptr,
     "1",
     kInlBetEinImmoErtOhneAnspruch6,
     kOhneErklaerung,
     nullptr,
     {"/FB/AT/BGrl/KStLfd/Regel_157", "10157"},
     {},
     {"/FB/AT/BGrl/KStLfd/Regel_157a", "10157a"},
     {"/FB/AT/BGrl/KStLfd/Regel_157b", "10157b"}},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_154(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[0], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_154a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[0], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_154b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[0], Pruefung::Verbot);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_155(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[1], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_155a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[1], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_155b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[1], Pruefung::Verbot);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_156(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[2], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_156a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[2], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_156b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[2], Pruefung::Verbot);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_157(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[3], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_157a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[3], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_157b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInlaendischeErtraege[3], Pruefung::Verbot);
}

}  // namespace tazu_invstg51feststellung_4
