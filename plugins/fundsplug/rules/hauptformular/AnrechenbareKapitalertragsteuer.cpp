// Creditable capital-gains tax of Anlage FB under the transparency option.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Bedingungsregel.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace hauptformular;

namespace {

// The rows of this file's rules that test single statements.
const Bedingungsregel kBedingungsregeln[] = {
    {"/FB/GJF/TO_P31Abs3/Regel_77",
     kFehlerRegel,
     Raum::anlegerTief,
     "P31Abs3S3Nr2HS1",
     "10077",
     "Es wurden Angaben zu den Feststellungen zur Anrechenbarkeit der einbehaltenen Kapitalertragsteuer nach § 31 "
     "Absatz 3 InvStG bei wirksam ausgeübter Transparenzoption gemacht. Die Angaben zu den Feststellungen zu § 31 "
     "Absatz 3 Satz 3 Nummer 2 InvStG und zu § 31 Absatz 3 Satz 1 Nummer 1 InvStG in Verbindung mit § 36a Absatz 1 bis "
     "3 EStG fehlen jedoch oder sind unvollständig ($#0$. Anleger).",
     {{Test::gegeben, Lage::anlegerGruppeTief, {"/FB/GJF/TO_P31Abs3"}},
      {Test::einerFehlt,
       Lage::anlegerTief,
       {"P31Abs3S1Nr1", "P31Abs3S3Nr1", "KapE_ohne_Anrbk", "KapE_o_Anrbk_Rueckausn_pruef", "P31Abs3S3Nr2HS1",
        "P31Abs3S3Nr2HS2", "KapEohne_P31Abs3S3Nr2HS1", "KapSt_ohne_P31Abs3S3Nr2HS2"}},
      {Test::gegeben, Lage::anleger, {"KapE_P43u36a"}},
      {Test::zahl, Lage::anleger, {"KapE_P43u36a"}, {"0"}, NotEqual}}},
    {"/FB/GJF/TO_P31Abs3/Regel_205",
     kFehlerRegel,
     Raum::anleger,
     "KapE_P43u36a",
     "10205",
     "Es wurde erklärt, dass die Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG ausgeübt wurde. Die Angaben zu "
     "den Feststellungen zur Anrechenbarkeit der einbehaltenen Kapitalertragsteuer nach § 31 Absatz 3 InvStG bei "
     "wirksam ausgeübter Transparenzoption fehlen jedoch ($#0$. Anleger).",
     {{Test::gegeben, Lage::anleger, {"BetEinn"}},
      {Test::einerFehlt, Lage::anleger, {"KapE_P43u36a", "KapSt_P43u36a"}}}},
    {"/FB/GJF/TO_P31Abs3/Regel_675",
     kFehlerRegel,
     Raum::anleger,
     "KapE_P43u36a",
     "10675",
     "Es wurden Angaben zu den Feststellungen zur Anrechenbarkeit der einbehaltenen Kapitalertragsteuer nach § 31 "
     "Absatz 3 InvStG bei wirksam ausgeübter Transparenzoption vorgenommen ($#0$. Anleger). Es wurde jedoch erklärt, "
     "dass die Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG nicht ausgeübt wurde.",
     {{Test::gegeben, Lage::anlegerGruppeTief, {"/FB/GJF/TO_P31Abs3"}},
      {Test::gegeben, Lage::formular, {"TO"}},
      {Test::hat, Lage::formular, {"TO"}, {"2"}}}},
    {"/FB/GJF/TO_P31Abs3/Regel_206",
     kFehlerRegel,
     Raum::anleger,
     "KapSt_P43u36a",
     "10206",
     "Die einbehaltene Kapitalertragsteuer darf nicht größer sein als die diesbezüglichen Kapitalerträge ($#0$. "
     "Anleger).",
     {{Test::gegeben, Lage::anlegerGruppeTief, {"/FB/GJF/TO_P31Abs3"}},
      {Test::gegeben, Lage::anleger, {"KapE_P43u36a", "KapSt_P43u36a"}},
      {Test::zahlen, Lage::anleger, {"KapSt_P43u36a", "KapE_P43u36a"}, {}, Greater, Lage::anleger}}},
    {"/FB/GJF/TO_P31Abs3/Regel_207",
     kFehlerRegel,
     Raum::anleger,
     "KapE_P43u36a",
     "10207",
     "Die Kapitalerträge im Sinne des § 43 Absatz 1 Satz 1 Nummer 1a EStG und des § 36a Absatz 1 Satz 4 EStG dürfen "
     "nicht größer sein als die dem Anleger als Gläubiger im Geschäftsjahr zugerechneten inländischen "
     "Beteiligungseinnahmen nach § 6 Absatz 3 InvStG und sonstigen inländischen Einkünfte nach § 6 Absatz 5 InvStG mit "
     "Steuerabzug ($#0$. Anleger).",
     {{Test::gegeben, Lage::anlegerGruppeTief, {"/FB/GJF/TO_P31Abs3"}},
      {Test::gegeben, Lage::anleger, {"KapE_P43u36a", "BetEinn"}},
      {Test::zahlen, Lage::anleger, {"KapE_P43u36a", "BetEinn"}, {}, Greater, Lage::anleger}}},
    {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_662",
     kFehlerRegel,
     Raum::anlegerTief,
     "P31Abs3S3Nr2HS2",
     "10662",
     "Der Betrag darf nicht größer sein als die in Zeile 24 enthaltene Kapitalertragsteuer ($#0$. Anleger).",
     {{Test::gegeben, Lage::anlegerTief, {"P31Abs3S3Nr2HS2"}},
      {Test::gegeben, Lage::anleger, {"KapSt_P43u36a"}},
      {Test::zahlen, Lage::anlegerTief, {"P31Abs3S3Nr2HS2", "KapSt_P43u36a"}, {}, Greater, Lage::anleger}}},
    {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_212",
     kFehlerRegel,
     Raum::anlegerTief,
     "P31Abs3S3Nr2HS1",
     "10212",
     "Der Betrag darf nicht größer sein als die in Zeile 23 enthaltenen Kapitalerträge im Sinne des § 43 Absatz 1 Satz "
     "1 Nummer 1a EStG und des § 36a Absatz 1 Satz 4 EStG ($#0$. Anleger).",
     {{Test::gegeben, Lage::anlegerGruppeTiefer, {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE"}},
      {Test::gegeben, Lage::anlegerTief, {"P31Abs3S3Nr2HS1"}},
      {Test::gegeben, Lage::anleger, {"KapE_P43u36a"}},
      {Test::zahlen, Lage::anlegerTief, {"P31Abs3S3Nr2HS1", "KapE_P43u36a"}, {}, Greater, Lage::anleger}}},
    {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_217",
     kFehlerRegel,
     Raum::anlegerTief,
     "P31Abs3S3Nr2HS2",
     "10217",
     "Der Betrag darf nicht größer sein als die in Zeile 25 enthaltenen Kapitalerträge ($#0$. Anleger).",
     {{Test::gegeben, Lage::anlegerGruppeTiefer, {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE"}},
      {Test::gegeben, Lage::anlegerTief, {"P31Abs3S3Nr2HS2"}},
      {Test::gegeben, Lage::anlegerTief, {"P31Abs3S3Nr2HS1"}},
      {Test::zahlen, Lage::anlegerTief, {"P31Abs3S3Nr2HS2", "P31Abs3S3Nr2HS1"}, {}, Greater, Lage::anlegerTief}}},
    {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_219",
     kFehlerRegel,
     Raum::anlegerTief,
     "KapSt_ohne_P31Abs3S3Nr2HS2",
     "10219",
     "Der Betrag darf nicht größer sein als die in Zeile 27 enthaltenen Kapitalerträge ($#0$. Anleger).",
     {{Test::gegeben, Lage::anlegerGruppeTiefer, {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE"}},
      {Test::gegeben, Lage::anlegerTief, {"KapSt_ohne_P31Abs3S3Nr2HS2"}},
      {Test::gegeben, Lage::anlegerTief, {"KapEohne_P31Abs3S3Nr2HS1"}},
      {Test::zahlen,
       Lage::anlegerTief,
       {"KapSt_ohne_P31Abs3S3Nr2HS2", "KapEohne_P31Abs3S3Nr2HS1"},
       {},
       Greater,
       Lage::anlegerTief}}},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_220(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_220", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kapEohneP31Abs3S3Nr2HS1 = relativeRef("KapEohne_P31Abs3S3Nr2HS1", {kCur, 1, 1, 1, 1});
    const FieldReference p31Abs3S3Nr2HS1 = relativeRef("P31Abs3S3Nr2HS1", {kCur, 1, 1, 1, 1});
    const FieldReference kapEP43u36a = relativeRef("KapE_P43u36a", {kCur, 1, 1, 1});
    const ReferenceList kapEohneP31Abs3S3Nr2HS1Liste{kapEohneP31Abs3S3Nr2HS1};
    const ReferenceList p31Abs3S3Nr2HS1Liste{p31Abs3S3Nr2HS1};
    const ReferenceList kapEP43u36aListe{kapEP43u36a};
    frame.reportWhere("KapEohne_P31Abs3S3Nr2HS1", "10220", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kapEohneP31Abs3S3Nr2HS1Liste)) &&
                                 holds(ctrl.allGiven(s, p31Abs3S3Nr2HS1Liste)) &&
                                 holds(ctrl.allGiven(s, kapEP43u36aListe)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, NotEqual,
                                     {ctrl.getNumber(s, kapEohneP31Abs3S3Nr2HS1),
                                      ctrl.getNumber(s, kapEP43u36a).subtract(ctrl.getNumber(s, p31Abs3S3Nr2HS1))}));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_221(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_221", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kapStOhneP31Abs3S3Nr2HS2 = relativeRef("KapSt_ohne_P31Abs3S3Nr2HS2", {kCur, 1, 1, 1, 1});
    const FieldReference p31Abs3S3Nr2HS2 = relativeRef("P31Abs3S3Nr2HS2", {kCur, 1, 1, 1, 1});
    const FieldReference kapStP43u36a = relativeRef("KapSt_P43u36a", {kCur, 1, 1, 1});
    const ReferenceList kapStOhneP31Abs3S3Nr2HS2Liste{kapStOhneP31Abs3S3Nr2HS2};
    const ReferenceList p31Abs3S3Nr2HS2Liste{p31Abs3S3Nr2HS2};
    const ReferenceList kapStP43u36aListe{kapStP43u36a};
    frame.reportWhere("KapSt_ohne_P31Abs3S3Nr2HS2", "10221", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kapStOhneP31Abs3S3Nr2HS2Liste)) &&
                                 holds(ctrl.allGiven(s, p31Abs3S3Nr2HS2Liste)) &&
                                 holds(ctrl.allGiven(s, kapStP43u36aListe)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, NotEqual,
                                     {ctrl.getNumber(s, kapStOhneP31Abs3S3Nr2HS2),
                                      ctrl.getNumber(s, kapStP43u36a).subtract(ctrl.getNumber(s, p31Abs3S3Nr2HS2))}));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_77(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBedingungsregel(ctrl, indexes, kBedingungsregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_205(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBedingungsregel(ctrl, indexes, kBedingungsregeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_675(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBedingungsregel(ctrl, indexes, kBedingungsregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_206(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBedingungsregel(ctrl, indexes, kBedingungsregeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_207(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBedingungsregel(ctrl, indexes, kBedingungsregeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_662(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBedingungsregel(ctrl, indexes, kBedingungsregeln[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_212(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBedingungsregel(ctrl, indexes, kBedingungsregeln[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_217(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBedingungsregel(ctrl, indexes, kBedingungsregeln[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_219(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBedingungsregel(ctrl, indexes, kBedingungsregeln[8]);
}

}  // namespace tazu_invstg51feststellung_4
