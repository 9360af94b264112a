// The distribution for the fiscal year on form InvSt 1: its statement, its
// decision and payment dates, the partial distribution and the share counts.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Pflichtangabe.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of this file's mandatory statements, in the order of the bodies below.
const Pflichtangabe kSchlussausschuettung[] = {
    {"/InvSt1/Ertragsverw/Regel_35", "Schlussausschuettung", "10035",
     "Es muss eine Aussage zur Ausschüttung für das Geschäftsjahr getroffen werden.", nullptr, nullptr},
    {"/InvSt1/Ertragsverw/Regel_37", "Beschluss_0", "10037",
     "Es wurde erklärt, dass für das Geschäftsjahr eine Ausschüttung beschlossen und vorgenommen wurde. Es ist das "
     "Datum der Beschlussfassung über diese Ausschüttung anzugeben.",
     "Schlussausschuettung", "1"},
    {"/InvSt1/Ertragsverw/Regel_41", "Auszahlung_0", "10041",
     "Es wurde erklärt, dass für das Geschäftsjahr eine Ausschüttung beschlossen und vorgenommen wurde. Es ist das "
     "Datum der Auszahlung dieser Ausschüttung anzugeben.",
     "Schlussausschuettung", "1"},
    {"/InvSt1/Ertragsverw/Regel_45", "Teilauss", "10045",
     "Es wurde erklärt, dass für das Geschäftsjahr eine Ausschüttung beschlossen und vorgenommen wurde. Es muss eine "
     "Aussage zur Teilausschüttung getroffen werden.",
     "Schlussausschuettung", "1"},
    {"/InvSt1/Ertragsverw/Regel_46", "Teilauss_Art", "10046",
     "Es wurde erklärt, dass es sich bei der Ausschüttung für das Geschäftsjahr um eine Teilausschüttung handelt. Es "
     "ist die Art der Teilausschüttung anzugeben.",
     "Teilauss", "1"},
    {"/InvSt1/Ertragsverw/Regel_48", "AAntGJE", "10048",
     "Es müssen die ausgegebenen Anteile zum Ende des Geschäftsjahres angegeben werden.", nullptr, nullptr},
};

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/InvSt1/Ertragsverw/Regel_47", kFehlerRegel, Raum::formular, "AAnt_0", "10047",
     "Es wurde erklärt, dass für das Geschäftsjahr eine Ausschüttung beschlossen und vorgenommen "
     "wurde. Es sind die ausgegebenen Anteile zum Zeitpunkt der Beschlussfassung über diese "
     "Ausschüttung anzugeben.",
     {{Test::fehlt, {"AAnt_0"}},
      {Test::gegeben, {"Schlussausschuettung"}},
      {Test::text, {"Schlussausschuettung"}, {"1"}}}},
    {"/InvSt1/Ertragsverw/Regel_75", kFehlerRegel, Raum::formular, "Teilauss_Art", "10075",
     "Es wurde in Zeile 21 erklärt, dass es sich bei der Ausschüttung für das Geschäftsjahr nicht "
     "um eine Teilausschüttung handelt. In Zeile 22 darf damit keine Angabe zur Art der "
     "Teilausschüttung erfolgen.",
     {{Test::gegeben, {"Teilauss_Art"}},
      {Test::gegeben, {"Teilauss"}},
      {Test::text, {"Teilauss"}, {"2"}}}},
    {"/InvSt1/Ertragsverw/Regel_231", kFehlerRegel, Raum::formular, "Schlussausschuettung", "10231",
     "Es wurde erklärt, dass für das Geschäftsjahr keine Ausschüttung beschlossen und vorgenommen "
     "wurde. Somit dürfen keine Angaben zum Datum des Beschlusses, zum Datum der Auszahlung, zur "
     "Teilausschüttung und zu den ausgegebenen Anteilen zum Zeitpunkt der Beschlussfassung gemacht "
     "werden.",
     {{Test::gegeben, {"Schlussausschuettung"}},
      {Test::text, {"Schlussausschuettung"}, {"2"}},
      {Test::einesGegeben, {"Beschluss_0", "Auszahlung_0", "Teilauss", "Teilauss_Art", "AAnt_0"}}}},
    {"/InvSt1/Ertragsverw/Regel_38", kFehlerRegel, Raum::formular, "Beschluss_0", "10038",
     "Das Datum des Ausschüttungsbeschlusses darf nicht vor dem Ende des Geschäftsjahres liegen.",
     {{Test::gegeben, {"Beschluss_0"}},
      {Test::datum, {"Beschluss_0", "EndeGJ_1"}, {}, {}, LessEqual}}},
    {"/InvSt1/Ertragsverw/Regel_42", kFehlerRegel, Raum::formular, "Auszahlung_0", "10042",
     "Das Datum des Ausschüttungsbeschlusses darf nicht nach dem Datum der Auszahlung liegen.",
     {{Test::gegeben, {"Beschluss_0", "Auszahlung_0"}},
      {Test::datum, {"Beschluss_0", "Auszahlung_0"}, {}, {}, Greater}}},
};
// clang-format on

}  // namespace

// Unconditional row on which the rest of the block hangs: the answer "1" switches on Regel_37,
// Regel_41, Regel_45 and Regel_47, the answer "2" switches on Regel_231. Without an answer those
// five stay silent and this is the one that reports.
void R_tazu_invstg51feststellung_4::mvk_Regel_35(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kSchlussausschuettung[0]);
}

// With Schlussausschuettung "1" and no Beschluss_0 the row is reported; with "2" the date is not
// wanted and Regel_231 objects to it instead.
void R_tazu_invstg51feststellung_4::mvk_Regel_37(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kSchlussausschuettung[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_39(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_39", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference beschluss0 = relativeRef("Beschluss_0", {1, 1, 1});
    const ReferenceList beschluss0Liste{beschluss0};
    frame.reportWhere(
        "Beschluss_0", "10039", "Das Beschlusssdatum darf nicht in der Zukunft liegen.", [&](const IterationState& s) {
            // An absent date ends the condition here, before it would be read for the comparison.
            return holds(ctrl.allGiven(s, beschluss0Liste)) &&
                   holds(vergleicheDaten(ctrl, Greater, {ctrl.getDate(s, beschluss0), ctrl.getValidationTime()}));
        });
}

// Upper limit for the decision date, worked out from the fiscal year's end. With an end of
// 30.06.2024 the limit is 30.10.2024: a decision on that day passes, one on 31.10.2024 is
// reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_40(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_40", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    // EndeGJ_1 takes two indices and Beschluss_0 three, because they stand at different depths of
    // the form; the index count has to fit the field.
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const FieldReference beschluss0 = relativeRef("Beschluss_0", {1, 1, 1});
    const ReferenceList felder1{endeGJ1, beschluss0};
    frame.reportWhere(
        "Beschluss_0", "10040",
        "Das Datum des Ausschüttungsbeschlusses darf nicht mehr als vier Monate nach Ende des Geschäftsjahres liegen.",
        [&](const IterationState& s) {
            // Both dates must be given first. The limit is the left operand, so Less means that
            // the limit lies before the decision.
            return holds(ctrl.allGiven(s, felder1)) &&
                   holds(vergleicheDaten(ctrl, Less,
                                         {ctrl.addMonths(ctrl.getDate(s, endeGJ1), IXORationalNumber("4")),
                                          ctrl.getDate(s, beschluss0)}));
        });
}

// Same trigger as Regel_37 for the payment date. Both rows are tested on their own, so a form that
// declares a distribution but gives neither date gets two reports.
void R_tazu_invstg51feststellung_4::mvk_Regel_41(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kSchlussausschuettung[2]);
}

// Relates the payment directly to the fiscal year's end and does not look at the decision date, so
// it works even where Beschluss_0 is absent. The order of decision and payment is the business of
// Regel_42.
void R_tazu_invstg51feststellung_4::mvk_Regel_43(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_43", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference auszahlung0 = relativeRef("Auszahlung_0", {1, 1, 1});
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList felder1{auszahlung0, endeGJ1};
    frame.reportWhere(
        "Auszahlung_0", "10043", "Das Datum der Auszahlung darf nicht vor dem Ende des Geschäftsjahres liegen.",
        [&](const IterationState& s) {
            // Silent unless both dates are given; an absent payment date is the concern of
            // Regel_41, an absent year end that of Regel_2.
            return holds(ctrl.allGiven(s, felder1)) &&
                   holds(vergleicheDaten(ctrl, LessEqual, {ctrl.getDate(s, auszahlung0), ctrl.getDate(s, endeGJ1)}));
        });
}

// Gives the payment the same limit that Regel_40 gives the decision, counted from the fiscal
// year's end and not from the decision. With an end of 31.03.2024, a payment on 31.07.2024 passes
// and one on 01.08.2024 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_44(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_44", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const FieldReference auszahlung0 = relativeRef("Auszahlung_0", {1, 1, 1});
    const ReferenceList felder1{endeGJ1, auszahlung0};
    frame.reportWhere(
        "Auszahlung_0", "10044",
        "Das Datum der Auszahlung darf nicht mehr als vier Monate nach Ende des Geschäftsjahres liegen.",
        [&](const IterationState& s) {
            // The four months stand here and in Regel_40 as separate literals, and in both
            // messages as words, so a changed limit touches each of these places.
            return holds(ctrl.allGiven(s, felder1)) &&
                   holds(vergleicheDaten(ctrl, Less,
                                         {ctrl.addMonths(ctrl.getDate(s, endeGJ1), IXORationalNumber("4")),
                                          ctrl.getDate(s, auszahlung0)}));
        });
}

// First of two linked steps: Schlussausschuettung "1" requires Teilauss, and the answer in
// Teilauss then decides about Teilauss_Art.
void R_tazu_invstg51feststellung_4::mvk_Regel_45(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kSchlussausschuettung[3]);
}

// Depends on Teilauss, not on Schlussausschuettung. Teilauss "1" without Teilauss_Art is reported
// here; Teilauss "2" with Teilauss_Art is reported by Regel_75.
void R_tazu_invstg51feststellung_4::mvk_Regel_46(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kSchlussausschuettung[4]);
}

// Unconditional, unlike Regel_47: the shares at the fiscal year's end are wanted with or without a
// distribution, the shares at the decision only with one.
void R_tazu_invstg51feststellung_4::mvk_Regel_48(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kSchlussausschuettung[5]);
}

// Has the same effect as a row with wennFeld Schlussausschuettung and wennWert "1", but is written
// as a chain. Index 0 therefore refers to kKettenregeln, while Regel_35 uses index 0 of
// kSchlussausschuettung.
void R_tazu_invstg51feststellung_4::mvk_Regel_47(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Reported where Teilauss is "2" and Teilauss_Art is given with whatever value. If Teilauss itself
// is absent the rule is silent.
void R_tazu_invstg51feststellung_4::mvk_Regel_75(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// One of the five entries is enough, and the report goes to Schlussausschuettung rather than to
// the entry. With the answer "2" and only Teilauss filled in, the user is pointed to the answer
// that contradicts it.
void R_tazu_invstg51feststellung_4::mvk_Regel_231(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// Lower limit for the decision date, where Regel_40 sets the upper one. With a fiscal year ending
// on 31.12.2024, a decision of 15.12.2024 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_38(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Needs both dates. Decision and payment on the same day pass, since only Greater is reported: a
// decision of 10.03.2025 with a payment of 05.03.2025 is an error.
void R_tazu_invstg51feststellung_4::mvk_Regel_42(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

}  // namespace tazu_invstg51feststellung_4
