// The investor's balance-sheet dates (at most five per Anlage FB) and the
// number of shares and the share gain at each of them.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kBilanzstichtage[] = {
    {"/FB/Teilwert/BS/Regel_74", kFehlerRegel, Raum::bilanzstichtage, "BilanzstichtagAnleger", "10074",
     "Beim $#0$. Anleger, $#2$. Bilanzstichtag muss der Bilanzstichtag des Anlegers benannt werden.",
     {{Test::gegeben, {"/FB/Teilwert/BS"}},
      {Test::fehlt, {"BilanzstichtagAnleger"}}}},
    {"/FB/Teilwert/BS/Regel_808", kFehlerRegel, Raum::bilanzstichtage, "AnzahlAnteileBilanzstichtag", "10808",
     "Beim $#0$. Anleger, $#2$. Bilanzstichtag muss die Anzahl der Anteile des Anlegers zum "
     "Bilanzstichtag angegeben werden.",
     {{Test::gegeben, {"/FB/Teilwert/BS"}},
      {Test::fehlt, {"AnzahlAnteileBilanzstichtag"}}}},
    {"/FB/Teilwert/BS/Regel_809", kFehlerRegel, Raum::bilanzstichtage, "AnzahlAnteileBilanzstichtag", "10809",
     "Die Anzahl der Anteile des Anlegers zum Bilanzstichtag darf nicht größer sein als die "
     "Gesamtzahl der ausgegebenen Anteilen zum Ende des Geschäftsjahres laut Zeile 24 des Vordrucks "
     "InvSt 1 ($#0$. Anleger, $#2$. Bilanzstichtag).",
     {{Test::gegeben, {"AnzahlAnteileBilanzstichtag", "BilanzstichtagAnleger"}},
      {Test::datum, {"BilanzstichtagAnleger", "EndeGJ_1"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"AnzahlAnteileBilanzstichtag"}}, {Betrag::feld, {"AAntGJE"}}}}},
    {"/FB/Teilwert/BS/Regel_84", kFehlerRegel, Raum::bilanzstichtage, "Aktiengewinn_Teilwert", "10084",
     "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger ermittelt und bekannt gemacht "
     "wurde. Es ist beim $#0$. Anleger, $#2$. Bilanzstichtag der Fonds-Aktiengewinn zum "
     "Bilanzstichtag des Anlegers anzugeben.",
     {{Test::gegeben, {"/FB/Teilwert/BS"}},
      {Test::fehlt, {"Aktiengewinn_Teilwert"}},
      {Test::gegeben, {"AktiengewinnErmittelt"}},
      {Test::oder, {}, {}, {{Test::text, {"AktiengewinnErmittelt"}, {"1"}},
                            {Test::text, {"Fonds_Aktiengewinn_Anlegerindividuell"}, {"1"}}}}}},
};
// clang-format on

}  // namespace

// Reports a balance-sheet group that is given without its date. The index must follow the table's
// order, so a row put in between shifts the ones after it.
void R_tazu_invstg51feststellung_4::mvk_Regel_74(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kBilanzstichtage[0]);
}

// Independent of the date: a group lacking both date and number of shares breaks this rule and
// Regel_74 alike.
void R_tazu_invstg51feststellung_4::mvk_Regel_808(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kBilanzstichtage[1]);
}

// Needs both the number and the date, so it stays quiet where Regel_74 or Regel_808 reports one of
// them missing. The date is tested against EndeGJ_1 before the numbers are compared. Greater
// leaves equality allowed: 100 shares against an AAntGJE of 100 pass, 120 are reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_809(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kBilanzstichtage[2]);
}

// A missing gain is reported if the fund or the investor declares 1, so fund 2 with investor 1
// still requires it. AktiengewinnErmittelt itself must be given too, hence an investor's 1 without
// any declaration by the fund does not trigger the rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_84(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kBilanzstichtage[3]);
}

}  // namespace tazu_invstg51feststellung_4
