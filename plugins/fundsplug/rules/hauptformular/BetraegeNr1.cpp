// Amounts of Anlage FB under § 31 (3) sentence 1 no. 1 InvStG: upper bounds
// and the two derived amounts.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Kettenregel.h"
#include "rules/hauptformular/Differenzbetrag.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;
using namespace hauptformular;

namespace {

// The rows of the bounded and derived amounts, in the order of the bodies below.
const Differenzbetrag kDifferenzbetraege[] = {
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_664", Differenzfrage::TeilZuGross, "P31Abs3S3Nr1",
     "KapEohne_P31Abs3S3Nr2HS1", nullptr, "10664",
     "Der Betrag darf nicht größer sein als die in Zeile 27 enthaltenen Kapitalerträge ($#0$. Anleger)."},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_665", Differenzfrage::TeilZuGross, "P31Abs3S3Nr1",
     "KapSt_ohne_P31Abs3S3Nr2HS2", nullptr, "10665",
     "Der Betrag darf nicht größer sein als die in Zeile 28 enthaltene Kapitalertragsteuer ($#0$. Anleger)."},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_805", Differenzfrage::Abgeleitet, "KapE_ohne_Anrbk",
     "KapEohne_P31Abs3S3Nr2HS1", "P31Abs3S1Nr1", "10805", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger)."},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_805a", Differenzfrage::Fehlt, "KapE_ohne_Anrbk",
     "KapEohne_P31Abs3S3Nr2HS1", "P31Abs3S1Nr1", "10805a", "Das Feld muss angegeben werden ($#0$. Anleger)."},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_805b", Differenzfrage::Zuviel, "KapE_ohne_Anrbk",
     "KapEohne_P31Abs3S3Nr2HS1", "P31Abs3S1Nr1", "10805b", "Das Feld darf nicht angegeben werden ($#0$. Anleger."},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_806", Differenzfrage::Abgeleitet, "KapE_o_Anrbk_Rueckausn_pruef",
     "KapSt_ohne_P31Abs3S3Nr2HS2", "P31Abs3S3Nr1", "10806", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger)."},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_806a", Differenzfrage::Fehlt, "KapE_o_Anrbk_Rueckausn_pruef",
     "KapSt_ohne_P31Abs3S3Nr2HS2", "P31Abs3S3Nr1", "10806a", "Das Feld muss angegeben werden ($#0$. Anleger)."},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_806b", Differenzfrage::Zuviel, "KapE_o_Anrbk_Rueckausn_pruef",
     "KapSt_ohne_P31Abs3S3Nr2HS2", "P31Abs3S3Nr1", "10806b", "Das Feld darf nicht angegeben werden ($#0$. Anleger)."},
};

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_213", kFehlerRegel, Raum::anlegerTief, "P31Abs3S3Nr1", "10213",
     "Der Betrag darf nicht größer sein als die in Zeile 29 enthaltenen Kapitalerträge ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE"}},
      {Test::gegeben, {"P31Abs3S1Nr1"}},
      {Test::gegeben, {"P31Abs3S3Nr1"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"P31Abs3S3Nr1"}}, {Betrag::feld, {"P31Abs3S1Nr1"}}}}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE/Regel_807", kFehlerRegel, Raum::anlegerTief, "KapE_o_Anrbk_Rueckausn_pruef", "10807",
     "Der Betrag darf nicht größer sein als die in Zeile 31 enthaltenen Kapitalerträge ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE"}},
      {Test::gegeben, {"KapE_o_Anrbk_Rueckausn_pruef", "KapE_ohne_Anrbk"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"KapE_o_Anrbk_Rueckausn_pruef"}}, {Betrag::feld, {"KapE_ohne_Anrbk"}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_664(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeDifferenzbetrag(ctrl, indexes, kDifferenzbetraege[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_665(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeDifferenzbetrag(ctrl, indexes, kDifferenzbetraege[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_805(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeDifferenzbetrag(ctrl, indexes, kDifferenzbetraege[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_805a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeDifferenzbetrag(ctrl, indexes, kDifferenzbetraege[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_805b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeDifferenzbetrag(ctrl, indexes, kDifferenzbetraege[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_806(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeDifferenzbetrag(ctrl, indexes, kDifferenzbetraege[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_806a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeDifferenzbetrag(ctrl, indexes, kDifferenzbetraege[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_806b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeDifferenzbetrag(ctrl, indexes, kDifferenzbetraege[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_213(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_807(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
