#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_STELLENVORRAT_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_STELLENVORRAT_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RationalNumber.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/core/ValueStore.h"

// What the chain rules of a run share: the positions of each space they
// walk, and per test of a field of one place the positions where the test
// holds. No value is stored while the rules run, so both hold from the
// first chain rule of a run to the last; they are worked out again when the
// context's generation or the asking controller changed.
namespace tazu_invstg51feststellung_4::gemeinsam {

// A set of positions of a space by their number in the walk's order.
using Stellenmenge = std::vector<std::uint64_t>;

class Stellenvorrat;

// The positions of one space, in the order its walk visits them.
class Raumstellen {
public:
    std::size_t anzahl() const { return breite == 0 ? 0 : indizes.size() / breite; }
    std::size_t getBreite() const { return breite; }
    const int* stelle(std::size_t i) const { return indizes.data() + i * breite; }
    std::size_t woerter() const { return (anzahl() + 63) / 64; }

    // Narrows kandidaten to the positions where answer `antwort` (0 or 1)
    // of test holds: test answers two questions at once, as bits 0 and 1 of
    // its result, asked with the position's number i (its indexes are
    // stelle(i)).
    // test is asked once per run and position for the test's number
    // (Stellenvorrat::nummer), only at the positions asked for; it answers
    // the same at positions with the same indexes at the state positions
    // of stellen (bit k: state index k), and is not asked again where none
    // of them changed since the last position it was asked at.
    // A test that answers the same at every position (fest) is asked once,
    // at the first position asked for. Where another kept space has the
    // same positions on the layers of stellen, what it learnt of the test
    // holds here too, and the test is asked only where neither asked it.
    template <typename Test>
    void menge(int nummer, int antwort, std::uint32_t stellen, Stellenmenge& kandidaten, Test&& test,
               bool fest = false);

    // The layers (bit k: layer k, below 32) on which some position carries
    // the semantic marker.
    std::uint32_t semantischeSchichten() const { return semantisch; }

    // What the store holds under the identifier a field names at each
    // position, looked up once per run: fund(i, finde) calls finde() at
    // the first asking at position i for the Fund, and every later asking
    // at i reads it.
    struct Fund {
        bool schlicht = false;  // the identifier carries no semantic index
        const morvelrules_48_0::StoredValue* wert = nullptr;  // the value under it (schlicht only); null: none
    };
    class Funde {
    public:
        template <typename Finde>
        Fund fund(std::size_t i, Finde&& finde) {
            const std::uint64_t bit = std::uint64_t{1} << (i % 64);
            const std::size_t w = 2 * (i / 64);
            if ((bits[w] & bit) != 0) return Fund{(bits[w + 1] & bit) != 0, werte[i]};
            const Fund neu = finde();
            werte[i] = neu.wert;
            if (neu.schlicht) bits[w + 1] |= bit;
            bits[w] |= bit;
            return neu;
        }

    private:
        friend class Raumstellen;
        std::uint64_t stand = 0;  // the Raumstellen's stand it was made for
        // Per word of positions two words side by side: the positions
        // looked up, and those where the identifier is schlicht.
        Stellenmenge bits;
        std::vector<const morvelrules_48_0::StoredValue*> werte;
    };
    // Those of the field of that number (Stellenvorrat::nummer), whose
    // identifier takes the layers of stellen from the position; they stay
    // where they are while the stand is the same.
    Funde& funde(int nummer, std::uint32_t stellen);
    std::uint64_t getStand() const { return stand; }

    // The numbers a field (or an amount) was read as at the positions:
    // zahl(i) is empty where position i was not read yet, and merke keeps
    // the number read there for every chain of the run.
    class Zahlen {
    public:
        std::optional<morvelrules_48_0::IXORationalNumber> zahl(std::size_t i) const {
            if (platz[i] == 0) return std::nullopt;
            const Gelesen& g = werte[platz[i] - 1];
            return morvelrules_48_0::IXORationalNumber(g.wert, (g.marken & 1) != 0, (g.marken & 2) != 0,
                                                       (g.marken & 4) != 0, (g.marken & 8) != 0);
        }
        void merke(std::size_t i, const morvelrules_48_0::IXORationalNumber& zahl) {
            const Gelesen g{zahl.getValue(),
                            static_cast<unsigned char>((zahl.isUndefined() ? 1 : 0) | (zahl.mayBeGreater() ? 2 : 0) |
                                                       (zahl.mayBeLess() ? 4 : 0) | (zahl.isEmptyMark() ? 8 : 0))};
            if (platz[i] != 0) {
                werte[platz[i] - 1] = g;
                return;
            }
            werte.push_back(g);
            platz[i] = static_cast<std::uint32_t>(werte.size());
        }

    private:
        friend class Raumstellen;
        // A number as its value and its four marks, which are all it holds.
        struct Gelesen {
            morvelrules_48_0::RationalNumber wert;
            unsigned char marken = 0;
        };
        std::uint64_t stand = 0;  // the Raumstellen's stand it was made for
        // Per position the place of its number in werte + 1 (0: not read):
        // most fields are read at few of a space's positions, so only the
        // numbers read are kept, as plain records.
        std::vector<std::uint32_t> platz;
        std::vector<Gelesen> werte;
    };
    // Those of the field (or amount) of that number (Stellenvorrat::nummer);
    // they stay where they are while the stand is the same.
    Zahlen& zahlen(int nummer);

private:
    friend class Stellenvorrat;
    // Makes these the positions of another space, with nothing asked yet;
    // the lists of answers, numbers and values found keep their storage
    // for the new space's tests.
    void leere();
    // The entry of a number in a list by number, made by mache at its
    // first asking at this stand.
    template <typename T, typename Mache>
    T& eintragFuer(std::vector<std::unique_ptr<T>>& liste, int nummer, Mache&& mache);

    // The kept spaces whose positions are these, one by one, on the layers
    // of a mask (bit k: layer k, an index beyond a space's layers naming
    // none): a test or field that takes those layers from the position
    // answers at each of their positions as at the same one here. Each
    // with its stand when compared: once the stand moved on, it holds
    // another space.
    struct Zwillinge {
        std::uint32_t stellen = 0;
        std::uint64_t bisStand = 0;     // the spaces of later stands are not compared yet
        std::uint64_t loeschungen = 0;  // Stellenvorrat::loeschungen when compared
        std::vector<std::pair<const Raumstellen*, std::uint64_t>> raeume;
    };
    const Zwillinge& zwillingeFuer(std::uint32_t stellen);
    bool gleicheStellen(const Raumstellen& andere, std::uint32_t stellen) const;
    // The entry of that number in the list of a twin for stellen, made at
    // that twin's present stand; null where none has one.
    template <typename T>
    const T* vomZwilling(std::vector<std::unique_ptr<T>> Raumstellen::*liste, int nummer, std::uint32_t stellen);

    std::size_t breite = 0;
    std::vector<int> indizes;  // breite indexes per position
    // By position, the first layer whose index differs from the position
    // before it (breite where none does; 0 at the first position).
    std::vector<std::uint8_t> wechsel;
    std::uint32_t semantisch = 0;
    // New at each leere, and never that of another Raumstellen: an entry
    // below made at another stand (a new one at none) is one of an earlier
    // space, and is made anew at its first asking.
    static std::uint64_t neuerStand();
    std::uint64_t stand = neuerStand();
    struct Antworten {
        std::uint64_t stand = 0;
        // Per word of positions three words, side by side as the walk
        // reads them: the positions test was asked at, and those where
        // each answer holds.
        Stellenmenge bits;
        std::uint64_t& gefragt(std::size_t w) { return bits[3 * w]; }
        std::uint64_t& wahr(unsigned antwort, std::size_t w) { return bits[3 * w + 1 + antwort]; }
        std::size_t letzte = 0;  // the position asked last, and its answers
        unsigned letzteAntwort = 0;
    };
    std::vector<std::unique_ptr<Antworten>> antworten;  // by test number; null: not asked yet
    Antworten& antwortenFuer(int nummer, std::uint32_t stellen);
    // Whether position i has the same indexes as position j at stellen.
    // Where j is the position before i, the first layer they differ on
    // tells it for every layer up to that one.
    bool gleich(std::size_t i, std::size_t j, std::uint32_t stellen) const {
        const int* a = stelle(i);
        const int* b = stelle(j);
        std::uint32_t rest = stellen;
        if (i == j + 1) {
            const std::uint32_t w = wechsel[i];
            if (w >= 32) return true;
            if ((rest >> w & 1u) != 0 && w < breite) return false;
            rest = w < 31 ? rest & ~((2u << w) - 1) : 0;
        }
        for (; rest != 0; rest &= rest - 1) {
            const auto k = static_cast<std::size_t>(__builtin_ctz(rest));
            if (k < breite && a[k] != b[k]) return false;
        }
        return true;
    }
    std::vector<std::unique_ptr<Zahlen>> zahlenlisten;  // by field number; null: not read yet
    std::vector<std::unique_ptr<Funde>> fundlisten;  // by field number; null: not looked up yet
    std::uint64_t zuletzt = 0;                          // when last handed out
    const Stellenvorrat* vorrat = nullptr;  // the store keeping it, where its twins are found
    std::vector<Zwillinge> zwillinge;       // by mask, for this stand
};

class Stellenvorrat : public morvelrules_48_0::ValidationContext::RunCache {
public:
    // The run's store of the controller's context; null without a context.
    static Stellenvorrat* von(const morvelrules_48_0::RuntimeController& ctrl);

    // The positions the walk of the space visits, walked at the first
    // asking; null for a space this store does not keep (a row filter, an
    // outer position, a key layer) or whose walk raised. The positions of
    // the spaces asked least recently are dropped when many are kept (the
    // rules run investor by investor).
    Raumstellen* stellen(const morvelrules_48_0::IterationSpace& space);

    // The number of a test by the text that names it; the same text gets
    // the same number in every run.
    int nummer(const std::string& test);

    // The k-th of the sets of positions a rule call works out its chain's
    // plan in, kept for the run so that no call makes sets of its own; it
    // stays where it is while the store lives.
    Stellenmenge& menge(std::size_t k) {
        if (k >= mengen.size()) mengen.resize(k + 1);
        return mengen[k];
    }

private:
    friend class Raumstellen;
    void pruefeStand(const morvelrules_48_0::RuntimeController& ctrl);
    // Keeps the positions of a space dropped for the spaces walked next,
    // where there is room, or frees them; every list of twins made before
    // a space is freed is made anew.
    void loesche(std::unique_ptr<Raumstellen>& raum);

    using Schluessel = std::tuple<const void*, int, std::vector<int>, std::vector<int>>;
    std::uint64_t uhr = 0;
    std::map<Schluessel, std::unique_ptr<Raumstellen>, std::less<>> raeume;  // null: not kept
    // The space found last, while it is kept.
    std::map<Schluessel, std::unique_ptr<Raumstellen>, std::less<>>::iterator gefunden;
    bool gefundenGilt = false;
    // The positions of spaces dropped, kept for the spaces walked next.
    std::vector<std::unique_ptr<Raumstellen>> frei;
    std::map<std::string, int> nummern;
    std::deque<Stellenmenge> mengen;
    // How many kept positions were freed (the lists of twins must not name
    // them), and the stand of the space walked last.
    std::uint64_t loeschungen = 0;
    std::uint64_t neuesterStand = 0;
};

template <typename Test>
void Raumstellen::menge(int nummer, int antwort, std::uint32_t stellen, Stellenmenge& kandidaten, Test&& test,
                        bool fest) {
    Antworten& a = antwortenFuer(nummer, stellen);
    // The last answer holds where the position asked last was asked in
    // this run and the indexes at stellen are the same.
    bool frisch = a.bits.empty() || (a.gefragt(a.letzte / 64) >> (a.letzte % 64) & 1) == 0;
    for (std::size_t w = 0; w < kandidaten.size(); ++w) {
        if (fest) {
            // A word's open positions at once, with the answer of the first.
            const std::uint64_t offen = kandidaten[w] & ~a.gefragt(w);
            if (offen == 0) continue;
            if (frisch) a.letzteAntwort = test(w * 64 + static_cast<std::size_t>(__builtin_ctzll(offen)));
            frisch = false;
            a.letzte = w * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(offen));
            a.gefragt(w) |= offen;
            if (a.letzteAntwort & 1u) a.wahr(0, w) |= offen;
            if (a.letzteAntwort & 2u) a.wahr(1, w) |= offen;
            continue;
        }
        for (std::uint64_t offen = kandidaten[w] & ~a.gefragt(w); offen != 0; offen &= offen - 1) {
            const std::size_t i = w * 64 + static_cast<std::size_t>(__builtin_ctzll(offen));
            if (frisch || !gleich(i, a.letzte, stellen)) a.letzteAntwort = test(i);
            frisch = false;
            a.letzte = i;
            const std::uint64_t bit = std::uint64_t{1} << (i % 64);
            a.gefragt(w) |= bit;
            if (a.letzteAntwort & 1u) a.wahr(0, w) |= bit;
            if (a.letzteAntwort & 2u) a.wahr(1, w) |= bit;
        }
    }
    const unsigned welche = antwort != 0 ? 1 : 0;
    for (std::size_t w = 0; w < kandidaten.size(); ++w) kandidaten[w] &= a.wahr(welche, w);
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
