// The trade-tax determination GewSt452 of the three investor sections: the
// income from investment-fund shares weighted by the fund kind where the
// partial-exemption gain is determined, zero where it is not, and the
// companions.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The columns a row of the investor kind must fill for the derivation to
// apply, and those whose presence the companions ask.
const std::initializer_list<Spalte> kGezaehlt = {
    {"AusgeschuettetErtrag", Auswahl::nur, {"9", "9a", "11", "12", "13", "14", "16", "17", "18", "19"}},
    {"VeraeusserungZufluss", Auswahl::nur, {"9a", "16", "17", "18", "19"}, Ebene::gruppe},
    {"AglE", Auswahl::nur, {"9a", "16", "17", "18", "19"}, Ebene::gruppe},
    {"Zufluss15", Auswahl::nur, {"9", "11", "12", "13", "14"}, Ebene::gruppe},
    {"AnlegerTeilfreistellungsgewinne", Auswahl::nur, {"9", "9a"}}};
// Names exactly the columns and categories that the terms below sum. kGezaehlt goes further and
// also takes the distributed income of 9 and 9a, the sale and deemed income of 9a and the inflow
// of 9, none of which enters a term. For categories 9 and 9a the companions thus look at
// AnlegerTeilfreistellungsgewinne alone. A category added to a term has to be added here and in
// kGezaehlt.
const std::initializer_list<Spalte> kBegleitet = {
    {"AusgeschuettetErtrag", Auswahl::nur, {"11", "12", "13", "14", "16", "17", "18", "19"}},
    {"VeraeusserungZufluss", Auswahl::nur, {"16", "17", "18", "19"}, Ebene::gruppe},
    {"AglE", Auswahl::nur, {"16", "17", "18", "19"}, Ebene::gruppe},
    {"Zufluss15", Auswahl::nur, {"11", "12", "13", "14"}, Ebene::gruppe},
    {"AnlegerTeilfreistellungsgewinne", Auswahl::nur, {"9", "9a"}}};

// The income of the fund kinds, each a term of the sum: the distributed
// income of its two categories, the sale and deemed income of the second,
// the inflow of the first. Corporations and natural persons with business
// assets weigh two kinds alike and sum them in one term.
const std::initializer_list<Spalte> kAktienfonds = {{"AusgeschuettetErtrag", Auswahl::nur, {"11", "16"}},
                                                    {"VeraeusserungZufluss", Auswahl::nur, {"16"}, Ebene::gruppe},
                                                    {"AglE", Auswahl::nur, {"16"}, Ebene::gruppe},
                                                    {"Zufluss15", Auswahl::nur, {"11"}, Ebene::gruppe}};
// The two categories of a kind lie five apart: 11 and 16, 12 and 17, 13 and 18, 14 and 19.
// Zufluss15 goes with the lower one, the sale and deemed income with the higher one, and the
// distributed income with both.
const std::initializer_list<Spalte> kMischfonds = {{"AusgeschuettetErtrag", Auswahl::nur, {"12", "17"}},
                                                   {"VeraeusserungZufluss", Auswahl::nur, {"17"}, Ebene::gruppe},
                                                   {"AglE", Auswahl::nur, {"17"}, Ebene::gruppe},
                                                   {"Zufluss15", Auswahl::nur, {"12"}, Ebene::gruppe}};
const std::initializer_list<Spalte> kImmobilienfonds = {{"AusgeschuettetErtrag", Auswahl::nur, {"13", "18"}},
                                                        {"VeraeusserungZufluss", Auswahl::nur, {"18"}, Ebene::gruppe},
                                                        {"AglE", Auswahl::nur, {"18"}, Ebene::gruppe},
                                                        {"Zufluss15", Auswahl::nur, {"13"}, Ebene::gruppe}};
const std::initializer_list<Spalte> kAuslandsImmobilienfonds = {
    {"AusgeschuettetErtrag", Auswahl::nur, {"14", "19"}},
    {"VeraeusserungZufluss", Auswahl::nur, {"19"}, Ebene::gruppe},
    {"AglE", Auswahl::nur, {"19"}, Ebene::gruppe},
    {"Zufluss15", Auswahl::nur, {"14"}, Ebene::gruppe}};
// Joins kAktienfonds and kAuslandsImmobilienfonds column by column for corporations, who weigh
// both at 0.4. Distributed income of 1000 in category 11 and 500 in category 14 gives one term of
// 1500 * 0.4 = 600.
const std::initializer_list<Spalte> kAktienUndAuslandsImmobilienfonds = {
    {"AusgeschuettetErtrag", Auswahl::nur, {"11", "14", "16", "19"}},
    {"VeraeusserungZufluss", Auswahl::nur, {"16", "19"}, Ebene::gruppe},
    {"AglE", Auswahl::nur, {"16", "19"}, Ebene::gruppe},
    {"Zufluss15", Auswahl::nur, {"11", "14"}, Ebene::gruppe}};
// Business assets join a different pair, shares and domestic real estate at 0.3, so the two joined
// lists are not interchangeable. If one of these weights changes alone, the list must be split
// into its two kinds again.
const std::initializer_list<Spalte> kAktienUndImmobilienfonds = {
    {"AusgeschuettetErtrag", Auswahl::nur, {"11", "13", "16", "18"}},
    {"VeraeusserungZufluss", Auswahl::nur, {"16", "18"}, Ebene::gruppe},
    {"AglE", Auswahl::nur, {"16", "18"}, Ebene::gruppe},
    {"Zufluss15", Auswahl::nur, {"11", "13"}, Ebene::gruppe}};
// Shared by the three weighted derivations, where it stands last among the terms. The rules pass
// Summenfolge::letzteZuerst, so the position of a term in its list is part of the setup and should
// be kept.
const Summand kTeilfreistellungsgewinne{{{"AnlegerTeilfreistellungsgewinne", Auswahl::nur, {"9", "9a"}}}, "0.5"};

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kGewSt452[] = {
    {"/FB/AT/Feststellungen/KjP/Regel_347",
     "KSt_GewSt452",
     "10347",
     "1",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kGezaehlt,
     {{kAktienUndAuslandsImmobilienfonds, "0.4"},
      {kMischfonds, "0.2"},
      {kImmobilienfonds, "0.3"},
      kTeilfreistellungsgewinne},
     Rundung::ab},
    {"/FB/AT/Feststellungen/KjP/Regel_347_1",
     "KSt_GewSt452",
     "10347_1",
     "1",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kGezaehlt,
     {}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_353",
     "NPBV_GewSt452",
     "10353",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kGezaehlt,
     {{kAktienUndImmobilienfonds, "0.3"},
      {kMischfonds, "0.15"},
      {kAuslandsImmobilienfonds, "0.4"},
      kTeilfreistellungsgewinne},
     Rundung::ab},
    {"/FB/AT/Feststellungen/KnPBV/Regel_353_1",
     "NPBV_GewSt452",
     "10353_1",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kGezaehlt,
     {}},
    {"/FB/AT/Feststellungen/KnPPV/Regel_358",
     "NPPV_GewSt452",
     "10358",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::ja},
     kGezaehlt,
     {{kAktienfonds, "0.15"},
      {kMischfonds, "0.075"},
      {kImmobilienfonds, "0.3"},
      {kAuslandsImmobilienfonds, "0.4"},
      kTeilfreistellungsgewinne},
     Rundung::ab},
    {"/FB/AT/Feststellungen/KnPPV/Regel_358_1",
     "NPPV_GewSt452",
     "10358_1",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::nein},
     kGezaehlt,
     {}},
};

// Rows come in pairs per investor kind, the duty first and the ban second, and the rules pick them
// by fixed index. For kind k the pair starts at 2 * (k - 1), so kind "3" has rows 4 and 5.
// kGewSt452 follows the same scheme with the determined and the not determined gain. A row
// inserted in the middle of either table shifts the later rules onto the wrong rows, and the
// compiler does not notice.
const Begleitregel kGewSt452Begleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KjP/Regel_347a", "KSt_GewSt452", "10347a", "1", kBegleitet},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KjP/Regel_347b", "KSt_GewSt452", "10347b", "1", kBegleitet},
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KnPBV/Regel_353a", "NPBV_GewSt452", "10353a", "2", kBegleitet},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KnPBV/Regel_353b", "NPBV_GewSt452", "10353b", "2", kBegleitet},
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KnPPV/Regel_358a", "NPPV_GewSt452", "10358a", "3", kBegleitet},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KnPPV/Regel_358b", "NPPV_GewSt452", "10358b", "3", kBegleitet},
};

}  // namespace

// With 1000 in category 11, 500 in 12, 200 in 13 and a partial-exemption gain of 100, the terms
// are 400, 100, 60 and 50, together 610 before rounding.
void R_tazu_invstg51feststellung_4::mvk_Regel_347(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452[0], Summenfolge::letzteZuerst);
}

// Row 1 counts the same columns as row 0 but has an empty list of terms and names no rounding,
// which is how the zero for a gain not determined is expressed.
void R_tazu_invstg51feststellung_4::mvk_Regel_347_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452[1], Summenfolge::letzteZuerst);
}

// The companion rows are of another type than the derivations and sum nothing, so this call has no
// Summenfolge.
void R_tazu_invstg51feststellung_4::mvk_Regel_347a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452Begleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_347b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452Begleitregeln[1]);
}

// Category 11 and category 13 share the first term here: 1000 and 200 give 1200 * 0.3 = 360, and
// 500 in category 14 adds 200.
void R_tazu_invstg51feststellung_4::mvk_Regel_353(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452[2], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_353_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452[3], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_353a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452Begleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_353b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452Begleitregeln[3]);
}

// Private assets weigh the four kinds separately. With 1000 in category 11, 400 in 12, 200 in 13,
// 100 in 14 and a gain of 100, the terms are 150, 30, 60, 40 and 50, together 330.
void R_tazu_invstg51feststellung_4::mvk_Regel_358(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452[4], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_358_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452[5], Summenfolge::letzteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_358a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452Begleitregeln[4]);
}

// Index 5 is the last row of the companion table; a further rule needs its row appended before it
// can be called.
void R_tazu_invstg51feststellung_4::mvk_Regel_358b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt452Begleitregeln[5]);
}

}  // namespace tazu_invstg51feststellung_4
