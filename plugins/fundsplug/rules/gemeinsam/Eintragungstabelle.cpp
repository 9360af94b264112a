/*
 * Finds the rows of a space that pass a chain of text tests, judging each distinct text once per
 * test instead of once per row. nummer registers a chain; auswahl takes its number, gets the
 * space's rows, narrows them test by test and keeps the result. Texts are numbered per column, so
 * all rows, spaces and chains share them through these numbers. The members signatur, probe, suche
 * and zeilennummern are working storage that the calls overwrite, so two calls must not run on one
 * table at the same time.
 */
#include "rules/gemeinsam/Eintragungstabelle.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "ruleruntime/core/IterationSpaceIterator.h"
#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/formats/HashMix.h"
#include "rules/gemeinsam/Feldtexte.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// The key the run's context keeps the table under.
const char kTabelle = 0;

// The most rows a space's list makes room for before its walk.
constexpr long long kPlatzFuerZeilen = 1024;

// The last row whose texts the run's Feldtexte keep.
constexpr int kFeldtexteBis = 100000;

// The verdicts of the controller's text and list tests, of a text read.
ValidationResultType inListe(const IXOString& s, const StringValueSet& set) {
    // An empty text is in no list, even if the set has an empty entry.
    return !s.getText().empty() && set.count(s) > 0 ? ResultTrue : ResultFalse;
}

// An empty or listed text fails at once. For any other text the first undefined or empty entry in
// the set's order decides, giving false or unknown. "3" against the entries "1" and "2" gives
// true; with an empty entry added it gives unknown, which pruefe lets pass.
ValidationResultType nichtInListe(const IXOString& s, const StringValueSet& set) {
    if (s.getText().empty() || set.count(s) > 0) return ResultFalse;
    for (const IXOString& entry : set) {
        if (entry.isUndefined()) return ResultFalse;
        if (entry.isEmpty()) return ResultUnknown;
    }
    return ResultTrue;
}

// The length is folded in as well, so bounds {1, 2} and {3} feed the hash differently from {1} and
// {2, 3}.
void mische(std::uint64_t& h, const std::vector<int>& v) {
    for (int x : v) foldHash(h, static_cast<unsigned int>(x));
    foldHash(h, v.size());
}

// A text of a chain's signature, with its end marked so that no two
// texts run together.
void haengeAn(std::string& s, const IXOString& t) {
    s += t.getText();
    s += t.isEmpty() ? '\x01' : '\x02';
    s += t.isUndefined() ? '\x01' : '\x02';
    s += '\x1f';
}

}  // namespace

// Covers the same five members that von compares; a member used in only one of the two would split
// or mix spaces.
std::size_t Eintragungstabelle::RaumHash::operator()(const Raum& r) const {
    std::uint64_t h = std::hash<const void*>()(r.index);
    foldHash(h, static_cast<unsigned int>(r.wildcard));
    mische(h, r.unten);
    mische(h, r.oben);
    foldHash(h, std::hash<std::string>()(r.schluessel));
    return static_cast<std::size_t>(mixBits(h));
}

// Compares with a space directly, without building a Raum and copying its bounds; the cheap
// comparisons come first.
bool Eintragungstabelle::Raum::von(const IterationSpace& space) const {
    return wildcard == space.getWildcardLayer() && index == space.getInstanceIndex() && unten == space.getLower() &&
           oben == space.getUpper() && schluessel == space.getFixedKey();
}

// Gives the rows of these numbers as a list of their own, shared by the chains that choose the
// same rows. The hash only sorts out candidates; the numbers themselves are compared before a list
// is reused.
const std::vector<IterationState>& Eintragungstabelle::Zeilen::liste(const std::vector<std::uint32_t>& nummern) {
    std::uint64_t h = nummern.size();
    for (const std::uint32_t i : nummern) foldHash(h, i);
    for (const Geteilt& g : listen) {
        if (g.hash == h && g.nummern == nummern) return *g.zeilen;
    }
    Geteilt neu;
    neu.hash = h;
    neu.nummern = nummern;
    neu.zeilen = std::make_unique<std::vector<IterationState>>();
    neu.zeilen->reserve(nummern.size());
    for (const std::uint32_t i : nummern) neu.zeilen->push_back(alle[i]);
    listen.push_back(std::move(neu));
    // The rows sit behind a pointer, so the reference stays good when listen grows.
    return *listen.back().zeilen;
}

Eintragungstabelle::Eintragungstabelle()
    : spalten{relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1}),
              relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1}),
              relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1})} {
    for (int k = 0; k < 3; ++k) eintragsstelle[k] = Feldtexte::eintragsstelle(spalten[k]);
    // A column's identifier at a row takes the row's index for its first
    // layer and for each further one: equal first indexes, equal texts.
    // A semantic layer would also take the row's key.
    for (const FieldReference& s : spalten) {
        // Returning here skips the setting of praefix, and verknuepfe links no rows while that is
        // 0.
        if (s.getFirstLayer().start == -6) return;
        for (const LayerSpec& l : s.getLayers()) {
            if (l.start == -6) return;
        }
    }
    // The number of leading indexes that fix a row's texts: the first layer plus the further ones,
    // so a column with 4 further layers needs 5. The longest column decides for all three.
    for (const FieldReference& s : spalten) praefix = std::max(praefix, s.getLayers().size() + 1);
}

// Links rows of z to rows of v that agree in the first praefix indexes, so that text can take over
// texts already read there.
void Eintragungstabelle::verknuepfe(Zeilen& z, Zeilen& v) const {
    if (praefix == 0) return;
    const auto lang = [&](const IterationState& r) { return r.getIndexes().size() >= praefix; };
    const auto vor = [&](const IterationState& a, const IterationState& b) {
        const auto x = a.getIndexes().begin();
        const auto y = b.getIndexes().begin();
        return std::lexicographical_compare(x, x + static_cast<std::ptrdiff_t>(praefix), y,
                                            y + static_cast<std::ptrdiff_t>(praefix));
    };
    // The merge below needs v in ascending order and each of its rows long enough. Without that no
    // link is made, and the texts are simply read.
    if (!std::all_of(v.alle.begin(), v.alle.end(), lang) || !std::is_sorted(v.alle.begin(), v.alle.end(), vor)) return;
    z.vorlagenZeile.assign(z.anzahl(), kKeineZeile);
    bool eine = false;
    std::size_t j = 0;
    // Both lists are passed once, as j only moves forward. With v ending in 1, 2, 3 and z in 2, 3,
    // 4, the rows of z link to places 1 and 2, and the last stays unlinked. A row of z out of
    // order may miss its partner, which costs a reading but gives no wrong text.
    for (std::size_t i = 0; i < z.anzahl(); ++i) {
        const IterationState& zeile = z.alle[i];
        if (!lang(zeile)) continue;
        while (j < v.anzahl() && vor(v.alle[j], zeile)) ++j;
        if (j < v.anzahl() && !vor(zeile, v.alle[j])) {
            z.vorlagenZeile[i] = static_cast<std::uint32_t>(j);
            eine = true;
        }
    }
    if (eine) {
        // z keeps a bare pointer to v, so both have to live equally long; they lie in zeilen and
        // are cleared together.
        z.vorlage = &v;
    } else {
        z.vorlagenZeile.clear();
    }
}

Eintragungstabelle* Eintragungstabelle::desLaufs(const RuntimeController& ctrl) {
    ValidationContext* context = ctrl.getContext();
    if (context == nullptr) return nullptr;
    return &context->runCache<Eintragungstabelle>(&kTabelle);
}

// Gives the chain's number, the same one for chains of the same tests, or -1 for a chain the table
// cannot judge. Columns are recognised by address, so a chain must be built with the references
// spalte returns; an equal reference made elsewhere gives -1.
int Eintragungstabelle::nummer(const FilterChain& chain) {
    signatur.clear();
    Kette kette;
    for (const FilterTest& t : chain) {
        const FilterTest::Kind art = t.getKind();
        int k = 0;
        while (k < 3 && t.getFirst() != &spalten[k]) ++k;
        if (k == 3 || (art != FilterTest::Kind::StringLiteral && art != FilterTest::Kind::InSet &&
                       art != FilterTest::Kind::NotInSet)) {
            return -1;
        }
        kette.spalten.push_back(k);
        // The signature lists kind, operator and column of each test, then its literal or set
        // entries. The end marks keep the entries "1", "2" apart from a single "12".
        signatur += static_cast<char>('0' + static_cast<int>(art));
        signatur += static_cast<char>('0' + static_cast<int>(t.getOperator()));
        signatur += static_cast<char>('0' + k);
        if (art == FilterTest::Kind::StringLiteral) {
            signatur += t.getLiteral();
            signatur += '\x1f';
        } else {
            for (const IXOString& entry : t.getSet()) haengeAn(signatur, entry);
        }
        signatur += '\x1e';
    }
    const auto bekannt = nummern.find(signatur);
    if (bekannt != nummern.end()) return bekannt->second;
    kette.tests = chain;
    kette.urteile.resize(chain.size());
    ketten.push_back(std::move(kette));
    // A number is the chain's place in ketten. Chains are only appended, so filters can keep their
    // numbers when the rows are cleared.
    const int n = static_cast<int>(ketten.size()) - 1;
    nummern.emplace(signatur, n);
    return n;
}

// Drops what was chosen and which text stands at which row once the controller or the generation
// is another. A table without a context counts as generation 0.
void Eintragungstabelle::pruefeStand(const RuntimeController& ctrl) {
    const std::uint64_t jetzt = ctrl.getContext() != nullptr ? ctrl.getContext()->getGeneration() : 0;
    const bool andererFrager = !madeFor(&ctrl);
    if (!outdatedFor(&ctrl, jetzt)) return;
    zeilen.clear();
    // These point into zeilen, which has just been emptied, and would otherwise dangle.
    std::fill(std::begin(zuletzt), std::end(zuletzt), nullptr);
    // The verdicts are the controller's; the texts read stay, as they are
    // only numbered.
    if (andererFrager) {
        for (Kette& kette : ketten) {
            for (std::vector<signed char>& u : kette.urteile) u.clear();
        }
    }
}

// Gives the rows of the space that pass chain k, worked out at the first asking and kept. k must
// be a number from nummer, not -1. The lists behind the result belong to the table and last until
// pruefeStand clears them.
Eintragungstabelle::Wahl Eintragungstabelle::auswahl(const RuntimeController& ctrl, int k, const IterationSpace& space) {
    pruefeStand(ctrl);
    Zeilen& z = zeilenFuer(space);
    if (z.gewaehlt.size() <= static_cast<std::size_t>(k)) z.gewaehlt.resize(static_cast<std::size_t>(k) + 1);
    Wahl& wahl = z.gewaehlt[static_cast<std::size_t>(k)];
    // Null means not yet asked. A choice without rows still points to a list, so it is not worked
    // out again.
    if (wahl.zeilen == nullptr) {
        Kette& kette = ketten[static_cast<std::size_t>(k)];
        // Test by test, each on the rows the tests before it left: a row's
        // texts are read as far as its tests go.
        zeilennummern.resize(z.anzahl());
        for (std::size_t i = 0; i < z.anzahl(); ++i) zeilennummern[i] = static_cast<std::uint32_t>(i);
        for (std::size_t n = 0; n < kette.tests.size() && !zeilennummern.empty(); ++n) pruefe(ctrl, kette, n, z, space);
        // Rows that follow each other are a stretch of the space's list.
        const bool stueck =
            zeilennummern.empty() || zeilennummern.back() - zeilennummern.front() + 1 == zeilennummern.size();
        // Numbers 3, 4, 5 give 5 - 3 + 1 = 3, the count, and become the stretch from 3 to 6 of the
        // full list. Numbers 3 and 5 span 3 places but are only 2 and need a list of their own.
        // This relies on ascending numbers, whose order pruefe keeps.
        if (stueck) {
            const std::size_t anfang = zeilennummern.empty() ? 0 : zeilennummern.front();
            wahl = {&z.alle, anfang, anfang + zeilennummern.size()};
        } else {
            const std::vector<IterationState>& eigene = z.liste(zeilennummern);
            wahl = {&eigene, 0, eigene.size()};
        }
    }
    return wahl;
}

// Finds the space's rows with as few look-ups as possible: the latest space, then the one that
// followed it last time, then the other recent ones, and only then the map.
Eintragungstabelle::Zeilen& Eintragungstabelle::zeilenFuer(const IterationSpace& space) {
    std::pair<const Raum, Zeilen>* const vorher = zuletzt[0];
    if (vorher != nullptr && vorher->first.von(space)) return vorher->second;
    // The space that followed the latest the last time is tried first,
    // then the others asked last.
    std::pair<const Raum, Zeilen>* gefunden = vorher != nullptr ? vorher->second.naechster : nullptr;
    if (gefunden != nullptr && !gefunden->first.von(space)) gefunden = nullptr;
    std::size_t j = 1;
    for (; j < kZuletzt && zuletzt[j] != nullptr; ++j) {
        // With a guess confirmed, only its place in the list is sought, by address; otherwise each
        // recent space is compared in full.
        if (gefunden != nullptr ? zuletzt[j] == gefunden : zuletzt[j]->first.von(space)) break;
    }
    if (j < kZuletzt && zuletzt[j] != nullptr) {
        gefunden = zuletzt[j];
    } else {
        // A space not among the recent ones pushes out the last place.
        j = kZuletzt - 1;
    }
    // The latest moves to second place; the first place is the space's.
    for (; j > 0; --j) zuletzt[j] = zuletzt[j - 1];
    // Must come after the shift, because gesucht takes zuletzt[1] for the space asked before this
    // one.
    if (gefunden == nullptr) gefunden = gesucht(space);
    zuletzt[0] = gefunden;
    // Remembers the follower, so that rules asking for spaces in the same order find each one at
    // the first try.
    if (vorher != nullptr) vorher->second.naechster = gefunden;
    return gefunden->second;
}

std::pair<const Eintragungstabelle::Raum, Eintragungstabelle::Zeilen>* Eintragungstabelle::gesucht(
    const IterationSpace& space) {
    suche.unten = space.getLower();
    suche.oben = space.getUpper();
    suche.schluessel = space.getFixedKey();
    suche.index = space.getInstanceIndex();
    suche.wildcard = space.getWildcardLayer();
    const auto bekannt = zeilen.find(suche);
    if (bekannt != zeilen.end()) return &*bekannt;
    Zeilen z;
    // The kept rows serve every chain, so the walk must not be narrowed by the filter this space
    // carries.
    const IterationSpace bare = space.withoutFilter();
    IterationState zeile;
    // Room for the box's positions, as far as a box of rows goes.
    z.alle.reserve(static_cast<std::size_t>(std::clamp(bare.boxSize(), 0LL, kPlatzFuerZeilen)));
    for (IterationSpaceIterator i = bare.begin(); i.hasNext();) {
        i.next(zeile);
        // Only indexes and key are kept. The outer state belongs to the asking space, and text
        // puts it back for the reading.
        z.alle.emplace_back(zeile.getIndexes(), zeile.getKey());
    }
    // -1 marks a text not read yet; real numbers start at 0.
    for (int k = 0; k < 3; ++k) z.texte[k].assign(z.anzahl(), -1);
    // The space asked before this one: mostly the rows above this one's.
    if (zuletzt[1] != nullptr) verknuepfe(z, zuletzt[1]->second);
    return &*zeilen.emplace(suche, std::move(z)).first;
}

// Gives the number of the row's text in column k, from the first source that has it: the row
// itself, the linked row of an earlier space, or a reading. The number is then noted at the row,
// so later tests on the column need no call.
int Eintragungstabelle::text(const RuntimeController& ctrl, Zeilen& z, int k, std::size_t i,
                             const IterationSpace& space) {
    int& nummer = z.texte[k][i];
    if (nummer < 0 && z.vorlage != nullptr && z.vorlagenZeile[i] != kKeineZeile) {
        // The linked row may itself be linked, so this can go back over several spaces; each one
        // passed notes the number too.
        nummer = text(ctrl, *z.vorlage, k, z.vorlagenZeile[i], space);
    }
    if (nummer < 0) {
        const IterationState& zeile = z.alle[i];
        probe.assign(zeile.getIndexes(), zeile.getKey(), space.getOuter());
        IXOString s = lies(ctrl, k);
        Texte& t = texte[k];
        const bool schlicht = !s.isEmpty() && !s.isUndefined();
        if (!schlicht) {
            // Empty and undefined strings are keyed with their marks and in a map of their own, so
            // that they share no number with each other or with a plain text.
            signatur.clear();
            haengeAn(signatur, s);
        }
        std::unordered_map<std::string, int>& nummern = schlicht ? t.nummern : t.besondere;
        const std::string& schluessel = schlicht ? s.getText() : signatur;
        const auto bekannt = nummern.find(schluessel);
        if (bekannt != nummern.end()) {
            nummer = bekannt->second;
        } else {
            nummer = static_cast<int>(t.liste.size());
            // The key may refer to the text inside s, so it has to be entered before s is moved
            // into the list.
            nummern.emplace(schluessel, nummer);
            t.liste.push_back(std::move(s));
        }
    }
    return nummer;
}

// Reads column k at the row set in probe, through the run's Feldtexte where they keep that column,
// otherwise straight from the controller.
IXOString Eintragungstabelle::lies(const RuntimeController& ctrl, int k) {
    Feldtexte* const feldtexte = Feldtexte::desLaufs(ctrl);
    std::vector<Feldtexte::Text>* const gelesen =
        feldtexte != nullptr ? feldtexte->spalte(spalten[k], probe, merkstellen[k]) : nullptr;
    const int zeile = gelesen != nullptr ? probe.getIndexes()[static_cast<std::size_t>(eintragsstelle[k])] : 0;
    // Rows count from 1 and are kept at zeile - 1. The 0 set above for a missing column list also
    // ends here, as does a row beyond 100000, for which the list would grow too long.
    if (zeile < 1 || zeile > kFeldtexteBis) return ctrl.getString(probe, spalten[k]);
    Feldtexte::fasse(*gelesen, static_cast<std::size_t>(zeile));
    Feldtexte::Text& t = (*gelesen)[static_cast<std::size_t>(zeile - 1)];
    // A text whose reading raised raises again; one read here that raises
    // is not kept.
    if (!t.gelesen || t.raised) {
        IXOString text = ctrl.getString(probe, spalten[k]);
        feldtexte->behalte(t, text);
        t.gelesen = true;
        return text;
    }
    return t.alsString();
}

// Applies test n of the chain to the rows left in zeilennummern and keeps those that pass.
// Verdicts are stored per text number: 500 rows holding 4 different texts need at most 4
// comparisons, and none when another space brings the same texts.
void Eintragungstabelle::pruefe(const RuntimeController& ctrl, Kette& kette, std::size_t n, Zeilen& z,
                                const IterationSpace& space) {
    const int k = kette.spalten[n];
    const FilterTest& t = kette.tests[n];
    std::vector<signed char>& urteile = kette.urteile[n];
    const std::vector<int>& nummern = z.texte[k];
    std::size_t bleibt = 0;
    for (const std::uint32_t i : zeilennummern) {
        // A text read before is taken without a call.
        const int bekannt = nummern[i];
        const std::size_t nummer = static_cast<std::size_t>(bekannt >= 0 ? bekannt : text(ctrl, z, k, i, space));
        // Grows to all texts known in the column, with -1 for not judged: if 5 texts are known and
        // number 4 is asked, the list gets 5 places.
        if (urteile.size() <= nummer) urteile.resize(texte[k].liste.size(), -1);
        signed char& u = urteile[nummer];
        if (u < 0) {
            const IXOString& s = texte[k].liste[nummer];
            ValidationResultType r = ResultFalse;
            switch (t.getKind()) {
                case FilterTest::Kind::StringLiteral:
                    r = ctrl.compareStringLiteral(t.getOperator(), s, t.getLiteral());
                    break;
                case FilterTest::Kind::InSet:
                    r = inListe(s, t.getSet());
                    break;
                default:
                    r = nichtInListe(s, t.getSet());
                    break;
            }
            // Only a false verdict drops the row; an unknown one keeps it like a true one.
            u = r == ResultFalse ? 0 : 1;
        }
        // bleibt never runs ahead of the row being read, so the list can be narrowed in place, and
        // the numbers stay ascending.
        if (u != 0) zeilennummern[bleibt++] = i;
    }
    zeilennummern.resize(bleibt);
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
