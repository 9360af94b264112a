// The interim distributions of the fiscal year: entries given together,
// decision dates inside the fiscal year, unique and in ascending order.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Kettenregel.h"
#include "rules/hauptformular/Eindeutigkeit.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;
using namespace hauptformular;

namespace {

// The rows of the rules on the interim distributions that test single statements.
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
};
// clang-format on

// The decision date of an interim distribution against a bound of the
// fiscal year: it may not lie after its end nor before its beginning.
struct Beschlussgrenze {
    const char* pfad;
    const char* grenze;           // the bound's date on form InvSt 1 ({1, 1})
    Vergleichsoperator verboten;  // the decision date op the bound that is reported
    const char* id;
    const char* text;
};

const Beschlussgrenze kBeschlussgrenzen[] = {
    {"/InvSt1/Ertragsverw/Zwischen/Regel_88", "EndeGJ_1", Greater, "10088",
     "Das Datum der Beschlussfassung über die $#2$. Zwischenausschüttung darf nicht nach dem Ende des Geschäftsjahres "
     "liegen."},
    {"/InvSt1/Ertragsverw/Zwischen/Regel_433", "BeginnGJ", Less, "10433",
     "Das Datum der Beschlussfassung über die $#2$. Zwischenausschüttung darf nicht vor dem Beginn des Geschäftsjahres "
     "liegen."},
};

void pruefeBeschlussgrenze(MainValidatorController& ctrl, const std::vector<long>& indexes,
                           const Beschlussgrenze& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference zwischenGruppe = absoluteRef("/InvSt1/Ertragsverw/Zwischen", {1, 1, kCur});
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference grenze = relativeRef(zeile.grenze, {1, 1});
    const ReferenceList zwischenGruppeListe{zwischenGruppe};
    const ReferenceList beschluss1Liste{beschluss1};
    const ReferenceList grenzeListe{grenze};
    frame.reportWhere("Beschluss_1", zeile.id, zeile.text, [&](const IterationState& s) {
        return holds(ctrl.allGiven2(s, zwischenGruppeListe)) && holds(ctrl.allGiven(s, beschluss1Liste)) &&
               holds(ctrl.allGiven(s, grenzeListe)) &&
               holds(vergleicheDaten(ctrl, zeile.verboten, {ctrl.getDate(s, beschluss1), ctrl.getDate(s, grenze)}));
    });
}

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_54(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Zwischen/Regel_54", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference auszahlung1 = relativeRef("Auszahlung_1", {1, 1, kCur, 1});
    const ReferenceList felder1{beschluss1, auszahlung1};
    frame.reportWhere(
        "Auszahlung_1", "10054",
        "Das Datum der Beschlussfassung über die Zwischenausschüttung darf nicht nach dem Datum der Auszahlung liegen "
        "($#2$. Zwischenausschüttung).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, felder1)) &&
                   holds(vergleicheDaten(ctrl, Greater, {ctrl.getDate(s, beschluss1), ctrl.getDate(s, auszahlung1)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_87(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_87", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const ReferenceList beschluss1Liste{beschluss1};
    meldeWiederholteWerte(frame, nullptr, false, beschluss1Liste, 3, "Beschluss_1", "10087",
                          "Das Datum des Beschlusses über die Zwischenausschüttung muss eindeutig sein.");
}

void R_tazu_invstg51feststellung_4::mvk_Regel_447(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_447", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference zwischenGruppe = absoluteRef("/InvSt1/Ertragsverw/Zwischen", {1, 1, kCur});
    const FieldReference zwischenGruppeAussen =
        absoluteRef("/InvSt1/Ertragsverw/Zwischen", {1, 1, kCur}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl, {comparePositions(zwischenGruppe, Less, zwischenGruppeAussen)});
    const FieldReference beschluss1Filter0 = relativeRef("Beschluss_1", {1, 1, {1, 25}, 1}, &FP_filterCond0);
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const ReferenceList beschluss1Filter0Liste{beschluss1Filter0};
    frame.reportWhere(
        "Beschluss_1", "10447",
        "Die Zwischenausschüttungen müssen aufsteigend nach dem Datum der Beschlussfassung sortiert sein ($#2$. "
        "Zwischenausschüttung).",
        [&](const IterationState& s) {
            return holds(vergleicheDaten(ctrl, GreaterEqual,
                                         {ctrl.maxDatum(s, beschluss1Filter0Liste), ctrl.getDate(s, beschluss1)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_49(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_246(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_88(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBeschlussgrenze(ctrl, indexes, kBeschlussgrenzen[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_433(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBeschlussgrenze(ctrl, indexes, kBeschlussgrenzen[1]);
}

}  // namespace tazu_invstg51feststellung_4
