// The chain of the special-investment income totals of each Anlage ATV.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_152(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_152", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstSPIFErtraegeVorKorr = relativeRef("KSt_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference kstausgeschuetteteE = relativeRef("KSt_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const FieldReference kstagE = relativeRef("KSt_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstSPIFErtraegeVorKorrListe{kstSPIFErtraegeVorKorr};
    const ReferenceList kstausgeschuetteteEKstagE{kstausgeschuetteteE, kstagE};
    frame.reportWhere("KSt_SPIF_ErtraegeVorKorr", "10152",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          if (!(holds(ctrl.allGiven(s, kstSPIFErtraegeVorKorrListe)) &&
                                holds(ctrl.anyGiven(s, kstausgeschuetteteEKstagE))))
                              return false;
                          const IXORationalNumber abgeleitet = ctrl.summe(s, kstausgeschuetteteEKstagE);
                          return zahlVergleich(ctrl, s, kstSPIFErtraegeVorKorr, NotEqual, abgeleitet);
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_152a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_152a", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstSPIFErtraegeVorKorr = relativeRef("KSt_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference kstausgeschuetteteE = relativeRef("KSt_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const FieldReference kstagE = relativeRef("KSt_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstSPIFErtraegeVorKorrListe{kstSPIFErtraegeVorKorr};
    const ReferenceList kstausgeschuetteteEKstagE{kstausgeschuetteteE, kstagE};
    frame.reportWhere("KSt_SPIF_ErtraegeVorKorr", "10152a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstSPIFErtraegeVorKorrListe)) &&
                                 holds(ctrl.anyGiven(s, kstausgeschuetteteEKstagE));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_152b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_152b", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstSPIFErtraegeVorKorr = relativeRef("KSt_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference kstausgeschuetteteE = relativeRef("KSt_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const FieldReference kstagE = relativeRef("KSt_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstSPIFErtraegeVorKorrListe{kstSPIFErtraegeVorKorr};
    const ReferenceList kstausgeschuetteteEKstagE{kstausgeschuetteteE, kstagE};
    frame.reportWhere("KSt_SPIF_ErtraegeVorKorr", "10152b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstSPIFErtraegeVorKorrListe)) &&
                                 holds(ctrl.allAbsent(s, kstausgeschuetteteEKstagE));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_167(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_167", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstSPIFErtraege0 = relativeRef("KSt_SPIF_Ertraege_0", {kCur, kCur, 1, 1, 1});
    const FieldReference kstSPIFErtraegeVorKorr = relativeRef("KSt_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference kstP8bAbs1KStG = relativeRef("KSt_P8bAbs1KStG", {kCur, kCur, 1, 1, 1});
    const FieldReference kstP8bAbs2KStG = relativeRef("KSt_P8bAbs2KStG", {kCur, kCur, 1, 1, 1});
    const FieldReference kstInlBetEinMitAnspruch = relativeRef("KSt_InlBetEinMitAnspruch", {kCur, kCur, 1, 1, 1});
    const FieldReference kstInlBetEinOhneAnspruch = relativeRef("KSt_InlBetEinOhneAnspruch", {kCur, kCur, 1, 1, 1});
    const FieldReference kstInlImmoErtMitAnspruch = relativeRef("KSt_InlImmoErtMitAnspruch", {kCur, kCur, 1, 1, 1});
    const FieldReference kstInlImmoErtOhneAnspruch = relativeRef("KSt_InlImmoErtOhneAnspruch", {kCur, kCur, 1, 1, 1});
    const FieldReference kstDBAsteuerfrei = relativeRef("KSt_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const FieldReference kstDBAsteuerfreiKapErtaege = relativeRef("KSt_DBAsteuerfreiKapErtaege", {kCur, kCur, 1, 1, 1});
    const FieldReference kstIFErtraegeAktienfonds = relativeRef("KSt_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference kstIFErtraegeMischfonds = relativeRef("KSt_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference kstIFErtraegeImmofonds = relativeRef("KSt_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference kstIFErtraegeAuslImmofonds =
        relativeRef("KSt_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference kstAbkGTFG = relativeRef("KSt_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const FieldReference kstAbzFaehigeAuslSt = relativeRef("KSt_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstSPIFErtraege0Liste{kstSPIFErtraege0};
    const ReferenceList kstSPIFErtraegeVorKorrListe{kstSPIFErtraegeVorKorr};
    frame.reportWhere(
        "KSt_SPIF_Ertraege_0", "10167", "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstSPIFErtraege0Liste)) &&
                  holds(ctrl.allGiven(s, kstSPIFErtraegeVorKorrListe))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.getNumber(s, kstSPIFErtraegeVorKorr)
                                                     .subtract(ctrl.getNumber(s, kstP8bAbs1KStG))
                                                     .subtract(ctrl.getNumber(s, kstP8bAbs2KStG))
                                                     .subtract(ctrl.getNumber(s, kstInlBetEinMitAnspruch))
                                                     .subtract(ctrl.getNumber(s, kstInlBetEinOhneAnspruch))
                                                     .subtract(ctrl.getNumber(s, kstInlImmoErtMitAnspruch))
                                                     .subtract(ctrl.getNumber(s, kstInlImmoErtOhneAnspruch))
                                                     .subtract(ctrl.getNumber(s, kstDBAsteuerfrei))
                                                     .subtract(ctrl.getNumber(s, kstDBAsteuerfreiKapErtaege))
                                                     .subtract(ctrl.getNumber(s, kstIFErtraegeAktienfonds))
                                                     .subtract(ctrl.getNumber(s, kstIFErtraegeMischfonds))
                                                     .subtract(ctrl.getNumber(s, kstIFErtraegeImmofonds))
                                                     .subtract(ctrl.getNumber(s, kstIFErtraegeAuslImmofonds))
                                                     .subtract(ctrl.getNumber(s, kstAbkGTFG))
                                                     .subtract(ctrl.getNumber(s, kstAbzFaehigeAuslSt));
            return zahlVergleich(ctrl, s, kstSPIFErtraege0, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_167a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_167a", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstSPIFErtraege0 = relativeRef("KSt_SPIF_Ertraege_0", {kCur, kCur, 1, 1, 1});
    const FieldReference kstSPIFErtraegeVorKorr = relativeRef("KSt_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstSPIFErtraege0Liste{kstSPIFErtraege0};
    const ReferenceList kstSPIFErtraegeVorKorrListe{kstSPIFErtraegeVorKorr};
    frame.reportWhere("KSt_SPIF_Ertraege_0", "10167a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstSPIFErtraege0Liste)) &&
                                 holds(ctrl.allGiven(s, kstSPIFErtraegeVorKorrListe));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_167b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_167b", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstSPIFErtraege0 = relativeRef("KSt_SPIF_Ertraege_0", {kCur, kCur, 1, 1, 1});
    const FieldReference kstSPIFErtraegeVorKorr = relativeRef("KSt_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstSPIFErtraege0Liste{kstSPIFErtraege0};
    const ReferenceList kstSPIFErtraegeVorKorrListe{kstSPIFErtraegeVorKorr};
    frame.reportWhere("KSt_SPIF_Ertraege_0", "10167b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstSPIFErtraege0Liste)) &&
                                 holds(ctrl.allAbsent(s, kstSPIFErtraegeVorKorrListe));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_168(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_168", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstSPIFErtraege1 = relativeRef("KSt_SPIF_Ertraege_1", {kCur, kCur, 1, 1, 1});
    const FieldReference kstSPIFErtraege0 = relativeRef("KSt_SPIF_Ertraege_0", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstSPIFErtraege1Liste{kstSPIFErtraege1};
    const ReferenceList kstSPIFErtraege0Liste{kstSPIFErtraege0};
    frame.reportWhere(
        "KSt_SPIF_Ertraege_1", "10168", "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstSPIFErtraege1Liste)) && holds(ctrl.allGiven(s, kstSPIFErtraege0Liste)) &&
                   zahlVergleich(ctrl, s, kstSPIFErtraege1, NotEqual, kstSPIFErtraege0);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_168ab(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_168ab", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kstSPIFErtraege1 = relativeRef("KSt_SPIF_Ertraege_1", {kCur, kCur, 1, 1, 1});
    const FieldReference kstSPIFErtraege0 = relativeRef("KSt_SPIF_Ertraege_0", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstSPIFErtraege1KstSPIFErtraege0{kstSPIFErtraege1, kstSPIFErtraege0};
    frame.reportWhere(
        "KSt_SPIF_Ertraege_1", "10168ab",
        "Bei einem Übertragsfeld muss das Ziel und das Quellfeld stets gemeinsam angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.partlyGiven(s, kstSPIFErtraege1KstSPIFErtraege0));
        });
}

}  // namespace tazu_invstg51feststellung_4
