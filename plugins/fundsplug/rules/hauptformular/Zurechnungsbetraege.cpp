// Attribution amounts of the fiscal year on Anlage FB.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of this file's rules, in the order of the bodies below.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_Zurechnungsbetraege/Regel_268", kFehlerRegel, Raum::anleger, "BestandZurech", "10268",
     "Es wurde erklärt, dass die Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG ausgeübt wurde "
     "(Vordruck InvSt 1, Zeile 10). Die Angaben zur Ermittlung und Feststellung der noch nicht zur "
     "Ausschüttung verwendeten Zurechnungsbeträge im Sinne des § 35 Absatz 3 InvStG zum Ende des "
     "Geschäftsjahres fehlen jedoch ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::einesFehlt, {"BestandZurech", "VJ_1", "ZuBe_EB"}},
      {Test::gegebenText, {"TO"}, {"1"}}}},
    {"/FB/GJF/Festst_Zurechnungsbetraege/Zurechnungsbetraege/Regel_271", kFehlerRegel, Raum::anlegerTief, "ZuBe_EB", "10271",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"ZuBe_EB"}},
      {Test::gegeben, {"VJ_1"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"ZuBe_EB"}}, {Betrag::saldo, {"VJ_1", "+GJ_1", "-Ausg_1", "-Untergehende_1"}}}}},
    {"/FB/GJF/Festst_Zurechnungsbetraege/Zurechnungsbetraege/Regel_300", kFehlerRegel, Raum::anlegerTief,
     "Untergehende_1", "10300",
     "Die untergegangenen Zurechnungsbeträge aufgrund der Veräußerung von Spezial-Investmentanteilen dürfen nur "
     "angegeben werden, sofern im Geschäftsjahr eine Veräußerung von Spezial-Investmentanteilen erfolgt ist ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"Untergehende_1"}},
      kKeineVeraeusserung},
     true, kVeraeusserungsfilter},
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

// Applies only where TO is "1"; then a single missing field among BestandZurech, VJ_1 and ZuBe_EB
// is an error. Rules 271 and 272 skip missing operands and rely on this check to report them in
// that case.
void R_tazu_invstg51feststellung_4::mvk_Regel_268(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Recomputes the closing balance from the opening one: 500 in VJ_1 plus 200 in GJ_1, less 100 in
// Ausg_1 and 50 in Untergehende_1, must give 550 in ZuBe_EB. The row requires only ZuBe_EB and
// VJ_1 to be given, so a missing movement does not stop the check.
void R_tazu_invstg51feststellung_4::mvk_Regel_271(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Forbids the lost amount where no sale took place. This is the one row here that carries a
// filter, kVeraeusserungsfilter, after its tests, so it cannot be reduced to its test list when it
// is copied or moved.
void R_tazu_invstg51feststellung_4::mvk_Regel_300(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// Mirror of rule 300: that one needs Untergehende_1 given, this one needs it missing, so an
// investor can break only one of them. The test for "1" in TO matters because rule 268a allows no
// entries in this group when TO is "2"; without it the two rules would contradict each other.
void R_tazu_invstg51feststellung_4::mvk_Regel_299(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Counterpart of rule 268 for a TO of "2". It tests the group and not single fields, so one entry
// anywhere in it is enough, even if BestandZurech, where the error is shown, is empty. A missing
// TO triggers neither rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_268a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// Last link of the chain: the balance checked by rule 271 must reappear unchanged in
// BestandZurech, so 550 there calls for 550 here. The index follows the order of the rows, not the
// rule numbers.
void R_tazu_invstg51feststellung_4::mvk_Regel_272(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

}  // namespace tazu_invstg51feststellung_4
