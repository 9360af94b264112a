// The partial values of Anlage FB: balance-sheet dates and their amounts.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Eindeutigkeit.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace hauptformular;

namespace {

// A fund gain's value at an investor's balance-sheet date: required where
// the gain is determined for the investor (form InvSt 1 for all investors,
// or the investor's own declaration), not allowed where both declare it is
// not.
struct Teilwertangabe {
    const char* pfad;
    const char* felder[3];        // the value, or its three parts; the first is the reported field
    const char* schalter;         // the declaration on form InvSt 1 for all investors
    const char* anlegerSchalter;  // the investor's own declaration
    bool pflicht;                 // true: required, false: not allowed
    const char* id;
    const char* text;
};

const Teilwertangabe kTeilwertangaben[] = {
    {"/FB/Teilwert/BS/Regel_209",
     {"KSt_TFG", "NPBV_TFG", "NPPV_TFG"},
     "TFG",
     "Fonds_Teilfreistellungsgewinn_Anlegerindividuell",
     true,
     "10209",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es "
     "ist beim $#0$. Anleger, $#2$. Bilanzstichtag der Fonds-Teilfreistellungsgewinn zum Bilanzstichtag des Anlegers "
     "anzugeben."},
    {"/FB/Teilwert/BS/Regel_211",
     {"Abkommensgewinn_Teilwert", nullptr, nullptr},
     "AbkommensgewinnErmittelt",
     "Fonds_Abkommensgewinn_Anlegerindividuell",
     true,
     "10211",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist "
     "beim $#0$. Anleger, $#2$. Bilanzstichtag der Fonds-Abkommensgewinn zum Bilanzstichtag des Anlegers anzugeben."},
    {"/FB/Teilwert/BS/Regel_303",
     {"Abkommensgewinn_Teilwert", nullptr, nullptr},
     "AbkommensgewinnErmittelt",
     "Fonds_Abkommensgewinn_Anlegerindividuell",
     false,
     "10303",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Beim "
     "$#0$. Anleger, $#2$. Bilanzstichtag ist daher keine Angabe des Fonds-Abkommensgewinns zum Bilanzstichtag des "
     "Anlegers zulässig."},
    {"/FB/Teilwert/BS/Regel_304",
     {"Aktiengewinn_Teilwert", nullptr, nullptr},
     "AktiengewinnErmittelt",
     "Fonds_Aktiengewinn_Anlegerindividuell",
     false,
     "10304",
     "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Beim "
     "$#0$. Anleger, $#2$. Bilanzstichtag ist daher keine Angabe des Fonds-Aktiengewinns zum Bilanzstichtag des "
     "Anlegers zulässig."},
    {"/FB/Teilwert/BS/Regel_305",
     {"KSt_TFG", "NPBV_TFG", "NPPV_TFG"},
     "TFG",
     "Fonds_Teilfreistellungsgewinn_Anlegerindividuell",
     false,
     "10305",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht "
     "wurde. Beim $#0$. Anleger, $#2$. Bilanzstichtag ist daher keine Angabe des Fonds-Teilfreistellungsgewinns zum "
     "Bilanzstichtag des Anlegers zulässig."},
};

void pruefeTeilwertangabe(MainValidatorController& ctrl, const std::vector<long>& indexes,
                          const Teilwertangabe& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference bsGruppe = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    ReferenceList felder;
    for (const char* f : zeile.felder) {
        if (f != nullptr) felder.push_back(relativeRef(f, {kCur, 1, kCur, 1}));
    }
    const FieldReference schalter = relativeRef(zeile.schalter, {1, 1, 1});
    const FieldReference anlegerSchalter = relativeRef(zeile.anlegerSchalter, {kCur, 1, 1, 1});
    const ReferenceList bsGruppeListe{bsGruppe};
    const ReferenceList schalterListe{schalter};
    const bool einzeln = felder.size() == 1;
    frame.reportWhere(zeile.felder[0], zeile.id, zeile.text, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven2(s, bsGruppeListe))) return false;
        if (zeile.pflicht) {
            return holds(einzeln ? ctrl.allAbsent(s, felder) : ctrl.anyAbsent(s, felder)) &&
                   holds(ctrl.allGiven(s, schalterListe)) &&
                   (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, schalter), "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, anlegerSchalter), "1")));
        }
        return holds(einzeln ? ctrl.allGiven(s, felder) : ctrl.anyGiven(s, felder)) &&
               holds(ctrl.allGiven(s, schalterListe)) &&
               holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, schalter), "2")) &&
               holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, anlegerSchalter), "2"));
    });
}

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_208(MainValidatorController& ctrl, const Indizes& indexes) const {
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
        "Der Bilanzstichtag des Anlegers muss innerhalb des Geschäftsjahres des Investmentfonds (siehe Zeile 2 des "
        "Vordrucks InvSt 1) liegen ($#0$. Anleger, $#2$. Bilanzstichtag).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, bsGruppeListe)) && holds(ctrl.allGiven(s, felder1)) &&
                   (holds(vergleicheDaten(ctrl, Less,
                                          {ctrl.getDate(s, bilanzstichtagAnleger), ctrl.getDate(s, beginnGJ)})) ||
                    holds(vergleicheDaten(ctrl, Greater,
                                          {ctrl.getDate(s, bilanzstichtagAnleger), ctrl.getDate(s, endeGJ1)})));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_222(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Teilwert/Regel_222", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference teilwertGruppe = absoluteRef("/FB/Teilwert", {kCur, 1});
    const FieldReference bilanzstichtagAnleger = relativeRef("BilanzstichtagAnleger", {kCur, 1, kCur, 1});
    const ReferenceList teilwertGruppeListe{teilwertGruppe};
    const ReferenceList bilanzstichtagAnlegerListe{bilanzstichtagAnleger};
    meldeWiederholteWerte(frame, &teilwertGruppeListe, false, bilanzstichtagAnlegerListe, 3, "BilanzstichtagAnleger",
                          "10222",
                          "Das Datum des Bilanzstichtags des Anlegers im Geschäftsjahr des Investmentfonds muss "
                          "eindeutig sein ($#0$. Anleger, $#2$. Bilanzstichtag).");
}

void R_tazu_invstg51feststellung_4::mvk_Regel_448(MainValidatorController& ctrl, const Indizes& indexes) const {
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
    frame.reportWhere("BilanzstichtagAnleger", "10448",
                      "Die Bilanzstichtage des Anlegers im Geschäftsjahr des Investmentfonds müssen aufsteigend "
                      "sortiert sein ($#0$. Anleger, $#2$. Bilanzstichtag).",
                      [&](const IterationState& s) {
                          return holds(vergleicheDaten(ctrl, GreaterEqual,
                                                       {ctrl.maxDatum(s, bilanzstichtagAnlegerFilter0Liste),
                                                        ctrl.getDate(s, bilanzstichtagAnleger)}));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_209(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeTeilwertangabe(ctrl, indexes, kTeilwertangaben[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_211(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeTeilwertangabe(ctrl, indexes, kTeilwertangaben[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_303(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeTeilwertangabe(ctrl, indexes, kTeilwertangaben[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_304(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeTeilwertangabe(ctrl, indexes, kTeilwertangaben[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_305(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeTeilwertangabe(ctrl, indexes, kTeilwertangaben[4]);
}

}  // namespace tazu_invstg51feststellung_4
