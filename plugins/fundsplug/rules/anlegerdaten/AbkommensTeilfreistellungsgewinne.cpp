// KSt_AbkG_TFG derived from the investors' treaty and partial-exemption gains
// of the rows of categories 9 and 9a.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

const Betrag kAnlegerGewinne9_9a[] = {{"AnlegerAbkommensgewinne", false, {{"9", "9a"}, 2, true}},
                                      {"AnlegerTeilfreistellungsgewinne", false, {{"9", "9a"}, 2, true}}};
const Erklaerung kAbkommensgewinnErmitteltUndTFG[] = {
    {"AbkommensgewinnErmittelt", "Fonds_Abkommensgewinn_Anlegerindividuell"},
    {"TFG", "Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}};
const Betrag kBetraege9_9a[] = {{"AusgeschuettetErtrag", false, {{"9", "9a"}, 2, true}},
                                {"VeraeusserungZufluss", true, {{"9", "9a"}, 2, true}},
                                {"AglE", true, {{"9", "9a"}, 2, true}},
                                {"Zufluss15", true, {{"9", "9a"}, 2, true}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kAbkommensTeilfreistellungsgewinne[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_165", Pruefung::Abgeleitet, "KSt_AbkG_TFG", "10165", kTextFehlerhaftAbgeleitet, nullptr,
     "1", kAnlegerGewinne9_9a, kAbkommensgewinnErmitteltUndTFG, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_165_3", Pruefung::Null, "KSt_AbkG_TFG", "10165_3", kTextFehlerhaftAbgeleitet, nullptr,
     "2", kAnlegerGewinne9_9a, kAbkommensgewinnErmitteltUndTFG, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_165a", Pruefung::Pflicht, "KSt_AbkG_TFG", "10165a", kTextMussAngegebenWerden, nullptr,
     "1", kBetraege9_9a, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_165b", Pruefung::Verbot, "KSt_AbkG_TFG", "10165b", kTextDarfNichtAngegebenWerden,
     nullptr, "1", kBetraege9_9a, kOhneErklaerung, nullptr},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_165(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_165_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_165_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const FieldReference kstAbkGTFG = relativeRef("KSt_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbkGTFGListe{kstAbkGTFG};
    const ReferenceList gewinneVorhanden{
        relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList anlegerTeilfreistellungsgewinne2{
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    frame.reportWhere(
        "KSt_AbkG_TFG", "10165_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbkGTFGListe)) && textIst(ctrl, s, abkommensgewinnErmittelt, "2") &&
                  textIst(ctrl, s, abkommensgewinnAnleger, "2") &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, gewinneVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.summe(s, anlegerTeilfreistellungsgewinne2);
            return zahlVergleich(ctrl, s, kstAbkGTFG, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_165_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_165_2", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const FieldReference kstAbkGTFG = relativeRef("KSt_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbkGTFGListe{kstAbkGTFG};
    const ReferenceList gewinneVorhanden{
        relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList anlegerAbkommensgewinne2{
        relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    frame.reportWhere(
        "KSt_AbkG_TFG", "10165_2",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbkGTFGListe)) &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  textIst(ctrl, s, tfg, "2") && textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                  holds(ctrl.anyGiven(s, gewinneVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.summe(s, anlegerAbkommensgewinne2);
            return zahlVergleich(ctrl, s, kstAbkGTFG, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_165_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_165a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_165b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAbkommensTeilfreistellungsgewinne[3]);
}

}  // namespace tazu_invstg51feststellung_4
