// The current income of private-asset investors (lines 193 to 197 of an
// Anlage ATV); line 195 is derived from line 332a of the entries of investor
// kind 3 in the income categories 1, 6, 7 and 15.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kLaufendeEinkuenftePVRegeln[] = {
    {"/FB/AT/BGrl/EStLfdPV/Regel_689", kFehlerRegel, Raum::anlagenATV, "EStLfdPV_ZurechBetraege", "10689",
     "Die Zeilen 193 bis 197 dürfen nur im Fall einer Zwischenausschüttung, "
     "Schlussausschüttung oder Teilausschüttung eingegeben werden ($#0$. Anleger, $#1$. Anlage "
     "ATV).",
     {{Test::gegeben, {"/FB/AT/BGrl/EStLfdPV"}},
      {Test::einesGegeben, {"EStLfdPV_ZurechBetraege", "EStLfdPV_ImmoZurechBetraege", "EStLfdPV_Absetzungsbetraege", "EStLfdPV_agEderVJ", "EStLfdPV_Substanzbetraege"}},
      {Test::nichtInListe, {"Ertragsverwendung"}, {"1", "3", "5"}}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_813", kFehlerRegel, Raum::anlagenATV, "EStLfdPV_Absetzungsbetraege", "10813",
     "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten "
     "Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"EStLfdPV_Absetzungsbetraege"}},
      {Test::inListe, {"Ertragsverwendung"}, {"1", "3", "5"}},
      {Test::inListe, {"ErmittlungAbsetzungsbetraege"}, {"1", "2", "4"}},
      {Test::einesGegeben, {"AusgeschAbsetzungsbetraege*#0"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"EStLfdPV_Absetzungsbetraege"}},
       {Betrag::summe, {"AusgeschAbsetzungsbetraege*#1"}}}}, true,
     {{Zeilenfilter::daten, {{Test::inListe, "Ertragskategorie", {"1", "6", "7", "15"}}, {Test::text, "Anlegerart", {"3"}}}},
      {Zeilenfilter::daten, {{Test::inListe, "Ertragskategorie", {"1", "6", "7", "15"}}, {Test::text, "Anlegerart", {"3"}}}}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_813a", kFehlerRegel, Raum::anlagenATV, "EStLfdPV_Absetzungsbetraege", "10813a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::fehlt, {"EStLfdPV_Absetzungsbetraege"}},
      {Test::inListe, {"Ertragsverwendung"}, {"1", "3", "5"}},
      {Test::inListe, {"ErmittlungAbsetzungsbetraege"}, {"1", "2", "4"}},
      {Test::einesGegeben, {"AusgeschAbsetzungsbetraege*#0"}}}, true,
     {{Zeilenfilter::daten, {{Test::inListe, "Ertragskategorie", {"1", "6", "7", "15"}}, {Test::text, "Anlegerart", {"3"}}}}}},
    {"/FB/AT/BGrl/EStLfdPV/Regel_813b", kFehlerRegel, Raum::anlagenATV, "EStLfdPV_Absetzungsbetraege", "10813b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"EStLfdPV_Absetzungsbetraege"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"Ertragsverwendung"}},
        {Test::nichtInListe, {"Ertragsverwendung"}, {"1", "3", "5"}},
        {Test::fehlt, {"ErmittlungAbsetzungsbetraege"}},
        {Test::nichtInListe, {"ErmittlungAbsetzungsbetraege"}, {"1", "2", "4"}},
        {Test::fehlt, {"AusgeschAbsetzungsbetraege*#0"}}}}}, true,
     {{Zeilenfilter::daten, {{Test::inListe, "Ertragskategorie", {"1", "6", "7", "15"}}, {Test::text, "Anlegerart", {"3"}}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_689(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeEinkuenftePVRegeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_813(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeEinkuenftePVRegeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_813a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeEinkuenftePVRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_813b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeEinkuenftePVRegeln[3]);
}

}  // namespace tazu_invstg51feststellung_4
