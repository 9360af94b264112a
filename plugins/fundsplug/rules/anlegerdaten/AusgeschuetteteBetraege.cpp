// The distributed amounts of the running tax bases of each Anlage ATV against
// the transparency options, the way deduction amounts are determined, the
// income use and the previous year's stock.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_325(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_325", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference kstZurechBetraege = relativeRef("KSt_ZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estBVZurechBetraege = relativeRef("EStLfdBV_ZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estPVZurechBetraege = relativeRef("EStLfdPV_ZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference transparenzoption = relativeRef("TO", {1, 1, 1});
    const ReferenceList anlageATVListe{anlageATV};
    const ReferenceList zurechnungsbetraege{kstZurechBetraege, estBVZurechBetraege, estPVZurechBetraege};
    const ReferenceList transparenzoptionListe{transparenzoption};
    frame.reportWhere(
        "KSt_ZurechBetraege", "10325",
        "Ausgeschüttete Zurechnungsbeträge im Sinne des § 35 Absatz 3 InvStG (Zeile 150, 173 und/oder 193) dürfen nur bei wirksam ausgeübter Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG eingegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, anlageATVListe)) && holds(ctrl.anyGiven(s, zurechnungsbetraege)) &&
                   holds(ctrl.allGiven(s, transparenzoptionListe)) && textIst(ctrl, s, transparenzoption, "2");
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_326(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_326", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstLfd = absoluteRef("/FB/AT/BGrl/KStLfd", {kCur, kCur, 1, 1});
    const FieldReference kstZurechBetraege = relativeRef("KSt_ZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estBVZurechBetraege = relativeRef("EStLfdBV_ZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estPVZurechBetraege = relativeRef("EStLfdPV_ZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference transparenzoption = relativeRef("TO", {1, 1, 1});
    const ReferenceList kstLfdListe{kstLfd};
    const ReferenceList zurechnungsbetraege{kstZurechBetraege, estBVZurechBetraege, estPVZurechBetraege};
    const ReferenceList transparenzoptionListe{transparenzoption};
    frame.reportWhere(
        "KSt_ZurechBetraege", "10326",
        "Ausgeschüttete Zurechnungsbeträge im Sinne des § 35 Absatz 3 InvStG (Zeile 150, 173 und/oder 193) wurden nicht angegeben, obwohl erklärt wurde, dass die Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG ausgeübt wurde ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstLfdListe)) && holds(ctrl.anyAbsent(s, zurechnungsbetraege)) &&
                   holds(isInList(ctrl, s, ertragsverwendung, "1", "3", "5")) &&
                   holds(ctrl.allGiven(s, transparenzoptionListe)) && textIst(ctrl, s, transparenzoption, "1");
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_327(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_327", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference kstImmoZurechBetraege = relativeRef("KSt_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estBVImmoZurechBetraege = relativeRef("EStLfdBV_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estPVImmoZurechBetraege = relativeRef("EStLfdPV_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference immoTO = relativeRef("ImmoTO", {1, 1, 1});
    const ReferenceList anlageATVListe{anlageATV};
    const ReferenceList immobilienZurechnungsbetraege{kstImmoZurechBetraege, estBVImmoZurechBetraege,
                                                      estPVImmoZurechBetraege};
    const ReferenceList immoTOListe{immoTO};
    frame.reportWhere(
        "KSt_ImmoZurechBetraege", "10327",
        "Ausgeschüttete Immobilien-Zurechnungsbeträge im Sinne des § 35 Absatz 3a InvStG (Zeile 151, 174 und/oder 194) dürfen nur bei wirksam ausgeübter Immobilien-Transparenzoption nach § 33 Absatz 2 Satz 3 und Absatz 4 Satz 1 InvStG eingegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, anlageATVListe)) && holds(ctrl.anyGiven(s, immobilienZurechnungsbetraege)) &&
                   ((holds(ctrl.allGiven(s, immoTOListe)) && textIst(ctrl, s, immoTO, "2")) ||
                    holds(ctrl.allAbsent(s, immoTOListe)));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_328(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_328", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstLfd = absoluteRef("/FB/AT/BGrl/KStLfd", {kCur, kCur, 1, 1});
    const FieldReference kstImmoZurechBetraege = relativeRef("KSt_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estBVImmoZurechBetraege = relativeRef("EStLfdBV_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estPVImmoZurechBetraege = relativeRef("EStLfdPV_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference immoTO = relativeRef("ImmoTO", {1, 1, 1});
    const ReferenceList kstLfdListe{kstLfd};
    const ReferenceList immobilienZurechnungsbetraege{kstImmoZurechBetraege, estBVImmoZurechBetraege,
                                                      estPVImmoZurechBetraege};
    const ReferenceList immoTOListe{immoTO};
    frame.reportWhere(
        "KSt_ImmoZurechBetraege", "10328",
        "Ausgeschüttete Immobilien-Zurechnungsbeträge im Sinne des § 35 Absatz 3a InvStG (Zeile 151, 174 und/oder 194) wurden nicht angegeben, obwohl erklärt wurde, dass die Immobilien-Transparenzoption nach § 33 Absatz 2 Satz 3 und Absatz 4 Satz 1 InvStG ausgeübt wurde ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstLfdListe)) && holds(ctrl.anyAbsent(s, immobilienZurechnungsbetraege)) &&
                   holds(isInList(ctrl, s, ertragsverwendung, "1", "3", "5")) && holds(ctrl.allGiven(s, immoTOListe)) &&
                   textIst(ctrl, s, immoTO, "1");
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_329(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_329", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference kstAbsetzungsbetraege = relativeRef("KSt_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estBVAbsetzungsbetraege = relativeRef("EStLfdBV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estPVAbsetzungsbetraege = relativeRef("EStLfdPV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    const ReferenceList anlageATVListe{anlageATV};
    const ReferenceList absetzungsbetraege{kstAbsetzungsbetraege, estBVAbsetzungsbetraege, estPVAbsetzungsbetraege};
    const ReferenceList ermittlungAbsetzungsbetraegeListe{ermittlungAbsetzungsbetraege};
    frame.reportWhere(
        "KSt_Absetzungsbetraege", "10329",
        "Ausgeschüttete Absetzungsbeträge im Sinne des § 35 Absatz 4 InvStG (Zeile 152, 175 und/oder 195) dürfen nur eingegeben werden, wenn die Ermittlung der Absetzungsbeträge objektbezogen oder ertragskategoriebezogen vorgenommen wurde. Für Geschäftsjahre, die vor dem 01.01.2024 enden, können die ausgeschütteten Absetzungsbeträge im Sinne des § 35 Absatz 4 InvStG auch eingegeben werden, wenn die Ermittlung der Absetzungsbeträge nach der Nichtbeanstandungsregel laut Randziffer 35.37 des BMF-Schreibens vom 21.05.2019, BStBl I 2019, 527, in der für das Geschäftsjahr der Feststellung gültigen Fassung erfolgt ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, anlageATVListe)) && holds(ctrl.anyGiven(s, absetzungsbetraege)) &&
                   holds(ctrl.allGiven(s, ermittlungAbsetzungsbetraegeListe)) &&
                   textIst(ctrl, s, ermittlungAbsetzungsbetraege, "3");
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_331(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_331", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstLfd = absoluteRef("/FB/AT/BGrl/KStLfd", {kCur, kCur, 1, 1});
    const FieldReference kstagEderVJ = relativeRef("KSt_agEderVJ", {kCur, kCur, 1, 1, 1});
    const FieldReference kstVJ = relativeRef("KSt_VJ", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList kstLfdListe{kstLfd};
    const ReferenceList kstagEderVJListe{kstagEderVJ};
    const ReferenceList kstVJListe{kstVJ};
    frame.reportWhere(
        "KSt_agEderVJ", "10331",
        "Die ausgeschütteten ausschüttungsgleichen Erträge der Vorjahre können maximal der Summe der noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 57) entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstLfdListe)) && holds(ctrl.allGiven(s, kstagEderVJListe)) &&
                   holds(ctrl.allGiven(s, kstVJListe)) && zahlVergleich(ctrl, s, kstagEderVJ, Greater, kstVJ);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_334(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_334", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference estLfdBV = absoluteRef("/FB/AT/BGrl/EStLfdBV", {kCur, kCur, 1, 1});
    const FieldReference estBVagEderVJ = relativeRef("EStLfdBV_agEderVJ", {kCur, kCur, 1, 1, 1});
    const FieldReference npbvVJ = relativeRef("NPBV_VJ", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList estLfdBVListe{estLfdBV};
    const ReferenceList estBVagEderVJListe{estBVagEderVJ};
    const ReferenceList npbvVJListe{npbvVJ};
    frame.reportWhere(
        "EStLfdBV_agEderVJ", "10334",
        "Die ausgeschütteten ausschüttungsgleichen Erträge der Vorjahre können maximal der Summe der noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 65) entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, estLfdBVListe)) && holds(ctrl.allGiven(s, estBVagEderVJListe)) &&
                   holds(ctrl.allGiven(s, npbvVJListe)) && zahlVergleich(ctrl, s, estBVagEderVJ, Greater, npbvVJ);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_333(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_333", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstLfd = absoluteRef("/FB/AT/BGrl/KStLfd", {kCur, kCur, 1, 1});
    const FieldReference kstZurechBetraege = relativeRef("KSt_ZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference kstImmoZurechBetraege = relativeRef("KSt_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference kstAbsetzungsbetraege = relativeRef("KSt_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference kstagEderVJ = relativeRef("KSt_agEderVJ", {kCur, kCur, 1, 1, 1});
    const FieldReference kstSubstanzbetraege = relativeRef("KSt_Substanzbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList kstLfdListe{kstLfd};
    const ReferenceList ausgeschuetteteBetraege{kstZurechBetraege, kstImmoZurechBetraege, kstAbsetzungsbetraege,
                                                kstagEderVJ, kstSubstanzbetraege};
    frame.reportWhere(
        "KSt_ZurechBetraege", "10333",
        "Die Zeilen 150 bis 154 dürfen nur im Fall einer Zwischenausschüttung, Schlussausschüttung oder Teilausschüttung eingegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstLfdListe)) && holds(ctrl.anyGiven(s, ausgeschuetteteBetraege)) &&
                   holds(isNotInList(ctrl, s, ertragsverwendung, "1", "3", "5"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_337(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_337", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference estLfdBV = absoluteRef("/FB/AT/BGrl/EStLfdBV", {kCur, kCur, 1, 1});
    const FieldReference estBVZurechBetraege = relativeRef("EStLfdBV_ZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estBVImmoZurechBetraege = relativeRef("EStLfdBV_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estBVAbsetzungsbetraege = relativeRef("EStLfdBV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference estBVagEderVJ = relativeRef("EStLfdBV_agEderVJ", {kCur, kCur, 1, 1, 1});
    const FieldReference estBVSubstanzbetraege = relativeRef("EStLfdBV_Substanzbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList estLfdBVListe{estLfdBV};
    const ReferenceList ausgeschuetteteBetraege{estBVZurechBetraege, estBVImmoZurechBetraege, estBVAbsetzungsbetraege,
                                                estBVagEderVJ, estBVSubstanzbetraege};
    frame.reportWhere(
        "EStLfdBV_ZurechBetraege", "10337",
        "Die Zeilen 173 bis 177 dürfen nur im Fall einer Zwischenausschüttung, Schlussausschüttung oder Teilausschüttung eingegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, estLfdBVListe)) && holds(ctrl.anyGiven(s, ausgeschuetteteBetraege)) &&
                   holds(isNotInList(ctrl, s, ertragsverwendung, "1", "3", "5"));
        });
}

}  // namespace tazu_invstg51feststellung_4
