#include "tazuixo2/model/IXOWerte.h"

#include "tazuixo2/model/IdentifierParts.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace tazu::ixo2 {

namespace {

using Eintrag = IXOWerte::Eintrag;

// The order of positions (Usb number, then indexes) behind one path.
bool stelleVor(int usbA, const std::vector<int>& x, int usbB, const std::vector<int>& y) {
    if (usbA != usbB)
        return usbA < usbB;
    if (&x == &y)
        return false;
    // The indexes as std::lexicographical_compare would.
    const std::size_t n = std::min(x.size(), y.size());
    const std::size_t i = sameLeadingIndexes(x.data(), y.data(), n);
    if (i < n)
        return x[i] < y[i];
    return x.size() < y.size();
}

// The order of the keys behind their path.
bool stelleVor(const IXOIdentifier& a, const IXOIdentifier& b) {
    return stelleVor(a.getUsb(), a.getIndices(), b.getUsb(), b.getIndices());
}

std::size_t hashOf(const IXOIdentifier& id) {
    return positionHash(id.getIndices(), id.getUsb(), std::hash<std::string>()(id.getPath()));
}

// How far ahead the values are fetched while they are moved into order.
constexpr std::size_t kVoraus = 8;

} // namespace

// The appended values, in chunks of a fixed size that never move, so that
// appending neither moves the values before nor leaves copies behind; and
// their paths, told apart by the address of their text (the keys of a
// block share it), numbered as they first come, with for each path
// whether its values came in rising order, each behind the one before. A
// payload gives a path's values so; seeing it as they come compares each
// value with its path's previous one, which was stored a row before,
// instead of comparing them all once more when they are put in order.
class IXOWerte::Zulauf {
public:
    // Of its value appended last it keeps the position, so that the next
    // value is compared with it without fetching that value, a row back.
    struct Pfad {
        const std::string* text;
        const std::vector<int>* letzteIndizes;
        int letzterUsb;
        bool steigend;
    };

    std::size_t size() const { return anzahl; }
    Eintrag& operator[](std::size_t pos) { return stuecke[pos >> kStueckBits][pos & (kStueck - 1)]; }
    const Eintrag& operator[](std::size_t pos) const { return stuecke[pos >> kStueckBits][pos & (kStueck - 1)]; }

    // Stores the value behind the others, without noting its path.
    template <typename Wert>
    void ablegen(IXOIdentifier&& key, Wert&& wert) {
        if ((anzahl & (kStueck - 1)) == 0) {
            stuecke.emplace_back();
            stuecke.back().reserve(kStueck);
        }
        stuecke.back().emplace_back(std::move(key), std::forward<Wert>(wert));
        ++anzahl;
    }
    // Takes the value stored last back, one whose path was not noted.
    IXOIdentifier zuruecknehmen() {
        IXOIdentifier key = std::move(stuecke.back().back().first);
        stuecke.back().pop_back();
        if (stuecke.back().empty())
            stuecke.pop_back();
        --anzahl;
        return key;
    }

    // Notes the path of the value stored last.
    void merken() {
        const std::size_t pos = anzahl - 1;
        const IXOIdentifier& key = (*this)[pos].first;
        const std::string* text = &key.getPath();
        // A row's values alternate between a handful of paths: those seen
        // lately are found by the address of their text first.
        Kuerzlich& kuerzlich = kuerzliche[(reinterpret_cast<std::uintptr_t>(text) >> 4) % kuerzliche.size()];
        if (kuerzlich.text != text) {
            const auto [it, neu] = nummern.try_emplace(text, static_cast<std::uint32_t>(pfade.size()));
            kuerzlich = Kuerzlich{text, it->second};
            if (neu) {
                pfade.push_back(Pfad{text, &key.getIndices(), key.getUsb(), true});
                pfadVon.push_back(kuerzlich.nummer);
                return;
            }
        }
        Pfad& pfad = pfade[kuerzlich.nummer];
        const std::vector<int>& indizes = key.getIndices();
        if (pfad.steigend && !stelleVor(pfad.letzterUsb, *pfad.letzteIndizes, key.getUsb(), indizes))
            pfad.steigend = false;
        pfad.letzteIndizes = &indizes;
        pfad.letzterUsb = key.getUsb();
        pfadVon.push_back(kuerzlich.nummer);
    }

    const std::vector<Pfad>& getPfade() const { return pfade; }
    // The number of the path of each appended value, in the order they came.
    const std::vector<std::uint32_t>& getPfadVon() const { return pfadVon; }

private:
    // 4096 values of 72 bytes: large enough a chunk for the allocator to
    // map it on its own, so that the chunks' memory goes back to the
    // system once the values are put in order, instead of staying behind
    // in the heap beside what was allocated meanwhile.
    static constexpr unsigned kStueckBits = 12;
    static constexpr std::size_t kStueck = std::size_t{1} << kStueckBits;

    std::vector<std::vector<Eintrag>> stuecke;
    std::size_t anzahl = 0;
    std::unordered_map<const std::string*, std::uint32_t> nummern;
    std::vector<Pfad> pfade;
    std::vector<std::uint32_t> pfadVon;
    struct Kuerzlich {
        const std::string* text = nullptr;
        std::uint32_t nummer = 0;
    };
    std::array<Kuerzlich, 64> kuerzliche{};
};

// The appended values by their identifiers, so that a value that must not
// replace another learns whether one is there without a walk.
class IXOWerte::Kennungen {
public:
    static constexpr std::size_t kKeine = static_cast<std::size_t>(-1);

    explicit Kennungen(const Zulauf& angehaengt) : stellen(16, Hash{&angehaengt}, Gleich{&angehaengt}) {}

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
        const Zulauf* angehaengt;
        std::size_t operator()(std::size_t pos) const { return hashOf((*angehaengt)[pos].first); }
    };
    struct Gleich {
        const Zulauf* angehaengt;
        bool operator()(std::size_t a, std::size_t b) const {
            return (*angehaengt)[a].first == (*angehaengt)[b].first;
        }
    };
    std::unordered_set<std::size_t, Hash, Gleich> stellen;
};

IXOWerte::IXOWerte() = default;

IXOWerte::IXOWerte(const IXOWerte& other) : eintraege((other.ordne(), other.eintraege)) {}

// The index of identifiers is made again when needed.
IXOWerte::IXOWerte(IXOWerte&& other) noexcept
    : eintraege(std::move(other.eintraege)), zulauf(std::move(other.zulauf)) {
    other.clear();
}

IXOWerte& IXOWerte::operator=(const IXOWerte& other) {
    if (this != &other) {
        other.ordne();
        eintraege = other.eintraege;
        zulauf.reset();
        kennungen.reset();
    }
    return *this;
}

IXOWerte& IXOWerte::operator=(IXOWerte&& other) noexcept {
    if (this != &other) {
        eintraege = std::move(other.eintraege);
        zulauf = std::move(other.zulauf);
        kennungen.reset();
        other.clear();
    }
    return *this;
}

IXOWerte::~IXOWerte() = default;

void IXOWerte::clear() {
    eintraege.clear();
    zulauf.reset();
    kennungen.reset();
}

bool IXOWerte::nachlaufLeer() const {
    return !zulauf || zulauf->size() == 0;
}

IXOWerte::Zulauf& IXOWerte::nachlauf() {
    if (!zulauf)
        zulauf = std::make_unique<Zulauf>();
    return *zulauf;
}

IXOWerte::const_iterator IXOWerte::find(const morvelrules_48_0::IIdentifier& identifier) const {
    // A key handed out by a walk of these values names its own place.
    if (const Eintrag* eigener = eigenerEintrag(identifier))
        return eintraege.begin() + (eigener - eintraege.data());
    return suche(identifier);
}

IXOWerte::const_iterator IXOWerte::suche(const morvelrules_48_0::IIdentifier& identifier) const {
    const auto it = std::lower_bound(eintraege.begin(), eintraege.end(), identifier,
                                     [](const Eintrag& e, const auto& id) { return IXOIdentifierLess()(e.first, id); });
    return it != eintraege.end() && !IXOIdentifierLess()(identifier, it->first) ? it : eintraege.end();
}

template <typename Wert>
inline void IXOWerte::anhaengen(IXOIdentifier&& key, Wert&& wert) {
    Zulauf& angehaengt = nachlauf();
    angehaengt.ablegen(std::move(key), std::forward<Wert>(wert));
    angehaengt.merken();
}

// The index of identifiers hashes places among the appended values: the
// key is put behind the last one for the look-up and taken back.
std::size_t IXOWerte::angehaengtUnter(IXOIdentifier& key) {
    Zulauf& angehaengt = nachlauf();
    angehaengt.ablegen(std::move(key), std::string());
    const std::size_t frueher = kennungen->finde(angehaengt.size() - 1);
    key = angehaengt.zuruecknehmen();
    return frueher;
}

void IXOWerte::setzen(IXOIdentifier key, const std::string& wert) {
    if (nachlaufLeer()) {
        if (eintraege.empty() || eintraege.back().first < key) {
            eintraege.emplace_back(std::move(key), wert);
            return;
        }
        const auto it = suche(key);
        if (it != eintraege.end()) {
            eintraege[static_cast<std::size_t>(it - eintraege.begin())].second = wert;
            return;
        }
    } else if (kennungen) {
        const std::size_t frueher = angehaengtUnter(key);
        if (frueher != Kennungen::kKeine) {
            (*zulauf)[frueher].second = wert;
            return;
        }
        anhaengen(std::move(key), wert);
        kennungen->merke(zulauf->size() - 1);
        return;
    }
    anhaengen(std::move(key), wert);
}

std::pair<const IXOWerte::Eintrag*, bool> IXOWerte::emplace(IXOIdentifier key, std::string wert) {
    if (nachlaufLeer()) {
        if (eintraege.empty() || eintraege.back().first < key) {
            eintraege.emplace_back(std::move(key), std::move(wert));
            return {&eintraege.back(), true};
        }
        const auto vorhanden = suche(key);
        if (vorhanden != eintraege.end())
            return {&*vorhanden, false};
    }
    Zulauf& angehaengt = nachlauf();
    if (!kennungen) {
        kennungen = std::make_unique<Kennungen>(angehaengt);
        for (std::size_t pos = 0; pos < angehaengt.size(); ++pos)
            kennungen->merke(pos);
    }
    // An appended value under the key is newer than one in order.
    const std::size_t frueher = angehaengtUnter(key);
    if (frueher != Kennungen::kKeine)
        return {&angehaengt[frueher], false};
    const auto vorhanden = suche(key);
    if (vorhanden != eintraege.end())
        return {&*vorhanden, false};
    anhaengen(std::move(key), std::move(wert));
    kennungen->merke(angehaengt.size() - 1);
    return {&angehaengt[angehaengt.size() - 1], true};
}

void IXOWerte::ordneNachlauf() const {
    Zulauf& angehaengt = *zulauf;
    const std::size_t vorne = eintraege.size();
    const std::size_t k = angehaengt.size();
    const auto schluessel = [&](std::uint32_t i) -> const IXOIdentifier& { return angehaengt[i].first; };
    const std::vector<Zulauf::Pfad>& pfade = angehaengt.getPfade();
    const std::vector<std::uint32_t>& pfadVon = angehaengt.getPfadVon();

    // The paths ranked by their text; a rank shared by several texts of
    // the same content, or held by a path whose values did not come in
    // rising order, is sorted below.
    std::vector<std::uint32_t> nachText(pfade.size());
    std::iota(nachText.begin(), nachText.end(), 0u);
    std::sort(nachText.begin(), nachText.end(),
              [&](std::uint32_t a, std::uint32_t b) { return *pfade[a].text < *pfade[b].text; });
    std::vector<std::uint32_t> rang(pfade.size());
    std::vector<char> steigend;
    for (std::size_t j = 0; j < nachText.size(); ++j) {
        const Zulauf::Pfad& pfad = pfade[nachText[j]];
        if (j == 0 || *pfade[nachText[j - 1]].text != *pfad.text)
            steigend.push_back(pfad.steigend);
        else
            steigend.back() = false;
        rang[nachText[j]] = static_cast<std::uint32_t>(steigend.size() - 1);
    }

    // The appended values by rank, each rank's in the order they came.
    std::vector<std::size_t> anfang(steigend.size() + 1, 0);
    for (const std::uint32_t pfad : pfadVon)
        ++anfang[rang[pfad] + 1];
    std::partial_sum(anfang.begin(), anfang.end(), anfang.begin());
    std::vector<std::uint32_t> folge(k);
    {
        std::vector<std::size_t> naechste(anfang.begin(), anfang.end() - 1);
        for (std::size_t i = 0; i < k; ++i)
            folge[naechste[rang[pfadVon[i]]]++] = static_cast<std::uint32_t>(i);
    }
    // A stable sort keeps the values under one identifier in the order
    // they came.
    for (std::size_t r = 0; r < steigend.size(); ++r) {
        if (!steigend[r])
            std::stable_sort(folge.begin() + static_cast<std::ptrdiff_t>(anfang[r]),
                             folge.begin() + static_cast<std::ptrdiff_t>(anfang[r + 1]),
                             [&](std::uint32_t a, std::uint32_t b) { return stelleVor(schluessel(a), schluessel(b)); });
    }

    // The appended values now lie in the order of their identifiers: the
    // first place at or after p whose value does not come before the key.
    // Looked for in steps that double, so that a near place costs a test or
    // two and a far one no more than a search of the rest.
    const auto ersteNichtVor = [&](std::size_t p, const IXOIdentifier& key) {
        std::size_t unten = p;
        std::size_t oben = p;
        for (std::size_t schritt = 1; oben < k && schluessel(folge[oben]) < key; schritt *= 2) {
            unten = oben + 1;
            oben = unten + schritt;
        }
        oben = std::min(oben, k);
        while (unten < oben) {
            const std::size_t mitte = unten + (oben - unten) / 2;
            if (schluessel(folge[mitte]) < key)
                unten = mitte + 1;
            else
                oben = mitte;
        }
        return unten;
    };

    // Merged with the values in order before; of the values under one
    // identifier the one stored last stays. Nothing below throws.
    std::vector<Eintrag> neu;
    neu.reserve(vorne + k);
    std::size_t alt = 0;
    // The appended values before this place come before the value in order
    // at alt: they go in without a comparison.
    std::size_t vorAlt = 0;
    std::size_t r = 0;
    for (std::size_t p = 0; p < k; ++p) {
        while (p >= anfang[r + 1])
            ++r;
        const std::uint32_t i = folge[p];
        if (!steigend[r] && p + 1 < anfang[r + 1] && schluessel(i) == schluessel(folge[p + 1]))
            continue;
        if (p + kVoraus < k)
            __builtin_prefetch(&angehaengt[folge[p + kVoraus]]);
        Eintrag& e = angehaengt[i];
        if (alt < vorne && p >= vorAlt) {
            while (alt < vorne && eintraege[alt].first < e.first)
                neu.push_back(std::move(eintraege[alt++]));
            // Not before it: the same identifier, or behind it.
            if (alt < vorne && e.first == eintraege[alt].first)
                ++alt;
            if (alt < vorne)
                vorAlt = ersteNichtVor(p + 1, eintraege[alt].first);
        }
        neu.push_back(std::move(e));
    }
    while (alt < vorne)
        neu.push_back(std::move(eintraege[alt++]));
    if (neu.capacity() - neu.size() > neu.size() / 8)
        neu.shrink_to_fit();
    eintraege.swap(neu);
    zulauf.reset();
    kennungen.reset();
}

bool IXOWerte::operator==(const IXOWerte& other) const {
    ordne();
    other.ordne();
    return eintraege == other.eintraege;
}

} // namespace tazu::ixo2
