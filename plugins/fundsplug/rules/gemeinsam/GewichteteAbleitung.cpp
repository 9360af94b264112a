#include "rules/gemeinsam/GewichteteAbleitung.h"

#include <cstddef>

#include "ruleruntime/core/DataFilter.h"
#include "rules/gemeinsam/Eintragungsauswahl.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// The row filters and references of one rule call; the references borrow
// the filters, which borrow the row table's columns, so all live together.
class Zeilenwerte {
public:
    Zeilenwerte(const MainValidatorController& ctrl, const char* anlegerart) : anlegerart(anlegerart), zeilen(ctrl) {}
    Zeilenwerte(const Zeilenwerte&) = delete;
    Zeilenwerte& operator=(const Zeilenwerte&) = delete;

    // The columns' values in every income row (at most 180) that passes
    // the column's filter, each the next FP_filterCond<k>.
    ReferenceList werte(std::initializer_list<Spalte> spalten) {
        ReferenceList refs;
        for (const Spalte& spalte : spalten) {
            const FilterPredicate* f = zeilen.filter(bedingung(spalte));
            refs.push_back(spalte.ebene == Ebene::gruppe
                               ? relativeRef(spalte.name, {kCur, kCur, 1, {1, 180}, 1, 1, 1}, f)
                               : relativeRef(spalte.name, {kCur, kCur, 1, {1, 180}, 1, 1}, f));
        }
        return refs;
    }

private:
    FilterChain bedingung(const Spalte& spalte) const {
        FilterChain chain;
        switch (spalte.auswahl) {
            case Auswahl::nur:
                chain.push_back(inList(zeilen.kategorie(), spalte.kategorien));
                break;
            case Auswahl::ausser:
                chain.push_back(notInList(zeilen.kategorie(), spalte.kategorien));
                break;
            case Auswahl::gleich:
                chain.push_back(strIs(zeilen.kategorie(), *spalte.kategorien.begin()));
                break;
            case Auswahl::alle:
                break;
        }
        if (spalte.unterkategorie != nullptr) chain.push_back(strIs(zeilen.unterkategorie(), spalte.unterkategorie));
        chain.push_back(strIs(zeilen.anlegerart(), anlegerart));
        return chain;
    }

    const char* anlegerart;
    Eintragungsauswahl zeilen;
};

bool passt(const RuntimeController& ctrl, const IterationState& pos, Gewinn soll, const Schalterpaar& schalter) {
    switch (soll) {
        case Gewinn::ja:
            return ermittelt(ctrl, pos, schalter);
        case Gewinn::nein:
            return nichtErmittelt(ctrl, pos, schalter);
        case Gewinn::offen:
            break;
    }
    return true;
}

}  // namespace

void pruefe(MainValidatorController& ctrl, const std::vector<long>& indexes, const GewichteteAbleitung& regel,
            Summenfolge folge) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    Zeilenwerte zeilen(ctrl, regel.anlegerart);
    const ReferenceList vorhanden = zeilen.werte(regel.vorhanden);
    std::vector<ReferenceList> terme;
    std::vector<const char*> faktoren;
    for (const Summand& s : regel.summanden) {
        terme.push_back(zeilen.werte(s.spalten));
        faktoren.push_back(s.faktor);
    }
    const Schalterpaar aktien = aktiengewinn();
    const Schalterpaar abkommen = abkommensgewinn();
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const Gewinne& soll = regel.gewinne;
    pruefeAbleitung(
        frame, regel.feld, regel.id,
        [&](const IterationState& pos) {
            return passt(ctrl, pos, soll.aktien, aktien) && passt(ctrl, pos, soll.abkommen, abkommen) &&
                   passt(ctrl, pos, soll.teilfreistellung, tfg);
        },
        vorhanden,
        [&](const IterationState& pos) {
            if (terme.empty()) return IXORationalNumber("0");
            std::vector<IXORationalNumber> summen(terme.size());
            const auto gewichte = [&](std::size_t i) {
                summen[i] = ctrl.summe(pos, terme[i]);
                if (faktoren[i] != nullptr) summen[i] = summen[i].multiply(IXORationalNumber(faktoren[i]));
            };
            if (folge == Summenfolge::letzteZuerst) {
                for (std::size_t i = terme.size(); i-- > 0;) gewichte(i);
            } else {
                for (std::size_t i = 0; i < terme.size(); ++i) gewichte(i);
            }
            IXORationalNumber gesamt = summen.front();
            for (std::size_t i = 1; i < summen.size(); ++i) gesamt = gesamt.add(summen[i]);
            switch (regel.rundung) {
                case Rundung::ab:
                    return ctrl.roundFloor(gesamt, 2);
                case Rundung::keine:
                    return gesamt;
                case Rundung::auf:
                    break;
            }
            return ctrl.roundCeiling(gesamt, 2);
        });
}

void pruefe(MainValidatorController& ctrl, const std::vector<long>& indexes, const Begleitregel& regel) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    Zeilenwerte zeilen(ctrl, regel.anlegerart);
    const ReferenceList vorhanden = zeilen.werte(regel.spalten);
    if (regel.art == Begleitregel::pflicht) {
        pruefePflicht(frame, regel.feld, regel.id, vorhanden);
    } else {
        pruefeVerbot(frame, regel.feld, regel.id, vorhanden);
    }
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
