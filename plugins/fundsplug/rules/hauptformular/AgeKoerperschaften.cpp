// Undistributed distribution-equivalent income on Anlage FB: the amounts
// of corporate investors.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/AgeErmittlung.h"
#include "rules/gemeinsam/Kettenregel.h"
#include "rules/hauptformular/Kettenbausteine.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;
using namespace hauptformular;

namespace {

// The rows of the determination's rules, in the order of the bodies below.
const AgeErmittlung kAgeKoerperschaftenRegeln[] = {
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_283", AgeFrage::Endbestand, &kAgeKoerperschaften, "10283",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_289", AgeFrage::Geschaeftsjahr, &kAgeKoerperschaften, "10289",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_289a", AgeFrage::GeschaeftsjahrFehlt, &kAgeKoerperschaften,
     "10289a", "Das Feld muss angegeben werden ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_289b", AgeFrage::GeschaeftsjahrZuviel, &kAgeKoerperschaften,
     "10289b", "Das Feld darf nicht angegeben werden ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_290", AgeFrage::RueckstellungZuHoch, &kAgeKoerperschaften, "10290",
     "Der Betrag darf nicht größer sein als die Summe der ausschüttungsgleichen Erträge des Geschäftsjahres in Zeile "
     "58 ($#0$. Anleger)."},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_682", AgeFrage::VorjahrUeberschritten, &kAgeKoerperschaften,
     "10682",
     "Der kumulierte Betrag aller Zeilen 153 der Anlagen ATV darf nicht größer sein als die Summe der noch nicht zur "
     "Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 57) "
     "($#0$. Anleger)."},
};

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_NichtAusgAgE/Regel_287", kFehlerRegel, Raum::anlegerTiefer, "KSt_Untergehende", "10287",
     "Aufgrund einer Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr sind die "
     "untergegangenen noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge "
     "anzugeben ($#0$. Anleger).",
     {{Test::einesFehlt, {"KSt_Untergehende", "NPBV_Untergehende", "NPPV_Untergehende"}},
      kAnteileVeraeussert}},
    {"/FB/GJF/Festst_NichtAusgAgE/KSt/Regel_280", kFehlerRegel, Raum::anlegerTief, "BestandAgE", "10280",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"BestandAgE"}},
      {Test::gegeben, {"KSt_TH_EB"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"BestandAgE"}}, {Betrag::feld, {"KSt_TH_EB"}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_278(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/Regel_278", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference bestandAgE = relativeRef("BestandAgE", {kCur, 1, 1, 1, 1});
    const FieldReference kStVJ = relativeRef("KSt_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStTHEB = relativeRef("KSt_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvBestandAgE = relativeRef("NPBV_BestandAgE", {kCur, 1, 1, 1, 1});
    const FieldReference npbvvj = relativeRef("NPBV_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvtheb = relativeRef("NPBV_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvBestandAgE = relativeRef("NPPV_BestandAgE", {kCur, 1, 1, 1, 1});
    const FieldReference nppvvj = relativeRef("NPPV_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvtheb = relativeRef("NPPV_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList felder1{bestandAgE, kStVJ,          kStTHEB, npbvBestandAgE, npbvvj,
                                npbvtheb,   nppvBestandAgE, nppvvj,  nppvtheb};
    frame.reportWhere("BestandAgE", "10278",
                      "Die Angaben zur Feststellung und Ermittlung der noch nicht zur Ausschüttung verwendeten "
                      "ausschüttungsgleichen Erträge zum Ende des Geschäftsjahres sind einzugeben ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyAbsent(s, felder1));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_283(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeKoerperschaftenRegeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_286(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/Regel_286", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragsverwendung, "2")});
    const FieldReference kStUntergehende = relativeRef("KSt_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvUntergehende = relativeRef("NPBV_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvUntergehende = relativeRef("NPPV_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const FieldReference ertragsverwendungFilter0 =
        relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference vGnachGJAlle = relativeRef("VGnachGJ", {kCur, {1, 366}, 1, 1});
    const FieldReference ertragsverwendungAlle = relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1});
    const ReferenceList felder1{kStUntergehende, npbvUntergehende, nppvUntergehende};
    const ReferenceList ertragsverwendungFilter0Liste{ertragsverwendungFilter0};
    const ReferenceList vGnachGJAlleListe{vGnachGJAlle};
    const ReferenceList ertragsverwendungAlleListe{ertragsverwendungAlle};
    frame.reportWhere("KSt_Untergehende", "10286",
                      "Die aufgrund der Veräußerung von Spezial-Investmentanteilen untergegangenen noch nicht zur "
                      "Ausschüttung verwendeten ausschüttungsgleichen Erträge dürfen nur angegeben werden, wenn der "
                      "Anleger im Geschäftsjahr Spezial-Investmentanteile veräußert hat ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.anyGiven(s, felder1)) &&
                                 (holds(ctrl.allAbsent(s, ertragsverwendungFilter0Liste)) ||
                                  holds(vergleicheZahlen(ctrl, Equal,
                                                         {ctrl.countEqualString("1", s, vGnachGJAlleListe),
                                                          ctrl.countEqualString("2", s, ertragsverwendungAlleListe)})));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_289(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeKoerperschaftenRegeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_289a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeKoerperschaftenRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_289b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeKoerperschaftenRegeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_290(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeKoerperschaftenRegeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_682(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeAgeErmittlung(ctrl, indexes, kAgeKoerperschaftenRegeln[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_287(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_280(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
