// The order of an investor's Anlagen ATV and the amounts carried over from
// the annexes that precede an Anlage ATV.
#include "ruleruntime/core/ValueLists.h"
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_685(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_685", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference atGruppe = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference atGruppeAussen = absoluteRef("/FB/AT", {kCur, kCur}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const DataFilter FP_filterCond1(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const DataFilter FP_filterCond2(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunktFilter0 =
        relativeRef("Zurechnungszeitpunkt", {kCur, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference datumVGFilter1 = relativeRef("Datum_VG", {kCur, {1, 366}, 1, 1, 1}, &FP_filterCond1);
    const FieldReference datumFikVGFilter2 = relativeRef("Datum_fikVG", {kCur, {1, 366}, 1, 1, 1}, &FP_filterCond2);
    const ReferenceList zurechnungszeitpunktListe{zurechnungszeitpunkt};
    const ReferenceList zurechnungszeitpunktFilter0Liste{zurechnungszeitpunktFilter0};
    const ReferenceList datumVGFilter1Liste{datumVGFilter1};
    const ReferenceList datumFikVGFilter2Liste{datumFikVGFilter2};
    frame.reportWhere(
        "Zurechnungszeitpunkt", "10685",
        "Die Anlage ATV ist aufsteigend nach dem Zurechnungszeitpunt einzugeben ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, zurechnungszeitpunktListe)) &&
                   (holds(vergleicheDaten(
                        ctrl, Greater,
                        {ctrl.maxDatum(s, zurechnungszeitpunktFilter0Liste), ctrl.getDate(s, zurechnungszeitpunkt)})) ||
                    holds(vergleicheDaten(
                        ctrl, Greater,
                        {ctrl.maxDatum(s, datumVGFilter1Liste), ctrl.getDate(s, zurechnungszeitpunkt)})) ||
                    holds(vergleicheDaten(
                        ctrl, Greater,
                        {ctrl.maxDatum(s, datumFikVGFilter2Liste), ctrl.getDate(s, zurechnungszeitpunkt)})));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_685a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_685a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference atGruppe = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference atGruppeAussen = absoluteRef("/FB/AT", {kCur, kCur}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const DataFilter FP_filterCond1(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const DataFilter FP_filterCond2(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const FieldReference datumVG = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference zurechnungszeitpunktFilter0 =
        relativeRef("Zurechnungszeitpunkt", {kCur, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference datumVGFilter1 = relativeRef("Datum_VG", {kCur, {1, 366}, 1, 1, 1}, &FP_filterCond1);
    const FieldReference datumFikVGFilter2 = relativeRef("Datum_fikVG", {kCur, {1, 366}, 1, 1, 1}, &FP_filterCond2);
    const ReferenceList datumVGListe{datumVG};
    const ReferenceList zurechnungszeitpunktFilter0Liste{zurechnungszeitpunktFilter0};
    const ReferenceList datumVGFilter1Liste{datumVGFilter1};
    const ReferenceList datumFikVGFilter2Liste{datumFikVGFilter2};
    frame.reportWhere(
        "Datum_VG", "10685a",
        "Die Anlage ATV ist aufsteigend nach dem Zurechnungszeitpunt gemäß dem Datum in Zeile 104 und/oder Zeile 137 oder 138 einzugeben ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, datumVGListe)) &&
                   (holds(vergleicheDaten(
                        ctrl, Greater,
                        {ctrl.maxDatum(s, zurechnungszeitpunktFilter0Liste), ctrl.getDate(s, datumVG)})) ||
                    holds(vergleicheDaten(ctrl, Greater,
                                          {ctrl.maxDatum(s, datumVGFilter1Liste), ctrl.getDate(s, datumVG)})) ||
                    holds(vergleicheDaten(ctrl, Greater,
                                          {ctrl.maxDatum(s, datumFikVGFilter2Liste), ctrl.getDate(s, datumVG)})));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_685b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_685b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference atGruppe = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference atGruppeAussen = absoluteRef("/FB/AT", {kCur, kCur}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const DataFilter FP_filterCond1(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const DataFilter FP_filterCond2(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const FieldReference datumFikVG = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1});
    const FieldReference zurechnungszeitpunktFilter0 =
        relativeRef("Zurechnungszeitpunkt", {kCur, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference datumVGFilter1 = relativeRef("Datum_VG", {kCur, {1, 366}, 1, 1, 1}, &FP_filterCond1);
    const FieldReference datumFikVGFilter2 = relativeRef("Datum_fikVG", {kCur, {1, 366}, 1, 1, 1}, &FP_filterCond2);
    const ReferenceList datumFikVGListe{datumFikVG};
    const ReferenceList zurechnungszeitpunktFilter0Liste{zurechnungszeitpunktFilter0};
    const ReferenceList datumVGFilter1Liste{datumVGFilter1};
    const ReferenceList datumFikVGFilter2Liste{datumFikVGFilter2};
    frame.reportWhere(
        "Datum_fikVG", "10685b",
        "Die Anlage ATV ist aufsteigend nach dem Zurechnungszeitpunt einzugeben ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, datumFikVGListe)) &&
                   (holds(vergleicheDaten(
                        ctrl, Greater,
                        {ctrl.maxDatum(s, zurechnungszeitpunktFilter0Liste), ctrl.getDate(s, datumFikVG)})) ||
                    holds(vergleicheDaten(ctrl, Greater,
                                          {ctrl.maxDatum(s, datumVGFilter1Liste), ctrl.getDate(s, datumFikVG)})) ||
                    holds(vergleicheDaten(ctrl, Greater,
                                          {ctrl.maxDatum(s, datumFikVGFilter2Liste), ctrl.getDate(s, datumFikVG)})));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_694(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_694", kHinweisRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1,
                                                        frame.cappedCount(3, 180), 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorieAussen =
        relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorieAussen = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerartAussen = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunktAussen =
        relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1}, nullptr, true);
    const FieldReference datumVG = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference datumVGAussen = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    const FieldReference datumFikVGAussen = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl,
                                    {compareStrings(ertragskategorie, Equal, ertragskategorieAussen),
                                     compareStrings(unterkategorie, Equal, unterkategorieAussen),
                                     compareStrings(anlegerart, Equal, anlegerartAussen), strIs(ertragsverwendung, "2"),
                                     notInList(ertragskategorie, {"8", "9", "10", "11", "12", "13", "14"}),
                                     either({{compareDates(zurechnungszeitpunkt, Less, zurechnungszeitpunktAussen)},
                                             {compareDates(datumVG, Less, zurechnungszeitpunktAussen)},
                                             {compareDates(datumVG, Less, datumVGAussen)},
                                             {compareDates(datumVG, Less, datumFikVGAussen)}})});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungZuflussFilter0 =
        relativeRef("VeraeusserungZufluss", {kCur, {1, 366}, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0);
    const ReferenceList voranPositivWegListe{voranPositivWeg};
    const ReferenceList ertragskategorieListe{ertragskategorie};
    const ReferenceList veraeusserungZuflussFilter0Liste{veraeusserungZuflussFilter0};
    frame.reportWhere(
        "VoranPositivWeg", "10694",
        "Die Zeile 311 wurde fehlerhaft berechnet, wenn der Zurechnungszeitpunkt oder das (fiktive) Veräußerungsdatum eindeutig ist (bei ausschüttungsgleichen Ertragskategorien). Die Zeile 311 muss dem kumulierten Wert aller zeitlich vorangehenden Anlagen ATV mit den Zeilen 317 mit Art der Ertragsverwendung Zuflussfiktion aufgrund Veräußerung und den Ertragskategorien 1 bis 7, 8a, 9a, 10a oder 15 bis 19 entsprechen ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, voranPositivWegListe)) && holds(ctrl.allGiven(s, ertragskategorieListe)) &&
                   holds(isNotInList(ctrl, s, ertragskategorie, "8", "9", "10", "11", "12", "13", "14")) &&
                   holds(vergleicheZahlen(
                       ctrl, NotEqual,
                       {ctrl.getNumber(s, voranPositivWeg), ctrl.summe(s, veraeusserungZuflussFilter0Liste)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_695(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_695", kHinweisRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1,
                                                        frame.cappedCount(3, 180), 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorieAussen =
        relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorieAussen = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerartAussen = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference datumVG = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference zurechnungszeitpunktAussen =
        relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1}, nullptr, true);
    const FieldReference datumVGAussen = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    const FieldReference datumFikVGAussen = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl,
                                    {compareStrings(ertragskategorie, Equal, ertragskategorieAussen),
                                     compareStrings(unterkategorie, Equal, unterkategorieAussen),
                                     compareStrings(anlegerart, Equal, anlegerartAussen), strIs(ertragsverwendung, "2"),
                                     either({{compareDates(datumVG, Less, zurechnungszeitpunktAussen)},
                                             {compareDates(datumVG, Less, datumVGAussen)},
                                             {compareDates(datumVG, Less, datumFikVGAussen)}})});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangNegativFilter0 =
        relativeRef("VeraeusserungUntergangNegativ", {kCur, {1, 366}, 1, {1, 180}, 1, 1}, &FP_filterCond0);
    const ReferenceList voranNegativWegListe{voranNegativWeg};
    const ReferenceList ertragskategorieListe{ertragskategorie};
    const ReferenceList veraeusserungUntergangNegativFilter0Liste{veraeusserungUntergangNegativFilter0};
    frame.reportWhere(
        "VoranNegativWeg", "10695",
        "Die Zeile 312 wurde fehlerhaft berechnet, wenn der Zurechnungszeitpunkt oder das (fiktive) Veräußerungsdatum eindeutig ist. Die Zeile 312 muss dem kumulierten Wert aller zeitlich vorangehenden Anlagen ATV mit den Zeilen 316 mit Art der Ertragsverwendung Zuflussfiktion aufgrund Veräußerung entsprechen ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, voranNegativWegListe)) && holds(ctrl.allGiven(s, ertragskategorieListe)) &&
                   holds(vergleicheZahlen(
                       ctrl, NotEqual,
                       {ctrl.getNumber(s, voranNegativWeg), ctrl.summe(s, veraeusserungUntergangNegativFilter0Liste)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_696(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_696", kHinweisRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1,
                                                        frame.cappedCount(3, 180), 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorieAussen =
        relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorieAussen = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerartAussen = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunktAussen =
        relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1}, nullptr, true);
    const FieldReference datumVGAussen = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    const FieldReference datumFikVGAussen = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl,
                                    {compareStrings(ertragskategorie, Equal, ertragskategorieAussen),
                                     compareStrings(unterkategorie, Equal, unterkategorieAussen),
                                     compareStrings(anlegerart, Equal, anlegerartAussen), strIs(ertragsverwendung, "1"),
                                     either({{compareDates(zurechnungszeitpunkt, Less, zurechnungszeitpunktAussen)},
                                             {compareDates(zurechnungszeitpunkt, Less, datumVGAussen)},
                                             {compareDates(zurechnungszeitpunkt, Less, datumFikVGAussen)}})});
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference ausgeschuettetErtragFilter0 =
        relativeRef("AusgeschuettetErtrag", {kCur, {1, 366}, 1, {1, 180}, 1, 1}, &FP_filterCond0);
    const ReferenceList voranAusgeschuettetListe{voranAusgeschuettet};
    const ReferenceList ertragskategorieListe{ertragskategorie};
    const ReferenceList ausgeschuettetErtragFilter0Liste{ausgeschuettetErtragFilter0};
    frame.reportWhere(
        "VoranAusgeschuettet", "10696",
        "Die Zeile 310 wurde fehlerhaft berechnet, wenn der Zurechnungszeitpunkt oder das (fiktive) Veräußerungsdatum eindeutig ist. Die Zeile 310 muss dem kumulierten Wert aller zeitlich vorangehenden Anlagen ATV mit den Zeilen 315 mit Art der Ertragsverwendung Zwischenausschüttung entsprechen ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, voranAusgeschuettetListe)) &&
                   holds(ctrl.allGiven(s, ertragskategorieListe)) &&
                   holds(vergleicheZahlen(
                       ctrl, NotEqual,
                       {ctrl.getNumber(s, voranAusgeschuettet), ctrl.summe(s, ausgeschuettetErtragFilter0Liste)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_697(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_697", kHinweisRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1,
                                                        frame.cappedCount(3, 180), 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorieAussen =
        relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorieAussen = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerartAussen = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunktAussen =
        relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1}, nullptr, true);
    const FieldReference datumVG = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference datumVGAussen = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    const FieldReference datumFikVGAussen = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl,
                                    {compareStrings(ertragskategorie, Equal, ertragskategorieAussen),
                                     compareStrings(unterkategorie, Equal, unterkategorieAussen),
                                     compareStrings(anlegerart, Equal, anlegerartAussen), strIs(ertragsverwendung, "2"),
                                     inList(ertragskategorie, {"8", "9", "10", "11", "12", "13", "14"}),
                                     either({{compareDates(zurechnungszeitpunkt, Less, zurechnungszeitpunktAussen)},
                                             {compareDates(datumVG, Less, zurechnungszeitpunktAussen)},
                                             {compareDates(datumVG, Less, datumVGAussen)},
                                             {compareDates(datumVG, Less, datumFikVGAussen)}})});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference veraeusserungUntergangPositivFilter0 =
        relativeRef("VeraeusserungUntergangPositiv", {kCur, {1, 366}, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0);
    const ReferenceList voranPositivWegListe{voranPositivWeg};
    const ReferenceList ertragskategorieListe{ertragskategorie};
    const ReferenceList veraeusserungUntergangPositivFilter0Liste{veraeusserungUntergangPositivFilter0};
    frame.reportWhere(
        "VoranPositivWeg", "10697",
        "Die Zeile 311 wurde fehlerhaft berechnet, wenn der Zurechnungszeitpunkt oder das (fiktive) Veräußerungsdatum eindeutig ist (bei steuerfrei thesaurierbaren Ertragskategorien). Die Zeile 311 muss dem kumulierten Wert aller zeitlich vorangehenden Anlagen ATV mit den Zeilen 319 mit Art der Ertragsverwendung Zuflussfiktion aufgrund Veräußerung und den Ertragskategorien 8, 9, 10 oder 11 bis 14 entsprechen ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, voranPositivWegListe)) && holds(ctrl.allGiven(s, ertragskategorieListe)) &&
                   holds(isInList(ctrl, s, ertragskategorie, "8", "9", "10", "11", "12", "13", "14")) &&
                   holds(vergleicheZahlen(
                       ctrl, NotEqual,
                       {ctrl.getNumber(s, voranPositivWeg), ctrl.summe(s, veraeusserungUntergangPositivFilter0Liste)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_698b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_698b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1,
                                                        frame.cappedCount(3, 180), 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorieAussen =
        relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorieAussen = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerartAussen = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl, {compareStrings(ertragskategorie, Equal, ertragskategorieAussen),
                                           compareStrings(unterkategorie, Equal, unterkategorieAussen),
                                           compareStrings(anlegerart, Equal, anlegerartAussen)});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussaFilter0 =
        relativeRef("VoranSchlussa", {kCur, {1, 366}, 1, {1, 180}, 1, 1}, &FP_filterCond0);
    const ReferenceList voranSchlussaListe{voranSchlussa};
    const ReferenceList voranSchlussaFilter0Liste{voranSchlussaFilter0};
    frame.reportWhere(
        "VoranSchlussa", "10698b",
        "Die für die Ausschüttung für das vorangegangene Geschäftsjahr verwendeten Einkünfte (Zeile 313) müssen in allen Anlagen WAGE derselben Ertragskategorie, Unterkategorie und Anlegerart gleich sein ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, voranSchlussaListe)) &&
                   holds(ctrl.compareNumbers(Greater, ctrl.numberOfDifferentNumbers(s, voranSchlussaFilter0Liste),
                                             IXORationalNumber("1")));
        });
}

}  // namespace tazu_invstg51feststellung_4
