#include "rules/gemeinsam/Kettenregel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/NumberCombiner.h"
#include "ruleruntime/core/RationalNumber.h"
#include "ruleruntime/core/ValidationContext.h"
#include "rules/gemeinsam/Kennung.h"
#include "rules/gemeinsam/NegativerEndbestand.h"
#include "rules/gemeinsam/Positionen.h"
#include "rules/gemeinsam/Stellenvorrat.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// The rule's row filters with the references they read, made before any
// reference of the chain; the filters borrow the references, the chain's
// references borrow the filters.
struct Filterbestand {
    std::deque<FieldReference> felder;
    std::deque<ReferenceList> listen;
    std::vector<std::unique_ptr<FilterPredicate>> filter;

    Filterbestand(const RuntimeController& ctrl, std::initializer_list<Zeilenfilter> zeilenfilter) {
        for (const Zeilenfilter& z : zeilenfilter) {
            if (z.art == Zeilenfilter::negativerEndbestand) {
                felder.push_back(feldlage(z.feld));
                filter.push_back(std::make_unique<NegativerEndbestand>(ctrl, felder.back()));
                continue;
            }
            FilterChain kette;
            for (const Filtertest& t : z.tests) {
                felder.push_back(feldlage(t.feld));
                const FieldReference& erstes = felder.back();
                if (t.test == Test::inListe) {
                    kette.push_back(inList(erstes, t.werte));
                } else if (t.test == Test::zahl) {
                    felder.push_back(feldlage(*t.werte.begin()));
                    kette.push_back(compareNumbers(erstes, static_cast<Vergleichsoperator>(t.vergleich), felder.back()));
                } else if (t.test == Test::gegeben) {
                    ReferenceList liste{erstes};
                    for (const char* name : t.werte) liste.push_back(feldlage(name));
                    listen.push_back(std::move(liste));
                    kette.push_back(allGiven(listen.back()));
                } else {
                    kette.push_back(strIs(erstes, *t.werte.begin()));
                }
            }
            filter.push_back(std::make_unique<DataFilter>(ctrl, std::move(kette)));
        }
    }

    // The reference of a chain name, with its filter for "Name#k".
    FieldReference referenz(const char* name) const {
        const char* raute = std::strchr(name, '#');
        if (raute == nullptr) return feldlage(name);
        return feldlage(std::string(name, raute).c_str(), filter.at(std::strtoul(raute + 1, nullptr, 10)).get());
    }
};

// A field of the chain at one position: a field that is no repeated layer
// (nor has a key template or a key layer, nor reads a row filter's outer
// state) names one identifier there, made once per position however many
// steps read it, with its state asked once for each kind of presence test.
// Fields of repeated layers go to the runtime's list calls as they are.
struct Lesung {
    const char* name;  // the chain name
    // The reference of the field's first step, kept by that step: its
    // reference list is made at its full size and moves with the step.
    const FieldReference* referenz;
    // The positions of the state the identifier takes its indexes from
    // (bit k: state index k): the layers written as the current position.
    std::uint32_t stellen = 0;
    Kennung kennung;              // the field's identifier, moved from position to position
    std::uint64_t stelle = 0;     // the position asked last; 0: none yet
    bool bewegt = false;          // kennung was moved there
    int zahlnummer = -1;          // its number in the run's Stellenvorrat, for the numbers read; -1: none
    int fundnummer = -1;          // the same for the values looked up
    // Those values of the space asked last, at its stand then.
    Raumstellen::Funde* funde = nullptr;
    const Raumstellen* fundeIn = nullptr;
    std::uint64_t fundeStand = 0;
    bool leer = false;            // the store holds no value under the field's path
    // The numbers read of it in the space asked last, at its stand then.
    Raumstellen::Zahlen* zahlen = nullptr;
    const Raumstellen* zahlenIn = nullptr;
    std::uint64_t zahlenStand = 0;
    // getNumberAt where the field is defined and holds no text: the empty
    // number of the field's format, the same at every position.
    std::optional<IXORationalNumber> leereZahl;
    // The field's format, as getFieldText gives it where the field is empty.
    std::optional<const IFormatDefinition*> format;
    signed char zustand[2] = {};  // getFieldState(id, false / true) + 1; 0: not asked at this position
};

// The fields of a rule's chain, each once by its chain name (the rows'
// own texts, which outlive the rule call).
struct Lesungen {
    std::vector<const char*> namen;
    std::deque<Lesung> felder;

    // The field of a chain name, or null for a field the runtime expands.
    Lesung* fuer(const char* name, const FieldReference& referenz) {
        for (std::size_t i = 0; i < namen.size(); ++i) {
            if (std::strcmp(namen[i], name) == 0) return &felder[i];
        }
        if (referenz.isRepeatable() || referenz.getIndexTemplate() != nullptr || referenz.getUseOuterState()) {
            return nullptr;
        }
        std::uint32_t stellen = 0;
        const auto nimm = [&](const LayerSpec& schicht, std::size_t stelle) {
            if (schicht.start == -1) stellen |= stelle < 32 ? 1u << stelle : ~0u;
            return schicht.start != -6;
        };
        if (!nimm(referenz.getFirstLayer(), 0)) return nullptr;
        for (std::size_t p = 0; p < referenz.getLayers().size(); ++p) {
            if (!nimm(referenz.getLayers()[p], p + 1)) return nullptr;
        }
        if (stellen == ~0u) return nullptr;
        namen.push_back(name);
        felder.push_back(Lesung{name, &referenz, stellen, Kennung(referenz, stellen), 0, false, -1, -1, nullptr, nullptr,
                                0, false, nullptr, nullptr, 0, {}, {}, {}});
        return &felder.back();
    }
};

// What the store holds under a field's identifier at a position, where it
// holds no value under the field's path: none, unless the position carries
// the semantic marker on a layer the field takes from it, which gives the
// identifier a semantic index (and the Fund is not schlicht).
bool leerAn(const Lesung& l, const int* indizes, std::size_t anzahl) {
    for (std::uint32_t rest = l.stellen & ~1u; rest != 0; rest &= rest - 1) {
        const auto k = static_cast<std::size_t>(__builtin_ctz(rest));
        if (k < anzahl && indizes[k] == IndexSemantic) return false;
    }
    return true;
}

// Whether the field is found nowhere at the space's positions: leerAn at
// each of them, as no position carries the semantic marker on a layer the
// field takes from it.
bool nirgends(const Lesung& l, const Raumstellen& raum) {
    return l.leer && (l.stellen & ~1u & raum.semantischeSchichten()) == 0;
}

// One position of the walk: the runtime, the state and the position's
// number, which tells the fields whether their identifiers are this
// position's; and where the walk visits a space's kept positions, those
// and the position's place among them.
struct Stelle {
    const RuntimeController& ctrl;
    const IterationState& s;
    std::uint64_t nummer;
    Raumstellen* raum = nullptr;
    std::size_t platz = 0;
    bool alleBekannt = false;  // the context knows every identifier
    std::uint64_t ruf = 0;     // the rule call's number, which tells the steps whether their verdicts are its

    // Forgets what the field learnt at another position.
    void hierher(Lesung& l) const {
        if (l.stelle == nummer) return;
        l.stelle = nummer;
        l.bewegt = false;
        l.zustand[0] = l.zustand[1] = 0;
    }
    const RtInternalIdentifier& id(Lesung& l) const {
        hierher(l);
        if (!l.bewegt) {
            l.kennung.an(s);
            l.bewegt = true;
        }
        return l.kennung.letzte();
    }
    // What the run found in the store under the field's identifier at a
    // kept position, looked up here where it was not yet; null where the
    // walk is not one of kept positions or the context does not know every
    // identifier, and for an identifier with a semantic index.
    const StoredValue* const* fund(Lesung& l, Raumstellen::Fund& f) const {
        if (raum == nullptr || !alleBekannt || l.fundnummer < 0) return nullptr;
        if (nirgends(l, *raum)) {
            // Found nowhere, as leerAn tells at each of the space's positions.
            f = Raumstellen::Fund{true, nullptr};
            return &f.wert;
        }
        if (l.fundeIn != raum || l.fundeStand != raum->getStand()) {
            l.funde = &raum->funde(l.fundnummer, l.stellen);
            l.fundeIn = raum;
            l.fundeStand = raum->getStand();
        }
        f = l.funde->fund(platz, [&] {
            if (l.leer && leerAn(l, raum->stelle(platz), raum->getBreite())) return Raumstellen::Fund{true, nullptr};
            const RtInternalIdentifier& at = id(l);
            if (!at.getSpec().isNone()) return Raumstellen::Fund{};
            return Raumstellen::Fund{true, ctrl.getContext()->findStoredValue(at)};
        });
        return f.schlicht ? &f.wert : nullptr;
    }
    // The numbers the run read of the field at the kept positions.
    Raumstellen::Zahlen& zahlen(Lesung& l) const {
        if (l.zahlenIn != raum || l.zahlenStand != raum->getStand()) {
            l.zahlen = &raum->zahlen(l.zahlnummer);
            l.zahlenIn = raum;
            l.zahlenStand = raum->getStand();
        }
        return *l.zahlen;
    }
    int zustand(Lesung& l, bool streng) const {
        hierher(l);
        signed char& z = l.zustand[streng ? 1 : 0];
        if (z != 0) return z - 1;
        Raumstellen::Fund f;
        if (const StoredValue* const* wert = fund(l, f)) {
            // getFieldState of a defined identifier (the strict question
            // asks the meta model whether it is an H model first).
            if (streng && ctrl.getMeta() != nullptr) ctrl.hModelOfRun();
            z = *wert != nullptr ? 1 : 2;
        } else {
            z = static_cast<signed char>(ctrl.getFieldState(id(l), streng) + 1);
        }
        return z - 1;
    }
};

// A Betrag with its references and literal made.
struct BetragBereit {
    Betrag::Art art = Betrag::feld;
    ReferenceList felder;
    std::vector<Lesung*> lesungen;  // one per field, null for a field the runtime expands
    std::string rechnung;           // saldo: the operation of the field at the same place ('+', '-', '*', ':')
    decltype(Betrag::rechnung) eigen = nullptr;
    std::string gleich;  // anzahlGleich: the text counted
    IXORationalNumber zahl;
    // A saldo (rounded or not), sum or count of fields named alike in
    // every rule (no row filter) is the same wherever a chain asks it at a
    // position: worked out once per run and kept position, under the
    // number of its text in the run's Stellenvorrat (-1: not kept).
    std::string text;
    int merknummer = -1;
};

// A Schritt with its references, value set and literal made.
struct SchrittBereit {
    Test test = Test::gegeben;
    ReferenceList felder;
    std::vector<Lesung*> lesungen;  // as BetragBereit::lesungen
    bool alleEinzeln = false;       // every field has its Lesung
    StringValueSet werte;
    TextSet texte;  // einesInListe: the list as the runtime's list walk takes it
    std::string text;
    int vergleich = Equal;
    BetragBereit links;
    BetragBereit rechts;
    std::vector<SchrittBereit> teile;
    // A step whose fields all have their Lesung, and whose amounts are
    // worked out of those fields alone, decides the same wherever the state
    // has the same indexes at stellen (the positions its identifiers take):
    // a walk asks it again only where one of them changed, and reads the
    // verdict of the last asking elsewhere, within one rule call.
    bool merkbar = false;
    std::uint32_t stellen = 0;
    std::uint64_t gemerktIn = 0;  // the rule call whose verdict ergebnis is; 0: none
    bool ergebnis = false;
    std::vector<int> schluessel;  // the state's indexes at stellen when last asked
};

bool merkbar(const BetragBereit& b, std::uint32_t& stellen) {
    switch (b.art) {
        case Betrag::eigen:
        case Betrag::summe:
        case Betrag::anzahl:
        case Betrag::anzahlGleich:
            return false;
        default:
            break;
    }
    for (const Lesung* l : b.lesungen) {
        if (l == nullptr) return false;
        stellen |= l->stellen;
    }
    return true;
}

BetragBereit bereite(const Betrag& b, const Filterbestand& f, Lesungen& l) {
    BetragBereit r;
    r.art = b.art;
    if (b.art == Betrag::zahl) {
        r.zahl = IXORationalNumber(*b.felder.begin());
        return r;
    }
    r.eigen = b.rechnung;
    const bool geteilt = b.art != Betrag::feld && b.art != Betrag::zahl && b.art != Betrag::eigen &&
                         std::none_of(b.felder.begin(), b.felder.end(),
                                      [](const char* name) { return std::strchr(name, '#') != nullptr; });
    if (b.art == Betrag::anzahlGleich) r.gleich = b.text;
    if (geteilt) {
        r.text = std::string(1, static_cast<char>('a' + b.art)) + r.gleich;
        for (const char* name : b.felder) {
            r.text += '\x1f';
            r.text += name;
        }
    }
    r.felder.reserve(b.felder.size());
    r.lesungen.reserve(b.felder.size());
    const bool rechnet = b.art == Betrag::saldo || b.art == Betrag::abgerundet || b.art == Betrag::hoechstensNull ||
                         b.art == Betrag::aufgerundetNegativ;
    bool erstes = true;
    for (const char* name : b.felder) {
        const bool mitZeichen = rechnet && !erstes;
        const char* feld = mitZeichen ? name + 1 : name;
        r.rechnung.push_back(mitZeichen ? name[0] : '+');
        r.felder.push_back(f.referenz(feld));
        r.lesungen.push_back(l.fuer(feld, r.felder.back()));
        erstes = false;
    }
    return r;
}

SchrittBereit bereite(const Schritt& schritt, const Filterbestand& f, Lesungen& l) {
    SchrittBereit r;
    r.test = schritt.test;
    r.vergleich = schritt.vergleich;
    r.alleEinzeln = true;
    r.felder.reserve(schritt.felder.size());
    r.lesungen.reserve(schritt.felder.size());
    for (const char* name : schritt.felder) {
        r.felder.push_back(f.referenz(name));
        r.lesungen.push_back(l.fuer(name, r.felder.back()));
        r.alleEinzeln = r.alleEinzeln && r.lesungen.back() != nullptr;
    }
    if (schritt.test == Test::text || schritt.test == Test::gegebenText) {
        r.text = *schritt.werte.begin();
    } else if (schritt.test == Test::einesInListe) {
        for (const char* wert : schritt.werte) r.texte.insert(wert);
    } else {
        for (const char* wert : schritt.werte) r.werte.insert(IXOString(std::string(wert), false, false));
    }
    if (schritt.test == Test::zahl) {
        r.links = bereite(schritt.links, f, l);
        r.rechts = bereite(schritt.rechts, f, l);
    }
    r.teile.reserve(schritt.teile.size());
    for (const Schritt& teil : schritt.teile) r.teile.push_back(bereite(teil, f, l));
    // anlegerDa reads the position's investor index beside its field.
    r.merkbar = r.alleEinzeln && r.test != Test::teilweise && r.test != Test::anlegerDa;
    for (const Lesung* lesung : r.lesungen) {
        if (lesung != nullptr) r.stellen |= lesung->stellen;
    }
    if (r.test == Test::zahl) r.merkbar = r.merkbar && merkbar(r.links, r.stellen) && merkbar(r.rechts, r.stellen);
    for (const SchrittBereit& teil : r.teile) {
        r.merkbar = r.merkbar && teil.merkbar;
        r.stellen |= teil.stellen;
    }
    return r;
}

// getNumberAt of the field's identifier: for a defined one without a
// semantic index or display variant under which a text is found, the
// number of that text; where none or an empty one is found, the field's
// empty number, read once.
IXORationalNumber zahlAn(const Stelle& st, Lesung& l) {
    Raumstellen::Fund f;
    const StoredValue* const* wert = l.referenz->getDisplayVariant().empty() ? st.fund(l, f) : nullptr;
    if (wert == nullptr) return st.ctrl.getNumberAt(st.id(l));
    if (*wert == nullptr || (*wert)->getInternal().empty()) {
        if (!l.leereZahl) l.leereZahl = st.ctrl.getNumberAt(st.id(l));
        return *l.leereZahl;
    }
    return IXORationalNumber(RationalNumber((*wert)->getInternal()), false, false, false, false);
}

// getNumber of a Betrag's i-th field. A field of one place is read once
// per run and kept position: every chain reads the same number there.
IXORationalNumber zahlVon(const Stelle& st, const BetragBereit& b, std::size_t i) {
    Lesung* l = b.lesungen[i];
    if (l == nullptr) return st.ctrl.getNumber(st.s, b.felder[i]);
    if (st.raum == nullptr || l->zahlnummer < 0) return st.ctrl.getNumberAt(st.id(*l));
    Raumstellen::Zahlen& gelesen = st.zahlen(*l);
    if (std::optional<IXORationalNumber> zahl = gelesen.zahl(st.platz)) return *zahl;
    const IXORationalNumber zahl = zahlAn(st, *l);
    gelesen.merke(st.platz, zahl);
    return zahl;
}

IXORationalNumber rechne(const Stelle& st, const BetragBereit& b);

// ctrl.summe of fields that each name one plain identifier at a kept
// position, from the numbers the run read there: the box of such a field
// is that one identifier, which no count clamps and which is defined, so
// the sum is the runtime's combiner fed with each field's number in
// order. Empty where a field is not of that kind here, and where the
// run's layer mask has the runtime ask which instances cover the fields.
std::optional<IXORationalNumber> summeAmOrt(const Stelle& st, const BetragBereit& b) {
    const RuntimeController& ctrl = st.ctrl;
    if (st.raum == nullptr || !st.alleBekannt || ctrl.getLayerMask().isNotEmpty()) return std::nullopt;
    const std::size_t breite = st.raum->getBreite();
    for (std::size_t i = 0; i < b.felder.size(); ++i) {
        Lesung* l = b.lesungen[i];
        if (l == nullptr || l->zahlnummer < 0 || b.felder[i].hasFilter() || !l->referenz->getDisplayVariant().empty()) {
            return std::nullopt;
        }
        if (breite < 32 && (l->stellen >> breite) != 0) return std::nullopt;
        Raumstellen::Fund f;
        if (st.fund(*l, f) == nullptr) return std::nullopt;
    }
    if (ctrl.getMeta() != nullptr) ctrl.hModelOfRun();
    NumberCombiner::SummeCombiner summe;
    for (std::size_t i = 0; i < b.felder.size(); ++i) {
        const IXORationalNumber zahl = zahlVon(st, b, i);
        // Only an empty field's number is open, and only there does the
        // combiner read the format.
        const IFormatDefinition* format = nullptr;
        if (zahl.getValue() == RationalNumber(0) && (zahl.isUndefined() || zahl.mayBeGreater() || zahl.mayBeLess())) {
            Lesung& l = *b.lesungen[i];
            if (!l.format) l.format = ctrl.getFieldText(st.s, b.felder[i]).format;
            format = *l.format;
        }
        summe.add(zahl, format, true);
    }
    return summe.result(false);
}

IXORationalNumber wert(const Stelle& st, const BetragBereit& b) {
    if (b.merknummer < 0 || st.raum == nullptr) return rechne(st, b);
    Raumstellen::Zahlen& gemerkt = st.raum->zahlen(b.merknummer);
    if (std::optional<IXORationalNumber> w = gemerkt.zahl(st.platz)) return *w;
    const IXORationalNumber w = rechne(st, b);
    gemerkt.merke(st.platz, w);
    return w;
}

IXORationalNumber rechne(const Stelle& st, const BetragBereit& b) {
    const RuntimeController& ctrl = st.ctrl;
    switch (b.art) {
        case Betrag::feld:
            return zahlVon(st, b, 0);
        case Betrag::zahl:
            return b.zahl;
        case Betrag::saldo:
        case Betrag::abgerundet:
        case Betrag::hoechstensNull:
        case Betrag::aufgerundetNegativ: {
            IXORationalNumber saldo = zahlVon(st, b, 0);
            for (std::size_t i = 1; i < b.felder.size(); ++i) {
                const IXORationalNumber feld = zahlVon(st, b, i);
                switch (b.rechnung[i]) {
                    case '-':
                        saldo = saldo.subtract(feld);
                        break;
                    case '*':
                        saldo = saldo.multiply(feld);
                        break;
                    case ':':
                        saldo = saldo.divide(feld);
                        break;
                    default:
                        saldo = saldo.add(feld);
                        break;
                }
            }
            if (b.art == Betrag::abgerundet) return ctrl.roundFloor(saldo, 2);
            if (b.art == Betrag::hoechstensNull) return ctrl.minWert(NumberValueSet{saldo, IXORationalNumber("0")});
            if (b.art == Betrag::aufgerundetNegativ)
                return ctrl.roundCeiling(saldo, 2).multiply(IXORationalNumber("-1"));
            return saldo;
        }
        case Betrag::eigen:
            return b.eigen(ctrl, st.s, b.felder);
        case Betrag::summe:
            if (const std::optional<IXORationalNumber> summe = summeAmOrt(st, b)) return *summe;
            return ctrl.summe(st.s, b.felder);
        case Betrag::anzahl:
            return ctrl.countGiven(st.s, b.felder);
        case Betrag::anzahlGleich:
            return ctrl.countEqualString(b.gleich, st.s, b.felder);
    }
    return b.zahl;
}

// The presence tests on fields that each name one identifier, as the
// runtime's list calls decide them for such fields: allGiven fails at the
// first field not given, allAbsent (strict) at the first not absent,
// anyGiven holds at the first given, anyAbsent (strict) at the first absent.
bool alleGegeben(const Stelle& st, const SchrittBereit& schritt) {
    for (Lesung* l : schritt.lesungen) {
        if (st.zustand(*l, false) != 0) return false;
    }
    return true;
}
bool alleFehlen(const Stelle& st, const SchrittBereit& schritt) {
    for (Lesung* l : schritt.lesungen) {
        if (st.zustand(*l, true) != 1) return false;
    }
    return true;
}
bool einesGegeben(const Stelle& st, const SchrittBereit& schritt) {
    for (Lesung* l : schritt.lesungen) {
        if (st.zustand(*l, false) == 0) return true;
    }
    return false;
}
bool einesFehlt(const Stelle& st, const SchrittBereit& schritt) {
    for (Lesung* l : schritt.lesungen) {
        if (st.zustand(*l, true) == 1) return true;
    }
    return false;
}

// partlyGiven on fields that each name one identifier: two of the fields
// that are not undefined (strictly, where absent) differ in being given.
bool teilweiseGegeben(const Stelle& st, const SchrittBereit& schritt) {
    int erster = -1;
    for (Lesung* l : schritt.lesungen) {
        int z = st.zustand(*l, false);
        if (z == 1) z = st.zustand(*l, true) == 2 ? 2 : 1;
        if (z == 2) continue;
        if (erster < 0) {
            erster = z;
        } else if (z != erster) {
            return holds(ResultUnknown);
        }
    }
    return false;
}

bool gegeben(const Stelle& st, const SchrittBereit& schritt) {
    return schritt.alleEinzeln ? alleGegeben(st, schritt) : holds(st.ctrl.allGiven(st.s, schritt.felder));
}

// The first field's text: the identifier of its Lesung, or the runtime's.
bool inListe(const Stelle& st, const SchrittBereit& schritt) {
    Lesung* l = schritt.lesungen.front();
    return holds(l != nullptr ? st.ctrl.isInListAt(st.id(*l), schritt.werte)
                              : st.ctrl.isInList(st.s, schritt.felder.front(), schritt.werte));
}
bool nichtInListe(const Stelle& st, const SchrittBereit& schritt) {
    Lesung* l = schritt.lesungen.front();
    return holds(l != nullptr ? st.ctrl.isNotInListAt(st.id(*l), schritt.werte)
                              : st.ctrl.isNotInList(st.s, schritt.felder.front(), schritt.werte));
}
bool textGilt(const Stelle& st, const SchrittBereit& schritt) {
    Lesung* l = schritt.lesungen.front();
    Raumstellen::Fund f;
    if (const StoredValue* const* wert =
            l != nullptr && l->referenz->getDisplayVariant().empty() ? st.fund(*l, f) : nullptr) {
        // getStringAt of a defined identifier without a semantic index is
        // the stored text, and an empty one compares as false.
        const std::string_view text = *wert != nullptr ? (*wert)->getInternal() : std::string_view();
        if (text.empty()) return false;
        return holds(st.ctrl.compareTexts(schritt.vergleich, std::string(text), schritt.text));
    }
    const IXOString wert =
        l != nullptr ? st.ctrl.getStringAt(st.id(*l)) : st.ctrl.getString(st.s, schritt.felder.front());
    return holds(st.ctrl.compareStringLiteral(schritt.vergleich, wert, schritt.text));
}

// getDate of a step's i-th field: the identifier of its Lesung, or the runtime's.
IXODate datumVon(const Stelle& st, const SchrittBereit& schritt, std::size_t i) {
    Lesung* l = schritt.lesungen[i];
    return l != nullptr ? st.ctrl.getDateAt(st.id(*l)) : st.ctrl.getDate(st.s, schritt.felder[i]);
}

bool gilt(const Stelle& st, SchrittBereit& schritt);

bool entscheide(const Stelle& st, SchrittBereit& schritt) {
    const RuntimeController& ctrl = st.ctrl;
    const IterationState& s = st.s;
    switch (schritt.test) {
        case Test::gegeben:
            return gegeben(st, schritt);
        case Test::fehlt:
            return schritt.alleEinzeln ? alleFehlen(st, schritt) : holds(ctrl.allAbsent(s, schritt.felder));
        case Test::einesGegeben:
            return schritt.alleEinzeln ? einesGegeben(st, schritt) : holds(ctrl.anyGiven(s, schritt.felder));
        case Test::einesFehlt:
            return schritt.alleEinzeln ? einesFehlt(st, schritt) : holds(ctrl.anyAbsent(s, schritt.felder));
        case Test::teilweise:
            return schritt.alleEinzeln ? teilweiseGegeben(st, schritt) : holds(ctrl.partlyGiven(s, schritt.felder));
        case Test::nichtEines:
            return holds(ctrl.notExactlyOneGiven(s, schritt.felder));
        case Test::anlegerDa:
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, schritt.felder.front()));
        case Test::inListe:
            return inListe(st, schritt);
        case Test::einesInListe:
            return holds(ctrl.anyInList(s, schritt.felder, schritt.texte));
        case Test::keinesInListe:
            return holds(ctrl.noneInList(s, schritt.felder, schritt.werte));
        case Test::nichtInListe:
            return nichtInListe(st, schritt);
        case Test::text:
            return textGilt(st, schritt);
        case Test::gegebenInListe:
            return gegeben(st, schritt) && inListe(st, schritt);
        case Test::gegebenNichtInListe:
            return gegeben(st, schritt) && nichtInListe(st, schritt);
        case Test::gegebenText:
            return gegeben(st, schritt) && textGilt(st, schritt);
        case Test::zahl: {
            const IXORationalNumber links = wert(st, schritt.links);
            const IXORationalNumber rechts = wert(st, schritt.rechts);
            return holds(ctrl.compareNumbers(schritt.vergleich, links, rechts));
        }
        case Test::datum: {
            const IXODate links = datumVon(st, schritt, 0);
            const IXODate rechts = datumVon(st, schritt, 1);
            return holds(ctrl.compareDates(schritt.vergleich, links, rechts));
        }
        case Test::doppelt:
            return holds(ctrl.hasDuplicateValues(s, schritt.felder));
        case Test::oder:
            for (SchrittBereit& teil : schritt.teile) {
                if (gilt(st, teil)) return true;
            }
            return false;
        case Test::und:
            for (SchrittBereit& teil : schritt.teile) {
                if (!gilt(st, teil)) return false;
            }
            return true;
    }
    return false;
}

// The state's index at position k as an identifier takes it (-5 beyond
// the state).
int indexAn(const IterationState& s, unsigned k) {
    return k < s.getIndexes().size() ? s.index(k) : -5;
}

bool gilt(const Stelle& st, SchrittBereit& schritt) {
    if (!schritt.merkbar) return entscheide(st, schritt);
    if (schritt.gemerktIn == st.ruf) {
        bool gleich = true;
        std::size_t i = 0;
        for (std::uint32_t rest = schritt.stellen; rest != 0 && gleich; rest &= rest - 1, ++i) {
            gleich = schritt.schluessel[i] == indexAn(st.s, static_cast<unsigned>(__builtin_ctz(rest)));
        }
        if (gleich) return schritt.ergebnis;
    }
    schritt.gemerktIn = 0;
    schritt.ergebnis = entscheide(st, schritt);
    schritt.schluessel.clear();
    for (std::uint32_t rest = schritt.stellen; rest != 0; rest &= rest - 1) {
        schritt.schluessel.push_back(indexAn(st.s, static_cast<unsigned>(__builtin_ctz(rest))));
    }
    schritt.gemerktIn = st.ruf;
    return schritt.ergebnis;
}

// Whether the step fails at every position from what the store holds
// alone. A field that names one identifier per position (its Lesung) is
// given there only where the store holds a value under that identifier, so
// a field whose path holds no value at all is given at no position; and
// such a step reads nothing that could throw before it fails.
bool scheitertUeberall(const RuntimeController& ctrl, const SchrittBereit& schritt) {
    switch (schritt.test) {
        case Test::gegeben:
        case Test::gegebenInListe:
        case Test::gegebenNichtInListe:
        case Test::gegebenText:
            if (!schritt.alleEinzeln) return false;
            for (const FieldReference& feld : schritt.felder) {
                if (!ctrl.holdsAnyValue(feld)) return true;
            }
            return false;
        case Test::einesGegeben:
            if (!schritt.alleEinzeln || schritt.felder.empty()) return false;
            for (const FieldReference& feld : schritt.felder) {
                if (ctrl.holdsAnyValue(feld)) return false;
            }
            return true;
        case Test::und:
            return !schritt.teile.empty() && scheitertUeberall(ctrl, schritt.teile.front());
        default:
            return false;
    }
}

bool setzeRaum(RuleFrame& frame, const std::vector<long>& indexes, Raum raum) {
    switch (raum) {
        case Raum::eintrag:
            return eintraege(frame, indexes, 1);
        case Raum::gruppe:
            return eintraege(frame, indexes, 2);
        case Raum::untergruppe:
            return eintraege(frame, indexes, 3);
        case Raum::aufteilungsZeilen:
            return aufteilungsZeilen(frame, indexes);
        case Raum::kopf:
            formular(frame, 2);
            return true;
        case Raum::formular:
            formular(frame, 3);
            return true;
        case Raum::steuerberater:
            formular(frame, 4);
            return true;
        case Raum::zwischenausschuettungen:
            return zwischenausschuettungen(frame, indexes);
        case Raum::steuergestaltungen:
            return steuergestaltungen(frame, indexes);
        case Raum::anlegerAllgemein:
            return anleger(frame, indexes, 2);
        case Raum::anleger:
            return anleger(frame, indexes, 3);
        case Raum::anlegerTief:
            return anleger(frame, indexes, 4);
        case Raum::anlegerTiefer:
            return anleger(frame, indexes, 5);
        case Raum::anlagenGruppe:
            return anlagenGruppe(frame, indexes);
        case Raum::anlagenATV:
            return anlagenATV(frame, indexes);
        case Raum::bilanzstichtage:
            return bilanzstichtage(frame, indexes);
        case Raum::einzelneAnhaenge:
            return einzelneAnhaenge(frame, indexes);
        case Raum::anhaengeGesamt:
            anhaengeGesamt(frame);
            return true;
    }
    return false;
}

// What a walk can know of a chain before it visits a position. A step that
// reads only the presence and the stored text of fields of one place raises
// nothing and reports nothing, and decides the same wherever the position
// has the same indexes on the layers its fields take from it; the positions
// where such a test holds are worked out once per run and space (Stellen-
// vorrat) and shared by every chain that asks it. A chain visits only the
// positions where its leading steps of that kind all hold, and asks its
// further steps there; a step that could raise still lets the walk skip
// the positions where the fields it first asks given are not given, as it
// fails there before it reads anything else.
struct Vorab {
    enum Art : unsigned char { blatt, und, oder };
    Art art = und;
    // A test of one field (blatt): 'g' given, 'f' absent (strict), 'l' in
    // the list, 'n' not in the list, 't' its text against the literal by
    // vergleich (Equal or NotEqual, which raise for no texts).
    char test = 'g';
    Lesung* lesung = nullptr;
    const StringValueSet* werte = nullptr;
    int vergleich = Equal;
    std::string literal;
    std::vector<std::string_view> texte;  // the list's texts
    // isNotInList's verdict where the text is not listed: an undefined
    // entry fails, unless an empty one came first.
    ValidationResultType offen = ResultTrue;
    int nummer = -1;  // the test's number in the run's Stellenvorrat
    std::vector<Vorab> teile;
};

// What plane learnt of a step: nothing, where it can hold at most (it fails
// elsewhere before it could raise), or exactly where it holds.
enum class Wissen : unsigned char { nichts, hoechstens, genau };

bool vorrathaltig(const Lesung* l) {
    return l != nullptr && std::strchr(l->name, '#') == nullptr;
}

// The text naming a test of one field: the test, the field and the list.
// Given and absent are the two answers of one test of the field's state.
std::string testname(char test, const Lesung& l, const StringValueSet* werte) {
    std::string name(1, test == 'g' || test == 'f' ? 'z' : test);
    name += l.name;
    if (werte != nullptr) {
        for (const IXOString& w : *werte) {
            name += '\x1f';
            name += w.getText();
        }
    }
    return name;
}

Vorab blatt(Stellenvorrat& vorrat, char test, Lesung* l, const StringValueSet* werte = nullptr) {
    Vorab v;
    v.art = Vorab::blatt;
    v.test = test;
    v.lesung = l;
    v.werte = werte;
    v.nummer = vorrat.nummer(testname(test, *l, werte));
    if (werte == nullptr) return v;
    for (const IXOString& w : *werte) {
        v.texte.emplace_back(w.getText());
        if (v.offen == ResultTrue && w.isUndefined()) v.offen = ResultFalse;
        if (v.offen == ResultTrue && w.isEmpty()) v.offen = ResultUnknown;
    }
    return v;
}

// The presence tests of a step's fields, joined by art; false where a
// field is not one of one place.
bool anwesenheit(Stellenvorrat& vorrat, const SchrittBereit& schritt, char test, Vorab::Art art, Vorab& out) {
    if (!schritt.alleEinzeln) return false;
    out.art = art;
    for (Lesung* l : schritt.lesungen) {
        if (!vorrathaltig(l)) return false;
        out.teile.push_back(blatt(vorrat, test, l));
    }
    return true;
}

// The list test of a step's first field where its text is the stored one
// (no display variant): the store's record alone, read without raising.
bool liste(Stellenvorrat& vorrat, const SchrittBereit& schritt, char test, Vorab& out) {
    Lesung* l = schritt.lesungen.empty() ? nullptr : schritt.lesungen.front();
    if (!vorrathaltig(l) || !l->referenz->getDisplayVariant().empty()) return false;
    out = blatt(vorrat, test, l, &schritt.werte);
    return true;
}

// The same for the text test of a step's first field, where its
// comparison is one of those that raise for no texts.
bool textTest(Stellenvorrat& vorrat, const SchrittBereit& schritt, Vorab& out) {
    Lesung* l = schritt.lesungen.empty() ? nullptr : schritt.lesungen.front();
    if (!vorrathaltig(l) || !l->referenz->getDisplayVariant().empty()) return false;
    if (schritt.vergleich != Equal && schritt.vergleich != NotEqual) return false;
    out = Vorab();
    out.art = Vorab::blatt;
    out.test = 't';
    out.lesung = l;
    out.vergleich = schritt.vergleich;
    out.literal = schritt.text;
    out.nummer = vorrat.nummer(testname('t', *l, nullptr) + '\x1f' + std::to_string(schritt.vergleich) + '\x1f' +
                               schritt.text);
    return true;
}

Wissen plane(Stellenvorrat& vorrat, const SchrittBereit& schritt, Vorab& out) {
    switch (schritt.test) {
        case Test::gegeben:
            return anwesenheit(vorrat, schritt, 'g', Vorab::und, out) ? Wissen::genau : Wissen::nichts;
        case Test::fehlt:
            return anwesenheit(vorrat, schritt, 'f', Vorab::und, out) ? Wissen::genau : Wissen::nichts;
        case Test::einesGegeben:
            return anwesenheit(vorrat, schritt, 'g', Vorab::oder, out) ? Wissen::genau : Wissen::nichts;
        case Test::einesFehlt:
            return anwesenheit(vorrat, schritt, 'f', Vorab::oder, out) ? Wissen::genau : Wissen::nichts;
        case Test::teilweise:
            // Fields partly given are given in part: the test can hold only
            // where one of them is given.
            return anwesenheit(vorrat, schritt, 'g', Vorab::oder, out) ? Wissen::hoechstens : Wissen::nichts;
        case Test::inListe:
            return liste(vorrat, schritt, 'l', out) ? Wissen::genau : Wissen::nichts;
        case Test::nichtInListe:
            return liste(vorrat, schritt, 'n', out) ? Wissen::genau : Wissen::nichts;
        case Test::text:
            return textTest(vorrat, schritt, out) ? Wissen::genau : Wissen::nichts;
        case Test::gegebenInListe:
        case Test::gegebenNichtInListe:
        case Test::gegebenText: {
            // allGiven fails at the first field not given, before the list
            // or text test reads anything.
            if (!anwesenheit(vorrat, schritt, 'g', Vorab::und, out)) return Wissen::nichts;
            Vorab l;
            const bool bekannt = schritt.test == Test::gegebenText
                                     ? textTest(vorrat, schritt, l)
                                     : liste(vorrat, schritt, schritt.test == Test::gegebenInListe ? 'l' : 'n', l);
            if (!bekannt) return Wissen::hoechstens;
            out.teile.push_back(std::move(l));
            return Wissen::genau;
        }
        case Test::und:
            out.art = Vorab::und;
            for (const SchrittBereit& teil : schritt.teile) {
                Vorab v;
                const Wissen w = plane(vorrat, teil, v);
                if (w != Wissen::nichts) out.teile.push_back(std::move(v));
                if (w != Wissen::genau) return out.teile.empty() ? Wissen::nichts : Wissen::hoechstens;
            }
            return Wissen::genau;
        case Test::oder:
            out.art = Vorab::oder;
            for (const SchrittBereit& teil : schritt.teile) {
                Vorab v;
                if (plane(vorrat, teil, v) != Wissen::genau) return Wissen::nichts;
                out.teile.push_back(std::move(v));
            }
            return Wissen::genau;
        default:
            return Wissen::nichts;
    }
}

// The answers of a test of one field at the positions of a space, as the
// chain's own step asks them of the field's identifier there: for its
// state, bit 0 given (getFieldState not strict 0), bit 1 absent (strict 1);
// for a list or text test, bit 0.
class Blattfrage {
public:
    // The field's identifier moves on from position to position here; the
    // chain's walk makes it anew at its first position.
    Blattfrage(const RuntimeController& ctrl, Raumstellen& raum, const Vorab& v)
        : ctrl(ctrl),
          raum(raum),
          v(v),
          kennung(v.lesung->kennung),
          funde(raum.funde(v.lesung->fundnummer, v.lesung->stellen)),
          alleBekannt(ctrl.getContext()->knowsEveryIdentifier()) {
        v.lesung->stelle = 0;
    }

    unsigned operator()(std::size_t i) {
        if (alleBekannt) {
            const Raumstellen::Fund f = funde.fund(i, [&] { return finde(i); });
            if (f.schlicht) return antwort(f.wert);
        }
        return frage(kennung.an(raum.stelle(i), raum.getBreite()));
    }

private:
    Raumstellen::Fund finde(std::size_t i) {
        if (v.lesung->leer && leerAn(*v.lesung, raum.stelle(i), raum.getBreite())) return {true, nullptr};
        const RtInternalIdentifier& id = kennung.an(raum.stelle(i), raum.getBreite());
        if (!id.getSpec().isNone()) return {};
        return {true, ctrl.getContext()->findStoredValue(id)};
    }

    // The runtime's verdicts on an identifier without a semantic index
    // where the context knows every identifier: it is defined (the strict
    // question asks the meta model whether it is an H model first), holds
    // the value found under it, and its text is that value's.
    unsigned antwort(const StoredValue* wert) const {
        if (v.test == 'g' || v.test == 'f') {
            if (wert != nullptr) return 1u;
            if (ctrl.getMeta() != nullptr) ctrl.hModelOfRun();
            return 2u;
        }
        const std::string_view text = wert != nullptr ? wert->getInternal() : std::string_view();
        if (text.empty()) return 0u;
        // getStringAt of such an identifier is the stored text, and an
        // empty one compares as false.
        if (v.test == 't') return holds(ctrl.compareTexts(v.vergleich, std::string(text), v.literal)) ? 1u : 0u;
        const bool gelistet = std::find(v.texte.begin(), v.texte.end(), text) != v.texte.end();
        if (v.test == 'l') return gelistet ? 1u : 0u;
        return !gelistet && holds(v.offen) ? 1u : 0u;
    }

    // The runtime's own calls.
    unsigned frage(const RtInternalIdentifier& id) const {
        switch (v.test) {
            case 'g':
            case 'f':
                // getFieldState is 0 where the identifier is defined and
                // holds a value, 1 where it is defined and holds none: one
                // look-up into the store decides which of the two can hold.
                if (ctrl.getContext()->hasValue(id)) return ctrl.isDefined(id, false) ? 1u : 0u;
                return ctrl.isDefined(id, true) ? 2u : 0u;
            case 'l':
                return holds(ctrl.isInListAt(id, *v.werte)) ? 1u : 0u;
            case 't':
                return holds(ctrl.compareStringLiteral(v.vergleich, ctrl.getStringAt(id), v.literal)) ? 1u : 0u;
            default:
                return holds(ctrl.isNotInListAt(id, *v.werte)) ? 1u : 0u;
        }
    }

    const RuntimeController& ctrl;
    Raumstellen& raum;
    const Vorab& v;
    Kennung& kennung;
    Raumstellen::Funde& funde;
    const bool alleBekannt;
};

// Narrows m, positions among candidates, to those where the plan holds,
// asked as the chain asks its steps: the parts of an "and" from the first
// on, each only where those before it held, the parts of an "or" each only
// where none before it held. An "or" at depth tiefe of the plan works in
// the run's sets 2 tiefe + 1 and 2 tiefe + 2; m is none of them.
void auswerten(const RuntimeController& ctrl, Stellenvorrat& vorrat, Raumstellen& raum, const Vorab& v,
               Stellenmenge& m, std::size_t tiefe) {
    if (v.art == Vorab::blatt) {
        // A field whose path holds no value is found nowhere, unless a
        // semantic marker on one of its layers gives it a semantic index.
        const bool fest = nirgends(*v.lesung, raum) && ctrl.getContext()->knowsEveryIdentifier();
        raum.menge(v.nummer, v.test == 'f' ? 1 : 0, v.lesung->stellen, m, Blattfrage(ctrl, raum, v), fest);
        return;
    }
    if (v.art == Vorab::und) {
        for (const Vorab& teil : v.teile) auswerten(ctrl, vorrat, raum, teil, m, tiefe + 1);
        return;
    }
    Stellenmenge& rest = vorrat.menge(2 * tiefe + 1);
    Stellenmenge& t = vorrat.menge(2 * tiefe + 2);
    rest = m;
    std::fill(m.begin(), m.end(), 0);
    for (const Vorab& teil : v.teile) {
        t = rest;
        auswerten(ctrl, vorrat, raum, teil, t, tiefe + 1);
        for (std::size_t w = 0; w < m.size(); ++w) {
            m[w] |= t[w];
            rest[w] &= ~t[w];
        }
    }
}

// A rule's row made ready: its filters, references, value sets and
// literals, whether its first step fails everywhere, and the clauses of its
// chain. A row is made once per run and kept for every call of the rule
// (one per investor), with new row filters at each call; its steps forget
// their verdicts at each call, and its positions are numbered on across the
// calls, so that no field takes an identifier made at another call's
// position.
struct Bereitschaft {
    const std::string feld;  // the rule's hit field, message id and text
    const std::string id;
    const std::string text;
    std::unique_ptr<Filterbestand> filter;
    Lesungen lesungen;
    std::vector<SchrittBereit> kette;
    bool scheitert = false;
    // The plan of the chain's leading steps (null: none), and how many
    // steps it decides exactly: those are not asked again at a position the
    // plan leaves.
    std::unique_ptr<Vorab> vorab;
    std::size_t sicher = 0;
    std::uint64_t nummer = 0;
    // The number of the rule call, new at each: a step's verdict kept at
    // another call is not this one's. Never 0, which no verdict kept has.
    std::uint64_t ruf = 1;

    Bereitschaft(const RuntimeController& ctrl, const Kettenregel& regel)
        : feld(regel.feld),
          id(regel.id),
          text(regel.text),
          filter(std::make_unique<Filterbestand>(ctrl, regel.filter)) {
        kette.reserve(regel.kette.size());
        for (const Schritt& schritt : regel.kette) kette.push_back(bereite(schritt, *filter, lesungen));
        // A chain whose first step fails everywhere reports nothing.
        scheitert = !kette.empty() && scheitertUeberall(ctrl, kette.front());
        Stellenvorrat* vorrat = Stellenvorrat::von(ctrl);
        if (vorrat == nullptr) return;
        for (Lesung& l : lesungen.felder) {
            if (!vorrathaltig(&l)) continue;
            l.leer = !ctrl.holdsAnyValue(*l.referenz);
            l.zahlnummer = vorrat->nummer(std::string(1, 'w') + l.name);
            l.fundnummer = vorrat->nummer(std::string(1, 's') + l.name);
        }
        for (SchrittBereit& schritt : kette) nummeriere(*vorrat, schritt);
        auto plan = std::make_unique<Vorab>();
        for (const SchrittBereit& schritt : kette) {
            Vorab v;
            const Wissen w = plane(*vorrat, schritt, v);
            if (w != Wissen::nichts) plan->teile.push_back(std::move(v));
            if (w != Wissen::genau) break;
            ++sicher;
        }
        if (!plan->teile.empty()) vorab = std::move(plan);
    }
    Bereitschaft(const Bereitschaft&) = delete;
    Bereitschaft& operator=(const Bereitschaft&) = delete;

    static void nummeriere(Stellenvorrat& vorrat, SchrittBereit& schritt) {
        for (BetragBereit* b : {&schritt.links, &schritt.rechts}) {
            if (!b->text.empty()) b->merknummer = vorrat.nummer(b->text);
        }
        for (SchrittBereit& teil : schritt.teile) nummeriere(vorrat, teil);
    }

    // The steps forget their verdicts: those kept stand for an earlier call.
    void vergiss() { ++ruf; }

    // Row filters keep what they learnt of one rule call: each later call
    // of the row has filters of its own, read by the references of the
    // chain that name them ("Name#k"); no field of one place names one.
    void erneuereFilter(const RuntimeController& ctrl, const Kettenregel& regel) {
        auto neu = std::make_unique<Filterbestand>(ctrl, regel.filter);
        auto schritt = kette.begin();
        for (const Schritt& s : regel.kette) erneuere(*schritt++, s, *neu);
        filter = std::move(neu);
    }
    static void erneuere(SchrittBereit& r, const Schritt& schritt, const Filterbestand& f) {
        std::size_t i = 0;
        for (const char* name : schritt.felder) {
            if (std::strchr(name, '#') != nullptr) r.felder[i] = f.referenz(name);
            ++i;
        }
        if (schritt.test == Test::zahl) {
            erneuere(r.links, schritt.links, f);
            erneuere(r.rechts, schritt.rechts, f);
        }
        auto teil = r.teile.begin();
        for (const Schritt& t : schritt.teile) erneuere(*teil++, t, f);
    }
    // As bereite names the Betrag's fields.
    static void erneuere(BetragBereit& r, const Betrag& b, const Filterbestand& f) {
        if (b.art == Betrag::zahl) return;
        const bool rechnet = b.art == Betrag::saldo || b.art == Betrag::abgerundet || b.art == Betrag::hoechstensNull ||
                             b.art == Betrag::aufgerundetNegativ;
        std::size_t i = 0;
        for (const char* name : b.felder) {
            const char* feld = rechnet && i > 0 ? name + 1 : name;
            if (std::strchr(feld, '#') != nullptr) r.felder[i] = f.referenz(feld);
            ++i;
        }
    }
};

// The rows made ready in one run, by row; trusted for the controller and
// the context's generation they were made at.
class Bereitschaften : public ValidationContext::RunCache {
public:
    static Bereitschaft* fuer(const RuntimeController& ctrl, const Kettenregel& regel) {
        ValidationContext* context = ctrl.getContext();
        if (context == nullptr) return nullptr;
        Bereitschaften* alle = &context->runCache<Bereitschaften>(&kBereitschaften);
        if (alle->outdatedFor(&ctrl, context->getGeneration())) alle->leere();
        Platz& p = alle->platz(&regel);
        if (p.bereit == nullptr) {
            p.bereit = std::make_unique<Bereitschaft>(ctrl, regel);
        } else if (regel.filter.size() != 0) {
            p.bereit->erneuereFilter(ctrl, regel);
        }
        p.bereit->vergiss();
        return p.bereit.get();
    }

private:
    static const char kBereitschaften;
    // The rows by their address in an open-addressed table, at most half
    // full: a rule call finds its row in one slot mostly, where a tree of
    // the rows would take a walk through nodes no other call of the same
    // investor left in the cache.
    struct Platz {
        const Kettenregel* regel = nullptr;
        std::unique_ptr<Bereitschaft> bereit;
    };
    std::vector<Platz> plaetze;
    std::size_t belegt = 0;

    static std::size_t erster(const Kettenregel* regel, std::size_t maske) {
        const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(regel));
        return static_cast<std::size_t>((a * 0x9e3779b97f4a7c15ULL) >> 32) & maske;
    }
    // The row's slot, taken for it where it has none yet.
    Platz& platz(const Kettenregel* regel) {
        if (!plaetze.empty()) {
            const std::size_t maske = plaetze.size() - 1;
            for (std::size_t i = erster(regel, maske);; i = (i + 1) & maske) {
                if (plaetze[i].regel == regel) return plaetze[i];
                if (plaetze[i].regel == nullptr) break;
            }
        }
        if (2 * (belegt + 1) > plaetze.size()) {
            std::vector<Platz> alt(std::max<std::size_t>(64, 2 * plaetze.size()));
            alt.swap(plaetze);
            for (Platz& q : alt) {
                if (q.regel != nullptr) frei(q.regel) = std::move(q);
            }
        }
        Platz& neu = frei(regel);
        neu.regel = regel;
        ++belegt;
        return neu;
    }
    // The free slot a row not in the table takes.
    Platz& frei(const Kettenregel* regel) {
        const std::size_t maske = plaetze.size() - 1;
        std::size_t i = erster(regel, maske);
        while (plaetze[i].regel != nullptr) i = (i + 1) & maske;
        return plaetze[i];
    }
    void leere() {
        plaetze.clear();
        belegt = 0;
    }
};

const char Bereitschaften::kBereitschaften = 0;

}  // namespace

void pruefeKette(MainValidatorController& ctrl, const std::vector<long>& indexes, const Kettenregel& regel) {
    RuleFrame frame(ctrl, regel.pfad, regel.art);
    if (regel.nichtInTeilpruefung && frame.isPartialValidation()) return;
    if (!setzeRaum(frame, indexes, regel.raum)) return;
    std::unique_ptr<Bereitschaft> eigene;
    Bereitschaft* bereit = Bereitschaften::fuer(ctrl, regel);
    if (bereit == nullptr) {
        eigene = std::make_unique<Bereitschaft>(ctrl, regel);
        bereit = eigene.get();
    }
    if (bereit->scheitert) return;
    std::vector<SchrittBereit>& kette = bereit->kette;
    const bool alleBekannt = ctrl.getContext() != nullptr && ctrl.getContext()->knowsEveryIdentifier();
    const auto haeltAb = [&](const IterationState& s, std::size_t erster, Raumstellen* raum, std::size_t platz) {
        const Stelle stelle{ctrl, s, ++bereit->nummer, raum, platz, alleBekannt, bereit->ruf};
        for (std::size_t i = erster; i < kette.size(); ++i) {
            if (!gilt(stelle, kette[i])) return false;
        }
        return true;
    };
    Stellenvorrat* vorrat = Stellenvorrat::von(ctrl);
    Raumstellen* raum = vorrat != nullptr ? vorrat->stellen(frame.getSpace()) : nullptr;
    if (raum == nullptr) {
        frame.reportWhere(regel.feld, regel.id, regel.text, [&](const IterationState& s) { return haeltAb(s, 0, nullptr, 0); });
        return;
    }
    // The walk of the space's kept positions, or of those the chain's plan
    // leaves, in the walk's order: what reportWhere does at each, and its
    // evaluation-error report at the space's first position.
    // The plan's positions stand in the run's first set, which no part of
    // a plan uses.
    const Stellenmenge* menge = nullptr;
    if (bereit->vorab != nullptr) {
        Stellenmenge& alle = vorrat->menge(0);
        alle.assign(raum->woerter(), ~std::uint64_t{0});
        if (raum->anzahl() % 64 != 0) alle.back() = (std::uint64_t{1} << (raum->anzahl() % 64)) - 1;
        auswerten(ctrl, *vorrat, *raum, *bereit->vorab, alle, 0);
        menge = &alle;
    }
    const std::size_t erster = menge != nullptr ? bereit->sicher : 0;
    const std::string& feld = bereit->feld;
    const std::string& id = bereit->id;
    const std::string& text = bereit->text;
    IterationState state;
    std::vector<int> at(raum->getBreite());
    const auto besuche = [&](std::size_t i) {
        at.assign(raum->stelle(i), raum->stelle(i) + raum->getBreite());
        state.assign(at, std::string());
        if (haeltAb(state, erster, raum, i)) ctrl.reportHit(feld, state, id, text);
    };
    try {
        if (menge == nullptr) {
            for (std::size_t i = 0; i < raum->anzahl(); ++i) besuche(i);
        } else {
            for (std::size_t w = 0; w < menge->size(); ++w) {
                for (std::uint64_t rest = (*menge)[w]; rest != 0; rest &= rest - 1) {
                    besuche(w * 64 + static_cast<std::size_t>(__builtin_ctzll(rest)));
                }
            }
        }
    } catch (const std::runtime_error& e) {
        at.assign(raum->stelle(0), raum->stelle(0) + raum->getBreite());
        ctrl.reportEvaluationError(feld, IterationState(at, std::string()), id, e);
    }
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
