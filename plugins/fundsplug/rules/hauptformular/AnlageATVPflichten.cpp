// The Anlagen ATV each investor must hand in for the uses of income that
// form InvSt 1 states.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// Every investor; the rules own row filters and do nothing in a partial
// validation.
bool jederAnleger(RuleFrame& frame, const std::vector<long>& indexes) {
    // A partial validation ends here, before a space of instances is set. The caller has to return
    // on false, or it would report over a space that was never set.
    if (frame.isPartialValidation()) return false;
    // The two lists are the first and last index of each layer: all of the first, investors 1 up
    // to their count with a cap of 150, and a single instance below. The result of restrictTo is
    // handed on, so false also stands for nothing to check after the narrowing to indexes.
    return frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes);
}

// The Anlagen ATV of a sale of all the investor's shares: the use of
// income is the inflow fiction on a sale ("2") and the investor sold as many
// shares as it held before the sale; for the second, both counts are given,
// so that two empty counts (both read as 0) do not count as a sale of
// everything.
const std::initializer_list<Zeilenfilter> kAlleAnteileVeraeussert = {
    {Zeilenfilter::daten,
     {{Test::text, "Ertragsverwendung", {"2"}}, {Test::zahl, "VeraeusserteAnteile", {"AnteileVorVeraeusserung"}}}}};
// The steps name either filter as "Ertragsverwendung*#0"; the difference shows when an annex has
// use "2" but both counts empty. Under the filter above, 0 equals 0 and the annex counts as a sale
// of everything, which keeps rules 228 and 237 silent after a tax-neutral merger. Under this one
// it does not count, so rules 437 and 438 still ask for a proper annex.
const std::initializer_list<Zeilenfilter> kAlleAnteileVeraeussertAngegeben = {
    {Zeilenfilter::daten,
     {{Test::text, "Ertragsverwendung", {"2"}},
      {Test::gegeben, "VeraeusserteAnteile", {"AnteileVorVeraeusserung"}},
      {Test::zahl, "VeraeusserteAnteile", {"AnteileVorVeraeusserung"}}}}};

// No Anlage ATV of a sale takes the place of the one for the use of income:
// neither a merger nor an exit is declared, or the merger is tax-neutral
// ("1") and the investor has no Anlage ATV of a sale of every share (the
// row's first filter).
constexpr Schritt kKeinVerkaufAnStelle = {
    Test::oder,
    {},
    {},
    {{Test::und, {}, {}, {{Test::fehlt, {"Verschmelzung"}}, {Test::fehlt, {"Austritt"}}}},
     {Test::und,
      {},
      {},
      {{Test::gegeben, {"Verschmelzung"}},
       {Test::text, {"Verschmelzung"}, {"1"}},
       {Test::fehlt, {"Ertragsverwendung*#0"}}}}}};

// The rows of this file's rules that test single statements and counts:
// the Anlagen ATV every investor must hand in for a partial distribution or
// a retention that form InvSt 1 declares, unless the fiscal year ends with
// the lapse of the special-fund status, or an exit or merger makes the
// Anlage ATV of a sale take its place; and the Anlage ATV of the sale of all
// shares that the lapse or a taxable merger requires.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/Regel_228", kFehlerRegel, Raum::anleger, "Ertragsverwendung", "10228",
     "Es muss eine Anlage ATV für die Teilausschüttung ausgefüllt werden ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::gegeben, {"Teilauss"}},
      {Test::text, {"Teilauss"}, {"1"}},
      {Test::fehlt, {"WegfallSPIF"}},
      {Test::keinesInListe, {"Ertragsverwendung*"}, {"5"}},
      kKeinVerkaufAnStelle},
     true, kAlleAnteileVeraeussert},
    {"/FB/Regel_237", kFehlerRegel, Raum::anleger, "Ertragsverwendung", "10237",
     "Es muss eine Anlage ATV für die Thesaurierung ausgefüllt werden ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::gegeben, {"Schlussausschuettung"}},
      {Test::text, {"Schlussausschuettung"}, {"2"}},
      {Test::fehlt, {"WegfallSPIF"}},
      {Test::keinesInListe, {"Ertragsverwendung*"}, {"4"}},
      kKeinVerkaufAnStelle},
     true, kAlleAnteileVeraeussert},
    {"/FB/Regel_437", kFehlerRegel, Raum::anleger, "Ertragsverwendung", "10437",
     "In Zeile 3 des InvSt 1 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur Behandlung "
     "als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in "
     "Verbindung mit § 53 Absatz 3) InvStG endet. In diesem Fall muss daher für jeden Anleger eine Anlage ATV mit der "
     "Art der Ertragsverwendung Zuflussfiktion aufgrund Veräußerung eingegeben werden, bei der die Anzahl der "
     "veräußerten Anteile der Anzahl der Anteile des Anlegers bis zum Zeitpunkt der Veräußerung entspricht ($#0$. "
     "Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::gegeben, {"WegfallSPIF"}},
      {Test::fehlt, {"Ertragsverwendung*#0"}}},
     true, kAlleAnteileVeraeussertAngegeben},
    {"/FB/Regel_438", kFehlerRegel, Raum::anleger, "Ertragsverwendung", "10438",
     "In Zeile 4 wurde erklärt, dass das Geschäftsjahr mit der Verschmelzung des Spezial-Investmentfonds bzw. des "
     "Altersvorsorgevermögenfonds endet und die Verschmelzung keine steuerneutrale Verschmelzung nach § 54 in "
     "Verbindung mit § 23 InvStG ist. Bei derartigen Verschmelzungen liegt ein Veräußerungsvorgang vor. In diesem Fall "
     "muss daher eine Anlage ATV mit der Art der Ertragsverwendung Zuflussfiktion aufgrund Veräußerung abgegeben "
     "werden, bei der die Anzahl der veräußerten Anteile der Anzahl der Anteile des Anlegers bis zum Zeitpunkt der "
     "Veräußerung entspricht ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::gegeben, {"Verschmelzung"}},
      {Test::text, {"Verschmelzung"}, {"2"}},
      {Test::fehlt, {"Ertragsverwendung*#0"}}},
     true, kAlleAnteileVeraeussertAngegeben},
    {"/FB/Regel_314", kFehlerRegel, Raum::anlegerTief, "Datum_fikVG", "10314",
     "Auf dem Vordruck InvSt 1 wurde in Zeile 3 erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen "
     "zur Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 "
     "(gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. Das dazugehörige Datum der fiktiven "
     "Veräußerung im Sinne des § 52 Absatz 2 InvStG fehlt jedoch oder wurde mehrfach angegeben ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::gegeben, {"WegfallSPIF"}},
      {Test::nichtEines, {"Datum_fikVG*"}},
      {Test::fehlt, {"Austritt"}}}},
    {"/FB/Regel_550", kFehlerRegel, Raum::anleger, "Ertragsverwendung", "10550",
     "Für den Anleger ist für jede im Geschäftsjahr beschlossene Zwischenausschüttung eine "
     "entsprechende Anlage ATV abzugeben ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::einesGegeben, {"Beschluss_1*"}},
      {Test::fehlt, {"Austritt", "Eintritt"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::anzahl, {"Beschluss_1*"}}, {Betrag::anzahl, {"Ertragsverwendung*#0"}}}},
     true,
     {{Zeilenfilter::daten, {{Test::text, "Ertragsverwendung", {"1"}}}}}},
    {"/FB/Regel_678", kFehlerRegel, Raum::anleger, "VGnachGJ", "10678",
     "Es wurden mehr als eine Anlage ATV für die Veräußerung nach Ablauf des Geschäftsjahres aber vor der "
     "Auszahlung der Ausschüttung für das Geschäftsjahr erklärt ($#0$. Anleger).",
     {{Test::zahl, {}, {}, {}, Greater, {Betrag::anzahl, {"VGnachGJ*"}}, {Betrag::zahl, {"1"}}}}},
};
// clang-format on

}  // namespace

// Reports an investor when Teilauss is "1" and none of its annexes has use of income "5": with
// annexes "1" and "4" error 10228 appears, with "1" and "5" it does not. An exit without a merger
// fails both branches of kKeinVerkaufAnStelle and so silences the rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_228(MainValidatorController& ctrl, const Indizes& indexes) const {
    // Rows are picked by position, not by rule name. A row inserted or moved in kKettenregeln
    // shifts the rows after it, and the indexes in these methods must follow.
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// The counterpart of rule 228 for Schlussausschuettung "2", which asks for an annex with use "4".
// A merger marked "2" fits neither branch of kKeinVerkaufAnStelle, so this rule stays silent and
// rule 438 takes over.
void R_tazu_invstg51feststellung_4::mvk_Regel_237(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Needs WegfallSPIF to be given, while rules 228 and 237 need it to be missing, so an investor is
// never reported by this rule together with one of those two.
void R_tazu_invstg51feststellung_4::mvk_Regel_437(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// Applies to a merger marked "2" only. It does not look at WegfallSPIF, so rule 437 can report the
// same investor when both statements are filled in.
void R_tazu_invstg51feststellung_4::mvk_Regel_438(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Looks for the date of each annex among the decision dates of the main form. With decisions on
// days 10 and 50, an annex dated day 50 leaves one decision after the filter and passes; one dated
// day 51 leaves none and is reported. It is written out here because its filter compares dates
// with the annex under test.
void R_tazu_invstg51feststellung_4::mvk_Regel_449(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Regel_449", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    // Unlike jederAnleger, this space also runs over the annexes, up to 366 for an investor, since
    // the message names both the investor and the annex.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1})
             .restrictTo(indexes))
        return;
    // Inside a filter, kCur follows the entry being filtered. The reference built with the
    // trailing true stays on the instance under test instead, so the filter can compare each
    // decision with that one annex.
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference zwaDatumAussen = relativeRef("ZWA_Datum", {kCur, kCur, 1, 1}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl, {compareDates(beschluss1, Equal, zwaDatumAussen)});
    const FieldReference zwaDatum = relativeRef("ZWA_Datum", {kCur, kCur, 1, 1});
    // The filter is passed by address, so it is declared first and has to stay in scope until
    // reportWhere has finished. The range 1 to 25 covers the decision entries of the main form.
    const FieldReference beschluss1Filter0 = relativeRef("Beschluss_1", {1, 1, {1, 25}, 1}, &FP_filterCond0);
    const ReferenceList zwaDatumListe{zwaDatum};
    const ReferenceList beschluss1Filter0Liste{beschluss1Filter0};
    frame.reportWhere("ZWA_Datum", "10449",
                      "Das Datum der Zwischenausschüttung in der Anlage ATV muss dem Datum einer Zwischenausschüttung "
                      "auf dem Vordruck InvSt 1 entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          // An annex without ZWA_Datum drops out at the first test: the rule
                          // demands a matching date, not that a date is present.
                          return holds(ctrl.allGiven(s, zwaDatumListe)) &&
                                 holds(ctrl.allAbsent(s, beschluss1Filter0Liste));
                      });
}

// Compares the number of decisions that fall in the investor's membership with the number of its
// annexes with use "1". With decisions on days 10, 50 and 90, an entry on day 40 expects two
// annexes, an exit on day 60 also two, and both together only one. An investor with neither date
// matches none of the three cases and is left to rule 550.
void R_tazu_invstg51feststellung_4::mvk_Regel_687(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Regel_687", kFehlerRegel);
    if (!jederAnleger(frame, indexes)) return;
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference eintrittAussen = relativeRef("Eintritt", {kCur, 1, 1, 1}, nullptr, true);
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference austrittAussen = relativeRef("Austritt", {kCur, 1, 1, 1}, nullptr, true);
    // The bounds are inclusive: a decision on the very day of entry counts, as does one on the day
    // of exit in the filters below.
    const DataFilter FP_filterCond0(ctrl, {compareDates(beschluss1, GreaterEqual, eintrittAussen)});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragsverwendung, "1")});
    const DataFilter FP_filterCond2(ctrl, {compareDates(beschluss1, LessEqual, austrittAussen)});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragsverwendung, "1")});
    // Both conditions must hold, which keeps only decisions between entry and exit. The
    // single-date filters can't serve here, as each leaves one side open.
    const DataFilter FP_filterCond4(ctrl, {compareDates(beschluss1, LessEqual, austrittAussen),
                                           compareDates(beschluss1, GreaterEqual, eintrittAussen)});
    const DataFilter FP_filterCond5(ctrl, {strIs(ertragsverwendung, "1")});
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference beschluss1Alle = relativeRef("Beschluss_1", {1, 1, {1, 25}, 1});
    const FieldReference eintritt = relativeRef("Eintritt", {kCur, 1, 1, 1});
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const FieldReference beschluss1Filter0 = relativeRef("Beschluss_1", {1, 1, {1, 25}, 1}, &FP_filterCond0);
    // The first index stays on the investor while the second runs over its annexes, so annexes of
    // other investors are not counted.
    const FieldReference ertragsverwendungFilter1 =
        relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond1);
    const FieldReference beschluss1Filter2 = relativeRef("Beschluss_1", {1, 1, {1, 25}, 1}, &FP_filterCond2);
    const FieldReference ertragsverwendungFilter3 =
        relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond3);
    const FieldReference beschluss1Filter4 = relativeRef("Beschluss_1", {1, 1, {1, 25}, 1}, &FP_filterCond4);
    const FieldReference ertragsverwendungFilter5 =
        relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond5);
    // Taken without a filter on purpose: it asks whether the main form has any decision at all. If
    // it has one outside the membership, the rule still runs and an annex with use "1" is one too
    // many (0 against 1).
    const ReferenceList beschluss1AlleListe{beschluss1Alle};
    const ReferenceList eintrittListe{eintritt};
    const ReferenceList austrittListe{austritt};
    const ReferenceList beschluss1Filter0Liste{beschluss1Filter0};
    const ReferenceList ertragsverwendungFilter1Liste{ertragsverwendungFilter1};
    const ReferenceList beschluss1Filter2Liste{beschluss1Filter2};
    const ReferenceList ertragsverwendungFilter3Liste{ertragsverwendungFilter3};
    const ReferenceList felder1{eintritt, austritt};
    const ReferenceList beschluss1Filter4Liste{beschluss1Filter4};
    const ReferenceList ertragsverwendungFilter5Liste{ertragsverwendungFilter5};
    frame.reportWhere("Ertragsverwendung", "10687",
                      "Für den Anleger ist für jede im Geschäftsjahr beschlossene Zwischenausschüttung eine "
                      "entsprechende Anlage ATV abzugeben, wenn der Anleger bis zur Beschlussfassung eingetreten und "
                      "erst nach Auszahlung ausgetreten sein sollte ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          // The existence test skips investors without an /FB element. The three
                          // alternatives exclude one another through the allGiven and allAbsent
                          // tests, so a single comparison decides; NotEqual reports surplus
                          // annexes as well as missing ones.
                          return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                                 holds(ctrl.anyGiven(s, beschluss1AlleListe)) &&
                                 ((holds(ctrl.allGiven(s, eintrittListe)) && holds(ctrl.allAbsent(s, austrittListe)) &&
                                   holds(vergleicheZahlen(ctrl, NotEqual,
                                                          {ctrl.countGiven(s, beschluss1Filter0Liste),
                                                           ctrl.countGiven(s, ertragsverwendungFilter1Liste)}))) ||
                                  (holds(ctrl.allGiven(s, austrittListe)) && holds(ctrl.allAbsent(s, eintrittListe)) &&
                                   holds(vergleicheZahlen(ctrl, NotEqual,
                                                          {ctrl.countGiven(s, beschluss1Filter2Liste),
                                                           ctrl.countGiven(s, ertragsverwendungFilter3Liste)}))) ||
                                  (holds(ctrl.allGiven(s, felder1)) &&
                                   holds(vergleicheZahlen(ctrl, NotEqual,
                                                          {ctrl.countGiven(s, beschluss1Filter4Liste),
                                                           ctrl.countGiven(s, ertragsverwendungFilter5Liste)}))));
                      });
}

// Uses the fifth row, as rules 449 and 687 have no row in the table. A lapse calls for exactly one
// Datum_fikVG: none or two are reported, one is not. An investor with Austritt given is passed
// over.
void R_tazu_invstg51feststellung_4::mvk_Regel_314(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// Covers investors without entry and exit dates; those with at least one belong to rule 687. Three
// decisions against two annexes with use "1" are reported. The "#0" in this row means the row's
// own filter on "1", not the sale filter of the other rows.
void R_tazu_invstg51feststellung_4::mvk_Regel_550(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// Two VGnachGJ entries of one investor are reported, none or one is not. An investor without
// entries counts 0, so the row needs no step for the investor's presence.
void R_tazu_invstg51feststellung_4::mvk_Regel_678(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

}  // namespace tazu_invstg51feststellung_4
