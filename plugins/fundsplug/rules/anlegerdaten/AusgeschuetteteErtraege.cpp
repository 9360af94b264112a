// KSt_ausgeschuetteteE and KSt_agE as plain sums of the income rows of
// investor kind 1.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

// The single source amount of KSt_ausgeschuetteteE; the array form is needed because a field row
// takes a list.
const Betrag kAusgeschuettetErtrag[] = {{"AusgeschuettetErtrag", false, {}}};
// Three amounts feed KSt_agE together. The derivation, the duty and the prohibition share this
// list, so adding an amount changes all three rules.
const Betrag kVerwendungsbetraege[] = {{"VeraeusserungZufluss", true, {}}, {"AglE", true, {}}, {"Zufluss15", true, {}}};

// The fields of this file's rules, each with the paths and ids of its rules.
const Betragsfeld kAusgeschuetteteErtraege[] = {
    {"KSt_ausgeschuetteteE",
     nullptr,
     "1",
     kAusgeschuettetErtrag,
     kOhneErklaerung,
     nullptr,
     {"/FB/AT/BGrl/KStLfd/Regel_141", "10141"},
     {},
     {"/FB/AT/BGrl/KStLfd/Regel_141a", "10141a"},
     {"/FB/AT/BGrl/KStLfd/Regel_141b", "10141b"}},
    {"KSt_agE",
     nullptr,
     "1",
     kVerwendungsbetraege,
     kOhneErklaerung,
     nullptr,
     {"/FB/AT/BGrl/KStLfd/Regel_150", "10150"},
     {},
     {"/FB/AT/BGrl/KStLfd/Regel_150a", "10150a"},
     {"/FB/AT/BGrl/KStLfd/Regel_150b", "10150b"}},
};

}  // namespace

// Here a row describes a field and not a rule. The subscript picks the field and the Pruefung
// picks the path and id within it: Abgeleitet stands for 10141, Pflicht for 10141a and Verbot for
// 10141b.
void R_tazu_invstg51feststellung_4::mvk_Regel_141(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kAusgeschuetteteErtraege[0], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_141a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kAusgeschuetteteErtraege[0], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_141b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kAusgeschuetteteErtraege[0], Pruefung::Verbot);
}

// Row 1 is KSt_agE. Exchanging the two rows would make these three rules check the other field and
// report under its ids, with no compile error.
void R_tazu_invstg51feststellung_4::mvk_Regel_150(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kAusgeschuetteteErtraege[1], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_150a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kAusgeschuetteteErtraege[1], Pruefung::Pflicht);
}

// Uses the last path and id pair of the row. The second pair is empty in both rows, and no rule
// here asks for it.
void R_tazu_invstg51feststellung_4::mvk_Regel_150b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kAusgeschuetteteErtraege[1], Pruefung::Verbot);
}

}  // namespace tazu_invstg51feststellung_4
