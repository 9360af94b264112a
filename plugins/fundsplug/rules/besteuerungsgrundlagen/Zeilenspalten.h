#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_BESTEUERUNGSGRUNDLAGEN_ZEILENSPALTEN_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_BESTEUERUNGSGRUNDLAGEN_ZEILENSPALTEN_H

#include <initializer_list>

#include "rules/gemeinsam/GewichteteAbleitung.h"

// The groups of income-row columns that many tax-basis rows count or sum,
// named once. The investor kind is the row's, not the group's.
namespace tazu_invstg51feststellung_4::besteuerungsgrundlagen {

// The distributed income and the three deemed and sale amounts of every row.
constexpr std::initializer_list<gemeinsam::Spalte> kErtraege = {
    {"AusgeschuettetErtrag"},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::alle, {}, gemeinsam::Ebene::gruppe},
    {"AglE", gemeinsam::Auswahl::alle, {}, gemeinsam::Ebene::gruppe},
    {"Zufluss15", gemeinsam::Auswahl::alle, {}, gemeinsam::Ebene::gruppe}};

// The investor's treaty and partial-exemption gains of the rows of categories 9 and 9a.
constexpr std::initializer_list<gemeinsam::Spalte> kAnlegergewinne = {
    {"AnlegerAbkommensgewinne", gemeinsam::Auswahl::nur, {"9", "9a"}},
    {"AnlegerTeilfreistellungsgewinne", gemeinsam::Auswahl::nur, {"9", "9a"}}};

// The income of equity funds: the distributed income of categories 11 and 16, the sale
// amounts of 16, the deemed income of 11.
constexpr std::initializer_list<gemeinsam::Spalte> kErtraegeAktienfonds = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::nur, {"11", "16"}},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::gleich, {"16"}, gemeinsam::Ebene::gruppe},
    {"AglE", gemeinsam::Auswahl::gleich, {"16"}, gemeinsam::Ebene::gruppe},
    {"Zufluss15", gemeinsam::Auswahl::gleich, {"11"}, gemeinsam::Ebene::gruppe}};

// The income of mixed funds: categories 12 and 17 alike.
constexpr std::initializer_list<gemeinsam::Spalte> kErtraegeMischfonds = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::nur, {"12", "17"}},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::gleich, {"17"}, gemeinsam::Ebene::gruppe},
    {"AglE", gemeinsam::Auswahl::gleich, {"17"}, gemeinsam::Ebene::gruppe},
    {"Zufluss15", gemeinsam::Auswahl::gleich, {"12"}, gemeinsam::Ebene::gruppe}};

// The income of real-estate funds: categories 13 and 18 alike.
constexpr std::initializer_list<gemeinsam::Spalte> kErtraegeImmobilienfonds = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::nur, {"13", "18"}},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::gleich, {"18"}, gemeinsam::Ebene::gruppe},
    {"AglE", gemeinsam::Auswahl::gleich, {"18"}, gemeinsam::Ebene::gruppe},
    {"Zufluss15", gemeinsam::Auswahl::gleich, {"13"}, gemeinsam::Ebene::gruppe}};

// The income of foreign real-estate funds: categories 14 and 19 alike.
constexpr std::initializer_list<gemeinsam::Spalte> kErtraegeAuslImmobilienfonds = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::nur, {"14", "19"}},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::gleich, {"19"}, gemeinsam::Ebene::gruppe},
    {"AglE", gemeinsam::Auswahl::gleich, {"19"}, gemeinsam::Ebene::gruppe},
    {"Zufluss15", gemeinsam::Auswahl::gleich, {"14"}, gemeinsam::Ebene::gruppe}};

// The treaty-exempt income of category 15 in subcategory 5.
constexpr std::initializer_list<gemeinsam::Spalte> kDbaErtraegeUnterkategorie5 = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::gleich, {"15"}, gemeinsam::Ebene::zeile, "5"},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::gleich, {"15"}, gemeinsam::Ebene::gruppe, "5"},
    {"AglE", gemeinsam::Auswahl::gleich, {"15"}, gemeinsam::Ebene::gruppe, "5"}};

// The treaty-exempt income of category 15 in subcategory 4.
constexpr std::initializer_list<gemeinsam::Spalte> kDbaErtraegeUnterkategorie4 = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::gleich, {"15"}, gemeinsam::Ebene::zeile, "4"},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::gleich, {"15"}, gemeinsam::Ebene::gruppe, "4"},
    {"AglE", gemeinsam::Auswahl::gleich, {"15"}, gemeinsam::Ebene::gruppe, "4"}};

// The deemed and sale amounts of every row.
constexpr std::initializer_list<gemeinsam::Spalte> kVeraeusserungsertraege = {
    {"VeraeusserungZufluss", gemeinsam::Auswahl::alle, {}, gemeinsam::Ebene::gruppe},
    {"AglE", gemeinsam::Auswahl::alle, {}, gemeinsam::Ebene::gruppe},
    {"Zufluss15", gemeinsam::Auswahl::alle, {}, gemeinsam::Ebene::gruppe}};

// The domestic real-estate income with and without a claim, category 6.
constexpr std::initializer_list<gemeinsam::Spalte> kInlImmobilienertraege = {
    {"InlBetEinImmoErtMitAnspruch", gemeinsam::Auswahl::gleich, {"6"}},
    {"InlBetEinImmoErtOhneAnspruch", gemeinsam::Auswahl::gleich, {"6"}}};

// The domestic participation income with and without a claim, category 5.
constexpr std::initializer_list<gemeinsam::Spalte> kInlBeteiligungsertraege = {
    {"InlBetEinImmoErtMitAnspruch", gemeinsam::Auswahl::gleich, {"5"}},
    {"InlBetEinImmoErtOhneAnspruch", gemeinsam::Auswahl::gleich, {"5"}}};

// The income of categories 10 and 10a: distributed of both, sale amounts of 10a, deemed of 10.
constexpr std::initializer_list<gemeinsam::Spalte> kErtraegeKategorie10 = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::nur, {"10", "10a"}},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::nur, {"10a"}, gemeinsam::Ebene::gruppe},
    {"AglE", gemeinsam::Auswahl::nur, {"10a"}, gemeinsam::Ebene::gruppe},
    {"Zufluss15", gemeinsam::Auswahl::nur, {"10"}, gemeinsam::Ebene::gruppe}};

// The income of categories 9 and 9a: distributed of both, sale amounts of 9a, deemed of 9.
constexpr std::initializer_list<gemeinsam::Spalte> kErtraegeKategorie9 = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::nur, {"9", "9a"}},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::gleich, {"9a"}, gemeinsam::Ebene::gruppe},
    {"AglE", gemeinsam::Auswahl::gleich, {"9a"}, gemeinsam::Ebene::gruppe},
    {"Zufluss15", gemeinsam::Auswahl::gleich, {"9"}, gemeinsam::Ebene::gruppe}};

// The distributed and sale amounts of categories 2 and 3.
constexpr std::initializer_list<gemeinsam::Spalte> kErtraegeKategorien2Und3 = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::nur, {"2", "3"}},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::nur, {"2", "3"}, gemeinsam::Ebene::gruppe},
    {"AglE", gemeinsam::Auswahl::nur, {"2", "3"}, gemeinsam::Ebene::gruppe}};

// The distributed and sale amounts of category 7 in subcategory 6.
constexpr std::initializer_list<gemeinsam::Spalte> kErtraegeKategorie7Unterkategorie6 = {
    {"AusgeschuettetErtrag", gemeinsam::Auswahl::nur, {"7"}, gemeinsam::Ebene::zeile, "6"},
    {"VeraeusserungZufluss", gemeinsam::Auswahl::nur, {"7"}, gemeinsam::Ebene::gruppe, "6"},
    {"AglE", gemeinsam::Auswahl::nur, {"7"}, gemeinsam::Ebene::gruppe, "6"}};

// The deductible foreign tax outside categories 9 and 9a and the parts of it on the
// treaty and partial-exemption gains.
constexpr std::initializer_list<gemeinsam::Spalte> kAuslStOhneAnlegergewinne = {
    {"AbzFaehigeAuslSt", gemeinsam::Auswahl::ausser, {"9", "9a"}},
    {"AbzFaehige_AuslSt_AbkG", gemeinsam::Auswahl::nur, {"9", "9a"}},
    {"AbzFaehige_AuslSt_TFG", gemeinsam::Auswahl::nur, {"9", "9a"}}};

// The domestic participation income with and without a claim, category 5, subcategory 4.
constexpr std::initializer_list<gemeinsam::Spalte> kInlBeteiligungsertraegeBank = {
    {"InlBetEinImmoErtMitAnspruch", gemeinsam::Auswahl::nur, {"5"}, gemeinsam::Ebene::zeile, "4"},
    {"InlBetEinImmoErtOhneAnspruch", gemeinsam::Auswahl::nur, {"5"}, gemeinsam::Ebene::zeile, "4"}};

// The parts of the deductible foreign tax on the treaty gains, categories 9 and 9a.
constexpr std::initializer_list<gemeinsam::Spalte> kAuslStAbkommensgewinne = {
    {"AbzFaehige_AuslSt_AbkG", gemeinsam::Auswahl::nur, {"9", "9a"}}};

// The parts of the deductible foreign tax on the partial-exemption gains, categories 9 and 9a.
constexpr std::initializer_list<gemeinsam::Spalte> kAuslStTeilfreistellungsgewinne = {
    {"AbzFaehige_AuslSt_TFG", gemeinsam::Auswahl::nur, {"9", "9a"}}};

// The deductible foreign tax of categories 12 and 17.
constexpr std::initializer_list<gemeinsam::Spalte> kAuslStKategorien12Und17 = {
    {"AbzFaehigeAuslSt", gemeinsam::Auswahl::nur, {"12", "17"}}};

// The deductible foreign tax of categories 14 and 19.
constexpr std::initializer_list<gemeinsam::Spalte> kAuslStKategorien14Und19 = {
    {"AbzFaehigeAuslSt", gemeinsam::Auswahl::nur, {"14", "19"}}};

// The deductible foreign tax of categories 1 to 4, 8, 8a, 10 and 10a.
constexpr std::initializer_list<gemeinsam::Spalte> kAuslStBisKategorie10 = {
    {"AbzFaehigeAuslSt", gemeinsam::Auswahl::nur, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}};

// The deductible foreign tax of every category but 5 to 7, 9, 9a and 15.
constexpr std::initializer_list<gemeinsam::Spalte> kAuslStKategorienOhne5Bis7Und9Und15 = {
    {"AbzFaehigeAuslSt",
     gemeinsam::Auswahl::nur,
     {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}};

}  // namespace tazu_invstg51feststellung_4::besteuerungsgrundlagen

#endif
