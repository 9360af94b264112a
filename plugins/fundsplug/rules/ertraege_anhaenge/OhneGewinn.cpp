#include "rules/ertraege_anhaenge/OhneGewinn.h"

#include <cstdint>
#include <exception>
#include <map>

#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/gemeinsam/Positionen.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;
using namespace gemeinsam;

namespace {

// Whether some entry a rule call visits has category 9 or 9a, per outer
// index vector, for the run: the entries of a call are the same for every
// rule of this file, and most payloads hold none of these categories.
// Forgotten whenever the data changes or another controller asks.
class Kategorie9Zeilen : public ValidationContext::RunCache {
public:
    // The answer kept for the call, or null.
    const bool* fuer(const RuntimeController& ctrl, const std::vector<long>& indexes) {
        if (outdatedFor(&ctrl, ctrl.getContext()->getGeneration())) antworten.clear();
        const auto da = antworten.find(indexes);
        return da != antworten.end() ? &da->second : nullptr;
    }
    void merke(const std::vector<long>& indexes, bool antwort) { antworten[indexes] = antwort; }

private:
    std::map<std::vector<long>, bool> antworten;
};

// The key the run's context keeps the answers under.
const char kKategorie9Zeilen = 0;

// Whether some position of the frame's space has an entry of category 9
// or 9a. The chains that need one open with that test, which reads one
// field and raises nothing: where no position passes it, their walk
// reports nothing. Walking the space to find out raises nothing either;
// should it, the answer is yes and the rule walks as it would.
bool mitKategorie9(const MainValidatorController& ctrl, const RuleFrame& frame, const std::vector<long>& indexes,
                   const FieldReference& ertragskategorie, const StringValueSet& werte99a) {
    ValidationContext* context = ctrl.getContext();
    if (context == nullptr) return true;
    Kategorie9Zeilen& zeilen = context->runCache<Kategorie9Zeilen>(&kKategorie9Zeilen);
    if (const bool* bekannt = zeilen.fuer(ctrl, indexes)) return *bekannt;
    bool gefunden = false;
    try {
        IterationState state;
        for (IterationSpaceIterator it = frame.getSpace().begin(); it.hasNext() && !gefunden;) {
            it.next(state);
            gefunden = holds(ctrl.isInList(state, ertragskategorie, werte99a));
        }
    } catch (const std::exception&) {
        return true;
    }
    zeilen.merke(indexes, gefunden);
    return gefunden;
}

// The field a question reports at: the line it is about.
const char* gemeldetesFeld(const Gewinnart& art, const Frage frage) {
    switch (frage) {
        case Frage::SteuerFehlt:
            return art.auslSt;
        case Frage::AbzugsfaehigeFehlt:
        case Frage::AbzugsfaehigeUnzulaessig:
            return art.abzFaehige;
        default:
            return art.auslEK;
    }
}

}  // namespace

const Gewinnart kOhneAbkommensgewinn{"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG",
                                     "AbkommensgewinnErmittelt",
                                     "Fonds_Abkommensgewinn_Anlegerindividuell",
                                     "AuslEK_AbkG",
                                     "AuslSt_AbkG",
                                     "AbzFaehige_AuslSt_AbkG"};
const Gewinnart kOhneTeilfreistellungsgewinn{"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG",
                                             "TFG",
                                             "Fonds_Teilfreistellungsgewinn_Anlegerindividuell",
                                             "AuslEK_TFG",
                                             "AuslSt_TFG",
                                             "AbzFaehige_AuslSt_TFG"};

void pruefeOhneGewinn(MainValidatorController& ctrl, const std::vector<long>& indexes, const Gewinnart& art,
                      const Frage frage, const Meldung& regel) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ermittelt = relativeRef(art.ermittelt, {1, 1, 1});
    const ReferenceList ermitteltOnly{ermittelt};
    const FieldReference anleger = relativeRef(art.anleger, {kCur, 1, 1, 1});
    const ReferenceList anlegerOnly{anleger};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference auslEK = relativeRef(art.auslEK, {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList auslEKOnly{auslEK};
    const StringValueSet werte99a = makeValueSet("9", "9a");
    const StringValueSet werte2 = makeValueSet("2");
    const StringValueSet werte23 = makeValueSet("2", "3");
    // Both declarations given and 2: the gain was not determined. The fund's
    // declaration stands at one place and the investor's at the position's
    // investor (state index 1), so the answer is the same at every position
    // of one investor: it is asked once per investor the walk comes to.
    bool gemerkt = false;
    int gemerktFuer = 0;
    bool gemerkteAntwort = false;
    const auto frageErmittlung = [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, ermitteltOnly))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ermittelt), "2"))) return false;
        if (!holds(ctrl.allGiven(s, anlegerOnly))) return false;
        return holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, anleger), "2"));
    };
    const auto nichtErmittelt = [&](const IterationState& s) {
        const int anlegerIndex = s.getIndexes().size() > 1 ? s.index(1) : -5;
        if (!gemerkt || gemerktFuer != anlegerIndex) {
            gemerkt = false;
            gemerkteAntwort = frageErmittlung(s);
            gemerktFuer = anlegerIndex;
            gemerkt = true;
        }
        return gemerkteAntwort;
    };
    const auto bericht = [&](auto chain) {
        frame.reportWhere(gemeldetesFeld(art, frage), regel.id, regel.text, chain);
    };
    const auto ohneKategorie9 = [&] { return !mitKategorie9(ctrl, frame, indexes, ertragskategorie, werte99a); };
    // Every test of a chain reads one field of the entry, its Anlage ATV
    // or its investor and raises nothing, so a chain's verdict does not
    // depend on the order of its tests: the chains that need a category 9
    // or 9a ask the entry's category first, which most entries fail, and
    // walk only where some entry of the call passes it.
    switch (frage) {
        case Frage::GruppeTrotzErmittlung: {
            const FieldReference gruppe = absoluteRef(art.gruppe, {kCur, kCur, 1, kCur, 1});
            const ReferenceList gruppeOnly{gruppe};
            bericht([&](const IterationState& s) {
                if (!holds(ctrl.allGiven(s, gruppeOnly))) return false;
                return ((holds(ctrl.allGiven(s, ermitteltOnly)) &&
                         holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ermittelt), "1"))) ||
                        (holds(ctrl.allGiven(s, anlegerOnly)) &&
                         holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, anleger), "1"))));
            });
            break;
        }
        case Frage::VeraeusserungKategorie9: {
            if (ohneKategorie9()) break;
            const FieldReference gruppe = absoluteRef(art.gruppe, {kCur, kCur, 1, kCur, 1});
            const ReferenceList gruppeOnly{gruppe};
            const StringValueSet werte9 = makeValueSet("9");
            const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
            bericht([&](const IterationState& s) {
                if (!holds(ctrl.isInList(s, ertragskategorie, werte9))) return false;
                if (!holds(ctrl.allGiven(s, gruppeOnly))) return false;
                if (!nichtErmittelt(s)) return false;
                return holds(ctrl.isInList(s, ertragsverwendung, werte2));
            });
            break;
        }
        case Frage::EinkuenfteOhneSteuer: {
            if (ohneKategorie9()) break;
            const FieldReference auslSt = relativeRef(art.auslSt, {kCur, kCur, 1, kCur, 1, 1});
            const ReferenceList einkuenfteUndSteuer{auslEK, auslSt};
            bericht([&](const IterationState& s) {
                if (!holds(ctrl.isInList(s, ertragskategorie, werte99a))) return false;
                if (!holds(ctrl.isInList(s, unterkategorie, werte2))) return false;
                if (!nichtErmittelt(s)) return false;
                return holds(ctrl.partlyGiven(s, einkuenfteUndSteuer));
            });
            break;
        }
        case Frage::EinkuenfteFehlen:
        case Frage::AbzugsfaehigeFehlt: {
            if (ohneKategorie9()) break;
            const bool einkuenfte = frage == Frage::EinkuenfteFehlen;
            const FieldReference abzFaehige = relativeRef(art.abzFaehige, {kCur, kCur, 1, kCur, 1, 1});
            const ReferenceList fehlendOnly{einkuenfte ? auslEK : abzFaehige};
            const ReferenceList verwendungszeilen{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1}),
                                                  relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1}),
                                                  relativeRef("AglE", {kCur, kCur, 1, kCur, 1, 1, 1}),
                                                  relativeRef("Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1})};
            const StringValueSet& unterkategorien = einkuenfte ? werte23 : werte2;
            bericht([&](const IterationState& s) {
                if (!holds(ctrl.isInList(s, ertragskategorie, werte99a))) return false;
                if (!holds(ctrl.isInList(s, unterkategorie, unterkategorien))) return false;
                if (!holds(ctrl.allAbsent(s, fehlendOnly))) return false;
                if (!nichtErmittelt(s)) return false;
                return holds(ctrl.anyGiven(s, verwendungszeilen));
            });
            break;
        }
        case Frage::EinkuenfteUnzulaessig:
            bericht([&](const IterationState& s) {
                if (!holds(ctrl.allGiven(s, auslEKOnly))) return false;
                if (!nichtErmittelt(s)) return false;
                return (holds(ctrl.isNotInList(s, ertragskategorie, werte99a)) ||
                        holds(ctrl.isNotInList(s, unterkategorie, werte23)));
            });
            break;
        case Frage::SteuerFehlt: {
            if (ohneKategorie9()) break;
            const FieldReference auslSt = relativeRef(art.auslSt, {kCur, kCur, 1, kCur, 1, 1});
            const ReferenceList auslStOnly{auslSt};
            bericht([&](const IterationState& s) {
                if (!holds(ctrl.isInList(s, ertragskategorie, werte99a))) return false;
                if (!holds(ctrl.isInList(s, unterkategorie, werte2))) return false;
                if (!holds(ctrl.allAbsent(s, auslStOnly))) return false;
                if (!nichtErmittelt(s)) return false;
                return holds(ctrl.allGiven(s, auslEKOnly));
            });
            break;
        }
        case Frage::AbzugsfaehigeUnzulaessig: {
            const FieldReference abzFaehige = relativeRef(art.abzFaehige, {kCur, kCur, 1, kCur, 1, 1});
            const ReferenceList abzFaehigeOnly{abzFaehige};
            bericht([&](const IterationState& s) {
                if (!holds(ctrl.allGiven(s, abzFaehigeOnly))) return false;
                if (!nichtErmittelt(s)) return false;
                return holds(ctrl.isNotInList(s, ertragskategorie, werte99a));
            });
            break;
        }
    }
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
