// Creditable capital-gains tax of Anlage FB under the transparency option.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/TO_P31Abs3/Regel_77", kFehlerRegel, Raum::anlegerTief, "P31Abs3S3Nr2HS1", "10077",
     "Es wurden Angaben zu den Feststellungen zur Anrechenbarkeit der einbehaltenen "
     "Kapitalertragsteuer nach § 31 Absatz 3 InvStG bei wirksam ausgeübter Transparenzoption "
     "gemacht. Die Angaben zu den Feststellungen zu § 31 Absatz 3 Satz 3 Nummer 2 InvStG und zu § "
     "31 Absatz 3 Satz 1 Nummer 1 InvStG in Verbindung mit § 36a Absatz 1 bis 3 EStG fehlen jedoch "
     "oder sind unvollständig ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3"}},
      {Test::einesFehlt, {"P31Abs3S1Nr1", "P31Abs3S3Nr1", "KapE_ohne_Anrbk", "KapE_o_Anrbk_Rueckausn_pruef",
                          "P31Abs3S3Nr2HS1", "P31Abs3S3Nr2HS2", "KapEohne_P31Abs3S3Nr2HS1",
                          "KapSt_ohne_P31Abs3S3Nr2HS2"}},
      {Test::gegeben, {"KapE_P43u36a"}},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"KapE_P43u36a"}}, {Betrag::zahl, {"0"}}}}},
    {"/FB/GJF/TO_P31Abs3/Regel_205", kFehlerRegel, Raum::anleger, "KapE_P43u36a", "10205",
     "Es wurde erklärt, dass die Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG ausgeübt "
     "wurde. Die Angaben zu den Feststellungen zur Anrechenbarkeit der einbehaltenen "
     "Kapitalertragsteuer nach § 31 Absatz 3 InvStG bei wirksam ausgeübter Transparenzoption "
     "fehlen jedoch ($#0$. Anleger).",
     {{Test::gegeben, {"BetEinn"}},
      {Test::einesFehlt, {"KapE_P43u36a", "KapSt_P43u36a"}}}},
    {"/FB/GJF/TO_P31Abs3/Regel_675", kFehlerRegel, Raum::anleger, "KapE_P43u36a", "10675",
     "Es wurden Angaben zu den Feststellungen zur Anrechenbarkeit der einbehaltenen "
     "Kapitalertragsteuer nach § 31 Absatz 3 InvStG bei wirksam ausgeübter Transparenzoption "
     "vorgenommen ($#0$. Anleger). Es wurde jedoch erklärt, dass die Transparenzoption nach § 30 "
     "Absatz 1, 4 und 5 InvStG nicht ausgeübt wurde.",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3"}},
      {Test::gegeben, {"TO"}},
      {Test::text, {"TO"}, {"2"}}}},
    {"/FB/GJF/TO_P31Abs3/Regel_206", kFehlerRegel, Raum::anleger, "KapSt_P43u36a", "10206",
     "Die einbehaltene Kapitalertragsteuer darf nicht größer sein als die diesbezüglichen "
     "Kapitalerträge ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3"}},
      {Test::gegeben, {"KapE_P43u36a", "KapSt_P43u36a"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"KapSt_P43u36a"}}, {Betrag::feld, {"KapE_P43u36a"}}}}},
    {"/FB/GJF/TO_P31Abs3/Regel_207", kFehlerRegel, Raum::anleger, "KapE_P43u36a", "10207",
     "Die Kapitalerträge im Sinne des § 43 Absatz 1 Satz 1 Nummer 1a EStG und des § 36a Absatz 1 "
     "Satz 4 EStG dürfen nicht größer sein als die dem Anleger als Gläubiger im Geschäftsjahr "
     "zugerechneten inländischen Beteiligungseinnahmen nach § 6 Absatz 3 InvStG und sonstigen "
     "inländischen Einkünfte nach § 6 Absatz 5 InvStG mit Steuerabzug ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3"}},
      {Test::gegeben, {"KapE_P43u36a", "BetEinn"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"KapE_P43u36a"}}, {Betrag::feld, {"BetEinn"}}}}},
    {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_662", kFehlerRegel, Raum::anlegerTief, "P31Abs3S3Nr2HS2", "10662",
     "Der Betrag darf nicht größer sein als die in Zeile 24 enthaltene Kapitalertragsteuer ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"P31Abs3S3Nr2HS2"}},
      {Test::gegeben, {"KapSt_P43u36a"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"P31Abs3S3Nr2HS2"}}, {Betrag::feld, {"KapSt_P43u36a"}}}}},
    {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_212", kFehlerRegel, Raum::anlegerTief, "P31Abs3S3Nr2HS1", "10212",
     "Der Betrag darf nicht größer sein als die in Zeile 23 enthaltenen Kapitalerträge im Sinne "
     "des § 43 Absatz 1 Satz 1 Nummer 1a EStG und des § 36a Absatz 1 Satz 4 EStG ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE"}},
      {Test::gegeben, {"P31Abs3S3Nr2HS1"}},
      {Test::gegeben, {"KapE_P43u36a"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"P31Abs3S3Nr2HS1"}}, {Betrag::feld, {"KapE_P43u36a"}}}}},
    {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_217", kFehlerRegel, Raum::anlegerTief, "P31Abs3S3Nr2HS2", "10217",
     "Der Betrag darf nicht größer sein als die in Zeile 25 enthaltenen Kapitalerträge ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE"}},
      {Test::gegeben, {"P31Abs3S3Nr2HS2"}},
      {Test::gegeben, {"P31Abs3S3Nr2HS1"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"P31Abs3S3Nr2HS2"}}, {Betrag::feld, {"P31Abs3S3Nr2HS1"}}}}},
    {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_219", kFehlerRegel, Raum::anlegerTief, "KapSt_ohne_P31Abs3S3Nr2HS2", "10219",
     "Der Betrag darf nicht größer sein als die in Zeile 27 enthaltenen Kapitalerträge ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE"}},
      {Test::gegeben, {"KapSt_ohne_P31Abs3S3Nr2HS2"}},
      {Test::gegeben, {"KapEohne_P31Abs3S3Nr2HS1"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"KapSt_ohne_P31Abs3S3Nr2HS2"}}, {Betrag::feld, {"KapEohne_P31Abs3S3Nr2HS1"}}}}},
};
// clang-format on

}  // namespace

// Recomputes the remaining income and reports 10220 where the declared figure differs:
// KapEohne_P31Abs3S3Nr2HS1 has to equal KapE_P43u36a minus P31Abs3S3Nr2HS1. With 1000 and 300 the
// field must hold 700, so 700 stays silent and 650 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_220(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_220", kFehlerRegel);
    // The second position is the investor, running up to the actual count but to no more than 150;
    // the positions after it are fixed at 1. If restrictTo returns false for the given indexes,
    // the rule ends before any reference is built.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    // kCur in the first index ties all three references to the investor under check, so the
    // amounts compared come from the same investor.
    const FieldReference kapEohneP31Abs3S3Nr2HS1 = relativeRef("KapEohne_P31Abs3S3Nr2HS1", {kCur, 1, 1, 1, 1});
    const FieldReference p31Abs3S3Nr2HS1 = relativeRef("P31Abs3S3Nr2HS1", {kCur, 1, 1, 1, 1});
    // This total sits one level above the two fields before it and therefore takes four indexes
    // instead of five. Keep the index count in step with the depth of the field when adding a
    // reference.
    const FieldReference kapEP43u36a = relativeRef("KapE_P43u36a", {kCur, 1, 1, 1});
    const ReferenceList kapEohneP31Abs3S3Nr2HS1Liste{kapEohneP31Abs3S3Nr2HS1};
    const ReferenceList p31Abs3S3Nr2HS1Liste{p31Abs3S3Nr2HS1};
    const ReferenceList kapEP43u36aListe{kapEP43u36a};
    frame.reportWhere("KapEohne_P31Abs3S3Nr2HS1", "10220", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          // The presence tests must stay in front: && stops at the first that
                          // fails, so the subtraction is reached only when all three amounts are
                          // given. An investor who leaves one out gets no message here; the row of
                          // Regel_77 looks for missing entries.
                          return holds(ctrl.allGiven(s, kapEohneP31Abs3S3Nr2HS1Liste)) &&
                                 holds(ctrl.allGiven(s, p31Abs3S3Nr2HS1Liste)) &&
                                 holds(ctrl.allGiven(s, kapEP43u36aListe)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, NotEqual,
                                     {ctrl.getNumber(s, kapEohneP31Abs3S3Nr2HS1),
                                      ctrl.getNumber(s, kapEP43u36a).subtract(ctrl.getNumber(s, p31Abs3S3Nr2HS1))}));
                      });
}

// Tax counterpart of Regel_220: KapSt_ohne_P31Abs3S3Nr2HS2 has to equal KapSt_P43u36a minus
// P31Abs3S3Nr2HS2, otherwise 10221 is reported. With a tax of 250 and a part of 75 the field must
// hold 175.
void R_tazu_invstg51feststellung_4::mvk_Regel_221(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/TO_P31Abs3/Rueckausnahme_FE/Regel_221", kFehlerRegel);
    // The bounds have six positions and the deepest references five, because the space starts with
    // an additional kAlle. The investor is thus position two of the space but index one of a
    // reference.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kapStOhneP31Abs3S3Nr2HS2 = relativeRef("KapSt_ohne_P31Abs3S3Nr2HS2", {kCur, 1, 1, 1, 1});
    const FieldReference p31Abs3S3Nr2HS2 = relativeRef("P31Abs3S3Nr2HS2", {kCur, 1, 1, 1, 1});
    // As with the income in Regel_220, the total tax lies one level higher than its two parts and
    // takes one index fewer.
    const FieldReference kapStP43u36a = relativeRef("KapSt_P43u36a", {kCur, 1, 1, 1});
    const ReferenceList kapStOhneP31Abs3S3Nr2HS2Liste{kapStOhneP31Abs3S3Nr2HS2};
    const ReferenceList p31Abs3S3Nr2HS2Liste{p31Abs3S3Nr2HS2};
    const ReferenceList kapStP43u36aListe{kapStP43u36a};
    frame.reportWhere("KapSt_ohne_P31Abs3S3Nr2HS2", "10221", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          // NotEqual leaves no tolerance: a difference of 1 between the declared
                          // and the computed tax is enough for the message. As in Regel_220, the
                          // presence tests keep incomplete entries out of the subtraction.
                          return holds(ctrl.allGiven(s, kapStOhneP31Abs3S3Nr2HS2Liste)) &&
                                 holds(ctrl.allGiven(s, p31Abs3S3Nr2HS2Liste)) &&
                                 holds(ctrl.allGiven(s, kapStP43u36aListe)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, NotEqual,
                                     {ctrl.getNumber(s, kapStOhneP31Abs3S3Nr2HS2),
                                      ctrl.getNumber(s, kapStP43u36a).subtract(ctrl.getNumber(s, p31Abs3S3Nr2HS2))}));
                      });
}

// The subscript is the only link between a method and its rule, so a row inserted or moved in
// kKettenregeln shifts the rules of the methods after it. Row 0 asks for a missing entry among
// eight fields and for a KapE_P43u36a that is given and not 0; an amount of 0 does not meet that
// last test.
void R_tazu_invstg51feststellung_4::mvk_Regel_77(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Row 1 takes a given BetEinn as its trigger and does not read TO. One missing field of the pair
// KapE_P43u36a and KapSt_P43u36a is enough; they need not both be absent.
void R_tazu_invstg51feststellung_4::mvk_Regel_205(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Row 2 is the opposite case to Regel_205: the group is filled in although TO holds "2", the
// answer that the message describes as option not exercised. TO is tested for presence before its
// text is compared.
void R_tazu_invstg51feststellung_4::mvk_Regel_675(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// Row 3 compares with Greater, so equality is allowed: a tax of 1000 on income of 1000 passes,
// 1001 does not. Both fields must be given.
void R_tazu_invstg51feststellung_4::mvk_Regel_206(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Row 4 caps KapE_P43u36a at BetEinn, again with equality allowed. It needs BetEinn to be given;
// without it there is no upper limit to compare with.
void R_tazu_invstg51feststellung_4::mvk_Regel_207(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// Row 5 caps the tax part P31Abs3S3Nr2HS2 at the total tax KapSt_P43u36a. Its first test is on the
// field itself, not on the Rueckausnahme_FE group as in the three rows after it.
void R_tazu_invstg51feststellung_4::mvk_Regel_662(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// Row 6 is the income side of Regel_662: the part P31Abs3S3Nr2HS1 may not exceed KapE_P43u36a.
// Where it does, say 1200 of 1000, the remainder that Regel_220 expects would be negative.
void R_tazu_invstg51feststellung_4::mvk_Regel_212(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

// Row 7 compares within the excepted part: its tax P31Abs3S3Nr2HS2 against its income
// P31Abs3S3Nr2HS1. With 75 on 300 it passes; 301 on 300 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_217(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

// Row 8 makes the same comparison for the remainder, the two fields whose arithmetic Regel_220 and
// Regel_221 check. With the figures used there, 175 of tax against 700 of income passes.
void R_tazu_invstg51feststellung_4::mvk_Regel_219(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[8]);
}

}  // namespace tazu_invstg51feststellung_4
