// The partial values of Anlage FB: balance-sheet dates and their amounts.
#include "ruleruntime/core/RepetitionNotUniqueErrorCache.h"
#include "ruleruntime/formats/IndexHilfen.h"
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_208(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_208", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference bsGruppe = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference bilanzstichtagAnleger = relativeRef("BilanzstichtagAnleger", {kCur, 1, kCur, 1});
    const FieldReference beginnGJ = relativeRef("BeginnGJ", {1, 1});
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList bsGruppeListe{bsGruppe};
    const ReferenceList felder1{bilanzstichtagAnleger, beginnGJ, endeGJ1};
    frame.reportWhere(
        "BilanzstichtagAnleger", "10208",
        "Der Bilanzstichtag des Anlegers muss innerhalb des Geschäftsjahres des Investmentfonds (siehe Zeile 2 des Vordrucks InvSt 1) liegen ($#0$. Anleger, $#2$. Bilanzstichtag).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, bsGruppeListe)) && holds(ctrl.allGiven(s, felder1)) &&
                   (holds(vergleicheDaten(ctrl, Less,
                                          {ctrl.getDate(s, bilanzstichtagAnleger), ctrl.getDate(s, beginnGJ)})) ||
                    holds(vergleicheDaten(ctrl, Greater,
                                          {ctrl.getDate(s, bilanzstichtagAnleger), ctrl.getDate(s, endeGJ1)})));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_209(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_209", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference bsGruppe = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference kStTFG = relativeRef("KSt_TFG", {kCur, 1, kCur, 1});
    const FieldReference npbvtfg = relativeRef("NPBV_TFG", {kCur, 1, kCur, 1});
    const FieldReference nppvtfg = relativeRef("NPPV_TFG", {kCur, 1, kCur, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference fondsTeilfreistellungsgewinnAnlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList bsGruppeListe{bsGruppe};
    const ReferenceList felder1{kStTFG, npbvtfg, nppvtfg};
    const ReferenceList tfgListe{tfg};
    frame.reportWhere(
        "KSt_TFG", "10209",
        "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist beim $#0$. Anleger, $#2$. Bilanzstichtag der Fonds-Teilfreistellungsgewinn zum Bilanzstichtag des Anlegers anzugeben.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, bsGruppeListe)) && holds(ctrl.anyAbsent(s, felder1)) &&
                   holds(ctrl.allGiven(s, tfgListe)) &&
                   (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "1")) ||
                    holds(ctrl.compareStringLiteral(
                        Equal, ctrl.getString(s, fondsTeilfreistellungsgewinnAnlegerindividuell), "1")));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_211(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_211", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference bsGruppe = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference abkommensgewinnTeilwert = relativeRef("Abkommensgewinn_Teilwert", {kCur, 1, kCur, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fondsAbkommensgewinnAnlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList bsGruppeListe{bsGruppe};
    const ReferenceList abkommensgewinnTeilwertListe{abkommensgewinnTeilwert};
    const ReferenceList abkommensgewinnErmitteltListe{abkommensgewinnErmittelt};
    frame.reportWhere(
        "Abkommensgewinn_Teilwert", "10211",
        "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist beim $#0$. Anleger, $#2$. Bilanzstichtag der Fonds-Abkommensgewinn zum Bilanzstichtag des Anlegers anzugeben.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, bsGruppeListe)) && holds(ctrl.allAbsent(s, abkommensgewinnTeilwertListe)) &&
                   holds(ctrl.allGiven(s, abkommensgewinnErmitteltListe)) &&
                   (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fondsAbkommensgewinnAnlegerindividuell),
                                                    "1")));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_222(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/Regel_222", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference teilwertGruppe = absoluteRef("/FB/Teilwert", {kCur, 1});
    const FieldReference bilanzstichtagAnleger = relativeRef("BilanzstichtagAnleger", {kCur, 1, kCur, 1});
    const ReferenceList teilwertGruppeListe{teilwertGruppe};
    const ReferenceList bilanzstichtagAnlegerListe{bilanzstichtagAnleger};
    const std::vector<long> schluesselEbenen{3};
    const int festeEbene = frame.getSpace().getWildcardLayer();
    RepetitionNotUniqueErrorCache duplikate;
    frame.setBeforeChain([&](const IterationState& s) {
        if (equalIndicesFrom(s.getIndexes(), frame.getSpace().getLower(), 3)) duplikate.clear();
    });
    frame.reportWhere(
        "BilanzstichtagAnleger", "10222",
        "Das Datum des Bilanzstichtags des Anlegers im Geschäftsjahr des Investmentfonds muss eindeutig sein ($#0$. Anleger, $#2$. Bilanzstichtag).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, teilwertGruppeListe)) &&
                   holds(ctrl.isRepetitionNotUnique(s, bilanzstichtagAnlegerListe, schluesselEbenen, duplikate,
                                                    festeEbene));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_303(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_303", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference bsGruppe = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference abkommensgewinnTeilwert = relativeRef("Abkommensgewinn_Teilwert", {kCur, 1, kCur, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fondsAbkommensgewinnAnlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList bsGruppeListe{bsGruppe};
    const ReferenceList abkommensgewinnTeilwertListe{abkommensgewinnTeilwert};
    const ReferenceList abkommensgewinnErmitteltListe{abkommensgewinnErmittelt};
    frame.reportWhere(
        "Abkommensgewinn_Teilwert", "10303",
        "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Beim $#0$. Anleger, $#2$. Bilanzstichtag ist daher keine Angabe des Fonds-Abkommensgewinns zum Bilanzstichtag des Anlegers zulässig.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, bsGruppeListe)) && holds(ctrl.allGiven(s, abkommensgewinnTeilwertListe)) &&
                   holds(ctrl.allGiven(s, abkommensgewinnErmitteltListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2")) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fondsAbkommensgewinnAnlegerindividuell),
                                                   "2"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_304(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_304", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference bsGruppe = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference aktiengewinnTeilwert = relativeRef("Aktiengewinn_Teilwert", {kCur, 1, kCur, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fondsAktiengewinnAnlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList bsGruppeListe{bsGruppe};
    const ReferenceList aktiengewinnTeilwertListe{aktiengewinnTeilwert};
    const ReferenceList aktiengewinnErmitteltListe{aktiengewinnErmittelt};
    frame.reportWhere(
        "Aktiengewinn_Teilwert", "10304",
        "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Beim $#0$. Anleger, $#2$. Bilanzstichtag ist daher keine Angabe des Fonds-Aktiengewinns zum Bilanzstichtag des Anlegers zulässig.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, bsGruppeListe)) && holds(ctrl.allGiven(s, aktiengewinnTeilwertListe)) &&
                   holds(ctrl.allGiven(s, aktiengewinnErmitteltListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "2")) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fondsAktiengewinnAnlegerindividuell), "2"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_305(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/BS/Regel_305", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference bsGruppe = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference kStTFG = relativeRef("KSt_TFG", {kCur, 1, kCur, 1});
    const FieldReference npbvtfg = relativeRef("NPBV_TFG", {kCur, 1, kCur, 1});
    const FieldReference nppvtfg = relativeRef("NPPV_TFG", {kCur, 1, kCur, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference fondsTeilfreistellungsgewinnAnlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList bsGruppeListe{bsGruppe};
    const ReferenceList felder1{kStTFG, npbvtfg, nppvtfg};
    const ReferenceList tfgListe{tfg};
    frame.reportWhere(
        "KSt_TFG", "10305",
        "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Beim $#0$. Anleger, $#2$. Bilanzstichtag ist daher keine Angabe des Fonds-Teilfreistellungsgewinns zum Bilanzstichtag des Anlegers zulässig.",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, bsGruppeListe)) && holds(ctrl.anyGiven(s, felder1)) &&
                   holds(ctrl.allGiven(s, tfgListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2")) &&
                   holds(ctrl.compareStringLiteral(
                       Equal, ctrl.getString(s, fondsTeilfreistellungsgewinnAnlegerindividuell), "2"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_448(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Teilwert/Regel_448", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference bsGruppe = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    const FieldReference bsGruppeAussen = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl, {comparePositions(bsGruppe, Less, bsGruppeAussen)});
    const FieldReference bilanzstichtagAnlegerFilter0 =
        relativeRef("BilanzstichtagAnleger", {kCur, 1, {1, 5}, 1}, &FP_filterCond0);
    const FieldReference bilanzstichtagAnleger = relativeRef("BilanzstichtagAnleger", {kCur, 1, kCur, 1});
    const ReferenceList bilanzstichtagAnlegerFilter0Liste{bilanzstichtagAnlegerFilter0};
    frame.reportWhere(
        "BilanzstichtagAnleger", "10448",
        "Die Bilanzstichtage des Anlegers im Geschäftsjahr des Investmentfonds müssen aufsteigend sortiert sein ($#0$. Anleger, $#2$. Bilanzstichtag).",
        [&](const IterationState& s) {
            return holds(vergleicheDaten(
                ctrl, GreaterEqual,
                {ctrl.maxDatum(s, bilanzstichtagAnlegerFilter0Liste), ctrl.getDate(s, bilanzstichtagAnleger)}));
        });
}

}  // namespace tazu_invstg51feststellung_4
