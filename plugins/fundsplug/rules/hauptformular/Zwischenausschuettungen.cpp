// The interim distributions of the fiscal year: entries given together,
// decision dates inside the fiscal year, unique and in ascending order.
#include "ruleruntime/core/RepetitionNotUniqueErrorCache.h"
#include "ruleruntime/core/ValueLists.h"
#include "ruleruntime/formats/IndexHilfen.h"
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_49(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Zwischen/Regel_49", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference auszahlung1 = relativeRef("Auszahlung_1", {1, 1, kCur, 1});
    const FieldReference aAnt1 = relativeRef("AAnt_1", {1, 1, kCur, 1});
    const ReferenceList felder1{beschluss1, auszahlung1, aAnt1};
    frame.reportWhere(
        "Beschluss_1", "10049",
        "Bei einer Zwischenausschüttung sind das Datum der Beschlussfassung, das Datum der Auszahlung und die ausgegebenen Anteile zum Zeitpunkt der Beschlussfassung über die Zwischenausschüttung gemeinsam anzugeben ($#2$. Zwischenausschüttung).",
        [&](const IterationState& s) {
            return holds(ctrl.partlyGiven(s, felder1));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_54(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Zwischen/Regel_54", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference auszahlung1 = relativeRef("Auszahlung_1", {1, 1, kCur, 1});
    const ReferenceList felder1{beschluss1, auszahlung1};
    frame.reportWhere(
        "Auszahlung_1", "10054",
        "Das Datum der Beschlussfassung über die Zwischenausschüttung darf nicht nach dem Datum der Auszahlung liegen ($#2$. Zwischenausschüttung).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, felder1)) &&
                   holds(vergleicheDaten(ctrl, Greater, {ctrl.getDate(s, beschluss1), ctrl.getDate(s, auszahlung1)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_87(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_87", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const ReferenceList beschluss1Liste{beschluss1};
    const std::vector<long> schluesselEbenen{3};
    const int festeEbene = frame.getSpace().getWildcardLayer();
    RepetitionNotUniqueErrorCache duplikate;
    frame.setBeforeChain([&](const IterationState& s) {
        if (equalIndicesFrom(s.getIndexes(), frame.getSpace().getLower(), 3)) duplikate.clear();
    });
    frame.reportWhere(
        "Beschluss_1", "10087", "Das Datum des Beschlusses über die Zwischenausschüttung muss eindeutig sein.",
        [&](const IterationState& s) {
            return holds(ctrl.isRepetitionNotUnique(s, beschluss1Liste, schluesselEbenen, duplikate, festeEbene));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_88(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Zwischen/Regel_88", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference zwischenGruppe = absoluteRef("/InvSt1/Ertragsverw/Zwischen", {1, 1, kCur});
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList zwischenGruppeListe{zwischenGruppe};
    const ReferenceList beschluss1Liste{beschluss1};
    const ReferenceList endeGJ1Liste{endeGJ1};
    frame.reportWhere(
        "Beschluss_1", "10088",
        "Das Datum der Beschlussfassung über die $#2$. Zwischenausschüttung darf nicht nach dem Ende des Geschäftsjahres liegen.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, zwischenGruppeListe)) && holds(ctrl.allGiven(s, beschluss1Liste)) &&
                   holds(ctrl.allGiven(s, endeGJ1Liste)) &&
                   holds(vergleicheDaten(ctrl, Greater, {ctrl.getDate(s, beschluss1), ctrl.getDate(s, endeGJ1)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_246(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Zwischen/Regel_246", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference zwischenGruppe = absoluteRef("/InvSt1/Ertragsverw/Zwischen", {1, 1, kCur});
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference ertragsverwendungAlle = relativeRef("Ertragsverwendung", {{1, 150}, {1, 366}, 1, 1});
    const ReferenceList zwischenGruppeListe{zwischenGruppe};
    const ReferenceList beschluss1Liste{beschluss1};
    const ReferenceList ertragsverwendungAlleListe{ertragsverwendungAlle};
    frame.reportWhere(
        "Beschluss_1", "10246",
        "Im Fall einer Zwischenausschüttung müssen Angaben zur Zwischenausschüttung auf der Anlage ATV eingegeben werden ($#2$. Zwischenausschüttung).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, zwischenGruppeListe)) && holds(ctrl.allGiven(s, beschluss1Liste)) &&
                   holds(ctrl.noneInList(s, ertragsverwendungAlleListe, makeValueSet("1")));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_433(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Zwischen/Regel_433", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference zwischenGruppe = absoluteRef("/InvSt1/Ertragsverw/Zwischen", {1, 1, kCur});
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const ReferenceList zwischenGruppeListe{zwischenGruppe};
    const ReferenceList beschluss1Liste{beschluss1};
    const ReferenceList beginnGJListe{beginnGJ};
    frame.reportWhere(
        "Beschluss_1", "10433",
        "Das Datum der Beschlussfassung über die $#2$. Zwischenausschüttung darf nicht vor dem Beginn des Geschäftsjahres liegen.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, zwischenGruppeListe)) && holds(ctrl.allGiven(s, beschluss1Liste)) &&
                   holds(ctrl.allGiven(s, beginnGJListe)) &&
                   holds(vergleicheDaten(ctrl, Less, {ctrl.getDate(s, beschluss1), ctrl.getDate(s, beginnGJ)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_447(MainValidatorController& ctrl, const Indizes& indexes) const
{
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
        "Die Zwischenausschüttungen müssen aufsteigend nach dem Datum der Beschlussfassung sortiert sein ($#2$. Zwischenausschüttung).",
        [&](const IterationState& s) {
            return holds(vergleicheDaten(ctrl, GreaterEqual,
                                         {ctrl.maxDatum(s, beschluss1Filter0Liste), ctrl.getDate(s, beschluss1)}));
        });
}

}  // namespace tazu_invstg51feststellung_4
