// Which kinds of Anlage ATV an investor has, by the income use of each annex:
// the final distribution, at most one annex per kind, the transparency option.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace anlegerdaten;

// Reports an investor for whom a final distribution is declared although none of the annexes has
// the income use "3". It is written out by hand because its condition needs a filter over the
// annexes and two alternative branches.
void R_tazu_invstg51feststellung_4::mvk_Regel_80(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Regel_80", kFehlerRegel);
    // Nothing is reported in a partial validation. Much of the condition below rests on elements
    // being absent.
    if (frame.isPartialValidation()) return;
    if (!jeAnleger(frame, indexes)) return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    // Selects annexes with the income use "2" whose disposed units equal the units held before the
    // disposal. With 100 of 100 units disposed of an annex passes; with 40 of 100 it does not.
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragsverwendung, "2"), compareNumbers(veraeusserteAnteile, Equal, anteileVorVeraeusserung)});
    const FieldReference anlageFB = absoluteRef("/FB", {kCur});
    const FieldReference schlussausschuettung = relativeRef("Schlussausschuettung", {1, 1, 1});
    const FieldReference teilauss = relativeRef("Teilauss", {1, 1, 1});
    const FieldReference wegfallSPIF = relativeRef("WegfallSPIF", {1, 1});
    // The second index spans 1 to 366 instead of kCur, so the reference covers the annexes of the
    // current investor together and not one at a time.
    const FieldReference ertragsverwendungAlle = relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    // Starts with kCur and so belongs to the current investor, whereas Verschmelzung above has
    // fixed indices and is the same for each investor.
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const ReferenceList schlussausschuettungTeilauss{schlussausschuettung, teilauss};
    const ReferenceList wegfallSPIFListe{wegfallSPIF};
    const ReferenceList ertragsverwendungAlleListe{ertragsverwendungAlle};
    const ReferenceList verschmelzungListe{verschmelzung};
    const ReferenceList austrittListe{austritt};
    // The same range as ertragsverwendungAlle, narrowed by the filter. The reference takes the
    // filter's address, so the filter must stay alive until reportWhere has run.
    const ReferenceList vollstaendigeVeraeusserung{
        relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere(
        "Ertragsverwendung", "10080",
        "Es muss eine Anlage ATV für die Schlussausschüttung ausgefüllt werden ($#0$. Anleger).",
        [&](const IterationState& s) {
            // True means an error. With Schlussausschuettung "1", Teilauss "2", no WegfallSPIF, no
            // merger and no exit, annexes with the uses 1 and 4 are reported, while 1 and 3 are
            // not. If Verschmelzung is "1", the error stands only when no annex passes the filter
            // of a complete disposal. An exit without a merger satisfies neither branch, so
            // nothing is reported.
            return holds(ctrl.elementExistsAt("FB", s.index(1), -2, s, anlageFB)) &&
                   holds(ctrl.allGiven(s, schlussausschuettungTeilauss)) &&
                   textIst(ctrl, s, schlussausschuettung, "1") && textIst(ctrl, s, teilauss, "2") &&
                   holds(ctrl.allAbsent(s, wegfallSPIFListe)) &&
                   holds(ctrl.noneInList(s, ertragsverwendungAlleListe, TextSet{"3"})) &&
                   ((holds(ctrl.allAbsent(s, verschmelzungListe)) && holds(ctrl.allAbsent(s, austrittListe))) ||
                    (holds(ctrl.allGiven(s, verschmelzungListe)) && textIst(ctrl, s, verschmelzung, "1") &&
                     holds(ctrl.allAbsent(s, vollstaendigeVeraeusserung))));
        });
}

namespace {

// The limit for the three counting rules. They compare with Greater, so one matching annex is
// accepted and the second one is reported.
constexpr Betrag kEins = {Betrag::zahl, {"1"}};

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAnlagenATVRegeln[] = {
    {"/FB/Regel_81", kFehlerRegel, Raum::anleger, "Ertragsverwendung", "10081",
     "Es dürfen nicht mehrere Anlagen ATV für die Schlussausschüttung ausgefüllt werden ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::anzahlGleich, {"Ertragsverwendung*"}, nullptr, "3"}, kEins}}},
    {"/FB/Regel_85", kFehlerRegel, Raum::anleger, "Ertragsverwendung", "10085",
     "Es dürfen nicht mehrere Anlagen ATV für die Thesauerierung ausgefüllt werden ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::anzahlGleich, {"Ertragsverwendung*"}, nullptr, "4"}, kEins}}},
    {"/FB/Regel_86", kFehlerRegel, Raum::anleger, "Ertragsverwendung", "10086",
     "Es dürfen nicht mehrere Anlagen ATV für die Teilausschüttung ausgefüllt werden ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::anzahlGleich, {"Ertragsverwendung*"}, nullptr, "5"}, kEins}}},
    {"/FB/Regel_89", kFehlerRegel, Raum::anleger, "BetEinn", "10089",
     "Es wurde erklärt, dass die Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG ausgeübt "
     "wurde. Die Angaben zu den diesbezüglichen Feststellungen fehlen jedoch ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::fehlt, {"/FB/GJF/TO_P36a"}},
      {Test::gegebenText, {"TO"}, {"1"}}}},
    {"/FB/AT/Allgemeines/Regel_82", kFehlerRegel, Raum::anlagenGruppe, "ZWA_Datum", "10082",
     "Das Datum der Zwischenausschüttung muss in der Anlage ATV angegeben werden ($#0$. Anleger, "
     "$#1$. Anlage ATV ).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"1"}},
      {Test::fehlt, {"ZWA_Datum"}}}},
};
// clang-format on

}  // namespace

// Counts the annexes of the investor whose income use is "3". The uses 3, 3, 1 give 2, which is
// greater than 1, and are reported; 3, 1 gives 1 and passes.
void R_tazu_invstg51feststellung_4::mvk_Regel_81(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnlagenATVRegeln[0]);
}

// The same count for the income use "4"; the uses 4, 4 are reported, 3, 4 are not.
void R_tazu_invstg51feststellung_4::mvk_Regel_85(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnlagenATVRegeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_86(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnlagenATVRegeln[2]);
}

// Looks for TO "1" while /FB/GJF/TO_P36a is absent. The error is attached to BetEinn, not to the
// absent group.
void R_tazu_invstg51feststellung_4::mvk_Regel_89(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnlagenATVRegeln[3]);
}

// The subscript follows the position in the table, not the rule number, so Regel_82 is row 4. It
// is the one row here with Raum::anlagenGruppe, and its text has a second placeholder, $#1$, for
// the annex.
void R_tazu_invstg51feststellung_4::mvk_Regel_82(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnlagenATVRegeln[4]);
}

}  // namespace tazu_invstg51feststellung_4
