#include "rules/gemeinsam/Feststellungsbausteine.h"

#include <algorithm>

#include "ruleruntime/core/ValidationContext.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

bool anlagenAtv(RuleFrame& frame, const std::vector<long>& indexes) {
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
        .restrictTo(indexes);
}

bool anlagenAtvZeilen(RuleFrame& frame, const std::vector<long>& indexes) {
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1,
                                                   frame.cappedCount(3, 180), 1, 1})
        .restrictTo(indexes);
}

FieldReference anlagefeld(const char* name) {
    return relativeRef(name, {kCur, kCur, 1, 1, 1});
}

FieldReference zeilenspalte(const char* name) {
    return relativeRef(name, {kCur, kCur, 1, kCur, 1});
}

FieldReference hauptformularfeld(const char* name) {
    return relativeRef(name, {1, 1, 1});
}

FieldReference anlegerfeld(const char* name) {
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

bool Schalter::stelleVon(const IterationState& pos) const {
    // As an identifier of a reference whose plan is direct takes its Usb
    // number and indexes: from the reference's own layers, and from the
    // state where the plan says so.
    const FieldReference::IndexPlan& plan = feld.getIndexPlan();
    if (!plan.direct || plan.fixedSemantic || feld.getIndexTemplate() != nullptr || feld.getUseOuterState()) {
        return false;
    }
    const std::vector<int>& at = pos.getIndexes();
    const auto vom = [&](std::size_t i) { return i < at.size() ? at[i] : -5; };
    stelle.clear();
    if (plan.usbFromState) stelle.push_back(vom(0));
    for (std::uint32_t rest = plan.stateLayers; rest != 0; rest &= rest - 1) {
        stelle.push_back(vom(static_cast<std::size_t>(__builtin_ctz(rest)) + 1));
    }
    // A semantic marker takes the state's key as well.
    return std::find(stelle.begin(), stelle.end(), -4) == stelle.end();
}

const IXOString& Schalter::text(const RuntimeController& ctrl, const IterationState& pos) const {
    const ValidationContext* const jetzt = ctrl.getContext();
    const bool benannt = jetzt != nullptr && stelleVon(pos);
    if (benannt && frager == &ctrl && kontext == jetzt && stand == jetzt->getGeneration() && stelle == gelesen) {
        return gelesenerText;
    }
    // Nothing is kept while the text is read, in case reading raises.
    frager = nullptr;
    gelesenerText = ctrl.getString(pos, feld);
    if (!benannt) return gelesenerText;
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

bool nichtErmittelt(const RuntimeController& ctrl, const IterationState& pos, const Schalterpaar& schalter) {
    return holds(ctrl.compareStringLiteral(Equal, schalter.hauptformular.text(ctrl, pos), "2")) &&
           holds(ctrl.compareStringLiteral(Equal, schalter.anleger.text(ctrl, pos), "2"));
}

void pruefePflicht(RuleFrame& frame, const char* feldname, const char* id, const Anlagenfeld& feld,
                   Zeilenbefunde::Liste& vorhanden) {
    MainValidatorController& ctrl = frame.controller();
    frame.reportWhere(feldname, id, kTextPflicht, [&](const IterationState& pos) {
        return holds(ctrl.allAbsent(pos, feld.ziel)) && holds(vorhanden.anyGiven(pos));
    });
}

void pruefePflicht(RuleFrame& frame, const char* feldname, const char* id, const ReferenceList& vorhanden) {
    const Anlagenfeld feld(feldname);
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
