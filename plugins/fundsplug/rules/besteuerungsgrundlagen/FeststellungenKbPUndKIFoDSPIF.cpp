// The determinations for limited-taxable investors (KbP, one field per
// Anlegerart) and for fund investors (KIFoDSPIF): each the sum of the §33
// income rows of its Anlegerart, given exactly when such a row has an amount.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/besteuerungsgrundlagen/Zeilenspalten.h"
#include "rules/gemeinsam/GewichteteAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace besteuerungsgrundlagen;

namespace {

// Path, field, id and investor kind; the shares, treaty and partial-exemption
// gains; the counted columns; the terms.
const GewichteteAbleitung kFeststellungenKbP[] = {
    {"/FB/AT/Feststellungen/KbP/Regel_364",
     "BeschrStpflEK1",
     "10364",
     "1",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kErtraege,
     {{kErtraegeKategorie7Unterkategorie6}},
     Rundung::keine},
    {"/FB/AT/Feststellungen/KbP/Regel_365",
     "BeschrStpflEK2",
     "10365",
     "2",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kErtraege,
     {{kErtraegeKategorie7Unterkategorie6}},
     Rundung::keine},
    {"/FB/AT/Feststellungen/KbP/Regel_366",
     "BeschrStpflEK3",
     "10366",
     "3",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kErtraege,
     {{kErtraegeKategorie7Unterkategorie6}},
     Rundung::keine},
    {"/FB/AT/Feststellungen/KIFoDSPIF/Regel_367",
     "IF_StpflEK",
     "10367",
     "1",
     {Gewinn::offen, Gewinn::offen, Gewinn::offen},
     kErtraege,
     {{kErtraegeKategorie7Unterkategorie6}},
     Rundung::keine},
};

// Two rows for each field, pflicht at the even index and verbot at the following odd one, in the
// order of the rule numbers. The methods below pick their row by position: 366b is the second row
// of the third field, so 2 * 2 + 1 = 5. A row inserted or moved here shifts the rules after it
// without a compile error. The rows count kErtraege, as the derivation rows do, so that the duty
// to give a field and its computed value depend on the same columns.
const Begleitregel kFeststellungenKbPBegleitregeln[] = {
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KbP/Regel_364a", "BeschrStpflEK1", "10364a", "1", kErtraege},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KbP/Regel_364b", "BeschrStpflEK1", "10364b", "1", kErtraege},
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KbP/Regel_365a", "BeschrStpflEK2", "10365a", "2", kErtraege},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KbP/Regel_365b", "BeschrStpflEK2", "10365b", "2", kErtraege},
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KbP/Regel_366a", "BeschrStpflEK3", "10366a", "3", kErtraege},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KbP/Regel_366b", "BeschrStpflEK3", "10366b", "3", kErtraege},
    {Begleitregel::pflicht, "/FB/AT/Feststellungen/KIFoDSPIF/Regel_367a", "IF_StpflEK", "10367a", "1", kErtraege},
    {Begleitregel::verbot, "/FB/AT/Feststellungen/KIFoDSPIF/Regel_367b", "IF_StpflEK", "10367b", "1", kErtraege},
};

}  // namespace

// The row leaves the shares, treaty and partial-exemption gains open, so this one rule covers
// every combination of them and needs no numbered variants. It counts kErtraege, but its only term
// is kErtraegeKategorie7Unterkategorie6, without a weight and with Rundung::keine.
void R_tazu_invstg51feststellung_4::mvk_Regel_364(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbP[0], Summenfolge::ersteZuerst);
}

// The type of the row passed selects the overload of pruefe: a Begleitregel leads to the check on
// being given, a GewichteteAbleitung to the check of the amount.
void R_tazu_invstg51feststellung_4::mvk_Regel_364a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbPBegleitregeln[0]);
}

// Counterpart of 364a: that rule covers a missing field with an amount in the rows, this one a
// given field without any.
void R_tazu_invstg51feststellung_4::mvk_Regel_364b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbPBegleitregeln[1]);
}

// Differs from 364 in path, field, id and investor kind, here "2"; columns, term and rounding are
// the same.
void R_tazu_invstg51feststellung_4::mvk_Regel_365(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbP[1], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_365a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbPBegleitregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_365b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbPBegleitregeln[3]);
}

// Investor kind "3" of the same computation. The index follows the derivation table, which has one
// row for each field, not the paired table used by 366a and 366b.
void R_tazu_invstg51feststellung_4::mvk_Regel_366(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbP[2], Summenfolge::ersteZuerst);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_366a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbPBegleitregeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_366b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbPBegleitregeln[5]);
}

// Uses investor kind "1" like 364, with the same columns and term, so the two rows differ only in
// path, field and id. They are still separate rows: a change to the computation of one does not
// reach the other.
void R_tazu_invstg51feststellung_4::mvk_Regel_367(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbP[3], Summenfolge::ersteZuerst);
}

// As with 367 and 364, this row repeats kind and columns of 364a for the field IF_StpflEK.
void R_tazu_invstg51feststellung_4::mvk_Regel_367a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbPBegleitregeln[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_367b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefe(ctrl, indexes, kFeststellungenKbPBegleitregeln[7]);
}

}  // namespace tazu_invstg51feststellung_4
