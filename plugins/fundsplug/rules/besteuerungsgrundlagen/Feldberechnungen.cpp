#include "rules/besteuerungsgrundlagen/Feldberechnungen.h"

#include <cstring>

#include "ruleruntime/core/RuleFrame.h"
#include "rules/anlegerdaten/Leerlauf.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4::besteuerungsgrundlagen {

using namespace morvelrules_48_0;
using namespace gemeinsam;
using anlegerdaten::nirgendsAlleGegeben;

namespace {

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
    if (nirgendsAlleGegeben(ctrl, feldListe)) return;
    frame.reportWhere(regel.feld, regel.id, kTextSumme, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, feldListe))) return false;
        if (!holds(ctrl.allGiven(s, bedingung))) return false;
        IXORationalNumber derived = ctrl.getNumber(s, gesamt);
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
            return holds(ctrl.allAbsent(s, feld)) &&
                   holds(eineQuelle ? ctrl.allGiven(s, quellen) : ctrl.anyGiven(s, quellen));
        });
    } else if (regel.art == Begleitfeld::verbot) {
        if (nirgendsAlleGegeben(ctrl, feld)) return;
        frame.reportWhere(regel.feld, regel.id, kTextVerbot, [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feld)) && holds(ctrl.allAbsent(s, quellen));
        });
    } else {
        frame.reportWhere(regel.feld, regel.id, kTextVerbot, [&](const IterationState& s) {
            return holds(ctrl.allAbsent(s, quellen)) && holds(ctrl.allGiven(s, feld));
        });
    }
}

void pruefeGleichheit(MainValidatorController& ctrl, const std::vector<long>& indexes, const Uebernahme& regel) {
    RuleFrame frame(ctrl, regel.gleichPfad, kFehlerRegel);
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference ziel = anlagefeld(regel.ziel);
    const FieldReference quelle = anlagefeld(regel.quelle);
    const ReferenceList zielListe{ziel};
    const ReferenceList quellListe{quelle};
    if (nirgendsAlleGegeben(ctrl, zielListe)) return;
    frame.reportWhere(regel.ziel, regel.gleichId, kTextSumme, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, zielListe)) && holds(ctrl.allGiven(s, quellListe)) &&
               holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, ziel), ctrl.getNumber(s, quelle)));
    });
}

void pruefePaar(MainValidatorController& ctrl, const std::vector<long>& indexes, const Uebernahme& regel) {
    RuleFrame frame(ctrl, regel.paarPfad, kFehlerRegel);
    if (!anlagenAtv(frame, indexes)) return;
    // The annex itself, or a group two layers below it, at the first index.
    const bool anlage = std::strcmp(regel.gruppe, "/FB/AT") == 0;
    const ReferenceList gruppe{anlage ? absoluteRef(regel.gruppe, {kCur, kCur})
                                      : absoluteRef(regel.gruppe, {kCur, kCur, 1, 1})};
    const ReferenceList paar{anlagefeld(regel.ziel), anlagefeld(regel.quelle)};
    frame.reportWhere(regel.ziel, regel.paarId, kTextUebertrag, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, gruppe)) && holds(ctrl.partlyGiven(s, paar));
    });
}

}  // namespace tazu_invstg51feststellung_4::besteuerungsgrundlagen
