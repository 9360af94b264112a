// The tax bases of banks (group BGrl/Bank): the transfer of the private-asset
// income, the domestic participation and real-estate amounts weighted from the
// income rows, the treaty-exempt income and the remaining income.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Feldberechnungen.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// The bank investors' income of the fund as the private-asset income less
// the domestic participation income added and taken off and the
// treaty-exempt income; it is checked where the current private-asset
// income is given. The private-asset income itself is taken over.
const Differenz kSpifErtraege = {"/FB/AT/BGrl/Bank/Regel_342",
                                 "Bank_SPIF_Ertr",
                                 "10342",
                                 "EStLfdPV_SPIF_Ertraege",
                                 "Bank_SPIF_ErtraegePV",
                                 {"Bank_InlBetEinOhneAnspruch_Dazu", "Bank_InlBetEinOhneAnspruch_Ab", "Bank_DBA"}};
// The two rows form a pair around the same source field: the first demands Bank_SPIF_Ertr where
// the source is given, the second forbids it where the source is missing. The amount itself is
// left to rule 342.
const Begleitfeld kSpifErtraegeBegleitfelder[] = {
    {Begleitfeld::pflicht, "/FB/AT/BGrl/Bank/Regel_342a", "Bank_SPIF_Ertr", "10342a", {"Bank_SPIF_ErtraegePV"}},
    {Begleitfeld::verbotQuelleZuerst,
     "/FB/AT/BGrl/Bank/Regel_342b",
     "Bank_SPIF_Ertr",
     "10342b",
     {"Bank_SPIF_ErtraegePV"}},
};
// clang-format off
const Kettenregel kSpifErtraegePv[] = {
    {"/FB/AT/BGrl/Bank/Regel_343", kFehlerRegel, Raum::anlagenATV, "Bank_SPIF_ErtraegePV", "10343", kTextSumme,
     {{Test::gegeben, {"Bank_SPIF_ErtraegePV"}},
      {Test::gegeben, {"EStLfdPV_SPIF_Ertraege"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Bank_SPIF_ErtraegePV"}}, {Betrag::feld, {"EStLfdPV_SPIF_Ertraege"}}}}},
    {"/FB/AT/BGrl/Bank/Regel_343ab", kFehlerRegel, Raum::anlagenATV, "Bank_SPIF_ErtraegePV", "10343ab", kTextUebertrag,
     {{Test::gegeben, {"/FB/AT/BGrl/Bank"}},
      {Test::teilweise, {"Bank_SPIF_ErtraegePV", "EStLfdPV_SPIF_Ertraege"}}}},
};
// clang-format on

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kBankBesteuerungsgrundlagen[] = {
    {"/FB/AT/BGrl/Bank/Regel_394",
     "Bank_InlBetEinOhneAnspruch_Dazu",
     "10394",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     {{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"5"}}},
     {{{{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"5"}}}, "0.4"}}},
    {"/FB/AT/BGrl/Bank/Regel_395",
     "Bank_InlBetEinOhneAnspruch_Ab",
     "10395",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     {{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"6"}}},
     {{{{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"6"}}}, "0.8"}}},
    {"/FB/AT/BGrl/Bank/Regel_396",
     "Bank_DBA",
     "10396",
     "3",
     {Gewinn::offen, Gewinn::ja, Gewinn::offen},
     kDbaErtraegeUnterkategorie4,
     {{kDbaErtraegeUnterkategorie4}},
     Rundung::keine},
    {"/FB/AT/BGrl/Bank/Regel_396_1",
     "Bank_DBA",
     "10396_1",
     "3",
     {Gewinn::offen, Gewinn::nein, Gewinn::offen},
     kDbaErtraegeUnterkategorie4,
     {}},
};

// These rows carry the investor kind and the columns but no gains condition and no weights, since
// they deal with whether a field may stand, not with its amount. Their columns repeat those of the
// amount rules, so a category changed there has to be changed here too, or a field could be
// demanded for rows that add nothing to it.
const Begleitregel kBankBesteuerungsgrundlagenBegleitregeln[] = {
    {Begleitregel::pflicht,
     "/FB/AT/BGrl/Bank/Regel_394a",
     "Bank_InlBetEinOhneAnspruch_Dazu",
     "10394a",
     "3",
     {{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"5"}}}},
    {Begleitregel::verbot,
     "/FB/AT/BGrl/Bank/Regel_394b",
     "Bank_InlBetEinOhneAnspruch_Dazu",
     "10394b",
     "3",
     {{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"5"}}}},
    {Begleitregel::pflicht,
     "/FB/AT/BGrl/Bank/Regel_395a",
     "Bank_InlBetEinOhneAnspruch_Ab",
     "10395a",
     "3",
     {{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"6"}}}},
    {Begleitregel::verbot,
     "/FB/AT/BGrl/Bank/Regel_395b",
     "Bank_InlBetEinOhneAnspruch_Ab",
     "10395b",
     "3",
     {{"InlBetEinImmoErtOhneAnspruch", Auswahl::gleich, {"6"}}}},
    {Begleitregel::pflicht, "/FB/AT/BGrl/Bank/Regel_396a", "Bank_DBA", "10396a", "3", kDbaErtraegeUnterkategorie4},
    {Begleitregel::verbot, "/FB/AT/BGrl/Bank/Regel_396b", "Bank_DBA", "10396b", "3", kDbaErtraegeUnterkategorie4},
};

}  // namespace

// With a private-asset income of 1000, amounts of 100 and 50 for the domestic participation income
// and 200 for the treaty-exempt income, the expected value is 1000 - 100 - 50 - 200 = 650. The
// rule is conditioned on EStLfdPV_SPIF_Ertraege but calculates with Bank_SPIF_ErtraegePV; rules
// 343 and 343ab hold those two fields together.
void R_tazu_invstg51feststellung_4::mvk_Regel_342(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kSpifErtraege);
}

// Looks at the bank's own copy, Bank_SPIF_ErtraegePV, not at the private-asset field from which
// the copy is taken.
void R_tazu_invstg51feststellung_4::mvk_Regel_342a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kSpifErtraegeBegleitfelder[0]);
}

// Counterpart of 342a for the same pair of fields, using the kind verbotQuelleZuerst instead of a
// plain prohibition.
void R_tazu_invstg51feststellung_4::mvk_Regel_342b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kSpifErtraegeBegleitfelder[1]);
}

// Compares the copy with its source where both are given. A copy of 900 against a source of 1000
// is reported here; if one of the two is missing, this row does not match and the case falls to
// 343ab.
void R_tazu_invstg51feststellung_4::mvk_Regel_343(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kSpifErtraegePv[0]);
}

// Catches the state that 343 leaves out, one of the two fields given without the other. It also
// requires the group BGrl/Bank, so without that group a private-asset income alone raises nothing
// here.
void R_tazu_invstg51feststellung_4::mvk_Regel_343ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kSpifErtraegePv[1]);
}

// Takes 0.4 of the category 5 amounts from the rows of investor kind "3". Rows of 1000 and 500
// give 1500 x 0.4 = 600. The three gains are left open, so the rule applies whatever was
// determined for them.
void R_tazu_invstg51feststellung_4::mvk_Regel_394(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagen[0], Summenfolge::ersteZuerst);
}

// Uses the same column and category as 394, so the field is demanded on account of the rows that
// its amount is calculated from.
void R_tazu_invstg51feststellung_4::mvk_Regel_394a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagenBegleitregeln[0]);
}

// Opposite case of 394a: same field, column and category, with the prohibition in place of the
// demand.
void R_tazu_invstg51feststellung_4::mvk_Regel_394b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagenBegleitregeln[1]);
}

// Differs from 394 in category and weight: category 6 at 0.8, so 1500 becomes 1200. Both read the
// same column, and the category alone keeps an amount from entering both fields.
void R_tazu_invstg51feststellung_4::mvk_Regel_395(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagen[1], Summenfolge::ersteZuerst);
}

// Row 2 of the companion table: the a and b rows alternate there, so the pair of 395 follows that
// of 394.
void R_tazu_invstg51feststellung_4::mvk_Regel_395a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagenBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_395b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagenBegleitregeln[3]);
}

// Applies where the treaty gain was determined; 396_1 takes the opposite answer for the same
// field, so the two do not compete for one declaration. The sum is taken without weight and
// without rounding.
void R_tazu_invstg51feststellung_4::mvk_Regel_396(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagen[2], Summenfolge::ersteZuerst);
}

// The row names columns to count but has no terms, so no income amount enters the expected value.
// The summing order is passed for the common signature and has nothing to order here.
void R_tazu_invstg51feststellung_4::mvk_Regel_396_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagen[3], Summenfolge::ersteZuerst);
}

// Has no treaty condition and thus accompanies both 396 and 396_1, with the column constant that
// these two share.
void R_tazu_invstg51feststellung_4::mvk_Regel_396a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagenBegleitregeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_396b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kBankBesteuerungsgrundlagenBegleitregeln[5]);
}

}  // namespace tazu_invstg51feststellung_4
