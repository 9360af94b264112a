// KSt_ausgeschuetteteE and KSt_agE as plain sums of the income rows of
// investor kind 1.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

const Betrag kAusgeschuettetErtrag[] = {{"AusgeschuettetErtrag", false, {}}};
const Betrag kVerwendungsbetraege[] = {{"VeraeusserungZufluss", true, {}}, {"AglE", true, {}}, {"Zufluss15", true, {}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kAusgeschuetteteErtraege[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_141", Pruefung::Abgeleitet, "KSt_ausgeschuetteteE", "10141", kTextFehlerhaftAbgeleitet,
     nullptr, "1", kAusgeschuettetErtrag, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_141a", Pruefung::Pflicht, "KSt_ausgeschuetteteE", "10141a", kTextMussAngegebenWerden,
     nullptr, "1", kAusgeschuettetErtrag, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_141b", Pruefung::Verbot, "KSt_ausgeschuetteteE", "10141b", kTextDarfNichtAngegebenWerden,
     nullptr, "1", kAusgeschuettetErtrag, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_150", Pruefung::Abgeleitet, "KSt_agE", "10150", kTextFehlerhaftAbgeleitet, nullptr, "1",
     kVerwendungsbetraege, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_150a", Pruefung::Pflicht, "KSt_agE", "10150a", kTextMussAngegebenWerden, nullptr, "1",
     kVerwendungsbetraege, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_150b", Pruefung::Verbot, "KSt_agE", "10150b", kTextDarfNichtAngegebenWerden, nullptr,
     "1", kVerwendungsbetraege, kOhneErklaerung, nullptr},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_141(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAusgeschuetteteErtraege[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_141a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAusgeschuetteteErtraege[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_141b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAusgeschuetteteErtraege[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_150(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAusgeschuetteteErtraege[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_150a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAusgeschuetteteErtraege[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_150b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAusgeschuetteteErtraege[5]);
}

}  // namespace tazu_invstg51feststellung_4
