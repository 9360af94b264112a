#include "rules/ermittlungen/Zeilenableitung.h"

#include <cstddef>
#include <memory>
#include <string>

#include "ruleruntime/core/DataFilter.h"
#include "rules/anlegerdaten/Leerlauf.h"
#include "rules/gemeinsam/Eintragungsauswahl.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"
#include "rules/gemeinsam/Regelvorrat.h"

namespace tazu_invstg51feststellung_4::ermittlungsregeln {

using namespace morvelrules_48_0;
using namespace ermittlungen;

namespace {

using gemeinsam::haengeAn;

// The row filters and references of one rule call; the references borrow
// the filters, which borrow the row table's columns, so all live together.
class Zeilen {
public:
    Zeilen(const MainValidatorController& ctrl, const char* anlegerart) : anlegerart(anlegerart), zeilen(ctrl) {}
    Zeilen(const Zeilen&) = delete;
    Zeilen& operator=(const Zeilen&) = delete;

    // Each amount through the next FP_filterCond<k>.
    ReferenceList betraege(Zeilenbetraege liste) {
        ReferenceList refs;
        for (const Zeilenbetrag& b : liste) {
            const FilterPredicate* f = zeilen.filter(bedingung(b.filter));
            refs.push_back(b.tiefe == Tiefe::gruppe ? relativeRef(b.name, {kCur, kCur, 1, {1, 180}, 1, 1, 1}, f)
                                                    : relativeRef(b.name, {kCur, kCur, 1, {1, 180}, 1, 1}, f));
        }
        return refs;
    }

private:
    FilterChain bedingung(Zeilenfilter tests) const {
        FilterChain kette;
        for (const Zeilentest& t : tests) {
            switch (t.art) {
                case Zeilentest::kategorieIn:
                    kette.push_back(inList(zeilen.kategorie(), t.werte));
                    break;
                case Zeilentest::kategorieNichtIn:
                    kette.push_back(notInList(zeilen.kategorie(), t.werte));
                    break;
                case Zeilentest::kategorieIst:
                    kette.push_back(strIs(zeilen.kategorie(), *t.werte.begin()));
                    break;
                case Zeilentest::unterkategorieIst:
                    kette.push_back(strIs(zeilen.unterkategorie(), *t.werte.begin()));
                    break;
                case Zeilentest::anlegerart:
                    kette.push_back(strIs(zeilen.anlegerart(), anlegerart));
                    break;
            }
        }
        return kette;
    }

    const char* anlegerart;
    Eintragungsauswahl zeilen;
};

IXORationalNumber gerundet(const RuntimeController& ctrl, const IXORationalNumber& wert, Rundung rundung) {
    switch (rundung) {
        case Rundung::ab:
            return ctrl.roundFloor(wert, 2);
        case Rundung::auf:
            return ctrl.roundCeiling(wert, 2);
        case Rundung::keine:
            break;
    }
    return wert;
}

// The texts a rule builds its entry from, each ended so that no two run
// together.
void haengeAn(std::string& s, Zeilenbetraege betraege) {
    for (const Zeilenbetrag& b : betraege) {
        haengeAn(s, b.name);
        s += b.tiefe == Tiefe::gruppe ? 'G' : 'Z';
        for (const Zeilentest& t : b.filter) {
            s += static_cast<char>('0' + static_cast<int>(t.art));
            for (const char* w : t.werte) haengeAn(s, w);
        }
        s += '\x1d';
    }
    s += '\x1c';
}

// What a rule's entry is built from: its kind, the investor kind, the
// amounts asked for presence, the field and, for a derivation, the
// amounts of its terms.
std::string schluessel(const Zeilenableitung& regel) {
    std::string s(1, static_cast<char>('0' + static_cast<int>(regel.art)));
    haengeAn(s, regel.anlegerart);
    haengeAn(s, regel.vorhanden);
    haengeAn(s, regel.feld);
    if (regel.art == Zeilenableitung::ableitung) {
        for (const Zeilensumme& summe : regel.summen) haengeAn(s, summe.betraege);
    }
    return s;
}

// What a rule's call builds before its walk, in the order the rule names
// it: the filters and amounts asked for presence, the field and, for a
// derivation, the terms' amounts and the shares gain's switches. The run's
// later calls of a rule that builds the same take it from the run's
// Regelvorrat.
struct Aufbau : gemeinsam::Regelvorrat::Eintrag {
    Aufbau(const MainValidatorController& ctrl, const Zeilenableitung& regel)
        : zeilen(ctrl, regel.anlegerart),
          vorhanden(zeilen.betraege(regel.vorhanden)),
          ziel{anlagefeld(regel.feld)},
          aktien(aktiengewinn()) {
        if (regel.art != Zeilenableitung::ableitung) return;
        for (const Zeilensumme& s : regel.summen) terme.push_back(zeilen.betraege(s.betraege));
    }

    Zeilen zeilen;
    const ReferenceList vorhanden;
    const ReferenceList ziel;
    std::vector<ReferenceList> terme;
    Schalterpaar aktien;
};

}  // namespace

void pruefe(MainValidatorController& ctrl, const std::vector<long>& indexes, const Zeilenableitung& regel) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    std::unique_ptr<Aufbau> eigener;
    const Aufbau& aufbau = gemeinsam::Regelvorrat::fuer(ctrl, schluessel(regel), eigener,
                                                        [&] { return std::make_unique<Aufbau>(ctrl, regel); });
    const ReferenceList& vorhanden = aufbau.vorhanden;
    // The Anlage's field these blocks read. The derivation and the must-not
    // rule open with it given; the derivation and the must rule ask some
    // amount given, which only amounts held somewhere can be.
    const ReferenceList& ziel = aufbau.ziel;
    const ReferenceList gehalten = anlegerdaten::mitWerten(ctrl, vorhanden);
    if (regel.art == Zeilenableitung::pflicht) {
        if (!gehalten.empty()) pruefePflicht(frame, regel.feld, regel.id, gehalten);
        return;
    }
    if (regel.art == Zeilenableitung::verbot) {
        if (!anlegerdaten::nirgendsAlleGegeben(ctrl, ziel)) pruefeVerbot(frame, regel.feld, regel.id, vorhanden);
        return;
    }
    const std::vector<ReferenceList>& terme = aufbau.terme;
    const Schalterpaar& aktien = aufbau.aktien;
    if (gehalten.empty() || anlegerdaten::nirgendsAlleGegeben(ctrl, ziel)) return;
    ermittlungen::pruefeAbleitung(
        frame, regel.feld, regel.id,
        [&](const IterationState& pos) {
            switch (regel.schalter) {
                case Aktienschalter::ermittelt:
                    return ermittelt(ctrl, pos, aktien);
                case Aktienschalter::nichtErmittelt:
                    return nichtErmittelt(ctrl, pos, aktien);
                case Aktienschalter::keiner:
                    break;
            }
            return true;
        },
        gehalten,
        [&](const IterationState& pos) {
            std::vector<IXORationalNumber> werte(terme.size());
            std::size_t i = terme.size();
            for (auto s = std::rbegin(regel.summen); s != std::rend(regel.summen); ++s) {
                --i;
                werte[i] = ctrl.summe(pos, terme[i]);
                if (s->faktor != nullptr) werte[i] = werte[i].multiply(IXORationalNumber(s->faktor));
            }
            if (werte.empty()) return IXORationalNumber("0");
            IXORationalNumber gesamt = werte.front();
            for (std::size_t k = 1; k < werte.size(); ++k) gesamt = gesamt.add(werte[k]);
            return gerundet(ctrl, gesamt, regel.rundung);
        });
}

void pruefeAbleitung(MainValidatorController& ctrl, const std::vector<long>& indexes, const Zeilenfeld& feld,
                     std::size_t k) {
    const Zeilenformel& formel = *(feld.ableitungen.begin() + k);
    pruefe(ctrl, indexes,
           Zeilenableitung{Zeilenableitung::ableitung, formel.ort.pfad, feld.feld, formel.ort.id, feld.anlegerart,
                           feld.vorhanden, formel.schalter, formel.summen, formel.rundung});
}

void pruefeBegleitung(MainValidatorController& ctrl, const std::vector<long>& indexes, const Zeilenfeld& feld,
                      Zeilenableitung::Art art) {
    const Regelort& ort = art == Zeilenableitung::pflicht ? feld.pflicht : feld.verbot;
    pruefe(ctrl, indexes, Zeilenableitung{art, ort.pfad, feld.feld, ort.id, feld.anlegerart, feld.vorhanden});
}

}  // namespace tazu_invstg51feststellung_4::ermittlungsregeln
