/*
 * Checks a derived foreign amount against the income entries it follows from and reports the field
 * where the two differ. Each row names its fields and one of eight derivations, which picks a
 * Muster from the table by position. The Muster is turned into filters and then into references
 * that borrow them, and a condition run for each position tests the field, the declarations, the
 * presence of amounts and last the rounded sum. Filters and references must be built in the same
 * order, because a running counter pairs them.
 */
#include "rules/anlegerdaten/AuslandsAbleitung.h"

#include <initializer_list>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/RuleFrame.h"
#include "rules/anlegerdaten/Leerlauf.h"
#include "rules/anlegerdaten/Regelbausteine.h"
#include "rules/gemeinsam/Eintragungsauswahl.h"

namespace tazu_invstg51feststellung_4::anlegerdaten {

using namespace morvelrules_48_0;

namespace {

enum class Betragsart { Gesamt, OhneAbkommensgewinn, OhneTeilfreistellungsgewinn };
enum class Kategorietest { Alle, InListe, NichtInListe };

// The entries whose amount of the given part counts: of investor kind 1
// and, unless Alle, of the listed income categories or of the others.
struct Auswahl {
    Betragsart art;
    Kategorietest test;
    // The list refers to its literals without owning them, so a copied Auswahl still points at the
    // table's storage. It is empty for Alle, where bedingungFuer does not read it.
    std::initializer_list<const char*> kategorien;
};

struct Anteil {
    Auswahl auswahl;
    const char* faktor;  // nullptr: in full
};

// One derivation: for the shares, treaty and partial-exemption gains
// whether they were determined, the amounts whose presence the field
// follows, and the shares added up.
struct Muster {
    // The three flags shape the shares. With the first false, categories 3, 10 and 10a join the
    // full amounts. With the second false, 9 and 9a add their A part, with the third false their T
    // part. The third also decides on categories 11 to 14 and 16 to 19: reduced to 0.2, 0.6 or 0.4
    // where true, in full where false.
    bool ermittelt[3];
    // Wider than the shares: in the first row an entry of category 3 makes the amounts present,
    // though no share lists that category.
    std::initializer_list<Auswahl> vorhanden;
    // At least one share is needed, since the sum starts from the first. The position also ties a
    // share to its reference and its factor.
    std::initializer_list<Anteil> anteile;
};

// Short names for the table: the entry's amount (G) or its part without
// the treaty (A) or partial-exemption gain (T); every category (kJede),
// the listed ones (kIn) or the others (kNichtIn).
constexpr auto G = Betragsart::Gesamt;
constexpr auto A = Betragsart::OhneAbkommensgewinn;
constexpr auto T = Betragsart::OhneTeilfreistellungsgewinn;
constexpr auto kJede = Kategorietest::Alle;
constexpr auto kIn = Kategorietest::InListe;
constexpr auto kNichtIn = Kategorietest::NichtInListe;

// In the order of Auslandsableitung.
const Muster kMuster[] = {
    {{true, true, true},
     {{G, kJede, {}}},
     {{{G, kIn, {"1", "2", "4", "8", "8a"}}, nullptr},
      {{G, kIn, {"11", "14", "16", "19"}}, "0.2"},
      {{G, kIn, {"12", "17"}}, "0.6"},
      {{G, kIn, {"13", "18"}}, "0.4"}}},
    {{false, true, true},
     {{G, kJede, {}}},
     {{{G, kIn, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}, nullptr},
      {{G, kIn, {"11", "14", "16", "19"}}, "0.2"},
      {{G, kIn, {"12", "17"}}, "0.6"},
      {{G, kIn, {"13", "18"}}, "0.4"}}},
    {{true, false, true},
     {{G, kJede, {}}, {A, kIn, {"9", "9a"}}},
     {{{G, kIn, {"1", "2", "4", "8", "8a"}}, nullptr},
      {{A, kIn, {"9", "9a"}}, nullptr},
      {{G, kIn, {"11", "14", "16", "19"}}, "0.2"},
      {{G, kIn, {"12", "17"}}, "0.6"},
      {{G, kIn, {"13", "18"}}, "0.4"}}},
    {{true, true, false},
     {{G, kJede, {}}, {T, kIn, {"9", "9a"}}},
     {{{G, kIn, {"1", "2", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}, nullptr},
      {{T, kIn, {"9", "9a"}}, nullptr}}},
    {{false, false, true},
     {{G, kJede, {}}, {A, kIn, {"9", "9a"}}},
     {{{G, kIn, {"1", "2", "3", "4", "8", "8a", "10", "10a"}}, nullptr},
      {{A, kIn, {"9", "9a"}}, nullptr},
      {{G, kIn, {"11", "14", "16", "19"}}, "0.2"},
      {{G, kIn, {"12", "17"}}, "0.6"},
      {{G, kIn, {"13", "18"}}, "0.4"}}},
    {{false, true, false},
     {{G, kJede, {}}, {T, kIn, {"9", "9a"}}},
     {{{G, kIn, {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}, nullptr},
      {{T, kIn, {"9", "9a"}}, nullptr}}},
    {{true, false, false},
     {{G, kNichtIn, {"9", "9a"}}, {A, kIn, {"9", "9a"}}, {T, kIn, {"9", "9a"}}},
     {{{G, kIn, {"1", "2", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}, nullptr},
      {{A, kIn, {"9", "9a"}}, nullptr},
      {{T, kIn, {"9", "9a"}}, nullptr}}},
    {{false, false, false},
     {{G, kNichtIn, {"9", "9a"}}, {A, kIn, {"9", "9a"}}, {T, kIn, {"9", "9a"}}},
     {{{G, kIn, {"1", "2", "3", "4", "8", "8a", "10", "10a", "11", "12", "13", "14", "16", "17", "18", "19"}}, nullptr},
      {{A, kIn, {"9", "9a"}}, nullptr},
      {{T, kIn, {"9", "9a"}}, nullptr}}},
};

// The declarations of the shares, treaty and partial-exemption gains: the
// fund's and the investor's own.
const char* const kErklaerungen[3][2] = {{"AktiengewinnErmittelt", "Fonds_Aktiengewinn_Anlegerindividuell"},
                                         {"AbkommensgewinnErmittelt", "Fonds_Abkommensgewinn_Anlegerindividuell"},
                                         {"TFG", "Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}};

const char* feldFuer(const Auslandsfelder& felder, Betragsart art) {
    switch (art) {
        case Betragsart::Gesamt:
            return felder.gesamt;
        case Betragsart::OhneAbkommensgewinn:
            return felder.ohneAbkommensgewinn;
        case Betragsart::OhneTeilfreistellungsgewinn:
            return felder.ohneTeilfreistellungsgewinn;
    }
    // Reached only by a value outside the enumerators; it gives the function a result on every
    // path.
    return felder.gesamt;
}

// Turns one Auswahl into the tests an entry must pass. {A, kIn, {"9", "9a"}} gives two, the
// category list and investor kind 1, while {G, kJede, {}} gives the investor kind alone.
FilterChain bedingungFuer(const Auswahl& auswahl, const FieldReference& ertragskategorie,
                          const FieldReference& anlegerart) {
    FilterChain bedingung;
    if (auswahl.test == Kategorietest::InListe) bedingung.push_back(inList(ertragskategorie, auswahl.kategorien));
    if (auswahl.test == Kategorietest::NichtInListe) {
        bedingung.push_back(notInList(ertragskategorie, auswahl.kategorien));
    }
    bedingung.push_back(strIs(anlegerart, "1"));
    return bedingung;
}

}  // namespace

void pruefeAuslandsAbleitung(MainValidatorController& ctrl, const std::vector<long>& indexes,
                             const AuslandsAbleitung& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    // The enumerator's value is the row's position, so a new derivation needs its row at the same
    // place in kMuster as in Auslandsableitung.
    const Muster& muster = kMuster[static_cast<int>(zeile.ableitung)];
    // Declared ahead of the references and kept until the walk is over, because the filters handed
    // out below belong to it.
    gemeinsam::Eintragungsauswahl zeilen(ctrl);
    // One filter per amount reference, as the rule names them: those of
    // the amounts asked for presence first, then those of the shares.
    std::vector<const FilterPredicate*> FP_filterCond;
    for (const Auswahl& a : muster.vorhanden) {
        FP_filterCond.push_back(zeilen.filter(bedingungFuer(a, zeilen.kategorie(), zeilen.anlegerart())));
    }
    for (const Anteil& a : muster.anteile) {
        FP_filterCond.push_back(zeilen.filter(bedingungFuer(a.auswahl, zeilen.kategorie(), zeilen.anlegerart())));
    }
    const FieldReference ziel = relativeRef(zeile.felder->ziel, {kCur, kCur, 1, 1, 1});
    const ReferenceList zielListe{ziel};
    std::vector<FieldReference> erklaerungen;
    // Laid out flat in pairs: gain k has the fund's declaration at 2 * k and the investor's at 2 *
    // k + 1. The fund's is read at fixed positions, the investor's at the current investor.
    for (const auto& paar : kErklaerungen) {
        erklaerungen.push_back(relativeRef(paar[0], {1, 1, 1}));
        erklaerungen.push_back(relativeRef(paar[1], {kCur, 1, 1, 1}));
    }
    // Runs on across both loops below, matching the order in which the filters were made. In the
    // row without the treaty gain, two presence amounts take filters 0 and 1 and the five shares
    // take 2 to 6.
    std::size_t filter = 0;
    ReferenceList betraegeVorhanden;
    for (const Auswahl& a : muster.vorhanden) {
        betraegeVorhanden.push_back(
            relativeRef(feldFuer(*zeile.felder, a.art), {kCur, kCur, 1, {1, 180}, 1, 1}, FP_filterCond[filter++]));
    }
    std::vector<ReferenceList> anteilListen;
    std::vector<IXORationalNumber> faktoren;
    for (const Anteil& a : muster.anteile) {
        anteilListen.push_back(ReferenceList{relativeRef(feldFuer(*zeile.felder, a.auswahl.art),
                                                         {kCur, kCur, 1, {1, 180}, 1, 1}, FP_filterCond[filter++])});
        // The "1" is a filler that keeps faktoren in step with anteilListen; a share without a
        // factor is not multiplied.
        faktoren.emplace_back(a.faktor != nullptr ? a.faktor : "1");
    }
    // Only amounts held somewhere can make the presence test hold.
    const ReferenceList gehalten = mitWerten(ctrl, betraegeVorhanden);
    // Saves the walk where its condition cannot hold, as it needs both the field and some amount
    // given.
    if (gehalten.empty() || nirgendsAlleGegeben(ctrl, zielListe)) return;
    frame.reportWhere(zeile.felder->ziel, zeile.id, zeile.text, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, zielListe))) return false;
        for (int k = 0; k < 3; ++k) {
            const FieldReference& fonds = erklaerungen[2 * k];
            const FieldReference& anleger = erklaerungen[2 * k + 1];
            // One declaration of 1 is enough for a determined gain, while an undetermined one
            // needs 2 from both. Fund 2 and investor 1 therefore count as determined. A pair with
            // one 2 and the other neither 1 nor 2 fits neither case, and the row reports nothing.
            if (muster.ermittelt[k]) {
                if (!(textIst(ctrl, s, fonds, "1") || textIst(ctrl, s, anleger, "1"))) return false;
            } else if (!(textIst(ctrl, s, fonds, "2") && textIst(ctrl, s, anleger, "2"))) {
                return false;
            }
        }
        if (!holds(ctrl.anyGiven(s, gehalten))) return false;
        // The shares from the last to the first, then added from the left.
        const std::size_t n = anteilListen.size();
        std::vector<IXORationalNumber> werte(n);
        // The test comes before the decrement, so the unsigned k runs from n - 1 down to 0 without
        // wrapping round.
        for (std::size_t k = n; k-- > 0;) {
            werte[k] = (muster.anteile.begin() + k)->faktor != nullptr
                           ? ctrl.summe(s, anteilListen[k]).multiply(faktoren[k])
                           : ctrl.summe(s, anteilListen[k]);
        }
        IXORationalNumber summe = werte[0];
        for (std::size_t k = 1; k < n; ++k) summe = summe.add(werte[k]);
        // Rounded once, after adding, so that the shares keep their fractions until then. In the
        // first row, 100.00 in category 1 and 50.01 in category 11 give 100 + 10.002 = 110.002,
        // and the field must say 110.01.
        const IXORationalNumber abgeleitet = ctrl.roundCeiling(summe, 2);
        return zahlVergleich(ctrl, s, ziel, NotEqual, abgeleitet);
    });
}

}  // namespace tazu_invstg51feststellung_4::anlegerdaten
