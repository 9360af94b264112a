// The determinations for bank investors (group KG): the transfer fields equal
// their sources under KnPPV and stand together with them, and Bank_GewSt451
// follows from the domestic participation income of the income rows.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// The transfer fields of the bank investors and their sources under KnPPV.
// clang-format off
const Kettenregel kUebernahmen[] = {
    {"/FB/AT/Feststellungen/KG/Regel_359", kFehlerRegel, Raum::anlagenATV, "Bank_AuslEK", "10359", kTextSumme,
     {{Test::gegeben, {"Bank_AuslEK"}},
      {Test::gegeben, {"NPPV_AuslEK"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Bank_AuslEK"}}, {Betrag::feld, {"NPPV_AuslEK"}}}}},
    {"/FB/AT/Feststellungen/KG/Regel_359ab", kFehlerRegel, Raum::anlagenATV, "Bank_AuslEK", "10359ab", kTextUebertrag,
     {{Test::gegeben, {"/FB/AT"}},
      {Test::teilweise, {"Bank_AuslEK", "NPPV_AuslEK"}}}},
    {"/FB/AT/Feststellungen/KG/Regel_360", kFehlerRegel, Raum::anlagenATV, "Bank_AuslStAnrechnung", "10360", kTextSumme,
     {{Test::gegeben, {"Bank_AuslStAnrechnung"}},
      {Test::gegeben, {"NPPV_AuslStAnrechnung"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Bank_AuslStAnrechnung"}}, {Betrag::feld, {"NPPV_AuslStAnrechnung"}}}}},
    {"/FB/AT/Feststellungen/KG/Regel_360ab", kFehlerRegel, Raum::anlagenATV, "Bank_AuslStAnrechnung", "10360ab", kTextUebertrag,
     {{Test::gegeben, {"/FB/AT"}},
      {Test::teilweise, {"Bank_AuslStAnrechnung", "NPPV_AuslStAnrechnung"}}}},
    {"/FB/AT/Feststellungen/KG/Regel_361", kFehlerRegel, Raum::anlagenATV, "Bank_AuslStAbzug", "10361", kTextSumme,
     {{Test::gegeben, {"Bank_AuslStAbzug"}},
      {Test::gegeben, {"NPPV_AuslStAbzug"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Bank_AuslStAbzug"}}, {Betrag::feld, {"NPPV_AuslStAbzug"}}}}},
    {"/FB/AT/Feststellungen/KG/Regel_361ab", kFehlerRegel, Raum::anlagenATV, "Bank_AuslStAbzug", "10361ab", kTextUebertrag,
     {{Test::gegeben, {"/FB/AT"}},
      {Test::teilweise, {"Bank_AuslStAbzug", "NPPV_AuslStAbzug"}}}},
    {"/FB/AT/Feststellungen/KG/Regel_363", kFehlerRegel, Raum::anlagenATV, "Bank_GewSt452", "10363", kTextSumme,
     {{Test::gegeben, {"Bank_GewSt452"}},
      {Test::gegeben, {"NPPV_GewSt452"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Bank_GewSt452"}}, {Betrag::feld, {"NPPV_GewSt452"}}}}},
    {"/FB/AT/Feststellungen/KG/Regel_363ab", kFehlerRegel, Raum::anlagenATV, "Bank_GewSt452", "10363ab", kTextUebertrag,
     {{Test::gegeben, {"/FB/AT"}},
      {Test::teilweise, {"Bank_GewSt452", "NPPV_GewSt452"}}}},
};
// clang-format on

// Bank_GewSt451: 60 per cent of the domestic participation income with a
// claim plus that without, rounded down, from the rows of Anlegerart "3" in
// category 5, subcategory 4. The term without the weight is summed first.
const GewichteteAbleitung kGewSt451 = {
    "/FB/AT/Feststellungen/KG/Regel_362",
    "Bank_GewSt451",
    "10362",
    "3",
    {Gewinn::offen, Gewinn::offen, Gewinn::offen},
    kInlBeteiligungsertraegeBank,
    {{{{"InlBetEinImmoErtMitAnspruch", Auswahl::nur, {"5"}, Ebene::zeile, "4"}}, "0.6"},
     {{{"InlBetEinImmoErtOhneAnspruch", Auswahl::nur, {"5"}, Ebene::zeile, "4"}}}},
    Rundung::ab};

// Both rows use the column constant that rule 362 counts, so a change to that constant reaches the
// amount rule and its two companions together.
const Begleitregel kGewSt451Begleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KG/Regel_362a", "Bank_GewSt451", "10362a", "3",
     kInlBeteiligungsertraegeBank},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KG/Regel_362b", "Bank_GewSt451", "10362b", "3",
     kInlBeteiligungsertraegeBank},
};

}  // namespace

// Reports two given but different amounts. Bank_AuslEK 500 against NPPV_AuslEK 510 matches this
// row; Bank_AuslEK 500 with no source does not and is taken up by 359ab.
void R_tazu_invstg51feststellung_4::mvk_Regel_359(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebernahmen[0]);
}

// The second half of the pair: one field given without the other. The row asks for /FB/AT, not for
// the narrower group named in its path, so a source without its transfer field is noticed even if
// that group is empty.
void R_tazu_invstg51feststellung_4::mvk_Regel_359ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    // The table is laid out in pairs, equality at the even index and completeness at the odd one
    // after it. A new transfer field should add both rows, preferably at the end, so that the
    // indexes used here stay valid.
    pruefeKette(ctrl, indexes, kUebernahmen[1]);
}

// Same pair of tests for the creditable foreign tax. As both fields must be given, a missing one
// is not treated as a difference from zero.
void R_tazu_invstg51feststellung_4::mvk_Regel_360(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebernahmen[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_360ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebernahmen[3]);
}

// Covers the deductible foreign tax, a field of its own beside the creditable one in 360; neither
// rule looks at the other's amount.
void R_tazu_invstg51feststellung_4::mvk_Regel_361(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebernahmen[4]);
}

// A declaration with neither field passes, since the test matches a pair that is given in part,
// not one that is absent as a whole.
void R_tazu_invstg51feststellung_4::mvk_Regel_361ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebernahmen[5]);
}

// With 101 of income with a claim and 50 without, the value is 50 + 101 x 0.6 = 110.6, rounded
// down to 110.
void R_tazu_invstg51feststellung_4::mvk_Regel_362(MainValidatorController& ctrl, const Indizes& indexes) const {
    // letzteZuerst starts with the last term of the row, the unweighted one. The order of the
    // terms in the table and this argument belong together: swapping the terms alone would put the
    // weighted one first.
    pruefe(ctrl, indexes, kGewSt451, Summenfolge::letzteZuerst);
}

// Demands Bank_GewSt451 on account of the rows in the counted columns; 362 then deals with its
// amount.
void R_tazu_invstg51feststellung_4::mvk_Regel_362a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451Begleitregeln[0]);
}

// Keeps the field from standing without such rows, the case in which 362 has no income to
// calculate from.
void R_tazu_invstg51feststellung_4::mvk_Regel_362b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGewSt451Begleitregeln[1]);
}

// Index 6, not 8, because rule 362 lies between 361ab and 363 by number but has its own table.
void R_tazu_invstg51feststellung_4::mvk_Regel_363(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebernahmen[6]);
}

// Last row of the transfer table, the completeness test that belongs to 363.
void R_tazu_invstg51feststellung_4::mvk_Regel_363ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebernahmen[7]);
}

}  // namespace tazu_invstg51feststellung_4
