// KSt_P8bAbs1KStG and KSt_P8bAbs2KStG: 0.95 of the amounts of their income
// categories where the share gain was determined, else 0.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

// A single category fills only the first code slot; the second is nullptr and the count is 1. The
// count has to follow the codes that are really filled in. Unlike kBetraege10_10a, this table has
// no Zufluss15 row.
const Betrag kBetraege3[] = {{"AusgeschuettetErtrag", false, {{"3", nullptr}, 1, false}},
                             {"VeraeusserungZufluss", true, {{"3", nullptr}, 1, false}},
                             {"AglE", true, {{"3", nullptr}, 1, false}}};
// Shared by both fields below. It decides between the two value checks: 0.95 of the amounts where
// the share gain was determined, otherwise 0.
const Erklaerung kAktiengewinnErmittelt[] = {{"AktiengewinnErmittelt", "Fonds_Aktiengewinn_Anlegerindividuell"}};
// The codes differ from row to row here: VeraeusserungZufluss is taken for 10a only and Zufluss15
// for 10 only, while the other two amounts use both. Making the rows uniform would change the
// derived value.
const Betrag kBetraege10_10a[] = {{"AusgeschuettetErtrag", false, {{"10", "10a"}, 2, true}},
                                  {"VeraeusserungZufluss", true, {{"10a", nullptr}, 1, true}},
                                  {"AglE", true, {{"10", "10a"}, 2, true}},
                                  {"Zufluss15", true, {{"10", nullptr}, 1, true}}};

// The fields of this file's rules, each with the paths and ids of its rules.
const Betragsfeld kParagraph8b[] = {
    {"KSt_P8bAbs1KStG",
     nullptr,
     "1",
     kBetraege3,
     kAktiengewinnErmittelt,
     "0.95",
     {"/FB/AT/BGrl/KStLfd/Regel_151", "10151"},
     {"/FB/AT/BGrl/KStLfd/Regel_151_1", "10151_1"},
     {"/FB/AT/BGrl/KStLfd/Regel_151a", "10151a"},
     {"/FB/AT/BGrl/KStLfd/Regel_151b", "10151b"}},
    {"KSt_P8bAbs2KStG",
     nullptr,
     "1",
     kBetraege10_10a,
     kAktiengewinnErmittelt,
     "0.95",
     {"/FB/AT/BGrl/KStLfd/Regel_153", "10153"},
     {"/FB/AT/BGrl/KStLfd/Regel_153_1", "10153_1"},
     {"/FB/AT/BGrl/KStLfd/Regel_153a", "10153a"},
     {"/FB/AT/BGrl/KStLfd/Regel_153b", "10153b"}},
};

}  // namespace

// With the share gain determined, a single amount of 1000 under category 3 leads to an expected
// KSt_P8bAbs1KStG of 950.
void R_tazu_invstg51feststellung_4::mvk_Regel_151(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kParagraph8b[0], Pruefung::Abgeleitet);
}

// Covers the other case of the declaration, in which the same 1000 would lead to an expected 0.
void R_tazu_invstg51feststellung_4::mvk_Regel_151_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kParagraph8b[0], Pruefung::Null);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_151a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kParagraph8b[0], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_151b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kParagraph8b[0], Pruefung::Verbot);
}

// Both fields checked in these bodies are the first two parts that Regel_167 subtracts from
// KSt_SPIF_ErtraegeVorKorr, so an error in either also shifts the total expected there.
void R_tazu_invstg51feststellung_4::mvk_Regel_153(MainValidatorController& ctrl, const Indizes& indexes) const {
    // Row 1 belongs to the rules numbered 153, since 152 is a rule of the total before corrections
    // and stands in kKette.
    pruefeBetragsfeld(ctrl, indexes, kParagraph8b[1], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kParagraph8b[1], Pruefung::Null);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kParagraph8b[1], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kParagraph8b[1], Pruefung::Verbot);
}

}  // namespace tazu_invstg51feststellung_4
