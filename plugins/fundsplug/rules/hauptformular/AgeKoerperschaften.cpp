// Undistributed distribution-equivalent income on Anlage FB: the amounts
// of corporate investors.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of this file's rules, in the order of the bodies below.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_NichtAusgAgE/Regel_278", kFehlerRegel, Raum::anlegerTief,
     "BestandAgE", "10278",
     "Die Angaben zur Feststellung und Ermittlung der noch nicht zur Ausschüttung verwendeten "
     "ausschüttungsgleichen Erträge zum Ende des Geschäftsjahres sind einzugeben ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::einesFehlt, {"BestandAgE", "KSt_VJ", "KSt_TH_EB", "NPBV_BestandAgE", "NPBV_VJ",
                          "NPBV_TH_EB", "NPPV_BestandAgE", "NPPV_VJ", "NPPV_TH_EB"}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_283", kFehlerRegel, Raum::anlegerTiefer,
     "KSt_TH_EB", "10283",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"KSt_TH_EB"}},
      {Test::gegeben, {"KSt_VJ"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"KSt_TH_EB"}},
       {Betrag::saldo, {"KSt_VJ", "+KSt_AGEGJ", "-KSt_RueckgestellteSt", "-KSt_ZuschlagSt", "-KSt_Ausg",
                        "-KSt_Untergehende"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/Regel_286", kFehlerRegel, Raum::anlegerTiefer,
     "KSt_Untergehende", "10286",
     "Die aufgrund der Veräußerung von Spezial-Investmentanteilen untergegangenen noch nicht zur "
     "Ausschüttung verwendeten ausschüttungsgleichen Erträge dürfen nur angegeben werden, wenn der "
     "Anleger im Geschäftsjahr Spezial-Investmentanteile veräußert hat ($#0$. Anleger).",
     {{Test::einesGegeben, {"KSt_Untergehende", "NPBV_Untergehende", "NPPV_Untergehende"}},
      kKeineVeraeusserung},
     true, kVeraeusserungsfilter},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_289", kFehlerRegel, Raum::anlegerTiefer,
     "KSt_AGEGJ", "10289",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"KSt_AGEGJ"}},
      {Test::einesGegeben, {"KSt_agE*"}},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"KSt_AGEGJ"}}, {Betrag::summe, {"KSt_agE*"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_289a", kFehlerRegel, Raum::anlegerTiefer,
     "KSt_AGEGJ", "10289a",
     "Das Feld muss angegeben werden ($#0$. Anleger).",
     {{Test::fehlt, {"KSt_AGEGJ"}},
      {Test::einesGegeben, {"KSt_agE*"}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_289b", kFehlerRegel, Raum::anlegerTiefer,
     "KSt_AGEGJ", "10289b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"KSt_AGEGJ"}},
      {Test::fehlt, {"KSt_agE*"}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_290", kFehlerRegel, Raum::anlegerTiefer,
     "KSt_RueckgestellteSt", "10290",
     "Der Betrag darf nicht größer sein als die Summe der ausschüttungsgleichen Erträge des Geschäftsjahres in Zeile "
     "58 ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg"}},
      {Test::gegeben, {"KSt_AGEGJ"}},
      {Test::gegeben, {"KSt_RueckgestellteSt"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"KSt_RueckgestellteSt"}}, {Betrag::feld, {"KSt_AGEGJ"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_682", kFehlerRegel, Raum::anlegerTiefer,
     "KSt_VJ", "10682",
     "Der kumulierte Betrag aller Zeilen 153 der Anlagen ATV darf nicht größer sein als die Summe der noch nicht zur "
     "Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 57) "
     "($#0$. Anleger).",
     {{Test::gegeben, {"KSt_VJ"}},
      {Test::einesGegeben, {"KSt_agEderVJ*"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::summe, {"KSt_agEderVJ*"}}, {Betrag::feld, {"KSt_VJ"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/Regel_287", kFehlerRegel, Raum::anlegerTiefer,
     "KSt_Untergehende", "10287",
     "Aufgrund einer Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr sind die "
     "untergegangenen noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge "
     "anzugeben ($#0$. Anleger).",
     {{Test::einesFehlt, {"KSt_Untergehende", "NPBV_Untergehende", "NPPV_Untergehende"}},
      kAnteileVeraeussert}},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Regel_280", kFehlerRegel, Raum::anlegerTief,
     "BestandAgE", "10280",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"BestandAgE"}},
      {Test::gegeben, {"KSt_TH_EB"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"BestandAgE"}}, {Betrag::feld, {"KSt_TH_EB"}}}}},
};
// clang-format on

}  // namespace

// One gap among the nine listed fields is enough, and they cover all three kinds of investor. The
// report is attached to BestandAgE even when the missing field belongs to natural persons.
void R_tazu_invstg51feststellung_4::mvk_Regel_278(MainValidatorController& ctrl, const Indizes& indexes) const {
    // The row is picked by position. A row inserted in the middle of the table shifts all later
    // ones, and the compiler would not notice that the bodies then run the wrong rules.
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Puts the same question as AgeFrage::Endbestand, with the signs written in front of the field
// names. Example: 800 + 200 - 30 - 10 - 100 - 60 = 800, so a year-end stock of 790 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_283(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Covers the amounts gone under of all three kinds of investor, so the natural persons have no row
// of their own for it. This is the only row of the table that sets the two trailing members, the
// flag and the disposal filter.
void R_tazu_invstg51feststellung_4::mvk_Regel_286(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// Compares the entered income with the sum over the starred name. Example: Anlagen of 150 and 100
// require 250, and 240 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_289(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Takes the case the previous rule leaves out: the field is absent although an Anlage states such
// income. Only presence counts here.
void R_tazu_invstg51feststellung_4::mvk_Regel_289a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// The reverse of 289a: the field is given but no Anlage states such income. 289, 289a and 289b
// need different combinations of presence, so one input is not reported by two of them.
void R_tazu_invstg51feststellung_4::mvk_Regel_289b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// The group, the income and the taxes set aside must all be given before the amounts are compared.
// Taxes equal to the income pass; only a larger amount is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_290(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

// The sum is the left operand and the previous stock the right one. Example: 70 and 40 against 100
// are reported, 70 and 30 are not.
void R_tazu_invstg51feststellung_4::mvk_Regel_682(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

// Counterpart of 286, which objects to amounts without a disposal. Here a disposal demands the
// amounts, and one missing among the three kinds is enough: a given KSt_Untergehende does not make
// up for an absent NPBV_Untergehende.
void R_tazu_invstg51feststellung_4::mvk_Regel_287(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[8]);
}

// Checks only that the determined stock was carried over unchanged. If both fields hold the same
// wrong 300, this rule stays silent and 283 has to find the error. It uses the space anlegerTief,
// like 278, while the other rows use anlegerTiefer.
void R_tazu_invstg51feststellung_4::mvk_Regel_280(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[9]);
}

}  // namespace tazu_invstg51feststellung_4
