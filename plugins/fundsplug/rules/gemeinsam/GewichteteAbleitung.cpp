/*
 * Checks that a field of an annex equals a weighted sum over columns of the income rows, or, for a
 * companion rule, that it is given or absent in step with them. Both pruefe functions leave early
 * on a partial validation or when anlagenAtv returns false. They then get the prepared filters,
 * references and lists from Regelvorrat under the key that schluessel forms from the rule, and
 * walk the positions with them. Gain settings, rounding and id are not part of the prepared entry
 * and are read from the rule of the current call.
 */
#include "rules/gemeinsam/GewichteteAbleitung.h"

#include <cstddef>
#include <memory>
#include <string>

#include "ruleruntime/core/DataFilter.h"
#include "rules/gemeinsam/Eintragungsauswahl.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"
#include "rules/gemeinsam/Regelvorrat.h"
#include "rules/gemeinsam/Zeilenbefunde.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

using gemeinsam::haengeAn;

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
            // A gruppe column lies one layer deeper and so takes seven indexes instead of six. In
            // both shapes the fourth index is the range over the rows.
            refs.push_back(spalte.ebene == Ebene::gruppe
                               ? relativeRef(spalte.name, {kCur, kCur, 1, {1, 180}, 1, 1, 1}, f)
                               : relativeRef(spalte.name, {kCur, kCur, 1, {1, 180}, 1, 1}, f));
        }
        return refs;
    }

private:
    // Joins the conditions a row must meet: the category test if there is one, the sub-category if
    // one is named, and in every case the investor kind.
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
                // Only the first category is compared, so the list must not be empty here.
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
            // offen accepts the position without reading a switch.
            break;
    }
    return true;
}

// The texts a call builds its entry from, each ended so that no two run
// together.
void haengeAn(std::string& s, std::initializer_list<Spalte> spalten) {
    for (const Spalte& spalte : spalten) {
        haengeAn(s, spalte.name);
        s += static_cast<char>('0' + static_cast<int>(spalte.auswahl));
        for (const char* k : spalte.kategorien) haengeAn(s, k);
        s += static_cast<char>('0' + static_cast<int>(spalte.ebene));
        haengeAn(s, spalte.unterkategorie);
    }
    // Closes the list, so that two columns in one term give another key than the same two columns
    // spread over two terms.
    s += '\x1d';
}

// What a derivation's entry is built from: the investor kind, the
// counted columns, the terms and the field.
std::string schluessel(const GewichteteAbleitung& regel) {
    // The key must cover whatever the constructor of Ableitung takes from the rule, or two
    // different rules would share one entry. Path, id, gains and rounding are left out because the
    // entry does not hold them; rules that differ only in these can use the same entry.
    std::string s;
    haengeAn(s, regel.anlegerart);
    haengeAn(s, regel.vorhanden);
    for (const Summand& summand : regel.summanden) {
        haengeAn(s, summand.spalten);
        haengeAn(s, summand.faktor);
    }
    // Marks the end of the terms, whose number varies, before the field follows.
    s += '\x1c';
    haengeAn(s, regel.feld);
    return s;
}

// art is not in the key: a pflicht and a verbot rule on the same columns, field and investor kind
// need the same entry.
std::string schluessel(const Begleitregel& regel) {
    std::string s;
    haengeAn(s, regel.anlegerart);
    haengeAn(s, regel.spalten);
    haengeAn(s, regel.feld);
    return s;
}

// What a derivation's call builds before its walk: the row filters, the
// counted columns and the terms with their lists, the switch pairs and
// the field.
struct Ableitung : Regelvorrat::Eintrag {
    // Members are initialised in the order of their declaration, and that order matters: werte and
    // termeVon need zeilen, and the lists need the references in vorhanden and terme. On
    // destruction the lists go first and the filters last.
    Ableitung(const MainValidatorController& ctrl, const GewichteteAbleitung& regel)
        : zeilen(ctrl, regel.anlegerart),
          vorhanden(zeilen.werte(regel.vorhanden)),
          terme(termeVon(regel)),
          aktien(aktiengewinn()),
          abkommen(abkommensgewinn()),
          tfg(teilfreistellungsgewinn()),
          feld(regel.feld),
          gezaehlt(ctrl, vorhanden) {
        // Both loops follow the order of regel.summanden, so faktoren[i], terme[i] and summiert[i]
        // belong to the same term.
        for (const Summand& s : regel.summanden) faktoren.push_back(s.faktor);
        for (const ReferenceList& t : terme) summiert.push_back(std::make_unique<Zeilenbefunde::Liste>(ctrl, t));
    }

    std::vector<ReferenceList> termeVon(const GewichteteAbleitung& regel) {
        std::vector<ReferenceList> t;
        for (const Summand& s : regel.summanden) t.push_back(zeilen.werte(s.spalten));
        return t;
    }

    Zeilenwerte zeilen;
    const ReferenceList vorhanden;
    const std::vector<ReferenceList> terme;
    // Only the pointers are kept, so the factor texts must live as long as the entry.
    std::vector<const char*> faktoren;
    const Schalterpaar aktien;
    const Schalterpaar abkommen;
    const Schalterpaar tfg;
    const Anlagenfeld feld;
    Zeilenbefunde::Liste gezaehlt;
    std::vector<std::unique_ptr<Zeilenbefunde::Liste>> summiert;
};

// What a companion's call builds before its walk.
struct Begleitung : Regelvorrat::Eintrag {
    Begleitung(const MainValidatorController& ctrl, const Begleitregel& regel)
        : zeilen(ctrl, regel.anlegerart),
          vorhanden(zeilen.werte(regel.spalten)),
          feld(regel.feld),
          gezaehlt(ctrl, vorhanden) {}

    Zeilenwerte zeilen;
    const ReferenceList vorhanden;
    const Anlagenfeld feld;
    Zeilenbefunde::Liste gezaehlt;
};

}  // namespace

void pruefe(MainValidatorController& ctrl, const std::vector<long>& indexes, const GewichteteAbleitung& regel,
            Summenfolge folge) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    std::unique_ptr<Ableitung> eigene;
    Ableitung& a =
        Regelvorrat::fuer(ctrl, schluessel(regel), eigene, [&] { return std::make_unique<Ableitung>(ctrl, regel); });
    const Gewinne& soll = regel.gewinne;
    pruefeAbleitung(
        frame, regel.feld, regel.id, a.feld,
        [&](const IterationState& pos) {
            // The first pair that does not fit ends the test, and the switches of the later pairs
            // are not read.
            return passt(ctrl, pos, soll.aktien, a.aktien) && passt(ctrl, pos, soll.abkommen, a.abkommen) &&
                   passt(ctrl, pos, soll.teilfreistellung, a.tfg);
        },
        a.gezaehlt,
        [&](const IterationState& pos) {
            // Without terms the expected value is 0; leaving here also keeps summen.front() below
            // from being called on an empty vector.
            if (a.terme.empty()) return IXORationalNumber("0");
            std::vector<IXORationalNumber> summen(a.terme.size());
            // Puts the weighted sum of term i in its own slot, which lets the order of reading
            // differ from the order of adding.
            const auto gewichte = [&](std::size_t i) {
                summen[i] = a.summiert[i]->summe(pos);
                // A null factor leaves the sum unweighted.
                if (a.faktoren[i] != nullptr) summen[i] = summen[i].multiply(IXORationalNumber(a.faktoren[i]));
            };
            // With three terms letzteZuerst reads 2, 1, 0 and otherwise 0, 1, 2; the adding below
            // starts with term 0 either way. The downward loop compares before it decrements, so
            // the unsigned index still reaches 0 and then stops.
            if (folge == Summenfolge::letzteZuerst) {
                for (std::size_t i = a.terme.size(); i-- > 0;) gewichte(i);
            } else {
                for (std::size_t i = 0; i < a.terme.size(); ++i) gewichte(i);
            }
            IXORationalNumber gesamt = summen.front();
            for (std::size_t i = 1; i < summen.size(); ++i) gesamt = gesamt.add(summen[i]);
            // Rounding happens once, on the total: terms of 0.004 and 0.004 make 0.008, which auf
            // raises to 0.01, while rounding each term first would give 0.02. ab lowers the same
            // total to 0.00 and keine leaves it at 0.008.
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
    std::unique_ptr<Begleitung> eigene;
    Begleitung& b =
        Regelvorrat::fuer(ctrl, schluessel(regel), eigene, [&] { return std::make_unique<Begleitung>(ctrl, regel); });
    // Any art other than pflicht is checked as a must-not rule.
    if (regel.art == Begleitregel::pflicht) {
        pruefePflicht(frame, regel.feld, regel.id, b.feld, b.gezaehlt);
    } else {
        pruefeVerbot(frame, regel.feld, regel.id, b.feld, b.gezaehlt);
    }
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
