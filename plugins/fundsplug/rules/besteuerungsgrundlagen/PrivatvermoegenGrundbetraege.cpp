// The base amounts of the current private-asset income (BGrl/EStLfdPV): the
// distributed and deemed-distributed income of the rows of Anlegerart "3",
// their total, the income after corrections, and the cap of the previous
// years' deemed-distributed income.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Feldberechnungen.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// The total after corrections less the amounts counted apart, and the
// income before corrections as the sum of the distributed and the
// deemed-distributed income.
const Differenz kGrundbetraegePvDifferenz = {
    "/FB/AT/BGrl/EStLfdPV/Regel_340",
    "EStLfdPV_SPIF_Ertraege",
    "10340",
    "EStLfdPV_SPIF_ErtraegeVorKorr",
    "EStLfdPV_SPIF_ErtraegeVorKorr",
    {"EStLfdPV_inlBetEin", "EStLfdPV_inlImmoErt", "EStLfdPV_DBAsteuerfrei", "EStLfdPV_IF_Ertraege_Aktienfonds",
     "EStLfdPV_IF_Ertraege_Mischfonds", "EStLfdPV_IF_Ertraege_Immofonds", "EStLfdPV_IF_Ertraege_AuslImmofonds",
     "EStLfdPV_AbkG_TFG", "EStLfdPV_AbzFaehigeAuslSt"}};
// The field checked here is the total that kGrundbetraegePvDifferenz starts from. Both checks read
// the amounts as given, not as recomputed: with 700 and 300 as summands and a given total of 990,
// rule 384 reports the total, while 340 still takes its deductions off 990.
const Summenfeld kGrundbetraegePvSumme = {"/FB/AT/BGrl/EStLfdPV/Regel_384",
                                          "EStLfdPV_SPIF_ErtraegeVorKorr",
                                          "10384",
                                          {"EStLfdPV_ausgeschuetteteE", "EStLfdPV_agE"}};
// The first pair has a single source, the same field that is total and condition of rule 340. The
// second pair has two, and one of them is enough: if only EStLfdPV_agE is given, 384a asks for the
// total and 384b stays silent; if neither is given, 384b reports a total that is there.
const Begleitfeld kGrundbetraegePvBegleitfelder[] = {
    {Begleitfeld::pflicht,
     "/FB/AT/BGrl/EStLfdPV/Regel_340a",
     "EStLfdPV_SPIF_Ertraege",
     "10340a",
     {"EStLfdPV_SPIF_ErtraegeVorKorr"}},
    {Begleitfeld::verbot,
     "/FB/AT/BGrl/EStLfdPV/Regel_340b",
     "EStLfdPV_SPIF_Ertraege",
     "10340b",
     {"EStLfdPV_SPIF_ErtraegeVorKorr"}},
    {Begleitfeld::pflicht,
     "/FB/AT/BGrl/EStLfdPV/Regel_384a",
     "EStLfdPV_SPIF_ErtraegeVorKorr",
     "10384a",
     {"EStLfdPV_ausgeschuetteteE", "EStLfdPV_agE"}},
    {Begleitfeld::verbot,
     "/FB/AT/BGrl/EStLfdPV/Regel_384b",
     "EStLfdPV_SPIF_ErtraegeVorKorr",
     "10384b",
     {"EStLfdPV_ausgeschuetteteE", "EStLfdPV_agE"}},
};

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kGrundbetraegePv[] = {
    {"/FB/AT/BGrl/EStLfdPV/Regel_382",
     "EStLfdPV_ausgeschuetteteE",
     "10382",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     {{"AusgeschuettetErtrag"}},
     {{{{"AusgeschuettetErtrag"}}}},
     Rundung::keine},
    {"/FB/AT/BGrl/EStLfdPV/Regel_383",
     "EStLfdPV_agE",
     "10383",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kVeraeusserungsertraege,
     {{kVeraeusserungsertraege}},
     Rundung::keine},
};

// Each pair counts the same columns that the derivation row of its field both counts and sums, so
// a change to the columns of 382 or 383 has to be made here too.
const Begleitregel kGrundbetraegePvBegleitregeln[] = {
    {Begleitregel::pflicht,
     "/FB/AT/BGrl/EStLfdPV/Regel_382a",
     "EStLfdPV_ausgeschuetteteE",
     "10382a",
     "3",
     {{"AusgeschuettetErtrag"}}},
    {Begleitregel::verbot,
     "/FB/AT/BGrl/EStLfdPV/Regel_382b",
     "EStLfdPV_ausgeschuetteteE",
     "10382b",
     "3",
     {{"AusgeschuettetErtrag"}}},
    {Begleitregel::pflicht, "/FB/AT/BGrl/EStLfdPV/Regel_383a", "EStLfdPV_agE", "10383a", "3", kVeraeusserungsertraege},
    {Begleitregel::verbot, "/FB/AT/BGrl/EStLfdPV/Regel_383b", "EStLfdPV_agE", "10383b", "3", kVeraeusserungsertraege},
};

// The distributed deemed-distributed income of the previous years is at
// most what remained of it at the end of the previous fiscal year.
// clang-format off
const Kettenregel kVorjahresobergrenze = {
    "/FB/AT/BGrl/EStLfdPV/Regel_336", kFehlerRegel, Raum::anlagenATV, "EStLfdPV_agEderVJ", "10336",
    "Die ausgeschütteten ausschüttungsgleichen Erträge der Vorjahre können maximal der Summe der "
    "noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des "
    "vorangegangenen Geschäftsjahres (Zeile 73) entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
    {{Test::gegeben, {"/FB/AT/BGrl/EStLfdPV"}},
     {Test::gegeben, {"EStLfdPV_agEderVJ"}},
     {Test::gegeben, {"NPPV_VJ"}},
     {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"EStLfdPV_agEderVJ"}}, {Betrag::feld, {"NPPV_VJ"}}}}};
// clang-format on

}  // namespace

// The first three tests ask for the group and for both amounts before the last one compares them,
// so a missing amount leads to no comparison. The comparison is Greater, so equality is allowed:
// against 500 in NPPV_VJ, 500 passes and 501 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_336(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kVorjahresobergrenze);
}

// The Differenz row selects the overload that takes off the nine deductions one by one: a total of
// 1000 with deductions of 200 and 50 demands 750. Only the field and the total are tested for
// being given, not the deductions. Several of these are themselves checked by other rules, such as
// the fund income by 388 and 389.
void R_tazu_invstg51feststellung_4::mvk_Regel_340(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvDifferenz);
}

// Reports a missing EStLfdPV_SPIF_Ertraege where the total before corrections is given, a case
// that 340 passes over because it needs both.
void R_tazu_invstg51feststellung_4::mvk_Regel_340a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvBegleitfelder[0]);
}

// Returns early if EStLfdPV_SPIF_Ertraege is given nowhere; otherwise it reports the field
// wherever the total before corrections is absent.
void R_tazu_invstg51feststellung_4::mvk_Regel_340b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvBegleitfelder[1]);
}

// Rules 382 and 383 check the two summands of 384 against the income rows, so the chain runs from
// the rows through these fields to the total and on to 340.
void R_tazu_invstg51feststellung_4::mvk_Regel_382(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePv[0], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_382a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvBegleitregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_382b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvBegleitregeln[1]);
}

// Like 382 it leaves all three gains open and applies no weight, so one rule without variants is
// enough.
void R_tazu_invstg51feststellung_4::mvk_Regel_383(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePv[1], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_383a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_383b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvBegleitregeln[3]);
}

// The Summenfeld row compares only where at least one of the two summands is given; a total
// without any summand is the case of 384b.
void R_tazu_invstg51feststellung_4::mvk_Regel_384(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvSumme);
}

// The table of the Begleitfeld rows is shared with 340a and 340b, so the pair for the total starts
// at index 2.
void R_tazu_invstg51feststellung_4::mvk_Regel_384a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvBegleitfelder[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_384b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kGrundbetraegePvBegleitfelder[3]);
}

}  // namespace tazu_invstg51feststellung_4
