// Undistributed distribution-equivalent income on Anlage FB: the amounts
// of natural persons, business and private assets.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's rules, in the order of the bodies below.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_284", kFehlerRegel, Raum::anlegerTiefer,
     "NPBV_TH_EB", "10284",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"NPBV_TH_EB"}},
      {Test::gegeben, {"NPBV_VJ"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NPBV_TH_EB"}},
       {Betrag::saldo, {"NPBV_VJ", "+NPBV_AGEGJ", "-NPBV_RueckgestellteSt", "-NPBV_ZuschlagSt", "-NPBV_Ausg",
                        "-NPBV_Untergehende"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_285", kFehlerRegel, Raum::anlegerTiefer,
     "NPPV_TH_EB", "10285",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"NPPV_TH_EB"}},
      {Test::gegeben, {"NPPV_VJ"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NPPV_TH_EB"}},
       {Betrag::saldo, {"NPPV_VJ", "+NPPV_AGEGJ", "-NPPV_RueckgestellteSt", "-NPPV_ZuschlagSt", "-NPPV_Ausg",
                        "-NPPV_Untergehende"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_292", kFehlerRegel, Raum::anlegerTiefer,
     "NPBV_RueckgestellteSt", "10292",
     "Der Betrag darf nicht größer sein als die Summe der ausschüttungsgleichen Erträge des Geschäftsjahres in Zeile "
     "66 ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung"}},
      {Test::gegeben, {"NPBV_AGEGJ"}},
      {Test::gegeben, {"NPBV_RueckgestellteSt"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"NPBV_RueckgestellteSt"}}, {Betrag::feld, {"NPBV_AGEGJ"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_293", kFehlerRegel, Raum::anlegerTiefer,
     "NPPV_RueckgestellteSt", "10293",
     "Der Betrag darf nicht größer sein als die Summe der ausschüttungsgleichen Erträge des Geschäftsjahres in Zeile "
     "74 ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung"}},
      {Test::gegeben, {"NPPV_AGEGJ"}},
      {Test::gegeben, {"NPPV_RueckgestellteSt"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"NPPV_RueckgestellteSt"}}, {Betrag::feld, {"NPPV_AGEGJ"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_294", kFehlerRegel, Raum::anlegerTiefer,
     "NPBV_AGEGJ", "10294",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"NPBV_AGEGJ"}},
      {Test::einesGegeben, {"EStLfdBV_agE*"}},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"NPBV_AGEGJ"}}, {Betrag::summe, {"EStLfdBV_agE*"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_294a", kFehlerRegel, Raum::anlegerTiefer,
     "NPBV_AGEGJ", "10294a",
     "Das Feld muss angegeben werden ($#0$. Anleger).",
     {{Test::fehlt, {"NPBV_AGEGJ"}},
      {Test::einesGegeben, {"EStLfdBV_agE*"}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_294b", kFehlerRegel, Raum::anlegerTiefer,
     "NPBV_AGEGJ", "10294b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"NPBV_AGEGJ"}},
      {Test::fehlt, {"EStLfdBV_agE*"}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_295", kFehlerRegel, Raum::anlegerTiefer,
     "NPPV_AGEGJ", "10295",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"NPPV_AGEGJ"}},
      {Test::einesGegeben, {"EStLfdPV_agE*"}},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"NPPV_AGEGJ"}}, {Betrag::summe, {"EStLfdPV_agE*"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_295a", kFehlerRegel, Raum::anlegerTiefer,
     "NPPV_AGEGJ", "10295a",
     "Das Feld muss angegeben werden ($#0$. Anleger).",
     {{Test::fehlt, {"NPPV_AGEGJ"}},
      {Test::einesGegeben, {"EStLfdPV_agE*"}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_295b", kFehlerRegel, Raum::anlegerTiefer,
     "NPPV_AGEGJ", "10295b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"NPPV_AGEGJ"}},
      {Test::fehlt, {"EStLfdPV_agE*"}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_683", kFehlerRegel, Raum::anlegerTiefer,
     "NPBV_VJ", "10683",
     "Der kumulierte Betrag aller Zeilen 176 der Anlagen ATV darf nicht größer sein als die Summe der noch nicht zur "
     "Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 65) "
     "($#0$. Anleger).",
     {{Test::gegeben, {"NPBV_VJ"}},
      {Test::einesGegeben, {"EStLfdBV_agEderVJ*"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::summe, {"EStLfdBV_agEderVJ*"}}, {Betrag::feld, {"NPBV_VJ"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_684", kFehlerRegel, Raum::anlegerTiefer,
     "NPPV_VJ", "10684",
     "Der kumulierte Betrag aller Zeilen 196 der Anlagen ATV darf nicht größer sein als die Summe der noch nicht zur "
     "Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 73) "
     "($#0$. Anleger).",
     {{Test::gegeben, {"NPPV_VJ"}},
      {Test::einesGegeben, {"EStLfdPV_agEderVJ*"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::summe, {"EStLfdPV_agEderVJ*"}}, {Betrag::feld, {"NPPV_VJ"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Regel_281", kFehlerRegel, Raum::anlegerTief,
     "NPBV_BestandAgE", "10281",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"NPBV_BestandAgE"}},
      {Test::gegeben, {"NPBV_TH_EB"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NPBV_BestandAgE"}}, {Betrag::feld, {"NPBV_TH_EB"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Regel_282", kFehlerRegel, Raum::anlegerTief,
     "NPPV_BestandAgE", "10282",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"NPPV_BestandAgE"}},
      {Test::gegeben, {"NPPV_TH_EB"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NPPV_BestandAgE"}}, {Betrag::feld, {"NPPV_TH_EB"}}}}},
};
// clang-format on

}  // namespace

// Example: 500 + 120 - 20 - 5 - 80 - 15 = 500, so a year-end stock of 500 passes and 510 is
// reported. The year-end and previous stocks must both be given, otherwise the equation is not
// tested.
void R_tazu_invstg51feststellung_4::mvk_Regel_284(MainValidatorController& ctrl, const Indizes& indexes) const {
    // The index follows the order of the bodies, not the rule numbers: 281 and 282 stand last in
    // the table, at 12 and 13. A new row belongs at the end, or every later index must change with
    // it.
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// The equation has no lower limit. With a previous stock of 100, 150 distributed and zero in the
// other amounts the result is -50, and an entered -50 satisfies this rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_285(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// The comparison is strict: 75 set aside from an income of 75 passes, 76 is reported. The report
// goes to the taxes set aside, not to the income they are measured against.
void R_tazu_invstg51feststellung_4::mvk_Regel_292(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_293(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// The summed fields carry the prefix EStLfdBV while the compared field carries NPBV. Example:
// Anlagen of 90 and 60 require 150, and 140 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_294(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// Applies when the field is absent, while 294 needs it given, so a missing field is reported as
// missing and not also as wrongly calculated.
void R_tazu_invstg51feststellung_4::mvk_Regel_294a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// Requires that no Anlage states the income. As soon as one does, 294 takes over and compares the
// amounts.
void R_tazu_invstg51feststellung_4::mvk_Regel_294b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

// The private assets' sum runs over EStLfdPV_agE* only. Income stated under EStLfdBV_agE* does not
// count here, so an amount entered for the wrong kind of assets shows up as a difference in 294 or
// 295.
void R_tazu_invstg51feststellung_4::mvk_Regel_295(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

// A single Anlage with a given EStLfdPV_agE is enough to demand the total, whatever its amount.
void R_tazu_invstg51feststellung_4::mvk_Regel_295a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[8]);
}

// Completes the set with 295 and 295a. An investor with neither a total nor an Anlage amount
// passes all three.
void R_tazu_invstg51feststellung_4::mvk_Regel_295b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[9]);
}

// Limits the earlier years' income the Anlagen distribute to the stock it can come from. Example:
// 80 and 30 against a previous stock of 100 are reported at NPBV_VJ, because 110 is greater;
// exactly 100 passes.
void R_tazu_invstg51feststellung_4::mvk_Regel_683(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[10]);
}

// Needs both the previous stock and at least one Anlage amount. With NPPV_VJ absent nothing is
// compared here; the absence itself is covered by 278 among the corporate rules.
void R_tazu_invstg51feststellung_4::mvk_Regel_684(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[11]);
}

// Second half of a two-step check: 284 tests the year-end stock against its parts, this rule tests
// that the same figure stands in NPBV_BestandAgE. Example: 500 determined and 480 carried over is
// reported here only.
void R_tazu_invstg51feststellung_4::mvk_Regel_281(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[12]);
}

// Needs both fields given, so an empty one does not count as a difference. A wrong NPPV_TH_EB that
// was copied faithfully passes here and is left to 285.
void R_tazu_invstg51feststellung_4::mvk_Regel_282(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[13]);
}

}  // namespace tazu_invstg51feststellung_4
