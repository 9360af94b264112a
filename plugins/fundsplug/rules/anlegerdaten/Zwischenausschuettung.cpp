// An interim distribution of an Anlage ATV against the investor's entry and
// exit. Rules 552a and 810 find the payment date through the row of the
// interim-distribution table whose resolution date is the annex's.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace anlegerdaten;

namespace {

// The payment date of the annex's interim distribution: the first
// Auszahlung_1 of the rows (at most 25) of the interim-distribution table
// whose resolution date is the annex's ZWA_Datum. The reference reads the
// filter, which reads the two dates, so all live together.
class Auszahlungsdatum {
public:
    // The initialisers run in the order in which the members are declared, not in the order
    // written here. The two date references must exist before the filter that compares them, and
    // the filter before the list that receives its address.
    explicit Auszahlungsdatum(const MainValidatorController& ctrl)
        : ctrl(ctrl),
          beschlussZwischen(relativeRef("Beschluss_1", {1, 1, kCur, 1})),
          zwaDatumDerRegel(relativeRef("ZWA_Datum", {kCur, kCur, 1, 1}, nullptr, true)),
          FP_filterCond0(ctrl, {compareDates(beschlussZwischen, Equal, zwaDatumDerRegel)}),
          auszahlungZwischen{relativeRef("Auszahlung_1", {1, 1, {1, 25}, 1}, &FP_filterCond0)} {}
    // Copying is barred because the payment reference is built with the address of this object's
    // own filter; a member-wise copy would carry over a reference tied to the filter of the source
    // object.
    Auszahlungsdatum(const Auszahlungsdatum&) = delete;
    Auszahlungsdatum& operator=(const Auszahlungsdatum&) = delete;

    // The lookup runs anew on each call, for the investor and annex that the iteration state
    // points to, so one object serves the whole iteration of a rule.
    IXODate datum(const IterationState& s) const { return ctrl.firstDate(s, auszahlungZwischen); }

private:
    // Held by reference, so the controller has to outlive this object; the rules meet this by
    // creating it as a local of the call that receives the controller.
    const MainValidatorController& ctrl;
    const FieldReference beschlussZwischen;
    const FieldReference zwaDatumDerRegel;
    // Has to stay declared between the two dates and the payment list, since declaration order
    // decides construction order.
    const DataFilter FP_filterCond0;
    const ReferenceList auszahlungZwischen;
};

// An interim distribution resolved before the investor's entry.
// clang-format off
const Kettenregel kBeschlussVorEintritt =
    {"/FB/AT/Allgemeines/Regel_552", kFehlerRegel, Raum::anlagenGruppe, "ZWA_Datum", "10552",
     "Angaben zu einer Zwischenausschüttung, deren Datum der Beschlussfassung vor dem Eintrittsdatum "
     "des Anlegers liegt, sind unzulässig ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"ZWA_Datum"}},
      {Test::gegeben, {"Eintritt"}},
      {Test::oder, {}, {}, {{Test::fehlt, {"Austritt"}},
                            {Test::und, {}, {}, {{Test::gegeben, {"Austritt"}},
                                                 {Test::datum, {"Austritt", "Eintritt"}, {}, {}, Greater}}}}},
      {Test::datum, {"Eintritt", "ZWA_Datum"}, {}, {}, Greater}}};
// clang-format on

}  // namespace

// The exit date may be missing, but if it is given it must lie after the entry. With an entry on 1
// July, a resolution on 15 March and no exit the row matches; with an exit on 30 June it does not.
// The comparisons are strict, so a resolution on the day of entry is accepted.
void R_tazu_invstg51feststellung_4::mvk_Regel_552(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kBeschlussVorEintritt);
}

// Mirror image of rule 552: here the exit is required and the entry may be missing. The payment
// date comes from the table row matched by Auszahlungsdatum, while the error is still attached to
// ZWA_Datum.
void R_tazu_invstg51feststellung_4::mvk_Regel_552a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_552a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    // A false result ends the rule before any reference is built and without a report.
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    // The lambda below captures this object and the references by reference, so they are locals
    // that live until reportWhere has returned.
    const Auszahlungsdatum auszahlung(ctrl);
    const FieldReference zwaDatum = relativeRef("ZWA_Datum", {kCur, kCur, 1, 1});
    // Entry and exit belong to the investor, hence one running index; ZWA_Datum belongs to the
    // annex and runs over investor and annex, the two numbers the message fills in.
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const FieldReference eintritt = relativeRef("Eintritt", {kCur, 1, 1, 1});
    const ReferenceList zwaDatumListe{zwaDatum};
    const ReferenceList austrittListe{austritt};
    const ReferenceList eintrittListe{eintritt};
    frame.reportWhere(
        "ZWA_Datum", "10552a",
        "Angaben zu einer Zwischenausschüttung, deren Datum der Auszahlung nach dem Austrittsdatum des Anlegers liegt, sind unzulässig ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            // The presence tests stand before the comparisons that need the dates, and the table
            // lookup comes last, so it is skipped once an earlier test fails. With no entry, an
            // exit on 31 March and a payment on 10 April the annex is reported; a payment on 31
            // March itself is not.
            return holds(ctrl.allGiven(s, zwaDatumListe)) && holds(ctrl.allGiven(s, austrittListe)) &&
                   (holds(ctrl.allAbsent(s, eintrittListe)) ||
                    (holds(ctrl.allGiven(s, eintrittListe)) && datumVergleich(ctrl, s, eintritt, Less, austritt))) &&
                   datumVergleich(ctrl, s, austritt, Less, auszahlung.datum(s));
        });
}

// Joins the conditions of 552 and 552a: resolution before entry, entry before exit, exit before
// payment. An annex that matches here therefore meets the date conditions of those two rules as
// well.
void R_tazu_invstg51feststellung_4::mvk_Regel_810(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Allgemeines/Regel_810", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::gruppe)) return;
    const Auszahlungsdatum auszahlung(ctrl);
    const FieldReference zwaDatum = relativeRef("ZWA_Datum", {kCur, kCur, 1, 1});
    const FieldReference eintritt = relativeRef("Eintritt", {kCur, 1, 1, 1});
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const ReferenceList zwaDatumListe{zwaDatum};
    // Both dates share one list, so allGiven demands entry and exit together; unlike in 552a, a
    // missing entry excludes the annex.
    const ReferenceList eintrittAustritt{eintritt, austritt};
    frame.reportWhere(
        "ZWA_Datum", "10810",
        "Angaben zu einer Zwischenausschüttung, deren Datum der Auszahlung nach dem Austrittsdatum des Anlegers liegt und deren Datum der Beschlussfassung vor dem Eintrittsdatum des Anlegers liegt, sind unzulässig ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            // A resolution on 1 March, entry on 15 March, exit on 31 March and payment on 10 April
            // pass every comparison. Moving the resolution to 15 March breaks the last one,
            // because equal dates do not count as earlier.
            return holds(ctrl.allGiven(s, zwaDatumListe)) && holds(ctrl.allGiven(s, eintrittAustritt)) &&
                   datumVergleich(ctrl, s, eintritt, Less, austritt) &&
                   datumVergleich(ctrl, s, austritt, Less, auszahlung.datum(s)) &&
                   datumVergleich(ctrl, s, eintritt, Greater, zwaDatum);
        });
}

}  // namespace tazu_invstg51feststellung_4
