#include "tazuixo2/model/IXOWerte.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace tazu::ixo2 {

namespace {

using Eintrag = IXOWerte::Eintrag;

// The order of the keys behind their path: Usb number, then indexes.
bool stelleVor(const IXOIdentifier& a, const IXOIdentifier& b) {
    if (a.getUsb() != b.getUsb())
        return a.getUsb() < b.getUsb();
    const std::vector<int>& x = a.getIndices();
    const std::vector<int>& y = b.getIndices();
    return &x != &y && x < y;
}

std::size_t hashOf(const IXOIdentifier& id) {
    std::size_t h = std::hash<std::string>()(id.getPath()) ^
                    static_cast<std::size_t>(static_cast<unsigned>(id.getUsb())) * 0x9E3779B97F4A7C15ull;
    for (const int i : id.getIndices())
        h = (h ^ static_cast<unsigned>(i)) * 0x100000001B3ull + (h >> 29);
    return h;
}

// Numbers the parts (paths or positions) of keys in the order they are
// first seen, told apart by their address; ranks them by their content
// then, equal contents sharing a rank.
class Nummerierung {
public:
    std::uint32_t nummer(const void* teil, const IXOIdentifier& id) {
        if (teil == letzter)
            return letzteNummer;
        const auto [it, neu] = nummern.emplace(teil, static_cast<std::uint32_t>(erste.size()));
        if (neu)
            erste.push_back(&id);
        letzter = teil;
        letzteNummer = it->second;
        return letzteNummer;
    }

    template <typename Less>
    std::vector<std::uint32_t> raenge(Less less) const {
        std::vector<std::uint32_t> folge(erste.size());
        std::iota(folge.begin(), folge.end(), 0u);
        // A payload mostly gives them in rising order.
        const auto vor = [&](std::uint32_t a, std::uint32_t b) { return less(*erste[a], *erste[b]); };
        if (!std::is_sorted(folge.begin(), folge.end(), vor))
            std::sort(folge.begin(), folge.end(), vor);
        std::vector<std::uint32_t> rang(erste.size());
        std::uint32_t r = 0;
        for (std::size_t j = 0; j < folge.size(); ++j) {
            if (j > 0 && less(*erste[folge[j - 1]], *erste[folge[j]]))
                ++r;
            rang[folge[j]] = r;
        }
        return rang;
    }

private:
    std::unordered_map<const void*, std::uint32_t> nummern;
    // For each number the first key seen with that part.
    std::vector<const IXOIdentifier*> erste;
    const void* letzter = nullptr;
    std::uint32_t letzteNummer = 0;
};

// How far ahead the values are fetched while they are moved into order.
constexpr std::size_t kVoraus = 8;

} // namespace

// The appended values by their identifiers, so that a value that must not
// replace another learns whether one is there without a walk.
class IXOWerte::Nachlauf {
public:
    static constexpr std::size_t kKeine = static_cast<std::size_t>(-1);

    explicit Nachlauf(const std::vector<Eintrag>& eintraege)
        : stellen(16, Hash{&eintraege}, Gleich{&eintraege}) {}

    // The place of the value last appended under the identifier of the
    // value at pos, kKeine when there is none.
    std::size_t finde(std::size_t pos) const {
        const auto it = stellen.find(pos);
        return it == stellen.end() ? kKeine : *it;
    }
    // The value at pos is the one last appended under its identifier.
    void merke(std::size_t pos) {
        const auto it = stellen.find(pos);
        if (it != stellen.end())
            stellen.erase(it);
        stellen.insert(pos);
    }

private:
    struct Hash {
        const std::vector<Eintrag>* eintraege;
        std::size_t operator()(std::size_t pos) const { return hashOf((*eintraege)[pos].first); }
    };
    struct Gleich {
        const std::vector<Eintrag>* eintraege;
        bool operator()(std::size_t a, std::size_t b) const { return (*eintraege)[a].first == (*eintraege)[b].first; }
    };
    std::unordered_set<std::size_t, Hash, Gleich> stellen;
};

IXOWerte::IXOWerte() = default;

IXOWerte::IXOWerte(const IXOWerte& other) : eintraege((other.ordne(), other.eintraege)), geordnet(eintraege.size()) {}

// The index of appended values refers to the array it was made for.
IXOWerte::IXOWerte(IXOWerte&& other) noexcept
    : eintraege(std::move(other.eintraege)), geordnet(other.geordnet) {
    other.clear();
}

IXOWerte& IXOWerte::operator=(const IXOWerte& other) {
    if (this != &other) {
        other.ordne();
        eintraege = other.eintraege;
        geordnet = eintraege.size();
        nachlauf.reset();
    }
    return *this;
}

IXOWerte& IXOWerte::operator=(IXOWerte&& other) noexcept {
    if (this != &other) {
        eintraege = std::move(other.eintraege);
        geordnet = other.geordnet;
        nachlauf.reset();
        other.clear();
    }
    return *this;
}

IXOWerte::~IXOWerte() = default;

void IXOWerte::clear() {
    eintraege.clear();
    geordnet = 0;
    nachlauf.reset();
}

IXOWerte::const_iterator IXOWerte::find(const morvelrules_48_0::IIdentifier& identifier) const {
    ordne();
    if (!eintraege.empty()) {
        // A key handed out by a walk of these values names its own place.
        const morvelrules_48_0::IIdentifier* erster = &eintraege.front().first;
        const std::uintptr_t abstand =
            reinterpret_cast<std::uintptr_t>(&identifier) - reinterpret_cast<std::uintptr_t>(erster);
        if (abstand < eintraege.size() * sizeof(Eintrag) && abstand % sizeof(Eintrag) == 0) {
            const const_iterator it = eintraege.begin() + static_cast<std::ptrdiff_t>(abstand / sizeof(Eintrag));
            if (static_cast<const morvelrules_48_0::IIdentifier*>(&it->first) == &identifier)
                return it;
        }
    }
    return suche(identifier);
}

IXOWerte::const_iterator IXOWerte::suche(const morvelrules_48_0::IIdentifier& identifier) const {
    const auto ende = eintraege.begin() + static_cast<std::ptrdiff_t>(geordnet);
    const auto it = std::lower_bound(eintraege.begin(), ende, identifier, [](const Eintrag& e, const auto& id) {
        return IXOIdentifierLess()(e.first, id);
    });
    return it != ende && !IXOIdentifierLess()(identifier, it->first) ? it : eintraege.end();
}

void IXOWerte::setzen(IXOIdentifier key, const std::string& wert) {
    if (nachlaufLeer()) {
        if (eintraege.empty() || eintraege.back().first < key) {
            eintraege.push_back(Eintrag{std::move(key), wert});
            ++geordnet;
            return;
        }
        const auto it = suche(key);
        if (it != eintraege.end()) {
            eintraege[static_cast<std::size_t>(it - eintraege.begin())].second = wert;
            return;
        }
    }
    eintraege.push_back(Eintrag{std::move(key), wert});
    if (nachlauf) {
        const std::size_t neu = eintraege.size() - 1;
        const std::size_t frueher = nachlauf->finde(neu);
        if (frueher == Nachlauf::kKeine) {
            nachlauf->merke(neu);
        } else {
            eintraege[frueher].second = std::move(eintraege.back().second);
            eintraege.pop_back();
        }
    }
}

std::pair<IXOWerte::const_iterator, bool> IXOWerte::emplace(IXOIdentifier key, std::string wert) {
    if (nachlaufLeer()) {
        if (eintraege.empty() || eintraege.back().first < key) {
            eintraege.push_back(Eintrag{std::move(key), std::move(wert)});
            ++geordnet;
            return {eintraege.end() - 1, true};
        }
        const auto vorhanden = suche(key);
        if (vorhanden != eintraege.end())
            return {vorhanden, false};
    }
    if (!nachlauf) {
        nachlauf = std::make_unique<Nachlauf>(eintraege);
        for (std::size_t pos = geordnet; pos < eintraege.size(); ++pos)
            nachlauf->merke(pos);
    }
    // An appended value under the key is newer than one in order.
    eintraege.push_back(Eintrag{std::move(key), std::move(wert)});
    const std::size_t neu = eintraege.size() - 1;
    const std::size_t frueher = nachlauf->finde(neu);
    if (frueher != Nachlauf::kKeine) {
        eintraege.pop_back();
        return {eintraege.begin() + static_cast<std::ptrdiff_t>(frueher), false};
    }
    const auto vorhanden = suche(eintraege.back().first);
    if (vorhanden != eintraege.end()) {
        eintraege.pop_back();
        return {vorhanden, false};
    }
    nachlauf->merke(neu);
    return {eintraege.end() - 1, true};
}

void IXOWerte::ordneNachlauf() const {
    nachlauf.reset();
    const std::size_t vorne = geordnet;
    const std::size_t k = eintraege.size() - vorne;
    const auto schluessel = [&](std::size_t i) -> const IXOIdentifier& { return eintraege[vorne + i].first; };

    // The order of the appended values as one number each: the rank of its
    // path above the rank of its position (Usb number and indexes). Keys of
    // a block share the text of a path and the position of a row, so each
    // of them is ranked once, not compared at every step.
    Nummerierung pfade;
    Nummerierung stellen;
    std::vector<std::uint64_t> rang(k);
    for (std::size_t i = 0; i < k; ++i) {
        const IXOIdentifier& id = schluessel(i);
        rang[i] = static_cast<std::uint64_t>(pfade.nummer(&id.getPath(), id)) << 32 | stellen.nummer(&id.getIndices(), id);
    }
    const std::vector<std::uint32_t> pfadRang =
        pfade.raenge([](const IXOIdentifier& a, const IXOIdentifier& b) { return a.getPath() < b.getPath(); });
    const std::vector<std::uint32_t> stellenRang = stellen.raenge(stelleVor);
    std::size_t raenge = 0;
    for (std::uint64_t& r : rang) {
        const std::uint32_t pfad = pfadRang[r >> 32];
        raenge = std::max<std::size_t>(raenge, pfad + 1);
        r = static_cast<std::uint64_t>(pfad) << 32 | stellenRang[r & 0xFFFFFFFFu];
    }

    // The appended values by path, each path's in the order they came,
    // which is usually their order; a stable sort keeps those under one
    // identifier in the order they came.
    std::vector<std::uint32_t> folge(k);
    {
        std::vector<std::size_t> naechste(raenge + 1, 0);
        for (const std::uint64_t r : rang)
            ++naechste[(r >> 32) + 1];
        std::partial_sum(naechste.begin(), naechste.end(), naechste.begin());
        for (std::size_t i = 0; i < k; ++i)
            folge[naechste[rang[i] >> 32]++] = static_cast<std::uint32_t>(i);
    }
    const auto vor = [&](std::uint32_t a, std::uint32_t b) { return rang[a] < rang[b]; };
    if (!std::is_sorted(folge.begin(), folge.end(), vor))
        std::stable_sort(folge.begin(), folge.end(), vor);

    // Merged with the values in order before; of the values under one
    // identifier the one stored last stays.
    std::vector<Eintrag> neu;
    neu.reserve(eintraege.size());
    std::size_t alt = 0;
    for (std::size_t p = 0; p < k; ++p) {
        const std::uint32_t i = folge[p];
        if (p + 1 < k && rang[folge[p + 1]] == rang[i])
            continue;
        if (p + kVoraus < k)
            __builtin_prefetch(&eintraege[vorne + folge[p + kVoraus]]);
        Eintrag& e = eintraege[vorne + i];
        while (alt < vorne && eintraege[alt].first < e.first)
            neu.push_back(std::move(eintraege[alt++]));
        if (alt < vorne && !(e.first < eintraege[alt].first))
            ++alt;
        neu.push_back(std::move(e));
    }
    while (alt < vorne)
        neu.push_back(std::move(eintraege[alt++]));
    if (neu.capacity() - neu.size() > neu.size() / 8)
        neu.shrink_to_fit();
    eintraege.swap(neu);
    geordnet = eintraege.size();
}

bool IXOWerte::operator==(const IXOWerte& other) const {
    ordne();
    other.ordne();
    return eintraege == other.eintraege;
}

} // namespace tazu::ixo2
