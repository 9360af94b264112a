// The partial values of Anlage FB: balance-sheet dates and their amounts.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Eindeutigkeit.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// A fund gain's value at an investor's balance-sheet date: required where
// the gain is determined for the investor (form InvSt 1 for all investors,
// or the investor's own declaration), not allowed where both declare it is
// not; and the date itself inside the fiscal year.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/Teilwert/BS/Regel_209", kFehlerRegel, Raum::bilanzstichtage, "KSt_TFG", "10209",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es "
     "ist beim $#0$. Anleger, $#2$. Bilanzstichtag der Fonds-Teilfreistellungsgewinn zum Bilanzstichtag des Anlegers "
     "anzugeben.",
     {{Test::gegeben, {"/FB/Teilwert/BS"}},
      {Test::einesFehlt, {"KSt_TFG", "NPBV_TFG", "NPPV_TFG"}},
      {Test::gegeben, {"TFG"}},
      {Test::oder, {}, {},
       {{Test::text, {"TFG"}, {"1"}},
        {Test::text, {"Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}, {"1"}}}}}},
    {"/FB/Teilwert/BS/Regel_211", kFehlerRegel, Raum::bilanzstichtage, "Abkommensgewinn_Teilwert", "10211",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist "
     "beim $#0$. Anleger, $#2$. Bilanzstichtag der Fonds-Abkommensgewinn zum Bilanzstichtag des Anlegers anzugeben.",
     {{Test::gegeben, {"/FB/Teilwert/BS"}},
      {Test::fehlt, {"Abkommensgewinn_Teilwert"}},
      {Test::gegeben, {"AbkommensgewinnErmittelt"}},
      {Test::oder, {}, {},
       {{Test::text, {"AbkommensgewinnErmittelt"}, {"1"}},
        {Test::text, {"Fonds_Abkommensgewinn_Anlegerindividuell"}, {"1"}}}}}},
    {"/FB/Teilwert/BS/Regel_303", kFehlerRegel, Raum::bilanzstichtage, "Abkommensgewinn_Teilwert", "10303",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Beim "
     "$#0$. Anleger, $#2$. Bilanzstichtag ist daher keine Angabe des Fonds-Abkommensgewinns zum Bilanzstichtag des "
     "Anlegers zulässig.",
     {{Test::gegeben, {"/FB/Teilwert/BS"}},
      {Test::gegeben, {"Abkommensgewinn_Teilwert"}},
      {Test::gegeben, {"AbkommensgewinnErmittelt"}},
      {Test::text, {"AbkommensgewinnErmittelt"}, {"2"}},
      {Test::text, {"Fonds_Abkommensgewinn_Anlegerindividuell"}, {"2"}}}},
    {"/FB/Teilwert/BS/Regel_304", kFehlerRegel, Raum::bilanzstichtage, "Aktiengewinn_Teilwert", "10304",
     "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Beim "
     "$#0$. Anleger, $#2$. Bilanzstichtag ist daher keine Angabe des Fonds-Aktiengewinns zum Bilanzstichtag des "
     "Anlegers zulässig.",
     {{Test::gegeben, {"/FB/Teilwert/BS"}},
      {Test::gegeben, {"Aktiengewinn_Teilwert"}},
      {Test::gegeben, {"AktiengewinnErmittelt"}},
      {Test::text, {"AktiengewinnErmittelt"}, {"2"}},
      {Test::text, {"Fonds_Aktiengewinn_Anlegerindividuell"}, {"2"}}}},
    {"/FB/Teilwert/BS/Regel_305", kFehlerRegel, Raum::bilanzstichtage, "KSt_TFG", "10305",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht "
     "wurde. Beim $#0$. Anleger, $#2$. Bilanzstichtag ist daher keine Angabe des Fonds-Teilfreistellungsgewinns zum "
     "Bilanzstichtag des Anlegers zulässig.",
     {{Test::gegeben, {"/FB/Teilwert/BS"}},
      {Test::einesGegeben, {"KSt_TFG", "NPBV_TFG", "NPPV_TFG"}},
      {Test::gegeben, {"TFG"}},
      {Test::text, {"TFG"}, {"2"}},
      {Test::text, {"Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}, {"2"}}}},
    {"/FB/Teilwert/BS/Regel_208", kFehlerRegel, Raum::bilanzstichtage, "BilanzstichtagAnleger", "10208",
     "Der Bilanzstichtag des Anlegers muss innerhalb des Geschäftsjahres des Investmentfonds (siehe Zeile 2 des "
     "Vordrucks InvSt 1) liegen ($#0$. Anleger, $#2$. Bilanzstichtag).",
     {{Test::gegeben, {"/FB/Teilwert/BS"}},
      {Test::gegeben, {"BilanzstichtagAnleger", "BeginnGJ", "EndeGJ_1"}},
      {Test::oder, {}, {},
       {{Test::datum, {"BilanzstichtagAnleger", "BeginnGJ"}, {}, {}, Less},
        {Test::datum, {"BilanzstichtagAnleger", "EndeGJ_1"}, {}, {}, Greater}}}}},
};
// clang-format on

}  // namespace

// Reports a balance-sheet date that occurs more than once for the same investor. The dates are
// collected per Anlage FB, so two investors may share a date.
void R_tazu_invstg51feststellung_4::mvk_Regel_222(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Teilwert/Regel_222", kFehlerRegel);
    // The bounds allow up to 150 investors with five balance-sheet dates each. If restrictTo finds
    // nothing to do for indexes, the rule ends without a report.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference teilwertGruppe = absoluteRef("/FB/Teilwert", {kCur, 1});
    // The two kCur indices are the investor and the balance-sheet date, the same positions that
    // $#0$ and $#2$ name in the message.
    const FieldReference bilanzstichtagAnleger = relativeRef("BilanzstichtagAnleger", {kCur, 1, kCur, 1});
    const ReferenceList teilwertGruppeListe{teilwertGruppe};
    const ReferenceList bilanzstichtagAnlegerListe{bilanzstichtagAnleger};
    meldeWiederholteWerte(frame, &teilwertGruppeListe, false, bilanzstichtagAnlegerListe, 3, "BilanzstichtagAnleger",
                          "10222",
                          "Das Datum des Bilanzstichtags des Anlegers im Geschäftsjahr des Investmentfonds muss "
                          "eindeutig sein ($#0$. Anleger, $#2$. Bilanzstichtag).");
}

// Compares each date with the latest of the investor's earlier dates, not just with its neighbour.
// For 30.06., 31.03., 31.05. the second and the third entry are both reported, although the third
// lies after the second.
void R_tazu_invstg51feststellung_4::mvk_Regel_448(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Teilwert/Regel_448", kFehlerRegel);
    // The rule needs the investor's other dates as well as the current one, so it does not run at
    // all on a partial validation.
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1}).restrictTo(indexes))
        return;
    const FieldReference bsGruppe = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur});
    // Same path as bsGruppe; the final true sets it apart as the outer side of the comparison. Two
    // identical references would compare a position with itself, and Less would never hold.
    const FieldReference bsGruppeAussen = absoluteRef("/FB/Teilwert/BS", {kCur, 1, kCur}, nullptr, true);
    // Lets through only positions before the current one. Without this filter the maximum would
    // include the current date itself, and GreaterEqual would hold for every entry.
    const DataFilter FP_filterCond0(ctrl, {comparePositions(bsGruppe, Less, bsGruppeAussen)});
    // The range {1, 5} repeats the upper bound of the instance space above; if the number of
    // balance-sheet dates changes, both must change. The filter is passed by address, so it is
    // declared first and lives as long as the reference.
    const FieldReference bilanzstichtagAnlegerFilter0 =
        relativeRef("BilanzstichtagAnleger", {kCur, 1, {1, 5}, 1}, &FP_filterCond0);
    const FieldReference bilanzstichtagAnleger = relativeRef("BilanzstichtagAnleger", {kCur, 1, kCur, 1});
    const ReferenceList bilanzstichtagAnlegerFilter0Liste{bilanzstichtagAnlegerFilter0};
    frame.reportWhere("BilanzstichtagAnleger", "10448",
                      "Die Bilanzstichtage des Anlegers im Geschäftsjahr des Investmentfonds müssen aufsteigend "
                      "sortiert sein ($#0$. Anleger, $#2$. Bilanzstichtag).",
                      [&](const IterationState& s) {
                          // GreaterEqual also reports an equal date: 31.03. followed by 31.03. is
                          // not ascending. Such a pair is a finding for Regel_222 too.
                          return holds(vergleicheDaten(ctrl, GreaterEqual,
                                                       {ctrl.maxDatum(s, bilanzstichtagAnlegerFilter0Liste),
                                                        ctrl.getDate(s, bilanzstichtagAnleger)}));
                      });
}

// One absent amount of KSt_TFG, NPBV_TFG and NPPV_TFG is enough, and the report goes to KSt_TFG
// whichever it is. Either declaration suffices: TFG "2" with the investor's own "1" still requires
// the amounts.
void R_tazu_invstg51feststellung_4::mvk_Regel_209(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Same pattern as Regel_209 with a single amount, so the reported field is also the one that is
// absent. AbkommensgewinnErmittelt must be given even where the investor's own declaration is what
// says "1".
void R_tazu_invstg51feststellung_4::mvk_Regel_211(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Reverse of Regel_211: that row joins its two declarations with oder, this one needs "2" in both.
// With "2" on the form and "1" for the investor, the amount is required and not forbidden.
void R_tazu_invstg51feststellung_4::mvk_Regel_303(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// Same tests as Regel_303 for the Aktiengewinn. If either declaration says "1", a given
// Aktiengewinn_Teilwert is not reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_304(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Reverse of Regel_209 on the same three amounts: there one absent amount is enough, here one
// given amount. The report goes to KSt_TFG even if only NPPV_TFG is filled in.
void R_tazu_invstg51feststellung_4::mvk_Regel_305(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// The outer days belong to the year, since only Less than the beginning or Greater than the end is
// reported. For 01.01.2024 to 31.12.2024, the date 31.12.2024 passes and 01.01.2025 is reported.
// All three dates must be given.
void R_tazu_invstg51feststellung_4::mvk_Regel_208(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

}  // namespace tazu_invstg51feststellung_4
