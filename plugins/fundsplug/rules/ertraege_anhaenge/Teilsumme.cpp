/*
 * Checks on the entries whether two partial amounts equal a third one or stay within it, as the
 * regel argument chooses. That choice also picks the message, whose path opens the rule frame, and
 * the test passed to reportWhere; teil1 is the field reported in both cases.
 */
#include "rules/ertraege_anhaenge/OhneGewinn.h"

#include "ruleruntime/core/RuleFrame.h"
#include "rules/gemeinsam/Positionen.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;
using namespace gemeinsam;

void pruefeTeilsumme(MainValidatorController& ctrl, const std::vector<long>& indexes, const Teilsumme& zeile,
                     const Teilsummenregel regel) {
    const bool gleich = regel == Teilsummenregel::gleich;
    const Meldung& meldung = gleich ? zeile.gleich : zeile.hoechstens;
    RuleFrame frame(ctrl, meldung.pfad, kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference teil1 = relativeRef(zeile.teil1, {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference teil2 = relativeRef(zeile.teil2, {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference gesamt = relativeRef(zeile.gesamt, {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList teile{teil1, teil2};
    if (gleich) {
        const ReferenceList alle{teil1, teil2, gesamt};
        frame.reportWhere(zeile.teil1, meldung.id, meldung.text, [&](const IterationState& s) {
            // All three amounts must be given: parts 30 and 20 with a whole of 60 are reported
            // since 50 differs from 60, but with one part missing the entry passes unreported.
            if (!holds(ctrl.allGiven(s, alle))) return false;
            const IXORationalNumber wert = ctrl.summe(s, teile);
            return holds(ctrl.compareNumbers(NotEqual, wert, ctrl.getNumber(s, gesamt)));
        });
        return;
    }
    const ReferenceList gesamtOnly{gesamt};
    frame.reportWhere(zeile.teil1, meldung.id, meldung.text, [&](const IterationState& s) {
        // One given part is enough here, unlike in the equality case, but the whole must be given
        // too. Parts 40 and 30 exceed 60 and are reported; a sum of exactly 60 is not.
        if (!holds(ctrl.anyGiven(s, teile))) return false;
        if (!holds(ctrl.allGiven(s, gesamtOnly))) return false;
        const IXORationalNumber wert = ctrl.summe(s, teile);
        return holds(ctrl.compareNumbers(Greater, wert, ctrl.getNumber(s, gesamt)));
    });
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
