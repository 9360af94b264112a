#include "rules/ertraege_anhaenge/OhneGewinn.h"

#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;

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

void pruefeOhneGewinn(MainValidatorController& ctrl, const std::vector<long>& indexes, const OhneGewinnRegel& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const Gewinnart& art = *zeile.art;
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
    const auto bericht = [&](auto chain) { frame.reportWhere(zeile.feld, zeile.id, zeile.text, chain); };
    // Every test of a chain reads one field of the entry, its Anlage ATV
    // or its investor and raises nothing, so a chain's verdict does not
    // depend on the order of its tests: the chains that need a category 9
    // or 9a ask the entry's category first, which most entries fail.
    switch (zeile.frage) {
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
            const bool einkuenfte = zeile.frage == Frage::EinkuenfteFehlen;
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
