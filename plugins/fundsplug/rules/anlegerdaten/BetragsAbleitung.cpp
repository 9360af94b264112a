/*
 * Runs the rules on an amount field that follows from filtered income entries: its derived value,
 * its zero, its being required and its being not allowed. pruefeBetragsfeld turns a field's
 * description into a single row, and pruefeBetragsAbleitung runs that row. The filters and
 * references a row needs are gathered in an Aufbau, which rows with the same key share within a
 * run. What the key leaves out, such as the factor, the ids and the expected state of a gain, has
 * to be read from the row itself.
 */
#include "rules/anlegerdaten/BetragsAbleitung.h"

#include <memory>
#include <string>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/RuleFrame.h"
#include "rules/anlegerdaten/Leerlauf.h"
#include "rules/anlegerdaten/Regelbausteine.h"
#include "rules/gemeinsam/Eintragungsauswahl.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"
#include "rules/gemeinsam/Regelvorrat.h"

namespace tazu_invstg51feststellung_4::anlegerdaten {

using namespace morvelrules_48_0;

// These constants can be used from other sources because the header declares them extern; a const
// at namespace scope would otherwise be local to this one.
const char* const kTextFehlerhaftAbgeleitet =
    "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft "
    "abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).";
const char* const kTextMussAngegebenWerden = "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).";
const char* const kTextDarfNichtAngegebenWerden =
    "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).";

namespace {

using gemeinsam::haengeAn;

// Needs at least one literal, so callers test anzahl first. A list of one passes werte[0] alone,
// because the second slot may be nullptr.
FilterTest kategorieTest(const FieldReference& ertragskategorie, const Kategorien& k) {
    if (!k.alsListe) return strIs(ertragskategorie, k.werte[0]);
    return k.anzahl == 1 ? inList(ertragskategorie, {k.werte[0]}) : inList(ertragskategorie, {k.werte[0], k.werte[1]});
}

// A deeper field needs one more index at the end, seven instead of six. The range {1, 180} covers
// the entries, which the filter then narrows.
FieldReference betragsRef(const Betrag& b, const FilterPredicate* filter) {
    return b.tiefer ? relativeRef(b.feld, {kCur, kCur, 1, {1, 180}, 1, 1, 1}, filter)
                    : relativeRef(b.feld, {kCur, kCur, 1, {1, 180}, 1, 1}, filter);
}

// The texts a row builds its entry from, each ended so that no two run
// together.
void haengeAn(std::string& s, const tazu::ixo2::TableSpan<Betrag>& betraege) {
    for (const Betrag& b : betraege) {
        haengeAn(s, b.feld);
        s += b.tiefer ? 'T' : 'F';
        s += b.kategorien.alsListe ? 'L' : 'S';
        for (int k = 0; k < b.kategorien.anzahl; ++k) haengeAn(s, b.kategorien.werte[k]);
        // One digit is enough, as werte holds at most two literals.
        s += static_cast<char>('0' + b.kategorien.anzahl);
    }
    // Closes the list, so that amounts a and b with nothing summed differ from amount a with b
    // summed.
    s += '\x1d';
}

// What a row's entry is built from: whether it sums, the amounts asked
// for presence and those summed, the entries' sub-category and investor
// kind, the field and the declarations.
std::string schluessel(const BetragsAbleitung& zeile) {
    // Every part of the row that Aufbau's constructor reads must go into this key, or a row would
    // be given references built for another. The kind shrinks to one letter because the
    // constructor only asks whether it is Abgeleitet. Regel_158a and Regel_158b, required and not
    // allowed, thus get the same key, while Regel_158_1 differs by its declarations.
    std::string s(1, zeile.pruefung == Pruefung::Abgeleitet ? 'A' : 'N');
    haengeAn(s, zeile.betraege);
    haengeAn(s, zeile.summiert);
    haengeAn(s, zeile.unterkategorie);
    haengeAn(s, zeile.anlegerart);
    haengeAn(s, zeile.feld);
    for (const Erklaerung& e : zeile.erklaerungen) {
        haengeAn(s, e.fonds);
        haengeAn(s, e.anleger);
    }
    return s;
}

// What a row's call builds before its walk: one filter per amount
// reference, as the rule names them (the amounts asked for presence are
// FP_filterCond[0] on, those summed follow), the field, the declarations
// and the amounts. The references borrow the filters, which borrow the row
// table's columns, so all live together; the run's later calls of a row
// that builds the same take it from the run's Regelvorrat.
struct Aufbau : gemeinsam::Regelvorrat::Eintrag {
    Aufbau(const MainValidatorController& ctrl, const BetragsAbleitung& zeile) : zeilen(ctrl) {
        const bool summiert = zeile.pruefung == Pruefung::Abgeleitet;
        // An empty summiert means that the amounts asked for presence are also the ones summed.
        const tazu::ixo2::TableSpan<Betrag> summe = zeile.summiert.size > 0 ? zeile.summiert : zeile.betraege;
        std::vector<const FilterPredicate*> FP_filterCond;
        // The second round adds the filters for the sum, which only Abgeleitet needs. With the
        // three amounts of category 15 that makes filters 0 to 2 for presence and 3 to 5 for the
        // sum; the other kinds stop at three.
        for (int runde = 0; runde < (summiert ? 2 : 1); ++runde) {
            for (const Betrag& b : runde == 0 ? zeile.betraege : summe) {
                FilterChain bedingung;
                if (b.kategorien.anzahl > 0) bedingung.push_back(kategorieTest(zeilen.kategorie(), b.kategorien));
                if (zeile.unterkategorie != nullptr) {
                    bedingung.push_back(strIs(zeilen.unterkategorie(), zeile.unterkategorie));
                }
                bedingung.push_back(strIs(zeilen.anlegerart(), zeile.anlegerart));
                FP_filterCond.push_back(zeilen.filter(std::move(bedingung)));
            }
        }
        feld = relativeRef(zeile.feld, {kCur, kCur, 1, 1, 1});
        feldListe = ReferenceList{feld};
        for (const Erklaerung& e : zeile.erklaerungen) {
            erklaerungen.push_back({gemeinsam::Schalter(relativeRef(e.fonds, {1, 1, 1})),
                                    gemeinsam::Schalter(relativeRef(e.anleger, {kCur, 1, 1, 1}))});
        }
        const std::size_t anzahl = zeile.betraege.size;
        for (std::size_t k = 0; k < anzahl; ++k) {
            betraegeVorhanden.push_back(betragsRef(zeile.betraege.data[k], FP_filterCond[k]));
        }
        // The test of summiert keeps the index within FP_filterCond, which has no second part for
        // the other kinds.
        for (std::size_t k = 0; summiert && k < summe.size; ++k) {
            betraegeSumme.push_back(betragsRef(summe.data[k], FP_filterCond[anzahl + k]));
        }
    }

    // The first member, so it is built before the references and destroyed after them.
    gemeinsam::Eintragungsauswahl zeilen;
    FieldReference feld;
    ReferenceList feldListe;
    // The declarations of each pair, read at the rule's position.
    std::vector<gemeinsam::Schalterpaar> erklaerungen;
    ReferenceList betraegeVorhanden;
    // Empty unless the row is Abgeleitet.
    ReferenceList betraegeSumme;
};

}  // namespace

void pruefeBetragsAbleitung(MainValidatorController& ctrl, const std::vector<long>& indexes,
                            const BetragsAbleitung& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    // Stands outside the call because aufbau may refer to what is stored here, and it has to last
    // until the walk is over.
    std::unique_ptr<Aufbau> eigener;
    const Aufbau& aufbau = gemeinsam::Regelvorrat::fuer(ctrl, schluessel(zeile), eigener,
                                                        [&] { return std::make_unique<Aufbau>(ctrl, zeile); });
    const FieldReference& feld = aufbau.feld;
    const ReferenceList& feldListe = aufbau.feldListe;
    const std::vector<gemeinsam::Schalterpaar>& erklaerungen = aufbau.erklaerungen;
    const ReferenceList& betraegeVorhanden = aufbau.betraegeVorhanden;
    const ReferenceList& betraegeSumme = aufbau.betraegeSumme;
    // Every kind but Pflicht opens with the field given. Every kind but
    // Verbot asks some amount given, which only amounts held somewhere can
    // be; Verbot asks them all absent and reads them all.
    if (zeile.pruefung != Pruefung::Pflicht && nirgendsAlleGegeben(ctrl, feldListe)) return;
    const ReferenceList gehalten =
        zeile.pruefung == Pruefung::Verbot ? betraegeVorhanden : mitWerten(ctrl, betraegeVorhanden);
    if (gehalten.empty() && zeile.pruefung != Pruefung::Verbot) return;
    switch (zeile.pruefung) {
        // The braces confine faktor to this case; without them the later labels would jump past
        // its initialization, which C++ does not allow.
        case Pruefung::Abgeleitet: {
            const IXORationalNumber faktor(zeile.faktor != nullptr ? zeile.faktor : "1");
            frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
                if (!holds(ctrl.allGiven(s, feldListe))) return false;
                for (std::size_t k = 0; k < erklaerungen.size(); ++k) {
                    // The expected state comes from the row, since it is not part of the key. Both
                    // lists have the same order and length, so k fits both.
                    const bool passt = zeile.erklaerungen.data[k].nichtErmittelt
                                           ? gemeinsam::nichtErmittelt(ctrl, s, erklaerungen[k])
                                           : gemeinsam::ermittelt(ctrl, s, erklaerungen[k]);
                    if (!passt) return false;
                }
                if (!holds(ctrl.anyGiven(s, gehalten))) return false;
                const IXORationalNumber abgeleitet =
                    zeile.faktor != nullptr ? ctrl.roundCeiling(ctrl.summe(s, betraegeSumme).multiply(faktor), 2)
                                            : ctrl.summe(s, betraegeSumme);
                return zahlVergleich(ctrl, s, feld, NotEqual, abgeleitet);
            });
            break;
        }
        case Pruefung::Null: {
            const IXORationalNumber null("0");
            frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
                if (!holds(ctrl.allGiven(s, feldListe))) return false;
                for (const gemeinsam::Schalterpaar& e : erklaerungen) {
                    // Asks for 2 from both sides of each pair, whatever the row's nichtErmittelt
                    // says.
                    if (!gemeinsam::nichtErmittelt(ctrl, s, e)) return false;
                }
                return holds(ctrl.anyGiven(s, gehalten)) && zahlVergleich(ctrl, s, feld, NotEqual, null);
            });
            break;
        }
        case Pruefung::Pflicht:
            frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
                // The counterpart of Verbot: here the field is absent and an amount given, there
                // it is the reverse, so one position cannot break both.
                return holds(ctrl.allAbsent(s, feldListe)) && holds(ctrl.anyGiven(s, gehalten));
            });
            break;
        case Pruefung::Verbot:
            frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, feldListe)) && holds(ctrl.allAbsent(s, betraegeVorhanden));
            });
            break;
    }
}

void pruefeBetragsfeld(MainValidatorController& ctrl, const std::vector<long>& indexes, const Betragsfeld& feld,
                       Pruefung pruefung) {
    const bool abgeleitet = pruefung == Pruefung::Abgeleitet;
    const bool erklaert = abgeleitet || pruefung == Pruefung::Null;
    // The kind asked for must have its Regelort filled in, as an empty one would pass a null path
    // and id to the rule.
    const Regelort& ort = abgeleitet                      ? feld.abgeleitet
                          : pruefung == Pruefung::Null    ? feld.null
                          : pruefung == Pruefung::Pflicht ? feld.pflicht
                                                          : feld.verbot;
    const char* text = erklaert                        ? kTextFehlerhaftAbgeleitet
                       : pruefung == Pruefung::Pflicht ? kTextMussAngegebenWerden
                                                       : kTextDarfNichtAngegebenWerden;
    // summiert is left at its default, so these fields sum the amounts they ask for. The kinds
    // that read no declaration get an empty list, which also lets them share one Aufbau.
    pruefeBetragsAbleitung(
        ctrl, indexes,
        BetragsAbleitung{ort.pfad, pruefung, feld.feld, ort.id, text, feld.unterkategorie, feld.anlegerart,
                         feld.betraege, erklaert ? feld.erklaerungen : kOhneErklaerung,
                         abgeleitet ? feld.faktor : nullptr});
}

}  // namespace tazu_invstg51feststellung_4::anlegerdaten
