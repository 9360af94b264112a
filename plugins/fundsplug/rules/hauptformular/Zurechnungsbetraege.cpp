// Attribution amounts of the fiscal year on Anlage FB.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Kettenregel.h"
#include "rules/hauptformular/Kettenbausteine.h"
#include "rules/hauptformular/Untergangsbetrag.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;
using namespace hauptformular;

void R_tazu_invstg51feststellung_4::mvk_Regel_268(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_Zurechnungsbetraege/Regel_268", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference bestandZurech = relativeRef("BestandZurech", {kCur, 1, 1, 1});
    const FieldReference vj1 = relativeRef("VJ_1", {kCur, 1, 1, 1, 1});
    const FieldReference zuBeEB = relativeRef("ZuBe_EB", {kCur, 1, 1, 1, 1});
    const FieldReference to = relativeRef("TO", {1, 1, 1});
    const ReferenceList felder1{bestandZurech, vj1, zuBeEB};
    const ReferenceList toListe{to};
    frame.reportWhere("BestandZurech", "10268",
                      "Es wurde erklärt, dass die Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG ausgeübt wurde "
                      "(Vordruck InvSt 1, Zeile 10). Die Angaben zur Ermittlung und Feststellung der noch nicht zur "
                      "Ausschüttung verwendeten Zurechnungsbeträge im Sinne des § 35 Absatz 3 InvStG zum Ende des "
                      "Geschäftsjahres fehlen jedoch ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyAbsent(s, felder1)) && holds(ctrl.allGiven(s, toListe)) &&
                                 holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, to), "1"));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_271(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_Zurechnungsbetraege/Zurechnungsbetraege/Regel_271", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference zuBeEB = relativeRef("ZuBe_EB", {kCur, 1, 1, 1, 1});
    const FieldReference vj1 = relativeRef("VJ_1", {kCur, 1, 1, 1, 1});
    const FieldReference gj1 = relativeRef("GJ_1", {kCur, 1, 1, 1, 1});
    const FieldReference ausg1 = relativeRef("Ausg_1", {kCur, 1, 1, 1, 1});
    const FieldReference untergehende1 = relativeRef("Untergehende_1", {kCur, 1, 1, 1, 1});
    const ReferenceList zuBeEBListe{zuBeEB};
    const ReferenceList vj1Liste{vj1};
    frame.reportWhere(
        "ZuBe_EB", "10271", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, zuBeEBListe)) && holds(ctrl.allGiven(s, vj1Liste)) &&
                   holds(
                       vergleicheZahlen(ctrl, NotEqual,
                                        {ctrl.getNumber(s, zuBeEB), ctrl.getNumber(s, vj1)
                                                                        .add(ctrl.getNumber(s, gj1))
                                                                        .subtract(ctrl.getNumber(s, ausg1))
                                                                        .subtract(ctrl.getNumber(s, untergehende1))}));
        });
}

namespace {

const Untergangsbetrag kUntergegangeneZurechnungsbetraege{
    "/FB/GJF/Festst_Zurechnungsbetraege/Zurechnungsbetraege/Regel_300", "Untergehende_1", "10300",
    "Die untergegangenen Zurechnungsbeträge aufgrund der Veräußerung von Spezial-Investmentanteilen dürfen nur "
    "angegeben werden, sofern im Geschäftsjahr eine Veräußerung von Spezial-Investmentanteilen erfolgt ist ($#0$. "
    "Anleger)."};

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_Zurechnungsbetraege/Zurechnungsbetraege/Regel_299", kFehlerRegel, Raum::anlegerTief, "Untergehende_1", "10299",
     "Aufgrund einer Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr sind die "
     "untergegangenen Zurechnungsbeträge anzugeben ($#0$. Anleger).",
     {{Test::fehlt, {"Untergehende_1"}},
      kAnteileVeraeussert,
      {Test::gegebenText, {"TO"}, {"1"}}}},
    {"/FB/GJF/Festst_Zurechnungsbetraege/Regel_268a", kFehlerRegel, Raum::anleger, "BestandZurech", "10268a",
     "Es wurde erklärt, dass die Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG nicht "
     "ausgeübt wurde (Vordruck InvSt 1, Zeile 10). Somit sind keine Angaben zur Ermittlung und "
     "Feststellung der noch nicht zur Ausschüttung verwendeten Zurechnungsbeträge im Sinne des § "
     "35 Absatz 3 InvStG zum Ende des Geschäftsjahres zulässig ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/Festst_Zurechnungsbetraege"}},
      {Test::gegeben, {"TO"}},
      {Test::text, {"TO"}, {"2"}}}},
    {"/FB/GJF/Festst_Zurechnungsbetraege/Regel_272", kFehlerRegel, Raum::anleger, "BestandZurech", "10272",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"BestandZurech"}},
      {Test::gegeben, {"ZuBe_EB"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"BestandZurech"}}, {Betrag::feld, {"ZuBe_EB"}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_300(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeUntergangsbetrag(ctrl, indexes, kUntergegangeneZurechnungsbetraege);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_299(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_268a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_272(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

}  // namespace tazu_invstg51feststellung_4
