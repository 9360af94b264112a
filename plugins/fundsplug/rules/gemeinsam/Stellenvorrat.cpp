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
// keeps the storage of the largest space it held, so they are few.
constexpr std::size_t kFrei = 8;
// How many spaces a full store drops at once: the half asked least
// recently. Dropping fewer would free less storage only to make it again
// for the spaces walked next, but would keep more spaces' storage at once:
// the peak memory of a large run stays within bounds this way.
constexpr std::size_t kFallen = kRaeume / 2;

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

bool Raumstellen::gleicheStellen(const Raumstellen& andere, std::uint32_t stellen) const {
    if (andere.anzahl() != anzahl()) return false;
    const auto an = [](const Raumstellen& r, std::size_t i, unsigned k) {
        return k < r.breite ? r.stelle(i)[k] : static_cast<int>(IndexNotFound);
    };
    for (std::size_t i = 0; i < anzahl(); ++i) {
        for (std::uint32_t rest = stellen; rest != 0; rest &= rest - 1) {
            const auto k = static_cast<unsigned>(__builtin_ctz(rest));
            if (an(*this, i, k) != an(andere, i, k)) return false;
        }
    }
    return true;
}

const Raumstellen::Zwillinge& Raumstellen::zwillingeFuer(std::uint32_t stellen) {
    auto z = std::find_if(zwillinge.begin(), zwillinge.end(), [&](const Zwillinge& w) { return w.stellen == stellen; });
    if (z == zwillinge.end()) {
        zwillinge.emplace_back();
        z = std::prev(zwillinge.end());
        z->stellen = stellen;
    }
    if (z->loeschungen != vorrat->loeschungen) {
        z->raeume.clear();
        z->bisStand = 0;
        z->loeschungen = vorrat->loeschungen;
    }
    if (z->bisStand < vorrat->neuesterStand) {
        for (const auto& eintrag : vorrat->raeume) {
            const Raumstellen* r = eintrag.second.get();
            if (r == nullptr || r == this || r->stand <= z->bisStand || !gleicheStellen(*r, stellen)) continue;
            z->raeume.emplace_back(r, r->stand);
        }
        z->bisStand = vorrat->neuesterStand;
    }
    return *z;
}

template <typename T>
const T* Raumstellen::vomZwilling(std::vector<std::unique_ptr<T>> Raumstellen::*liste, int nummer,
                                  std::uint32_t stellen) {
    if (vorrat == nullptr) return nullptr;
    const auto n = static_cast<std::size_t>(nummer);
    for (const auto& [r, standDann] : zwillingeFuer(stellen).raeume) {
        if (r->stand != standDann) continue;
        const std::vector<std::unique_ptr<T>>& eintraege = r->*liste;
        if (n < eintraege.size() && eintraege[n] != nullptr && eintraege[n]->stand == standDann) {
            return eintraege[n].get();
        }
    }
    return nullptr;
}

Raumstellen::Antworten& Raumstellen::antwortenFuer(int nummer, std::uint32_t stellen) {
    return eintragFuer(antworten, nummer, [&](Antworten& a) {
        if (const Antworten* z = vomZwilling(&Raumstellen::antworten, nummer, stellen)) {
            a.bits = z->bits;
            a.letzte = z->letzte;
            a.letzteAntwort = z->letzteAntwort;
            return;
        }
        a.bits.assign(3 * woerter(), 0);
        a.letzte = 0;
        a.letzteAntwort = 0;
    });
}

Raumstellen::Funde& Raumstellen::funde(int nummer, std::uint32_t stellen) {
    return eintragFuer(fundlisten, nummer, [&](Funde& f) {
        if (const Funde* z = vomZwilling(&Raumstellen::fundlisten, nummer, stellen)) {
            f.bits = z->bits;
            f.werte = z->werte;
            return;
        }
        f.bits.assign(2 * woerter(), 0);
        f.werte.resize(anzahl());
    });
}

Raumstellen::Zahlen& Raumstellen::zahlen(int nummer) {
    return eintragFuer(zahlenlisten, nummer, [this](Zahlen& neu) {
        neu.platz.assign(anzahl(), 0);
        neu.werte.clear();
    });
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
    zwillinge.clear();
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
        ++loeschungen;
        gefundenGilt = false;
    }
}

void Stellenvorrat::loesche(std::unique_ptr<Raumstellen>& raum) {
    if (raum == nullptr) return;
    if (frei.size() < kFrei) {
        frei.push_back(std::move(raum));
        return;
    }
    raum.reset();
    ++loeschungen;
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
        // Drops the kFallen asked least recently, and at least one: spaces
        // whose walk raised all count as asked never, and may be more.
        std::vector<std::uint64_t> zeiten;
        zeiten.reserve(raeume.size());
        for (const auto& r : raeume) zeiten.push_back(r.second != nullptr ? r.second->zuletzt : 0);
        const auto letzte = zeiten.begin() + static_cast<std::ptrdiff_t>(std::min(kFallen, zeiten.size()) - 1);
        std::nth_element(zeiten.begin(), letzte, zeiten.end());
        const std::uint64_t grenze = *letzte;
        gefundenGilt = false;
        for (auto it = raeume.begin(); it != raeume.end();) {
            const std::uint64_t z = it->second != nullptr ? it->second->zuletzt : 0;
            if (z > grenze) {
                ++it;
                continue;
            }
            loesche(it->second);
            it = raeume.erase(it);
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
    raum->vorrat = this;
    neuesterStand = raum->stand;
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
        // A space not kept stands as null (loesche leaves it so), and its
        // rules walk it themselves.
        loesche(raum);
    }
    Schluessel schluessel{index, wildcard, space.getLower(), space.getUpper()};
    gefunden = raeume.emplace(std::move(schluessel), std::move(raum)).first;
    gefundenGilt = true;
    return gefunden->second.get();
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
