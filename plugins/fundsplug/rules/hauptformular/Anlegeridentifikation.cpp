// The identification of each investor on Anlage FB, unique across the
// declaration, and the fund-wide determinations each investor must carry.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_203(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_203", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference feststP33Abs2u4Gruppe = absoluteRef("/FB/GJF/Festst_P33Abs2u4", {kCur, 1, 1});
    const FieldReference immoTO = relativeRef("ImmoTO", {1, 1, 1});
    const ReferenceList feststP33Abs2u4GruppeListe{feststP33Abs2u4Gruppe};
    const ReferenceList immoTOListe{immoTO};
    frame.reportWhere(
        "ImmoErtraegevonZSIFanAnlegerdesDSIF", "10203",
        "Es wurde erklärt, dass die Immobilien-Transparenzoption ausgeübt wurde. Die Angabe zu der diesbezüglichen Feststellung fehlt jedoch ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                   holds(ctrl.allAbsent2(s, feststP33Abs2u4GruppeListe)) && holds(ctrl.allGiven(s, immoTOListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, immoTO), "1"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_210(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_210", kHinweisRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference fondsAktiengewinnAnlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference fondsAbkommensgewinnAnlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference fondsTeilfreistellungsgewinnAnlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference bsGruppeAlle = absoluteRef("/FB/Teilwert/BS", {kCur, 1, {1, 5}});
    const ReferenceList felder1{abkommensgewinnErmittelt, aktiengewinnErmittelt, tfg};
    const ReferenceList bsGruppeAlleListe{bsGruppeAlle};
    frame.reportWhere(
        "Abkommensgewinn_Teilwert", "10210",
        "Es wurde erklärt, dass der Fonds-Aktiengewinn, der Fonds-Abkommensgewinn und/oder der Fonds-Teilfreistellungsgewinn ermittelt und bekannt gemacht wurde, jedoch wurden keine Angaben für den Teilwertansatz nach § 49 Absatz 1 Satz 2 InvStG in den Zeilen 80 bis 85 der Anlage FB eingetragen ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                   holds(ctrl.anyGiven(s, felder1)) &&
                   (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fondsAktiengewinnAnlegerindividuell),
                                                    "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fondsAbkommensgewinnAnlegerindividuell),
                                                    "1")) ||
                    holds(ctrl.compareStringLiteral(
                        Equal, ctrl.getString(s, fondsTeilfreistellungsgewinnAnlegerindividuell), "1"))) &&
                   holds(ctrl.allAbsent2(s, bsGruppeAlleListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_418(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_418", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference fbGruppeAussen = absoluteRef("/FB", {kCur}, nullptr, true);
    const FieldReference steuernummer0Aussen = relativeRef("Steuernummer_0", {kCur, 1, 1}, nullptr, true);
    const FieldReference steuernummer0 = relativeRef("Steuernummer_0", {kCur, 1, 1});
    const DataFilter FP_filterCond0(ctrl, {comparePositions(fbGruppe, NotEqual, fbGruppeAussen),
                                           compareStrings(steuernummer0Aussen, Equal, steuernummer0)});
    const FieldReference steuernummer0Filter0 = relativeRef("Steuernummer_0", {{1, 150}, 1, 1}, &FP_filterCond0);
    const ReferenceList steuernummer0Filter0Liste{steuernummer0Filter0};
    frame.reportWhere("Steuernummer_0", "10418",
                      "Bei zwei oder mehr Anlegern wurde dieselbe Steuernummer angeben ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyGiven(s, steuernummer0Filter0Liste));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_419(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_419", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference fbGruppeAussen = absoluteRef("/FB", {kCur}, nullptr, true);
    const FieldReference wIdNrAussen = relativeRef("W_IdNr", {kCur, 1, 1}, nullptr, true);
    const FieldReference wIdNr = relativeRef("W_IdNr", {kCur, 1, 1});
    const DataFilter FP_filterCond0(
        ctrl, {comparePositions(fbGruppe, NotEqual, fbGruppeAussen), compareStrings(wIdNrAussen, Equal, wIdNr)});
    const FieldReference wIdNrFilter0 = relativeRef("W_IdNr", {{1, 150}, 1, 1}, &FP_filterCond0);
    const ReferenceList wIdNrFilter0Liste{wIdNrFilter0};
    frame.reportWhere("W_IdNr", "10419",
                      "Die Wirtschafts-Identifikationsnummer des Anlegers muss eindeutig sein ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyGiven(s, wIdNrFilter0Liste));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_420(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_420", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference fbGruppeAussen = absoluteRef("/FB", {kCur}, nullptr, true);
    const FieldReference isin0Aussen = relativeRef("ISIN_0", {kCur, 1, 1}, nullptr, true);
    const FieldReference isin0 = relativeRef("ISIN_0", {kCur, 1, 1});
    const DataFilter FP_filterCond0(
        ctrl, {comparePositions(fbGruppe, NotEqual, fbGruppeAussen), compareStrings(isin0Aussen, Equal, isin0)});
    const FieldReference isin0Filter0 = relativeRef("ISIN_0", {{1, 150}, 1, 1}, &FP_filterCond0);
    const ReferenceList isin0Filter0Liste{isin0Filter0};
    frame.reportWhere("ISIN_0", "10420", "Die ISIN des Anlegers muss eindeutig sein ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyGiven(s, isin0Filter0Liste));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_422(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_422", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference fbGruppeAussen = absoluteRef("/FB", {kCur}, nullptr, true);
    const FieldReference idNrAussen = relativeRef("IdNr", {kCur, 1, 1}, nullptr, true);
    const FieldReference idNr = relativeRef("IdNr", {kCur, 1, 1});
    const DataFilter FP_filterCond0(
        ctrl, {comparePositions(fbGruppe, NotEqual, fbGruppeAussen), compareStrings(idNrAussen, Equal, idNr)});
    const FieldReference idNrFilter0 = relativeRef("IdNr", {{1, 150}, 1, 1}, &FP_filterCond0);
    const ReferenceList idNrFilter0Liste{idNrFilter0};
    frame.reportWhere("IdNr", "10422", "Die Identifikationsnummer des Anlegers muss eindeutig sein ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyGiven(s, idNrFilter0Liste));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_423(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_423", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference fbGruppeAussen = absoluteRef("/FB", {kCur}, nullptr, true);
    const FieldReference auslIdAussen = relativeRef("AuslId", {kCur, 1, 1}, nullptr, true);
    const FieldReference auslId = relativeRef("AuslId", {kCur, 1, 1});
    const DataFilter FP_filterCond0(
        ctrl, {comparePositions(fbGruppe, NotEqual, fbGruppeAussen), compareStrings(auslIdAussen, Equal, auslId)});
    const FieldReference auslIdFilter0 = relativeRef("AuslId", {{1, 150}, 1, 1}, &FP_filterCond0);
    const ReferenceList auslIdFilter0Liste{auslIdFilter0};
    frame.reportWhere(
        "AuslId", "10423",
        "Das ausländische eindeutige Identifikationsmerkmal des Anlegers muss eindeutig sein ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                   holds(ctrl.anyGiven(s, auslIdFilter0Liste));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_424(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_424", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference fbGruppeAussen = absoluteRef("/FB", {kCur}, nullptr, true);
    const FieldReference steuernummerAltAussen = relativeRef("SteuernummerAlt", {kCur, 1, 1}, nullptr, true);
    const FieldReference steuernummerAlt = relativeRef("SteuernummerAlt", {kCur, 1, 1});
    const DataFilter FP_filterCond0(ctrl, {comparePositions(fbGruppe, NotEqual, fbGruppeAussen),
                                           compareStrings(steuernummerAltAussen, Equal, steuernummerAlt)});
    const FieldReference steuernummerAltFilter0 = relativeRef("SteuernummerAlt", {{1, 150}, 1, 1}, &FP_filterCond0);
    const ReferenceList steuernummerAltFilter0Liste{steuernummerAltFilter0};
    frame.reportWhere("SteuernummerAlt", "10424",
                      "Die bisherige Steuernummer des Anlegers muss eindeutig sein ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyGiven(s, steuernummerAltFilter0Liste));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_693(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_693", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference fbGruppeAussen = absoluteRef("/FB", {kCur}, nullptr, true);
    const FieldReference namenszeile1Aussen = relativeRef("Namenszeile1", {kCur, 1, 1}, nullptr, true);
    const FieldReference namenszeile1 = relativeRef("Namenszeile1", {kCur, 1, 1});
    const DataFilter FP_filterCond0(ctrl, {comparePositions(fbGruppe, NotEqual, fbGruppeAussen),
                                           compareStrings(namenszeile1Aussen, Equal, namenszeile1)});
    const FieldReference namenszeile1Filter0 = relativeRef("Namenszeile1", {{1, 150}, 1, 1}, &FP_filterCond0);
    const ReferenceList namenszeile1Filter0Liste{namenszeile1Filter0};
    frame.reportWhere("Namenszeile1", "10693",
                      "Bei zwei oder mehr Anlegern wurde derselbe Name angeben ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyGiven(s, namenszeile1Filter0Liste));
                      });
}

}  // namespace tazu_invstg51feststellung_4
