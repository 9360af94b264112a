// The interim distributions of the fiscal year: entries given together,
// decision dates inside the fiscal year, unique and in ascending order.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Eindeutigkeit.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of the rules on the interim distributions that test single statements or dates.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/InvSt1/Ertragsverw/Zwischen/Regel_49", kFehlerRegel, Raum::zwischenausschuettungen, "Beschluss_1", "10049",
     "Bei einer Zwischenausschüttung sind das Datum der Beschlussfassung, das Datum der Auszahlung "
     "und die ausgegebenen Anteile zum Zeitpunkt der Beschlussfassung über die "
     "Zwischenausschüttung gemeinsam anzugeben ($#2$. Zwischenausschüttung).",
     {{Test::teilweise, {"Beschluss_1", "Auszahlung_1", "AAnt_1"}}}},
    {"/InvSt1/Ertragsverw/Zwischen/Regel_246", kFehlerRegel, Raum::zwischenausschuettungen, "Beschluss_1", "10246",
     "Im Fall einer Zwischenausschüttung müssen Angaben zur Zwischenausschüttung auf der Anlage "
     "ATV eingegeben werden ($#2$. Zwischenausschüttung).",
     {{Test::gegeben, {"/InvSt1/Ertragsverw/Zwischen"}},
      {Test::gegeben, {"Beschluss_1"}},
      {Test::keinesInListe, {"Ertragsverwendung**"}, {"1"}}}},
    {"/InvSt1/Ertragsverw/Zwischen/Regel_54", kFehlerRegel, Raum::zwischenausschuettungen, "Auszahlung_1", "10054",
     "Das Datum der Beschlussfassung über die Zwischenausschüttung darf nicht nach dem Datum der Auszahlung liegen "
     "($#2$. Zwischenausschüttung).",
     {{Test::gegeben, {"Beschluss_1", "Auszahlung_1"}},
      {Test::datum, {"Beschluss_1", "Auszahlung_1"}, {}, {}, Greater}}},
    // The decision date against the bounds of the fiscal year: not after its end, not before its beginning.
    {"/InvSt1/Ertragsverw/Zwischen/Regel_88", kFehlerRegel, Raum::zwischenausschuettungen, "Beschluss_1", "10088",
     "Das Datum der Beschlussfassung über die $#2$. Zwischenausschüttung darf nicht nach dem Ende des Geschäftsjahres "
     "liegen.",
     {{Test::gegeben, {"/InvSt1/Ertragsverw/Zwischen"}},
      {Test::gegeben, {"Beschluss_1"}},
      {Test::gegeben, {"EndeGJ_1"}},
      {Test::datum, {"Beschluss_1", "EndeGJ_1"}, {}, {}, Greater}}},
    {"/InvSt1/Ertragsverw/Zwischen/Regel_433", kFehlerRegel, Raum::zwischenausschuettungen, "Beschluss_1", "10433",
     "Das Datum der Beschlussfassung über die $#2$. Zwischenausschüttung darf nicht vor dem Beginn des Geschäftsjahres "
     "liegen.",
     {{Test::gegeben, {"/InvSt1/Ertragsverw/Zwischen"}},
      {Test::gegeben, {"Beschluss_1"}},
      {Test::gegeben, {"BeginnGJ"}},
      {Test::datum, {"Beschluss_1", "BeginnGJ"}, {}, {}, Less}}},
};
// clang-format on

}  // namespace

// Looks for a decision date that occurs more than once among the interim distributions. Unlike
// rule 447 it has no early return for a partial validation.
void R_tazu_invstg51feststellung_4::mvk_Regel_87(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_87", kFehlerRegel);
    // The space spans at most 25 interim distributions. When the given indexes leave none of them,
    // there is nothing to check and the rule ends without a message.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const ReferenceList beschluss1Liste{beschluss1};
    meldeWiederholteWerte(frame, nullptr, false, beschluss1Liste, 3, "Beschluss_1", "10087",
                          "Das Datum des Beschlusses über die Zwischenausschüttung muss eindeutig sein.");
}

// Compares the decision date of an entry with the latest date among the entries before it, not
// just with its direct neighbour. For 1 March, 10 June, 1 April and 1 May, both the third and the
// fourth entry are reported, because 10 June precedes them.
void R_tazu_invstg51feststellung_4::mvk_Regel_447(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_447", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference zwischenGruppe = absoluteRef("/InvSt1/Ertragsverw/Zwischen", {1, 1, kCur});
    // Same group and index as above, but the final flag ties it to the entry being checked, while
    // zwischenGruppe follows the candidate row of the filter. Without that distinction a position
    // would be compared with itself and Less could never hold.
    const FieldReference zwischenGruppeAussen =
        absoluteRef("/InvSt1/Ertragsverw/Zwischen", {1, 1, kCur}, nullptr, true);
    // Lets through only the entries that stand before the one being checked: for entry 3 these are
    // 1 and 2.
    const DataFilter FP_filterCond0(ctrl, {comparePositions(zwischenGruppe, Less, zwischenGruppeAussen)});
    // The range 1 to 25 matches the cap of the instance space above. Raising only one of them
    // would leave later entries unchecked or missing from the maximum.
    const FieldReference beschluss1Filter0 = relativeRef("Beschluss_1", {1, 1, {1, 25}, 1}, &FP_filterCond0);
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const ReferenceList beschluss1Filter0Liste{beschluss1Filter0};
    frame.reportWhere(
        "Beschluss_1", "10447",
        "Die Zwischenausschüttungen müssen aufsteigend nach dem Datum der Beschlussfassung sortiert sein ($#2$. "
        "Zwischenausschüttung).",
        [&](const IterationState& s) {
            // GreaterEqual makes equal dates an error as well, so the order has to be strictly
            // ascending; two entries of 5 May break this rule as well as rule 87.
            return holds(vergleicheDaten(ctrl, GreaterEqual,
                                         {ctrl.maxDatum(s, beschluss1Filter0Liste), ctrl.getDate(s, beschluss1)}));
        });
}

// All three entries or none: a decision and a payment date without AAnt_1 is an error. The date
// rules below skip missing dates, so an incomplete entry is caught here.
void R_tazu_invstg51feststellung_4::mvk_Regel_49(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// The doubled star reaches over the investors and their Anlagen ATV together. A single "1" in any
// of those rows therefore satisfies the rule for all interim distributions, and without one each
// given decision date is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_246(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Both dates must be given before they are compared. Greater lets a payment on the day of the
// decision pass; a decision on 6 May with payment on 5 May is reported at Auszahlung_1.
void R_tazu_invstg51feststellung_4::mvk_Regel_54(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// The last day still belongs to the fiscal year: with an end of 31 December, a decision on that
// day passes and one on 1 January after it does not. Without EndeGJ_1 nothing is compared.
void R_tazu_invstg51feststellung_4::mvk_Regel_88(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Lower bound to go with rule 88, again with the boundary day allowed. The rules are independent,
// so a missing BeginnGJ silences only this one and the check against the end still runs.
void R_tazu_invstg51feststellung_4::mvk_Regel_433(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

}  // namespace tazu_invstg51feststellung_4
