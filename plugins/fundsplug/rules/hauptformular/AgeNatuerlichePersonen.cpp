// Undistributed distribution-equivalent income on Anlage FB: the amounts
// of natural persons, business and private assets.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/AgeErmittlung.h"
#include "rules/gemeinsam/Kettenregel.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;
using namespace hauptformular;

namespace {

// The rows of the determination's rules, in the order of the bodies below.
const AgeErmittlung kAgeNatuerlichePersonenRegeln[] = {
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_284", AgeFrage::Endbestand, &kAgeNatuerlichePersonenBV,
     "10284", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_285", AgeFrage::Endbestand, &kAgeNatuerlichePersonenPV,
     "10285", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_292", AgeFrage::RueckstellungZuHoch,
     &kAgeNatuerlichePersonenBV, "10292",
     "Der Betrag darf nicht größer sein als die Summe der ausschüttungsgleichen Erträge des Geschäftsjahres in Zeile "
     "66 ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_293", AgeFrage::RueckstellungZuHoch,
     &kAgeNatuerlichePersonenPV, "10293",
     "Der Betrag darf nicht größer sein als die Summe der ausschüttungsgleichen Erträge des Geschäftsjahres in Zeile "
     "74 ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_294", AgeFrage::Geschaeftsjahr, &kAgeNatuerlichePersonenBV,
     "10294", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_294a", AgeFrage::GeschaeftsjahrFehlt,
     &kAgeNatuerlichePersonenBV, "10294a", "Das Feld muss angegeben werden ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_294b", AgeFrage::GeschaeftsjahrZuviel,
     &kAgeNatuerlichePersonenBV, "10294b", "Das Feld darf nicht angegeben werden ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_295", AgeFrage::Geschaeftsjahr, &kAgeNatuerlichePersonenPV,
     "10295", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_295a", AgeFrage::GeschaeftsjahrFehlt,
     &kAgeNatuerlichePersonenPV, "10295a", "Das Feld muss angegeben werden ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_295b", AgeFrage::GeschaeftsjahrZuviel,
     &kAgeNatuerlichePersonenPV, "10295b", "Das Feld darf nicht angegeben werden ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_683", AgeFrage::VorjahrUeberschritten,
     &kAgeNatuerlichePersonenBV, "10683",
     "Der kumulierte Betrag aller Zeilen 176 der Anlagen ATV darf nicht größer sein als die Summe der noch nicht zur "
     "Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 65) "
     "($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_684", AgeFrage::VorjahrUeberschritten,
     &kAgeNatuerlichePersonenPV, "10684",
     "Der kumulierte Betrag aller Zeilen 196 der Anlagen ATV darf nicht größer sein als die Summe der noch nicht zur "
     "Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 73) "
     "($#0$. Anleger)."},
};

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Regel_281", kFehlerRegel, Raum::anlegerTief, "NPBV_BestandAgE", "10281",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"NPBV_BestandAgE"}},
      {Test::gegeben, {"NPBV_TH_EB"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NPBV_BestandAgE"}}, {Betrag::feld, {"NPBV_TH_EB"}}}}},
    {"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Regel_282", kFehlerRegel, Raum::anlegerTief, "NPPV_BestandAgE", "10282",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"NPPV_BestandAgE"}},
      {Test::gegeben, {"NPPV_TH_EB"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NPPV_BestandAgE"}}, {Betrag::feld, {"NPPV_TH_EB"}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_284(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_285(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_292(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_293(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_294(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_294a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_294b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_295(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_295a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[8]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_295b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[9]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_683(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[10]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_684(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeNatuerlichePersonenRegeln[11]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_281(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_282(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
