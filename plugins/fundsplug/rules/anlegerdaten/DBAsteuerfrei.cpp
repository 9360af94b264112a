// The treaty-exempt income fields, derived from the rows of category 15 by
// subcategory.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

// The category is compared as a single text, so the nullptr in the second slot is not read. The
// last two amounts sit one group deeper and are marked so, which gives their references the extra
// index.
const Betrag kBetraege15[] = {{"AusgeschuettetErtrag", false, {{"15", nullptr}, 1, false}},
                              {"VeraeusserungZufluss", true, {{"15", nullptr}, 1, false}},
                              {"AglE", true, {{"15", nullptr}, 1, false}}};
// nichtErmittelt stays false, so the derivation asks for a determined gain. The zero rule uses the
// same pair but demands 2 from both declarations.
const Erklaerung kAbkommensgewinnErmittelt[] = {
    {"AbkommensgewinnErmittelt", "Fonds_Abkommensgewinn_Anlegerindividuell"}};

// The fields of this file's rules, each with the paths and ids of its rules.
const Betragsfeld kDBAsteuerfrei[] = {
    {"KSt_DBAsteuerfrei",
     "5",
     "1",
     kBetraege15,
     kAbkommensgewinnErmittelt,
     nullptr,
     {"/FB/AT/BGrl/KStLfd/Regel_158", "10158"},
     {"/FB/AT/BGrl/KStLfd/Regel_158_1", "10158_1"},
     {"/FB/AT/BGrl/KStLfd/Regel_158a", "10158a"},
     {"/FB/AT/BGrl/KStLfd/Regel_158b", "10158b"}},
    {"KSt_DBAsteuerfreiKapErtaege",
     "4",
     "1",
     kBetraege15,
     kAbkommensgewinnErmittelt,
     "0.95",
     {"/FB/AT/BGrl/KStLfd/Regel_160", "10160"},
     {"/FB/AT/BGrl/KStLfd/Regel_160_1", "10160_1"},
     {"/FB/AT/BGrl/KStLfd/Regel_160a", "10160a"},
     {"/FB/AT/BGrl/KStLfd/Regel_160b", "10160b"}},
};

}  // namespace

// Subcategory 5 has no factor: 60, 30 and 10 in the three amounts require exactly 100.
void R_tazu_invstg51feststellung_4::mvk_Regel_158(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kDBAsteuerfrei[0], Pruefung::Abgeleitet);
}

// Applies where Regel_158 does not, as its two declarations must both say 2; the field, if given,
// must then be 0.
void R_tazu_invstg51feststellung_4::mvk_Regel_158_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kDBAsteuerfrei[0], Pruefung::Null);
}

// Looks at no declaration, so the field is required even where its value has to be 0.
void R_tazu_invstg51feststellung_4::mvk_Regel_158a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kDBAsteuerfrei[0], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_158b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kDBAsteuerfrei[0], Pruefung::Verbot);
}

// Subcategory 4 counts at 0.95, rounded up after summing: 10.01 gives 9.5095, so the field must
// say 9.51.
void R_tazu_invstg51feststellung_4::mvk_Regel_160(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kDBAsteuerfrei[1], Pruefung::Abgeleitet);
}

// The factor is not passed on here, as the expected value is 0 whatever the amounts are.
void R_tazu_invstg51feststellung_4::mvk_Regel_160_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kDBAsteuerfrei[1], Pruefung::Null);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_160a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kDBAsteuerfrei[1], Pruefung::Pflicht);
}

// Only entries of subcategory 4 count as amounts, so ones of subcategory 5 do not justify this
// field.
void R_tazu_invstg51feststellung_4::mvk_Regel_160b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kDBAsteuerfrei[1], Pruefung::Verbot);
}

}  // namespace tazu_invstg51feststellung_4
