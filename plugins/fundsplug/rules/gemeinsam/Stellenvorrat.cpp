#include "rules/gemeinsam/Stellenvorrat.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "ruleruntime/core/IterationSpaceIterator.h"
#include "ruleruntime/core/RtInternalIdentifier.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// The key the run's context keeps the store under.
const char kVorrat = 0;

// How many spaces' positions are kept at most: those of one investor's
// rules with room to spare.
constexpr std::size_t kRaeume = 24;
// How many of the spaces dropped are kept for the spaces walked next: each
// keeps the storage of the largest space it held, so they are few. A full
// store drops no more than that many at once, so that none of its storage
// is freed only to be made again for the spaces walked next.
constexpr std::size_t kFrei = 8;

}  // namespace

// In the storage of an earlier stand's entry where there is one.
template <typename T, typename Mache>
T& Raumstellen::eintragFuer(std::vector<std::unique_ptr<T>>& liste, int nummer, Mache&& mache) {
    const auto n = static_cast<std::size_t>(nummer);
    if (n >= liste.size()) liste.resize(n + 1);
    if (liste[n] == nullptr) liste[n] = std::make_unique<T>();
    T& eintrag = *liste[n];
    if (eintrag.stand != stand) {
        mache(eintrag);
        eintrag.stand = stand;
    }
    return eintrag;
}

Raumstellen::Antworten& Raumstellen::antwortenFuer(int nummer) {
    return eintragFuer(antworten, nummer, [this](Antworten& a) {
        a.gefragt.assign(woerter(), 0);
        a.wahr[0].assign(woerter(), 0);
        a.wahr[1].assign(woerter(), 0);
        a.letzte = 0;
        a.letzteAntwort = 0;
    });
}

Raumstellen::Funde& Raumstellen::funde(int nummer) {
    return eintragFuer(fundlisten, nummer, [this](Funde& f) {
        f.gesucht.assign(woerter(), 0);
        f.schlicht.assign(woerter(), 0);
        f.werte.resize(anzahl());
    });
}

const IXORationalNumber* Raumstellen::zahl(int nummer, std::size_t i) const {
    const auto n = static_cast<std::size_t>(nummer);
    if (n >= zahlen.size() || zahlen[n] == nullptr || zahlen[n]->stand != stand) return nullptr;
    const Zahlen& z = *zahlen[n];
    return (z.gelesen[i / 64] >> (i % 64) & 1) != 0 ? &z.werte[i] : nullptr;
}

void Raumstellen::merkeZahl(int nummer, std::size_t i, const IXORationalNumber& zahl) {
    Zahlen& z = eintragFuer(zahlen, nummer, [this](Zahlen& neu) {
        neu.gelesen.assign(woerter(), 0);
        neu.werte.resize(anzahl());
    });
    z.werte[i] = zahl;
    z.gelesen[i / 64] |= std::uint64_t{1} << (i % 64);
}

std::uint64_t Raumstellen::neuerStand() {
    static std::uint64_t zuletzt = 0;
    return ++zuletzt;
}

void Raumstellen::leere() {
    breite = 0;
    indizes.clear();
    wechsel.clear();
    semantisch = 0;
    stand = neuerStand();
}

Stellenvorrat* Stellenvorrat::von(const RuntimeController& ctrl) {
    ValidationContext* context = ctrl.getContext();
    if (context == nullptr) return nullptr;
    Stellenvorrat* vorrat = &context->runCache<Stellenvorrat>(&kVorrat);
    vorrat->pruefeStand(ctrl);
    return vorrat;
}

void Stellenvorrat::pruefeStand(const RuntimeController& ctrl) {
    if (outdatedFor(&ctrl, ctrl.getContext()->getGeneration())) {
        raeume.clear();
        gefundenGilt = false;
    }
}

int Stellenvorrat::nummer(const std::string& test) {
    return nummern.emplace(test, static_cast<int>(nummern.size())).first->second;
}

Raumstellen* Stellenvorrat::stellen(const IterationSpace& space) {
    if (space.getFilter() != nullptr || space.getOuter() != nullptr || space.getKeyLayer() >= 0 ||
        !space.getFixedKey().empty()) {
        return nullptr;
    }
    const void* const index = space.getInstanceIndex();
    const int wildcard = space.getWildcardLayer();
    const auto sicht = std::tie(index, wildcard, space.getLower(), space.getUpper());
    ++uhr;
    // The rules of a position mostly walk the space the rule before walked.
    const auto da = gefundenGilt && gefunden->first == sicht ? gefunden : raeume.find(sicht);
    if (da != raeume.end()) {
        gefunden = da;
        gefundenGilt = true;
        if (da->second != nullptr) da->second->zuletzt = uhr;
        return da->second.get();
    }
    if (raeume.size() >= kRaeume) {
        // Drops the kFrei asked least recently, and at least one: spaces
        // whose walk raised all count as asked never, and may be more.
        std::vector<std::uint64_t> zeiten;
        zeiten.reserve(raeume.size());
        for (const auto& r : raeume) zeiten.push_back(r.second != nullptr ? r.second->zuletzt : 0);
        const auto letzte = zeiten.begin() + static_cast<std::ptrdiff_t>(std::min(kFrei, zeiten.size()) - 1);
        std::nth_element(zeiten.begin(), letzte, zeiten.end());
        const std::uint64_t grenze = *letzte;
        for (auto it = raeume.begin(); it != raeume.end();) {
            const std::uint64_t z = it->second != nullptr ? it->second->zuletzt : 0;
            if (z > grenze) {
                ++it;
                continue;
            }
            if (it->second != nullptr && frei.size() < kFrei) frei.push_back(std::move(it->second));
            it = raeume.erase(it);
            gefundenGilt = false;
        }
    }
    std::unique_ptr<Raumstellen> raum;
    if (frei.empty()) {
        raum = std::make_unique<Raumstellen>();
    } else {
        raum = std::move(frei.back());
        frei.pop_back();
        raum->leere();
    }
    raum->breite = space.getLower().size();
    raum->zuletzt = uhr;
    bool brauchbar = raum->breite > 0;
    try {
        IterationState state;
        for (IterationSpaceIterator it = space.begin(); brauchbar && it.hasNext();) {
            it.next(state);
            brauchbar =
                state.getKey().empty() && state.getOuter() == nullptr && state.getIndexes().size() == raum->breite;
            raum->indizes.insert(raum->indizes.end(), state.getIndexes().begin(), state.getIndexes().end());
        }
    } catch (const std::runtime_error&) {
        // The rule's own walk raises the same and reports it.
        brauchbar = false;
    }
    if (brauchbar) {
        // Beyond 255 layers the first 255 alike stand for all of them.
        raum->wechsel.assign(raum->anzahl(), 0);
        for (std::size_t i = 0; i < raum->anzahl(); ++i) {
            const int* hier = raum->stelle(i);
            for (std::size_t k = 0; k < raum->breite && k < 32; ++k) {
                if (hier[k] == IndexSemantic) raum->semantisch |= 1u << k;
            }
            if (i == 0) continue;
            const int* vorher = raum->stelle(i - 1);
            std::size_t k = 0;
            while (k < raum->breite && k < 255 && vorher[k] == hier[k]) ++k;
            raum->wechsel[i] = static_cast<std::uint8_t>(k);
        }
    } else {
        // A space not kept stands as null, and its rules walk it themselves.
        if (frei.size() < kFrei) frei.push_back(std::move(raum));
        raum.reset();
    }
    Schluessel schluessel{index, wildcard, space.getLower(), space.getUpper()};
    gefunden = raeume.emplace(std::move(schluessel), std::move(raum)).first;
    gefundenGilt = true;
    return gefunden->second.get();
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
