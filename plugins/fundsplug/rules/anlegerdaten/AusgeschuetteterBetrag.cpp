/*
 * Turns one table row into a complete rule on the distributed amounts of an annex. The function
 * opens a frame for the row's path, collects the row's amounts as references and then lets the
 * row's question choose the error condition. Each condition is handed to reportWhere, which
 * reports the first amount's field where the condition is true. Which columns of the row matter
 * depends on the question.
 */
#include "rules/anlegerdaten/AusgeschuetteterBetrag.h"

#include "ruleruntime/core/RuleFrame.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4::anlegerdaten {

using namespace morvelrules_48_0;

void pruefeAusgeschuettetenBetrag(MainValidatorController& ctrl, const std::vector<long>& indexes,
                                  const AusgeschuetteterBetrag& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    // Without a matching iteration over the annexes the rule ends here and reports nothing.
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    ReferenceList betraege;
    for (const char* b : zeile.betraege) {
        // A row with fewer than five names leaves the remaining entries null, and these are
        // skipped.
        if (b != nullptr) betraege.push_back(relativeRef(b, {kCur, kCur, 1, 1, 1}));
    }
    // The first name must be present: it is the field reported, and the comparison with the
    // previous year reads the first reference.
    const char* feld = zeile.betraege[0];
    // There is no default branch, so a question without a case reports nothing.
    switch (zeile.frage) {
        case Ausschuettungsfrage::NurMitOption: {
            const ReferenceList anlageATVListe{absoluteRef("/FB/AT", {kCur, kCur})};
            // Fixed indices: the option is stated once, not per investor or annex.
            const FieldReference option = relativeRef(zeile.bezug, {1, 1, 1});
            const ReferenceList optionListe{option};
            frame.reportWhere(feld, zeile.id, zeile.text, [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, anlageATVListe)) && holds(ctrl.anyGiven(s, betraege)) &&
                       holds(ctrl.allGiven(s, optionListe)) && textIst(ctrl, s, option, zeile.wert);
            });
            break;
        }
        case Ausschuettungsfrage::FehltTrotzOption: {
            const ReferenceList gruppeListe{absoluteRef(zeile.gruppe, {kCur, kCur, 1, 1})};
            const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
            const FieldReference option = relativeRef(zeile.bezug, {1, 1, 1});
            const ReferenceList optionListe{option};
            frame.reportWhere(feld, zeile.id, zeile.text, [&](const IterationState& s) {
                // One missing amount is enough, but only for the uses "1", "3" and "5".
                return holds(ctrl.allGiven(s, gruppeListe)) && holds(ctrl.anyAbsent(s, betraege)) &&
                       holds(isInList(ctrl, s, ertragsverwendung, "1", "3", "5")) &&
                       holds(ctrl.allGiven(s, optionListe)) && textIst(ctrl, s, option, zeile.wert);
            });
            break;
        }
        case Ausschuettungsfrage::HoeherAlsVorjahr: {
            const ReferenceList gruppeListe{absoluteRef(zeile.gruppe, {kCur, kCur, 1, 1})};
            const FieldReference betrag = betraege[0];
            const ReferenceList betragListe{betrag};
            // Only the investor is current; the stock does not depend on the annex.
            const FieldReference vorjahr = relativeRef(zeile.bezug, {kCur, 1, 1, 1, 1, 1});
            const ReferenceList vorjahrListe{vorjahr};
            frame.reportWhere(feld, zeile.id, zeile.text, [&](const IterationState& s) {
                // Strictly greater: 600 against a stock of 500 is reported, 500 against 500 is
                // not.
                return holds(ctrl.allGiven(s, gruppeListe)) && holds(ctrl.allGiven(s, betragListe)) &&
                       holds(ctrl.allGiven(s, vorjahrListe)) && zahlVergleich(ctrl, s, betrag, Greater, vorjahr);
            });
            break;
        }
        case Ausschuettungsfrage::OhneAusschuettung: {
            const ReferenceList gruppeListe{absoluteRef(zeile.gruppe, {kCur, kCur, 1, 1})};
            const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
            frame.reportWhere(feld, zeile.id, zeile.text, [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, gruppeListe)) && holds(ctrl.anyGiven(s, betraege)) &&
                       holds(isNotInList(ctrl, s, ertragsverwendung, "1", "3", "5"));
            });
            break;
        }
    }
}

}  // namespace tazu_invstg51feststellung_4::anlegerdaten
