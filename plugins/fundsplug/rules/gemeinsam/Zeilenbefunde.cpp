/*
 * Answers "any given", "all absent" and "sum" for a list of references from a store kept in the
 * run's context, and asks the controller only where no answer is kept. Columns, lists and
 * positions are each turned into small numbers, and an answer sits under a column or list number
 * and then a position number. A Liste gets its column numbers when it is built; each ask then
 * checks whether the store may be used, fetches the position number and reads or fills the entry.
 * The position must be fetched first, because that step also drops outdated answers.
 */
#include "rules/gemeinsam/Zeilenbefunde.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/formats/HashMix.h"
#include "rules/gemeinsam/Eintragungsauswahl.h"
#include "rules/gemeinsam/Eintragungstabelle.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// The key the run's context keeps the findings under.
const char kBefunde = 0;

// The marks of a sum kept: bit 0 set for every sum kept, then its four
// marks.
unsigned char markenVon(const IXORationalNumber& v) {
    // Bit 0 keeps a sum without marks apart from an entry not yet asked: it gives 1, not 0. An
    // undefined sum that may be less gives 1 | 2 | 8 = 11.
    return static_cast<unsigned char>(1 | (v.isUndefined() ? 2 : 0) | (v.mayBeGreater() ? 4 : 0) |
                                      (v.mayBeLess() ? 8 : 0) | (v.isEmptyMark() ? 16 : 0));
}

}  // namespace

std::size_t Zeilenbefunde::StelleHash::operator()(const Stelle& s) const {
    std::uint64_t h = std::hash<std::string>()(s.schluessel);
    for (int x : s.indexe) h = extendIndexHash(h, x);
    return static_cast<std::size_t>(h);
}

Zeilenbefunde* Zeilenbefunde::desLaufs(const RuntimeController& ctrl) {
    ValidationContext* context = ctrl.getContext();
    if (context == nullptr) return nullptr;
    // The address of kBefunde is the key, so its value plays no part.
    return &context->runCache<Zeilenbefunde>(&kBefunde);
}

bool Zeilenbefunde::Spalte::liest(int k, const FieldReference& ref) const {
    return kette == k && art == ref.getKind() && aussen == ref.getUseOuterState() && erste == ref.getFirstLayer() &&
           ebenen == ref.getLayers() && pfad == ref.getPath() && variante == ref.getDisplayVariant();
}

// The outer-state flag and the display variant are left out of the hash. References differing only
// there share a bucket, and liest tells them apart.
std::size_t Zeilenbefunde::spaltenHash(int kette, const FieldReference& ref) {
    std::uint64_t h = ref.getPathHash();
    for (int x : {kette, ref.getKind(), ref.getFirstLayer().start, ref.getFirstLayer().end}) h = extendIndexHash(h, x);
    for (const LayerSpec& l : ref.getLayers()) {
        h = extendIndexHash(h, l.start);
        h = extendIndexHash(h, l.end);
    }
    return static_cast<std::size_t>(h);
}

int Zeilenbefunde::spaltennummer(const RuntimeController& ctrl, const FieldReference& ref) {
    if (ref.getIndexTemplate() != nullptr) return -1;
    const Eintragungstabelle* tabelle = Eintragungstabelle::desLaufs(ctrl);
    const int kette = Eintragungsauswahl::kettennummer(ref.getFilter(), ctrl, *tabelle);
    if (kette < 0) return -1;
    std::vector<int>& gleicherHash = spaltenJeHash[spaltenHash(kette, ref)];
    for (int n : gleicherHash) {
        if (spaltenliste[static_cast<std::size_t>(n)].liest(kette, ref)) return n;
    }
    // The number is the column's index in spaltenliste. Columns are not removed when position
    // forgets the answers, so numbers held by a Liste stay valid.
    const int n = static_cast<int>(spaltenliste.size());
    spaltenliste.push_back(Spalte{kette, ref.getKind(), ref.getUseOuterState(), ref.getFirstLayer(), ref.getLayers(),
                                  ref.getDisplayVariant(), ref.getPath()});
    gleicherHash.push_back(n);
    return n;
}

int Zeilenbefunde::listennummer(const std::vector<int>& spalten) {
    // A known list keeps its number, as emplace then inserts nothing. Order counts: if {3, 5}
    // comes first it gets 0, and {5, 3} then gets 1.
    return listenNummern.emplace(spalten, static_cast<int>(listenNummern.size())).first->second;
}

std::size_t Zeilenbefunde::position(const RuntimeController& ctrl, const IterationState& pos) {
    // Answers and position numbers must go together, since an old answer would otherwise be read
    // for whichever position gets its number next. letzteGilt has to fall too, because stellen is
    // empty afterwards.
    if (outdatedFor(&ctrl, ctrl.getContext()->getGeneration())) {
        gegebenJe.clear();
        fehlendJe.clear();
        summenJe.clear();
        werteJe.clear();
        positionen.clear();
        stellen.clear();
        letzteGilt = false;
    }
    const auto ist = [&pos](const Stelle& s) { return pos.getIndexes() == s.indexe && pos.getKey() == s.schluessel; };
    if (letzteGilt) {
        if (ist(stellen[letzteNummer])) return letzteNummer;
        const std::size_t naechste = letzteNummer + 1;
        if (naechste < stellen.size() && ist(stellen[naechste])) return letzteNummer = naechste;
        // The next rule call walks the same positions again.
        if (ist(stellen[anfang])) return letzteNummer = anfang;
    }
    gesuchteStelle.indexe = pos.getIndexes();
    gesuchteStelle.schluessel = pos.getKey();
    const auto bekannt = positionen.find(gesuchteStelle);
    if (bekannt != positionen.end()) {
        letzteNummer = bekannt->second;
    } else {
        letzteNummer = stellen.size();
        positionen.emplace(gesuchteStelle, letzteNummer);
        stellen.push_back(gesuchteStelle);
    }
    // With positions A, B, C, the first walk finds none in the table and leaves anfang at 2. The
    // second walk finds A through the table, which sets anfang to 0, and B and C as successors;
    // from the third walk on, A is met through anfang without the table.
    anfang = letzteNummer;
    letzteGilt = true;
    return letzteNummer;
}

void Zeilenbefunde::gefragt(const RuntimeController& ctrl, int spalte, const FieldReference& ref) {
    const std::size_t k = static_cast<std::size_t>(spalte);
    if (werteJe.size() <= k) werteJe.resize(k + 1, 0);
    // Reached only after the controller's answer came back, so a column whose ask raised stays at
    // 0.
    if (werteJe[k] == 0) werteJe[k] = ctrl.holdsAnyValue(ref) ? 2 : 1;
}

Zeilenbefunde::Liste::Liste(const RuntimeController& ctrl, const ReferenceList& refs) : ctrl(ctrl), refs(refs) {
    Zeilenbefunde* alle = desLaufs(ctrl);
    if (alle == nullptr) return;
    spalten.reserve(refs.size());
    for (const FieldReference& ref : refs) {
        const int k = alle->spaltennummer(ctrl, ref);
        if (k < 0) return;
        spalten.push_back(k);
    }
    allein.resize(refs.size());
    liste = alle->listennummer(spalten);
    // Set last: after an early return it is still null, and the controller answers the whole list
    // even if just one reference has no column number.
    gemeinsam = alle;
}

const ReferenceList& Zeilenbefunde::Liste::einzeln(std::size_t i) {
    if (allein[i] == nullptr) allein[i] = std::make_unique<ReferenceList>(ReferenceList{refs[i]});
    return *allein[i];
}

Zeilenbefunde* Zeilenbefunde::Liste::befunde(const IterationState& pos) const {
    // Tested at each ask, not once. A Stelle holds only indexes and key, so answers for positions
    // differing in their outer position could not be told apart.
    if (gemeinsam == nullptr || pos.getOuter() != nullptr || ctrl.getLayerMask().isNotEmpty() ||
        StraightforwardFilters::active()) {
        return nullptr;
    }
    return gemeinsam;
}

ValidationResultType Zeilenbefunde::Liste::anyGiven(const IterationState& pos) {
    Zeilenbefunde* b = befunde(pos);
    if (b == nullptr) return ctrl.anyGiven(pos, refs);
    const std::size_t p = b->position(ctrl, pos);
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        signed char r = b->gegeben(spalten[i], p);
        if (r < 0) {
            // Once column 4 was asked at position 0 and found to hold no value at all, position 1
            // gets ResultFalse without the controller.
            if (b->ohneWerte(spalten[i])) {
                r = static_cast<signed char>(ResultFalse);
            } else {
                r = static_cast<signed char>(ctrl.anyGiven(pos, einzeln(i)));
                b->gefragt(ctrl, spalten[i], refs[i]);
            }
            // The entry is looked up afresh instead of keeping a reference across the controller's
            // call, as eintrag can move entries when it grows its lists.
            b->gegeben(spalten[i], p) = r;
        }
        if (r != ResultFalse) return static_cast<ValidationResultType>(r);
    }
    return ResultFalse;
}

ValidationResultType Zeilenbefunde::Liste::allAbsent(const IterationState& pos) {
    Zeilenbefunde* b = befunde(pos);
    if (b == nullptr) return ctrl.allAbsent(pos, refs);
    const std::size_t p = b->position(ctrl, pos);
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        signed char r = b->fehlend(spalten[i], p);
        if (r < 0) {
            r = static_cast<signed char>(ctrl.allAbsent(pos, einzeln(i)));
            b->fehlend(spalten[i], p) = r;
        }
        // Columns after the first ResultFalse are not asked here and stay at -1 until an ask gets
        // that far.
        if (r == ResultFalse) return ResultFalse;
    }
    return ResultUnknown;
}

IXORationalNumber Zeilenbefunde::Liste::summe(const IterationState& pos) {
    Zeilenbefunde* b = befunde(pos);
    if (b == nullptr) return ctrl.summe(pos, refs);
    const std::size_t p = b->position(ctrl, pos);
    const Summe& bekannt = b->summe(liste, p);
    if (bekannt.marken != 0) {
        const unsigned char m = bekannt.marken;
        return IXORationalNumber(bekannt.wert, (m & 2) != 0, (m & 4) != 0, (m & 8) != 0, (m & 16) != 0);
    }
    // The whole list is summed at once and kept under its list number, so another Liste with the
    // same columns in the same order shares it. If the call raises, marken stays 0 and the next
    // ask tries again.
    IXORationalNumber v = ctrl.summe(pos, refs);
    Summe& neu = b->summe(liste, p);
    neu.wert = v.getValue();
    neu.marken = markenVon(v);
    return v;
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
