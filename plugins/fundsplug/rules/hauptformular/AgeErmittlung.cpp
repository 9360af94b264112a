/*
 * Runs one row of the check table for income not yet distributed. The row's field set supplies the
 * names for one kind of investor, and its question picks the comparison. pruefeAgeErmittlung opens
 * a rule frame, fixes the instance space, narrows it to the requested indexes and then hands
 * reportWhere a predicate. Each predicate describes the violation, not the correct state, so a
 * true result is what gets reported. The outcome reaches the caller only through the controller.
 */
#include "rules/hauptformular/AgeErmittlung.h"

#include "ruleruntime/core/RuleFrame.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4::hauptformular {

using namespace morvelrules_48_0;

// The initialiser is positional and every member is a plain string, so two swapped names would
// still compile and the checks would compare the wrong fields. Keep the order of
// AgeErmittlungsart.
const AgeErmittlungsart kAgeKoerperschaften{"/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg",
                                            "KSt_TH_EB",
                                            "KSt_VJ",
                                            "KSt_AGEGJ",
                                            "KSt_RueckgestellteSt",
                                            "KSt_ZuschlagSt",
                                            "KSt_Ausg",
                                            "KSt_Untergehende",
                                            "KSt_agE",
                                            "KSt_agEderVJ"};
// The last two names start with EStLfdBV, not NPBV, so the names can't be built from one common
// prefix and each is spelled out.
const AgeErmittlungsart kAgeNatuerlichePersonenBV{"/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung",
                                                  "NPBV_TH_EB",
                                                  "NPBV_VJ",
                                                  "NPBV_AGEGJ",
                                                  "NPBV_RueckgestellteSt",
                                                  "NPBV_ZuschlagSt",
                                                  "NPBV_Ausg",
                                                  "NPBV_Untergehende",
                                                  "EStLfdBV_agE",
                                                  "EStLfdBV_agEderVJ"};
// Matches the set above name for name, with PV in place of BV. The group path ends in Ermittlung
// here but in Ermittlg for corporations.
const AgeErmittlungsart kAgeNatuerlichePersonenPV{"/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung",
                                                  "NPPV_TH_EB",
                                                  "NPPV_VJ",
                                                  "NPPV_AGEGJ",
                                                  "NPPV_RueckgestellteSt",
                                                  "NPPV_ZuschlagSt",
                                                  "NPPV_Ausg",
                                                  "NPPV_Untergehende",
                                                  "EStLfdPV_agE",
                                                  "EStLfdPV_agEderVJ"};

// The row must carry a field set, since zeile.art is dereferenced without a null test. The row's
// id and text are passed on unchanged with each report.
void pruefeAgeErmittlung(MainValidatorController& ctrl, const std::vector<long>& indexes, const AgeErmittlung& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    // Lower and upper bounds differ only in the second position, which takes its upper bound from
    // cappedCount with 150 as the limit. When restrictTo returns false the rule ends here, before
    // any reference is built or anything is reported.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const AgeErmittlungsart& art = *zeile.art;
    // A field of the determination, and the field of every Anlage ATV.
    const auto feld = [](const char* name) { return relativeRef(name, {kCur, 1, 1, 1, 1, 1}); };
    // Where feld fixes the second position at 1, this spans 1 to 366, so a single reference stands
    // for the whole range and can be summed or tested for presence. kCur keeps both kinds of
    // reference on the current first index.
    const auto alleAnlagen = [](const char* name) { return relativeRef(name, {kCur, {1, 366}, 1, 1, 1}); };
    // There is no default branch: a question added to AgeFrage without a case here would report
    // nothing.
    switch (zeile.frage) {
        // Example: previous stock 1000, year's income 300, set aside 40, surcharge 10, distributed
        // 200, gone under 50 gives 1000 + 300 - 40 - 10 - 200 - 50 = 1000. A year-end stock of
        // 1000 passes, 990 is reported.
        case AgeFrage::Endbestand: {
            const FieldReference endbestand = feld(art.endbestand);
            const FieldReference vorjahr = feld(art.vorjahr);
            const FieldReference geschaeftsjahr = feld(art.geschaeftsjahr);
            const FieldReference rueckgestellt = feld(art.rueckgestellt);
            const FieldReference zuschlag = feld(art.zuschlag);
            const FieldReference ausgeschuettet = feld(art.ausgeschuettet);
            const FieldReference untergehend = feld(art.untergehend);
            // Only the year-end and previous stocks must be given for the check to apply. The
            // other five amounts enter the formula without a presence test of their own.
            const ReferenceList endbestandListe{endbestand};
            const ReferenceList vorjahrListe{vorjahr};
            frame.reportWhere(art.endbestand, zeile.id, zeile.text, [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, endbestandListe)) && holds(ctrl.allGiven(s, vorjahrListe)) &&
                       holds(vergleicheZahlen(
                           ctrl, NotEqual,
                           {ctrl.getNumber(s, endbestand), ctrl.getNumber(s, vorjahr)
                                                               .add(ctrl.getNumber(s, geschaeftsjahr))
                                                               .subtract(ctrl.getNumber(s, rueckgestellt))
                                                               .subtract(ctrl.getNumber(s, zuschlag))
                                                               .subtract(ctrl.getNumber(s, ausgeschuettet))
                                                               .subtract(ctrl.getNumber(s, untergehend))}));
            });
            break;
        }
        // The three questions split the cases by presence: both sides given, only the Anlagen
        // given, or only the determination given. If neither side is given, none of them reports.
        case AgeFrage::Geschaeftsjahr:
        case AgeFrage::GeschaeftsjahrFehlt:
        case AgeFrage::GeschaeftsjahrZuviel: {
            const FieldReference geschaeftsjahr = feld(art.geschaeftsjahr);
            const FieldReference agEAlle = alleAnlagen(art.agE);
            const ReferenceList geschaeftsjahrListe{geschaeftsjahr};
            const ReferenceList agEAlleListe{agEAlle};
            if (zeile.frage == AgeFrage::Geschaeftsjahr) {
                // Example: 500 entered against Anlagen of 200 and 250 is reported, as the sum is
                // 450. Without a given Anlage the sum is not compared, which leaves that case to
                // GeschaeftsjahrZuviel.
                frame.reportWhere(art.geschaeftsjahr, zeile.id, zeile.text, [&](const IterationState& s) {
                    return holds(ctrl.allGiven(s, geschaeftsjahrListe)) && holds(ctrl.anyGiven(s, agEAlleListe)) &&
                           holds(vergleicheZahlen(ctrl, NotEqual,
                                                  {ctrl.getNumber(s, geschaeftsjahr), ctrl.summe(s, agEAlleListe)}));
                });
            } else if (zeile.frage == AgeFrage::GeschaeftsjahrFehlt) {
                // One given Anlage is enough to make the field mandatory. Amounts play no part, so
                // no sum is formed.
                frame.reportWhere(art.geschaeftsjahr, zeile.id, zeile.text, [&](const IterationState& s) {
                    return holds(ctrl.allAbsent(s, geschaeftsjahrListe)) && holds(ctrl.anyGiven(s, agEAlleListe));
                });
            } else {
                // The whole range must be absent, so a single given Anlage turns this report off.
                frame.reportWhere(art.geschaeftsjahr, zeile.id, zeile.text, [&](const IterationState& s) {
                    return holds(ctrl.allGiven(s, geschaeftsjahrListe)) && holds(ctrl.allAbsent(s, agEAlleListe));
                });
            }
            break;
        }
        // Equality is allowed: 100 set aside from an income of 100 passes, 101 is reported.
        case AgeFrage::RueckstellungZuHoch: {
            // The group is named by its full path and so needs an absolute reference, unlike the
            // fields, and its presence is tested with allGiven2.
            const FieldReference gruppe = absoluteRef(art.gruppe, {kCur, 1, 1, 1, 1});
            const FieldReference geschaeftsjahr = feld(art.geschaeftsjahr);
            const FieldReference rueckgestellt = feld(art.rueckgestellt);
            const ReferenceList gruppeListe{gruppe};
            const ReferenceList geschaeftsjahrListe{geschaeftsjahr};
            const ReferenceList rueckgestelltListe{rueckgestellt};
            frame.reportWhere(art.rueckgestellt, zeile.id, zeile.text, [&](const IterationState& s) {
                return holds(ctrl.allGiven2(s, gruppeListe)) && holds(ctrl.allGiven(s, geschaeftsjahrListe)) &&
                       holds(ctrl.allGiven(s, rueckgestelltListe)) &&
                       holds(vergleicheZahlen(ctrl, Greater,
                                              {ctrl.getNumber(s, rueckgestellt), ctrl.getNumber(s, geschaeftsjahr)}));
            });
            break;
        }
        // Greater is not symmetric, so the sum must stay the first operand. Example: Anlagen of 60
        // and 50 against a previous stock of 100 are reported at the previous stock, since 110
        // exceeds 100.
        case AgeFrage::VorjahrUeberschritten: {
            const FieldReference vorjahr = feld(art.vorjahr);
            const FieldReference agEderVJAlle = alleAnlagen(art.agEderVJ);
            const ReferenceList vorjahrListe{vorjahr};
            const ReferenceList agEderVJAlleListe{agEderVJAlle};
            frame.reportWhere(art.vorjahr, zeile.id, zeile.text, [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, vorjahrListe)) && holds(ctrl.anyGiven(s, agEderVJAlleListe)) &&
                       holds(vergleicheZahlen(ctrl, Greater,
                                              {ctrl.summe(s, agEderVJAlleListe), ctrl.getNumber(s, vorjahr)}));
            });
            break;
        }
    }
}

}  // namespace tazu_invstg51feststellung_4::hauptformular
