// The income from investment funds by fund type, derived with the partial
// exemption's factor or required to be 0.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

const Betrag kBetraege11_16[] = {{"AusgeschuettetErtrag", false, {{"11", "16"}, 2, true}},
                                 {"VeraeusserungZufluss", true, {{"11", "16"}, 2, true}},
                                 {"AglE", true, {{"11", "16"}, 2, true}},
                                 {"Zufluss15", true, {{"11", "16"}, 2, true}}};
const Erklaerung kTFG[] = {{"TFG", "Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}};
const Betrag kBetraege12_17[] = {{"AusgeschuettetErtrag", false, {{"12", "17"}, 2, true}},
                                 {"VeraeusserungZufluss", true, {{"12", "17"}, 2, true}},
                                 {"AglE", true, {{"12", "17"}, 2, true}},
                                 {"Zufluss15", true, {{"12", "17"}, 2, true}}};
const Betrag kBetraege13_18[] = {{"AusgeschuettetErtrag", false, {{"13", "18"}, 2, true}},
                                 {"VeraeusserungZufluss", true, {{"13", "18"}, 2, true}},
                                 {"AglE", true, {{"13", "18"}, 2, true}},
                                 {"Zufluss15", true, {{"13", "18"}, 2, true}}};
const Betrag kBetraege14_19[] = {{"AusgeschuettetErtrag", false, {{"14", "19"}, 2, true}},
                                 {"VeraeusserungZufluss", true, {{"14", "19"}, 2, true}},
                                 {"AglE", true, {{"14", "19"}, 2, true}},
                                 {"Zufluss15", true, {{"14", "19"}, 2, true}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kInvestmentfondsertraege[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_161", Pruefung::Abgeleitet, "KSt_IF_Ertraege_Aktienfonds", "10161",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kBetraege11_16, kTFG, "0.8"},
    {"/FB/AT/BGrl/KStLfd/Regel_161_1", Pruefung::Null, "KSt_IF_Ertraege_Aktienfonds", "10161_1",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kBetraege11_16, kTFG, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_161a", Pruefung::Pflicht, "KSt_IF_Ertraege_Aktienfonds", "10161a",
     kTextMussAngegebenWerden, nullptr, "1", kBetraege11_16, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_161b", Pruefung::Verbot, "KSt_IF_Ertraege_Aktienfonds", "10161b",
     kTextDarfNichtAngegebenWerden, nullptr, "1", kBetraege11_16, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_162", Pruefung::Abgeleitet, "KSt_IF_Ertraege_Mischfonds", "10162",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kBetraege12_17, kTFG, "0.4"},
    {"/FB/AT/BGrl/KStLfd/Regel_162_1", Pruefung::Null, "KSt_IF_Ertraege_Mischfonds", "10162_1",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kBetraege12_17, kTFG, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_162a", Pruefung::Pflicht, "KSt_IF_Ertraege_Mischfonds", "10162a",
     kTextMussAngegebenWerden, nullptr, "1", kBetraege12_17, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_162b", Pruefung::Verbot, "KSt_IF_Ertraege_Mischfonds", "10162b",
     kTextDarfNichtAngegebenWerden, nullptr, "1", kBetraege12_17, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_163", Pruefung::Abgeleitet, "KSt_IF_Ertraege_Immofonds", "10163",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kBetraege13_18, kTFG, "0.6"},
    {"/FB/AT/BGrl/KStLfd/Regel_163_1", Pruefung::Null, "KSt_IF_Ertraege_Immofonds", "10163_1",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kBetraege13_18, kTFG, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_163a", Pruefung::Pflicht, "KSt_IF_Ertraege_Immofonds", "10163a",
     kTextMussAngegebenWerden, nullptr, "1", kBetraege13_18, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_163b", Pruefung::Verbot, "KSt_IF_Ertraege_Immofonds", "10163b",
     kTextDarfNichtAngegebenWerden, nullptr, "1", kBetraege13_18, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_164", Pruefung::Abgeleitet, "KSt_IF_Ertraege_AuslImmofonds", "10164",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kBetraege14_19, kTFG, "0.8"},
    {"/FB/AT/BGrl/KStLfd/Regel_164_1", Pruefung::Null, "KSt_IF_Ertraege_AuslImmofonds", "10164_1",
     kTextFehlerhaftAbgeleitet, nullptr, "1", kBetraege14_19, kTFG, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_164a", Pruefung::Pflicht, "KSt_IF_Ertraege_AuslImmofonds", "10164a",
     kTextMussAngegebenWerden, nullptr, "1", kBetraege14_19, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_164b", Pruefung::Verbot, "KSt_IF_Ertraege_AuslImmofonds", "10164b",
     kTextDarfNichtAngegebenWerden, nullptr, "1", kBetraege14_19, kOhneErklaerung, nullptr},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_161(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_161_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_161a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_161b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[8]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[9]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[10]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[11]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[12]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[13]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[14]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsAbleitung(ctrl, indexes, kInvestmentfondsertraege[15]);
}

}  // namespace tazu_invstg51feststellung_4
