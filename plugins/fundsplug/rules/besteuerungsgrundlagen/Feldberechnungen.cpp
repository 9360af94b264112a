/*
 * Checks fields of an Anlage ATV against other fields of the same annex, with one overload of
 * pruefe for each kind of row: a difference, a sum, or a rule on being given. Each overload sets
 * up a RuleFrame for the row's path, stops if anlagenAtv answers false, turns the field names into
 * references and passes reportWhere a predicate that answers true at a position to report. The
 * predicates capture those references by reference, so they are built first; nothing is kept
 * between calls.
 */
#include "rules/besteuerungsgrundlagen/Feldberechnungen.h"

#include "ruleruntime/core/RuleFrame.h"
#include "rules/anlegerdaten/Leerlauf.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4::besteuerungsgrundlagen {

using namespace morvelrules_48_0;
using namespace gemeinsam;
using anlegerdaten::nirgendsAlleGegeben;

namespace {

// Keeps the order of the names, which the Differenz check relies on for taking off its deductions
// in the listed order.
ReferenceList anlagefelder(std::initializer_list<const char*> namen) {
    ReferenceList refs;
    for (const char* name : namen) refs.push_back(anlagefeld(name));
    return refs;
}

}  // namespace

void pruefe(MainValidatorController& ctrl, const std::vector<long>& indexes, const Differenz& regel) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference feld = anlagefeld(regel.feld);
    const FieldReference gesamt = anlagefeld(regel.gesamt);
    const ReferenceList abzuege = anlagefelder(regel.abzuege);
    const ReferenceList feldListe{feld};
    const ReferenceList bedingung{anlagefeld(regel.bedingung)};
    // The predicate needs the field given, so a field that is given nowhere can be left before any
    // position is visited.
    if (nirgendsAlleGegeben(ctrl, feldListe)) return;
    frame.reportWhere(regel.feld, regel.id, kTextSumme, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, feldListe))) return false;
        if (!holds(ctrl.allGiven(s, bedingung))) return false;
        IXORationalNumber derived = ctrl.getNumber(s, gesamt);
        // The result must be assigned back, as each step starts from the last one: a total of 100
        // less 30 and 20 goes 100, 70, 50, and a field of 51 is reported.
        for (const FieldReference& abzug : abzuege) derived = derived.subtract(ctrl.getNumber(s, abzug));
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, feld), derived));
    });
}

void pruefe(MainValidatorController& ctrl, const std::vector<long>& indexes, const Summenfeld& regel) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference feld = anlagefeld(regel.feld);
    const ReferenceList feldListe{feld};
    const ReferenceList summanden = anlagefelder(regel.summanden);
    if (nirgendsAlleGegeben(ctrl, feldListe)) return;
    frame.reportWhere(regel.feld, regel.id, kTextSumme, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, feldListe))) return false;
        // One given summand is enough to compare; with none given this rule stays silent and
        // leaves the case to a Begleitfeld row.
        if (!holds(ctrl.anyGiven(s, summanden))) return false;
        const IXORationalNumber derived = ctrl.summe(s, summanden);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, feld), derived));
    });
}

void pruefe(MainValidatorController& ctrl, const std::vector<long>& indexes, const Begleitfeld& regel) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (!anlagenAtv(frame, indexes)) return;
    const ReferenceList feld{anlagefeld(regel.feld)};
    const ReferenceList quellen = anlagefelder(regel.quellen);
    const bool eineQuelle = quellen.size() == 1;
    if (regel.art == Begleitfeld::pflicht) {
        frame.reportWhere(regel.feld, regel.id, kTextPflicht, [&](const IterationState& s) {
            // An absent field is the very case sought here, so this branch has no early return for
            // a field given nowhere.
            return holds(ctrl.allAbsent(s, feld)) &&
                   holds(eineQuelle ? ctrl.allGiven(s, quellen) : ctrl.anyGiven(s, quellen));
        });
    } else if (regel.art == Begleitfeld::verbot) {
        if (nirgendsAlleGegeben(ctrl, feld)) return;
        frame.reportWhere(regel.feld, regel.id, kTextVerbot, [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feld)) && holds(ctrl.allAbsent(s, quellen));
        });
    } else {
        // Same condition as verbot, but the sources are asked first and there is no early return.
        // Any art other than the two above ends up here.
        frame.reportWhere(regel.feld, regel.id, kTextVerbot, [&](const IterationState& s) {
            return holds(ctrl.allAbsent(s, quellen)) && holds(ctrl.allGiven(s, feld));
        });
    }
}

}  // namespace tazu_invstg51feststellung_4::besteuerungsgrundlagen
