// The income from investment funds by fund type, derived with the partial
// exemption's factor or required to be 0.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

// Each row names an amount, then the income category codes it is taken for and how many codes are
// filled in, here two. The table holds the amounts behind KSt_IF_Ertraege_Aktienfonds and is tied
// to that field only through row 0 of kInvestmentfondsertraege. With the factor "0.8" of that row,
// a single amount of 1000 under category 11 leads to an expected field value of 800.
const Betrag kBetraege11_16[] = {{"AusgeschuettetErtrag", false, {{"11", "16"}, 2, true}},
                                 {"VeraeusserungZufluss", true, {{"11", "16"}, 2, true}},
                                 {"AglE", true, {{"11", "16"}, 2, true}},
                                 {"Zufluss15", true, {{"11", "16"}, 2, true}}};
// All four rows of kInvestmentfondsertraege share this one declaration, so a change here reaches
// the rules of each fund type at once.
const Erklaerung kTFG[] = {{"TFG", "Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}};
// The two codes of a fund type lie five apart: 11 and 16, 12 and 17, 13 and 18, 14 and 19. The
// pair must be the same in all four rows of a table, or one amount would be drawn from another
// fund type's category.
const Betrag kBetraege12_17[] = {{"AusgeschuettetErtrag", false, {{"12", "17"}, 2, true}},
                                 {"VeraeusserungZufluss", true, {{"12", "17"}, 2, true}},
                                 {"AglE", true, {{"12", "17"}, 2, true}},
                                 {"Zufluss15", true, {{"12", "17"}, 2, true}}};
// Used by row 2 with the factor "0.6", so a single amount of 1000 under category 13 gives 600.
const Betrag kBetraege13_18[] = {{"AusgeschuettetErtrag", false, {{"13", "18"}, 2, true}},
                                 {"VeraeusserungZufluss", true, {{"13", "18"}, 2, true}},
                                 {"AglE", true, {{"13", "18"}, 2, true}},
                                 {"Zufluss15", true, {{"13", "18"}, 2, true}}};
// Row 3 uses the same factor "0.8" as row 0. Only the category codes keep the two apart, so
// exchanging this table with kBetraege11_16 would leave the factors looking right while the wrong
// amounts were read.
const Betrag kBetraege14_19[] = {{"AusgeschuettetErtrag", false, {{"14", "19"}, 2, true}},
                                 {"VeraeusserungZufluss", true, {{"14", "19"}, 2, true}},
                                 {"AglE", true, {{"14", "19"}, 2, true}},
                                 {"Zufluss15", true, {{"14", "19"}, 2, true}}};

// The fields of this file's rules, each with the paths and ids of its rules.
const Betragsfeld kInvestmentfondsertraege[] = {
    {"KSt_IF_Ertraege_Aktienfonds",
     nullptr,
     "1",
     kBetraege11_16,
     kTFG,
     "0.8",
     {"/FB/AT/BGrl/KStLfd/Regel_161", "10161"},
     {"/FB/AT/BGrl/KStLfd/Regel_161_1", "10161_1"},
     {"/FB/AT/BGrl/KStLfd/Regel_161a", "10161a"},
     {"/FB/AT/BGrl/KStLfd/Regel_161b", "10161b"}},
    {"KSt_IF_Ertraege_Mischfonds",
     nullptr,
     "1",
     kBetraege12_17,
     kTFG,
     "0.4",
     {"/FB/AT/BGrl/KStLfd/Regel_162", "10162"},
     {"/FB/AT/BGrl/KStLfd/Regel_162_1", "10162_1"},
     {"/FB/AT/BGrl/KStLfd/Regel_162a", "10162a"},
     {"/FB/AT/BGrl/KStLfd/Regel_162b", "10162b"}},
    {"KSt_IF_Ertraege_Immofonds",
     nullptr,
     "1",
     kBetraege13_18,
     kTFG,
     "0.6",
     {"/FB/AT/BGrl/KStLfd/Regel_163", "10163"},
     {"/FB/AT/BGrl/KStLfd/Regel_163_1", "10163_1"},
     {"/FB/AT/BGrl/KStLfd/Regel_163a", "10163a"},
     {"/FB/AT/BGrl/KStLfd/Regel_163b", "10163b"}},
    {"KSt_IF_Ertraege_AuslImmofonds",
     nullptr,
     "1",
     kBetraege14_19,
     kTFG,
     "0.8",
     {"/FB/AT/BGrl/KStLfd/Regel_164", "10164"},
     {"/FB/AT/BGrl/KStLfd/Regel_164_1", "10164_1"},
     {"/FB/AT/BGrl/KStLfd/Regel_164a", "10164a"},
     {"/FB/AT/BGrl/KStLfd/Regel_164b", "10164b"}},
};

}  // namespace

// The four rules of a fund type share one table row and differ only in the Pruefung they pass.
// This one compares the field with the amount derived from the categories and the factor.
void R_tazu_invstg51feststellung_4::mvk_Regel_161(MainValidatorController& ctrl, const Indizes& indexes) const {
    // The row is picked by its position alone. Inserting or reordering rows without changing these
    // indexes would make the rule check another fund type's field and report it under that row's
    // path and id.
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[0], Pruefung::Abgeleitet);
}

// Counterpart of mvk_Regel_161 for the case where no amount is derived and the field has to be 0.
void R_tazu_invstg51feststellung_4::mvk_Regel_161_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[0], Pruefung::Null);
}

// Regel_167 subtracts this field from the total before corrections without testing whether it is
// given, so questions of presence are left to this rule and mvk_Regel_161b.
void R_tazu_invstg51feststellung_4::mvk_Regel_161a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[0], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_161b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[0], Pruefung::Verbot);
}

// Row 1 carries the factor "0.4": a single amount of 500 under category 12 leads to an expected
// 200.
void R_tazu_invstg51feststellung_4::mvk_Regel_162(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[1], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[1], Pruefung::Null);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[1], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[1], Pruefung::Verbot);
}

// A wrong value here also matters to Regel_167, which takes KSt_IF_Ertraege_Immofonds off
// KSt_SPIF_ErtraegeVorKorr as one of its parts.
void R_tazu_invstg51feststellung_4::mvk_Regel_163(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[2], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[2], Pruefung::Null);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[2], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[2], Pruefung::Verbot);
}

// Row 3 is the last one, so index 3 is the highest that may be used; the array access has no
// bounds check.
void R_tazu_invstg51feststellung_4::mvk_Regel_164(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[3], Pruefung::Abgeleitet);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[3], Pruefung::Null);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[3], Pruefung::Pflicht);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBetragsfeld(ctrl, indexes, kInvestmentfondsertraege[3], Pruefung::Verbot);
}

}  // namespace tazu_invstg51feststellung_4
