// The old negative income of a breakdown (lines 351 to 355): admissible only
// with all fifteen rows of line 336, a reduction by sale only with a sale.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAlteNegativeErtraegeRegeln[] = {
    {"/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_130", kFehlerRegel, Raum::untergruppe, "NANE_EB", "10130",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"NANE_EB"}},
      {Test::gegeben, {"/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege"}},
      kFuenfzehnZeilen,
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NANE_EB"}},
       {Betrag::saldo, {"Anfangsbestand", "+Zugang16", "-MinderungAgE", "-MinderungVerausserung"}}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_130a", kHinweisRegel, Raum::untergruppe, "NANE_EB", "10130a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"NANE_EB"}},
      {Test::gegeben, {"Ertragsverwendung"}},
      kFuenfzehnZeilen}},
    {"/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_130b", kFehlerRegel, Raum::untergruppe, "NANE_EB", "10130b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"NANE_EB"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"Anfangsbestand", "Zugang16", "MinderungAgE", "MinderungVerausserung"}},
        kNichtFuenfzehnZeilen}}}},
    {"/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_170", kFehlerRegel, Raum::untergruppe, "Anfangsbestand", "10170",
     "Angaben zu den noch nicht ausgeglichenen negativen Erträge nach § 41 InvStG aus "
     "Geschäftsjahren, die vor dem fünfzehnten dem Geschäftsjahr der Feststellung "
     "vorangegangenen Geschäftsjahr liegen, sind nur zulässig, wenn in den Zeilen 336 "
     "Eintragungen für fünfzehn dem Geschäftsjahr der Feststellung vorangegangene "
     "Geschäftsjahre vorgenommen wurden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege"}},
      kNichtFuenfzehnZeilen}},
    {"/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_553", kFehlerRegel, Raum::untergruppe, "MinderungVerausserung", "10553",
     "Das Feld wurde angegeben, obwohl keine Veräußerung von Spezial-Investmentanteilen "
     "angegeben wurde ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"MinderungVerausserung"}},
      {Test::fehlt, {"Ertragsverwendung*#0"}}}, true,
     {{Zeilenfilter::daten, {{Test::text, "Ertragsverwendung", {"2"}}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_130(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The row is picked by position alone, so a row inserted further up in the table would make
    // this method and those after it run a neighbour's checks under their own names. New rows
    // belong at the end, or the indices below must move with them.
    pruefeKette(ctrl, indexes, kAlteNegativeErtraegeRegeln[0]);
}

// Covers the case that Regel_130 skips, a missing NANE_EB. It is a notice (kHinweisRegel) and not
// an error, and it needs only an Ertragsverwendung and the fifteen rows, so the amounts of the
// group play no part in it.
void R_tazu_invstg51feststellung_4::mvk_Regel_130a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAlteNegativeErtraegeRegeln[1]);
}

// Forbids an entered NANE_EB for either of two reasons: the four amounts it is derived from are
// missing, or the fifteen rows are not there. One reason is enough.
void R_tazu_invstg51feststellung_4::mvk_Regel_130b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAlteNegativeErtraegeRegeln[2]);
}

// Tests the group as a whole and not a single amount, so any content that makes the group present
// triggers it when the fifteen rows are incomplete. The message is still attached to
// Anfangsbestand, whichever field was filled.
void R_tazu_invstg51feststellung_4::mvk_Regel_170(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAlteNegativeErtraegeRegeln[3]);
}

// The row's own filter keeps only the Ertragsverwendung repetitions with the value "2", and the
// "#0" in the second test refers to that filter. The reduction is reported when nothing is left:
// uses "4" and "2" leave one entry and pass, while "4" and "5" leave none.
void R_tazu_invstg51feststellung_4::mvk_Regel_553(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAlteNegativeErtraegeRegeln[4]);
}

}  // namespace tazu_invstg51feststellung_4
