/*
 * Builds the position spaces and relative references that the annex rules work on, reads the
 * switch pairs of fund gains, and reports fields that are missing or given against their source
 * rows. ermittelt and nichtErmittelt read a pair through Schalter::text, which reuses its last
 * text while controller, context, generation and indexes stay the same. The pruefe functions walk
 * the positions of the frame, so the caller sets up its space first.
 */
#include "rules/gemeinsam/Feststellungsbausteine.h"

#include "ruleruntime/core/ValidationContext.h"
#include "rules/gemeinsam/Planindizes.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

bool anlagenAtv(RuleFrame& frame, const std::vector<long>& indexes) {
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
        .restrictTo(indexes);
}

// cappedCount numbers the layers without the leading kAlle entry, so 3 is the row layer, the fifth
// item of the list.
bool anlagenAtvZeilen(RuleFrame& frame, const std::vector<long>& indexes) {
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1,
                                                   frame.cappedCount(3, 180), 1, 1})
        .restrictTo(indexes);
}

FieldReference anlagefeld(const char* name) {
    // The two kCur take investor and annex from the position; the other indexes are fixed at 1.
    return relativeRef(name, {kCur, kCur, 1, 1, 1});
}

FieldReference zeilenspalte(const char* name) {
    return relativeRef(name, {kCur, kCur, 1, kCur, 1});
}

FieldReference hauptformularfeld(const char* name) {
    return relativeRef(name, {1, 1, 1});
}

FieldReference anlegerfeld(const char* name) {
    // Only the investor comes from the position, so moving from annex to annex yields the same
    // indexes and Schalter can reuse its text.
    return relativeRef(name, {kCur, 1, 1, 1});
}

Schalterpaar aktiengewinn() {
    return {Schalter(hauptformularfeld("AktiengewinnErmittelt")),
            Schalter(anlegerfeld("Fonds_Aktiengewinn_Anlegerindividuell"))};
}

Schalterpaar abkommensgewinn() {
    return {Schalter(hauptformularfeld("AbkommensgewinnErmittelt")),
            Schalter(anlegerfeld("Fonds_Abkommensgewinn_Anlegerindividuell"))};
}

Schalterpaar teilfreistellungsgewinn() {
    return {Schalter(hauptformularfeld("TFG")),
            Schalter(anlegerfeld("Fonds_Teilfreistellungsgewinn_Anlegerindividuell"))};
}

const IXOString& Schalter::text(const RuntimeController& ctrl, const IterationState& pos) const {
    const ValidationContext* const jetzt = ctrl.getContext();
    // Without a context, or where planIndizes cannot name the indexes, the text is read anew at
    // each call.
    const bool benannt = jetzt != nullptr && planIndizes(feld, pos, stelle);
    if (benannt && frager == &ctrl && kontext == jetzt && stand == jetzt->getGeneration() && stelle == gelesen) {
        return gelesenerText;
    }
    // Nothing is kept while the text is read, in case reading raises.
    frager = nullptr;
    gelesenerText = ctrl.getString(pos, feld);
    if (!benannt) return gelesenerText;
    // stelle is scratch that the next call fills again, so swapping keeps the new indexes without
    // a copy.
    gelesen.swap(stelle);
    frager = &ctrl;
    kontext = jetzt;
    stand = jetzt->getGeneration();
    return gelesenerText;
}

bool ermittelt(const RuntimeController& ctrl, const IterationState& pos, const Schalterpaar& schalter) {
    // The investor's switch is read only when the main form's does not
    // decide.
    return holds(ctrl.compareStringLiteral(Equal, schalter.hauptformular.text(ctrl, pos), "1")) ||
           holds(ctrl.compareStringLiteral(Equal, schalter.anleger.text(ctrl, pos), "1"));
}

// This is not the negation of ermittelt: with "2" in the main form and "3" at the investor both
// return false.
bool nichtErmittelt(const RuntimeController& ctrl, const IterationState& pos, const Schalterpaar& schalter) {
    return holds(ctrl.compareStringLiteral(Equal, schalter.hauptformular.text(ctrl, pos), "2")) &&
           holds(ctrl.compareStringLiteral(Equal, schalter.anleger.text(ctrl, pos), "2"));
}

void pruefePflicht(RuleFrame& frame, const char* feldname, const char* id, const Anlagenfeld& feld,
                   Zeilenbefunde::Liste& vorhanden) {
    MainValidatorController& ctrl = frame.controller();
    frame.reportWhere(feldname, id, kTextPflicht, [&](const IterationState& pos) {
        // The rows are looked at only where the field is absent.
        return holds(ctrl.allAbsent(pos, feld.ziel)) && holds(vorhanden.anyGiven(pos));
    });
}

void pruefePflicht(RuleFrame& frame, const char* feldname, const char* id, const ReferenceList& vorhanden) {
    const Anlagenfeld feld(feldname);
    // One list serves every position of the walk, and it lives here until the other overload has
    // finished.
    Zeilenbefunde::Liste gezaehlt(frame.controller(), vorhanden);
    pruefePflicht(frame, feldname, id, feld, gezaehlt);
}

void pruefeVerbot(RuleFrame& frame, const char* feldname, const char* id, const Anlagenfeld& feld,
                  Zeilenbefunde::Liste& vorhanden) {
    MainValidatorController& ctrl = frame.controller();
    frame.reportWhere(feldname, id, kTextVerbot, [&](const IterationState& pos) {
        return holds(ctrl.allGiven(pos, feld.ziel)) && holds(vorhanden.allAbsent(pos));
    });
}

void pruefeVerbot(RuleFrame& frame, const char* feldname, const char* id, const ReferenceList& vorhanden) {
    const Anlagenfeld feld(feldname);
    Zeilenbefunde::Liste gezaehlt(frame.controller(), vorhanden);
    pruefeVerbot(frame, feldname, id, feld, gezaehlt);
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
