// The AT part of Anlage FB: each Anlage ATV's use of income, its dates
// and share counts.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's rules that test single statements, in the order of
// the catalog.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/AT/Allgemeines/Regel_224", kFehlerRegel, Raum::anlagenGruppe, "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt", "10224",
     "Die Anzahl der Anteile des Anlegers zum Zurechnungszeitpunkt in Zeile 104 und die Anzahl der "
     "Anteile des Anlegers zum Zuflusszeitpunkt in Zeile 105 müssen angegeben werden ($#0$. "
     "Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::einesFehlt, {"AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt",
                          "AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt"}},
      {Test::gegeben, {"Ertragsverwendung"}},
      {Test::oder, {}, {}, {
        {Test::text, {"Ertragsverwendung"}, {"1"}},
        {Test::text, {"Ertragsverwendung"}, {"3"}},
        {Test::text, {"Ertragsverwendung"}, {"4"}},
        {Test::text, {"Ertragsverwendung"}, {"5"}}}}}},
    {"/FB/AT/Allgemeines/Regel_225", kFehlerRegel, Raum::anlagenGruppe, "ZWA_Datum", "10225",
     "Das Datum der Zwischenausschüttung darf nur angegeben werden, wenn als Ertragsverwendung auf "
     "der entsprechenden Anlage ATV die Zwischenausschüttung erklärt wurde ($#0$. Anleger, $#1$. "
     "Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegeben, {"ZWA_Datum"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"1"}, {}, NotEqual}}},
    {"/FB/AT/Allgemeines/Regel_240", kFehlerRegel, Raum::anlagenGruppe, "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt", "10240",
     "Eine Angabe der Anzahl der Anteile des Anlegers zum Zurechnungszeitpunkt in Zeile 104 und "
     "der Anzahl der Anteile des Anlegers zum Zuflusszeitpunkt in Zeile 105 ist bei einer "
     "Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr nicht zulässig ($#0$. Anleger, "
     "$#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::einesGegeben, {"AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt",
                            "AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt"}}}},
    {"/FB/AT/Allgemeines/Regel_241", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10241",
     "Es wurde für den Anleger eine Anlage ATV für eine Veräußerung von Spezial-Investmentanteilen "
     "im Geschäftsjahr befüllt, aber in Zeile 25 des Vordrucks InvSt 1 wurde erklärt, dass kein "
     "Anleger im Geschäftsjahr Spezial-Investmentanteile veräußert hat ($#0$. Anleger, $#1$. "
     "Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenText, {"Rueckgabe"}, {"2"}},
      {Test::fehlt, {"WegfallSPIF"}},
      {Test::fehlt, {"Verschmelzung"}}}},
    {"/FB/AT/Allgemeines/Regel_242", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10242",
     "Es wurde für den Anleger eine Anlage ATV für eine Thesaurierung befüllt, aber in Zeile 18 "
     "des Vordrucks InvSt 1 wurde erklärt, dass für das Geschäftsjahr innerhalb von vier Monaten "
     "nach Ablauf des Geschäftsjahres eine Ausschüttung beschlossen und vorgenommen wurde ($#0$. "
     "Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"4"}},
      {Test::gegebenText, {"Schlussausschuettung"}, {"1"}}}},
    {"/FB/AT/Allgemeines/Regel_243", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10243",
     "Es wurde für den Anleger eine Anlage ATV für eine Schlussausschüttung oder eine "
     "Teilausschüttung befüllt, aber in Zeile 18 des Vordrucks InvSt 1 wurde erklärt, dass für das "
     "Geschäftsjahr innerhalb von vier Monaten nach Ablauf des Geschäftsjahres keine Ausschüttung "
     "beschlossen und vorgenommen wurde ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegeben, {"Ertragsverwendung"}},
      {Test::oder, {}, {}, {{Test::text, {"Ertragsverwendung"}, {"3"}}, {Test::text, {"Ertragsverwendung"}, {"5"}}}},
      {Test::gegebenText, {"Schlussausschuettung"}, {"2"}}}},
    {"/FB/AT/Allgemeines/Regel_244", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10244",
     "Es wurde für den Anleger eine Anlage ATV für eine Teilausschüttung befüllt, aber in Zeile 21 "
     "des Vordrucks InvSt 1 wurde erklärt, dass es sich bei der Ausschüttung für das Geschäftsjahr "
     "nicht um eine Teilausschüttung handelt ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"5"}},
      {Test::gegebenText, {"Teilauss"}, {"2"}}}},
    {"/FB/AT/Allgemeines/Regel_245", kFehlerRegel, Raum::anlagenGruppe, "Ertragsverwendung", "10245",
     "Es wurde für den Anleger eine Anlage ATV für eine Zwischenausschüttung befüllt, aber im "
     "Vordruck InvSt 1 wurde keine im Geschäftsjahr beschlossene Zwischenausschüttung erklärt "
     "($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"1"}},
      {Test::fehlt, {"/InvSt1/Ertragsverw/Zwischen*"}}}},
    {"/FB/AT/Allgemeines/Regel_250", kFehlerRegel, Raum::anlagenGruppe, "VGnachGJ", "10250",
     "Es wurde für den Anleger eine Anlage ATV für eine Veräußerung von Spezial-Investmentanteilen "
     "nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das "
     "Geschäftsjahr befüllt, aber in Zeile 26 des Vordrucks InvSt 1 wurde erklärt, dass keine "
     "solche Veräußerung erfolgt ist ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegebenText, {"VGnachGJ"}, {"1"}},
      {Test::gegebenText, {"Rueckgabe_nachGJ"}, {"2"}}}},
    {"/FB/AT/Allgemeines/Regel_251", kFehlerRegel, Raum::anlagenGruppe, "VGnachGJ", "10251",
     "Es wurde erklärt, dass nach Ablauf des Geschäftsjahres aber vor der Auszahlung der "
     "Ausschüttung für das Geschäftsjahr von dem Anleger Spezial-Investmentanteile veräußert "
     "wurden. Angaben zur Anzahl der veräußerten Anteile, zum Zurechnungszeitpunkt, zum "
     "Zuflusszeitpunkt, zur Anzahl der Anteile des Anlegers zum Zurechnungszeitpunkt und/oder zur "
     "Anzahl der Anteile des Anlegers zum Zuflusszeitpunkt fehlen jedoch ($#0$. Anleger, $#1$. "
     "Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegeben, {"VGnachGJ"}},
      {Test::einesFehlt, {"VGnachGJ_Anteile", "Zurechnungszeitpunkt", "Zuflusszeitpunkt",
                          "AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt",
                          "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt"}}}},
    {"/FB/AT/Allgemeines/Regel_252", kFehlerRegel, Raum::anlagenGruppe, "VGnachGJ_Anteile", "10252",
     "Es wurde die Anzahl der veräußerten Anteile angegegeben, jedoch wurde nicht erklärt, dass "
     "der Anleger nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das "
     "Geschäftsjahr Spezial-Investmentanteile veräußert hat ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/Allgemeines"}},
      {Test::gegeben, {"VGnachGJ_Anteile"}},
      {Test::fehlt, {"VGnachGJ"}}}},
};
// clang-format on

}  // namespace

// Reported for an Anlage ATV that is filled in while not one of its income entries is. The
// predicate passed to reportWhere describes the faulty state, so true means a message; the error
// is shown at Ertragsverwendung although that field is not tested here.
void R_tazu_invstg51feststellung_4::mvk_Regel_148(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/AT/Regel_148", kFehlerRegel);
    // The first running index is the investor, capped at 150, and the second the Anlage ATV,
    // capped at 366. restrictTo narrows this space to the indexes the caller asked for, and when
    // it yields false the method ends without a message.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference atGruppe = absoluteRef("/FB/AT", {kCur, kCur});
    // Both kCur positions tie the range to the investor and attachment being checked, while {1,
    // 180} spans the entries below them. Entries of a neighbouring attachment therefore do not
    // count.
    const FieldReference eintragungGruppeAlle = absoluteRef("/FB/AT/EK/Eintragung", {kCur, kCur, 1, {1, 180}});
    const ReferenceList atGruppeListe{atGruppe};
    const ReferenceList eintragungGruppeAlleListe{eintragungGruppeAlle};
    frame.reportWhere("Ertragsverwendung", "10148",
                      "Es müssen Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften gemacht werden "
                      "($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          // Absence has to hold over the whole range: with entry 7 filled and the
                          // other 179 empty the rule stays silent. The test on the AT group comes
                          // first so that an attachment that was not filled in at all is not
                          // reported.
                          return holds(ctrl.allGiven2(s, atGruppeListe)) &&
                                 holds(ctrl.allAbsent2(s, eintragungGruppeAlleListe));
                      });
}

// Compares the two share counts of one Anlage ATV, which must be equal for Ertragsverwendung "4",
// and for "2" when VGnachGJ is given too. It speaks only when both counts are present; a missing
// count is the business of Regel_224 for "4" and of Regel_251 for "2" with VGnachGJ.
void R_tazu_invstg51feststellung_4::mvk_Regel_230(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_230", kFehlerRegel);
    // The same space as in Regel_148: one step for each Anlage ATV of each investor, so a
    // difference is reported separately for each attachment.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1})
             .restrictTo(indexes))
        return;
    // The group is addressed by its absolute path and tested with allGiven2, the single fields
    // below by their unique names and tested with allGiven. Keep each kind of reference with its
    // own test when adding a condition.
    const FieldReference allgemeinesGruppe = absoluteRef("/FB/AT/Allgemeines", {kCur, kCur, 1});
    const FieldReference anteileAnlegerErtragsverwendungZuflusszeitpunkt =
        relativeRef("AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference anteileAnlegerErtragsverwendungZurechnungszeitpunkt =
        relativeRef("AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference vGnachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const ReferenceList allgemeinesGruppeListe{allgemeinesGruppe};
    // Both counts share one list because allGiven has to hold for the two together before they are
    // compared as numbers.
    const ReferenceList felder1{anteileAnlegerErtragsverwendungZuflusszeitpunkt,
                                anteileAnlegerErtragsverwendungZurechnungszeitpunkt};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList vGnachGJListe{vGnachGJ};
    frame.reportWhere(
        "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt", "10230",
        "Die Anzahl der Anteile des Anlegers zum Zurechnungszeitpunkt in Zeile 104 und die Anzahl der Anteile des "
        "Anlegers zum Zuflusszeitpunkt in Zeile 105 müssen im Fall einer Thesaurierung oder einer Veräußerung nach "
        "Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das Geschäftsjahr gleich groß sein "
        "($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            // The && chain runs from left to right, so the text and the numbers are read only
            // after the fields are known to be given. Counts 100 and 90 with "4" are reported, as
            // they are with "2" and VGnachGJ; with "2" alone the inner bracket fails, and with "3"
            // both of its branches do. Counts 100 and 100 are never reported. The brackets around
            // the || are needed, since otherwise "4" alone would not depend on the number
            // comparison in the same way.
            return holds(ctrl.allGiven2(s, allgemeinesGruppeListe)) && holds(ctrl.allGiven(s, felder1)) &&
                   holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ertragsverwendung), "4")) ||
                    (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ertragsverwendung), "2")) &&
                     holds(ctrl.allGiven(s, vGnachGJListe)))) &&
                   holds(vergleicheZahlen(ctrl, NotEqual,
                                          {ctrl.getNumber(s, anteileAnlegerErtragsverwendungZuflusszeitpunkt),
                                           ctrl.getNumber(s, anteileAnlegerErtragsverwendungZurechnungszeitpunkt)}));
        });
}

// Demands both share counts when Ertragsverwendung is "1", "3", "4" or "5"; one missing count is
// enough for the message. The value "2" is left out on purpose of the chain: Regel_240 and
// Regel_251 decide there whether the counts are forbidden or required. The number in brackets is
// the position in the table, so a row inserted further up would make each later body run its
// neighbour's rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_224(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// A ZWA_Datum goes only with Ertragsverwendung "1"; a date beside "4", for example, is reported.
// The comparison also requires Ertragsverwendung to be given, so a date beside an empty field
// brings no message here.
void R_tazu_invstg51feststellung_4::mvk_Regel_225(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// The counterpart of Regel_224 for Ertragsverwendung "2": without VGnachGJ, a single given share
// count is already an error. Once VGnachGJ is given this rule falls silent and Regel_251 requires
// the same two counts instead.
void R_tazu_invstg51feststellung_4::mvk_Regel_240(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// Sets an Anlage ATV with Ertragsverwendung "2" against Rueckgabe "2" on form InvSt 1. The three
// absence tests are exceptions: an entry in VGnachGJ, WegfallSPIF or Verschmelzung, whatever its
// value, silences the rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_241(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Ertragsverwendung "4" contradicts Schlussausschuettung "1". Regel_243 covers the opposite
// contradiction, so for one attachment at most one of the two can report.
void R_tazu_invstg51feststellung_4::mvk_Regel_242(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// Ertragsverwendung "3" or "5" contradicts Schlussausschuettung "2". The presence of
// Ertragsverwendung is tested once ahead of the alternatives, which then compare only the text. An
// empty Schlussausschuettung contradicts nothing.
void R_tazu_invstg51feststellung_4::mvk_Regel_243(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// Narrower than Regel_243: only Ertragsverwendung "5" is set against Teilauss "2". With
// Schlussausschuettung "2" as well, both rules report the same attachment, each with its own
// message.
void R_tazu_invstg51feststellung_4::mvk_Regel_244(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

// Here the other side of the contradiction is a missing entry and not a "2": Ertragsverwendung "1"
// is reported when nothing is found under the Zwischen* path of form InvSt 1.
void R_tazu_invstg51feststellung_4::mvk_Regel_245(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

// Contradiction between VGnachGJ "1" on the attachment and Rueckgabe_nachGJ "2" on form InvSt 1.
// Both values have to be stated; an empty Rueckgabe_nachGJ leaves the rule silent.
void R_tazu_invstg51feststellung_4::mvk_Regel_250(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[8]);
}

// Once VGnachGJ is given, five further fields become mandatory, and one gap among them is enough
// for a single message that names them all. Only presence counts here; whether the two share
// counts agree is checked by Regel_230.
void R_tazu_invstg51feststellung_4::mvk_Regel_251(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[9]);
}

// The reverse of Regel_251: there VGnachGJ requires VGnachGJ_Anteile, here VGnachGJ_Anteile
// requires VGnachGJ. Together they let the two fields appear only as a pair.
void R_tazu_invstg51feststellung_4::mvk_Regel_252(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[10]);
}

}  // namespace tazu_invstg51feststellung_4
