// Real-estate attribution amounts on Anlage FB.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Kettenregel.h"
#include "rules/hauptformular/Untergangsbetrag.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;
using namespace hauptformular;

void R_tazu_invstg51feststellung_4::mvk_Regel_273(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_ImmoZurechnungsbetraege/Regel_273", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference bestandImmoZurech = relativeRef("BestandImmoZurech", {kCur, 1, 1, 1});
    const FieldReference vj0 = relativeRef("VJ_0", {kCur, 1, 1, 1, 1});
    const FieldReference zuBeImmoEB = relativeRef("ZuBeImmo_EB", {kCur, 1, 1, 1, 1});
    const FieldReference immoTO = relativeRef("ImmoTO", {1, 1, 1});
    const ReferenceList felder1{bestandImmoZurech, vj0, zuBeImmoEB};
    const ReferenceList immoTOListe{immoTO};
    frame.reportWhere("BestandImmoZurech", "10273",
                      "Es wurde erklärt, dass die Immobilien-Transparenzoption nach § 33 Absatz 2 Satz 3 und Absatz 4 "
                      "Satz 1 InvStG ausgeübt wurde (Vordruck InvSt 1, Zeile 12). Die Angaben zur Ermittlung und "
                      "Feststellung der noch nicht zur Ausschüttung verwendeten Immobilien-Zurechnungsbeträge im Sinne "
                      "des § 35 Absatz 3a InvStG zum Ende des Geschäftsjahres fehlen jedoch ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyAbsent(s, felder1)) && holds(ctrl.allGiven(s, immoTOListe)) &&
                                 holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, immoTO), "1"));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_274(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_ImmoZurechnungsbetraege/Regel_274", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference feststImmoZurechnungsbetraegeGruppe =
        absoluteRef("/FB/GJF/Festst_ImmoZurechnungsbetraege", {kCur, 1, 1});
    const FieldReference immoTO = relativeRef("ImmoTO", {1, 1, 1});
    const ReferenceList feststImmoZurechnungsbetraegeGruppeListe{feststImmoZurechnungsbetraegeGruppe};
    const ReferenceList immoTOListe{immoTO};
    frame.reportWhere(
        "BestandImmoZurech", "10274",
        "Es wurde erklärt, dass die Immobilien-Transparenzoption nach § 33 Absatz 2 Satz 3 und Absatz 4 Satz 1 InvStG "
        "nicht ausgeübt wurde (Vordruck InvSt 1, Zeile 12). Somit sind keine Angaben zur Ermittlung und Feststellung "
        "der noch nicht zur Ausschüttung verwendeten Immobilien-Zurechnungsbeträge im Sinne des § 35 Absatz 3a InvStG "
        "zum Ende des Geschäftsjahres zulässig ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, feststImmoZurechnungsbetraegeGruppeListe)) &&
                   ((holds(ctrl.allGiven(s, immoTOListe)) &&
                     holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, immoTO), "2"))) ||
                    holds(ctrl.allAbsent(s, immoTOListe)));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_277(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_ImmoZurechnungsbetraege/ImmoZurechnungsbetraege/Regel_277", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference zuBeImmoEB = relativeRef("ZuBeImmo_EB", {kCur, 1, 1, 1, 1});
    const FieldReference vj0 = relativeRef("VJ_0", {kCur, 1, 1, 1, 1});
    const FieldReference gj0 = relativeRef("GJ_0", {kCur, 1, 1, 1, 1});
    const FieldReference ausg0 = relativeRef("Ausg_0", {kCur, 1, 1, 1, 1});
    const FieldReference untergehende0 = relativeRef("Untergehende_0", {kCur, 1, 1, 1, 1});
    const ReferenceList zuBeImmoEBListe{zuBeImmoEB};
    const ReferenceList vj0Liste{vj0};
    frame.reportWhere("ZuBeImmo_EB", "10277", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, zuBeImmoEBListe)) && holds(ctrl.allGiven(s, vj0Liste)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, NotEqual,
                                     {ctrl.getNumber(s, zuBeImmoEB), ctrl.getNumber(s, vj0)
                                                                         .add(ctrl.getNumber(s, gj0))
                                                                         .subtract(ctrl.getNumber(s, ausg0))
                                                                         .subtract(ctrl.getNumber(s, untergehende0))}));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_297(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_ImmoZurechnungsbetraege/ImmoZurechnungsbetraege/Regel_297", kFehlerRegel);
    if (!jederAnlegerGefiltert(frame, indexes)) return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragsverwendung, "2")});
    const FieldReference untergehende0 = relativeRef("Untergehende_0", {kCur, 1, 1, 1, 1});
    const FieldReference ertragsverwendungFilter0 =
        relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference vGnachGJAlle = relativeRef("VGnachGJ", {kCur, {1, 366}, 1, 1});
    const FieldReference ertragsverwendungAlle = relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1});
    const FieldReference immoTO = relativeRef("ImmoTO", {1, 1, 1});
    const ReferenceList untergehende0Liste{untergehende0};
    const ReferenceList ertragsverwendungFilter0Liste{ertragsverwendungFilter0};
    const ReferenceList vGnachGJAlleListe{vGnachGJAlle};
    const ReferenceList ertragsverwendungAlleListe{ertragsverwendungAlle};
    const ReferenceList immoTOListe{immoTO};
    frame.reportWhere("Untergehende_0", "10297",
                      "Aufgrund einer Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr sind die "
                      "untergegangenen Immobilien-Zurechnungsbeträge anzugeben ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, untergehende0Liste)) &&
                                 holds(ctrl.anyGiven(s, ertragsverwendungFilter0Liste)) &&
                                 holds(vergleicheZahlen(ctrl, Less,
                                                        {ctrl.countEqualString("1", s, vGnachGJAlleListe),
                                                         ctrl.countEqualString("2", s, ertragsverwendungAlleListe)})) &&
                                 holds(ctrl.allGiven(s, immoTOListe)) &&
                                 holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, immoTO), "1"));
                      });
}

namespace {

const Untergangsbetrag kUntergegangeneImmobilienZurechnungsbetraege{
    "/FB/GJF/Festst_ImmoZurechnungsbetraege/ImmoZurechnungsbetraege/Regel_298", "Untergehende_0", "10298",
    "Die untergegangenen Immobilien-Zurechnungsbeträge aufgrund der Veräußerung von Spezial-Investmentanteilen dürfen "
    "nur angegeben werden, sofern eine Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr erfolgt ist ($#0$. "
    "Anleger)."};

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_ImmoZurechnungsbetraege/Regel_276", kFehlerRegel, Raum::anleger, "BestandImmoZurech", "10276",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"BestandImmoZurech"}},
      {Test::gegeben, {"ZuBeImmo_EB"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"BestandImmoZurech"}}, {Betrag::feld, {"ZuBeImmo_EB"}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_298(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeUntergangsbetrag(ctrl, indexes, kUntergegangeneImmobilienZurechnungsbetraege);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_276(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

}  // namespace tazu_invstg51feststellung_4
