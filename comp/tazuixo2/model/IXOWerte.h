#ifndef TAZU_IXO2_MODEL_IXOWERTE_H
#define TAZU_IXO2_MODEL_IXOWERTE_H

#include "ruleruntime/meta/IIdentifier.h"
#include "tazuixo2/model/IXOIdentifier.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tazu::ixo2 {

// The field values of a data block, one per identifier, walked in the
// order of IXOIdentifier's operator<.
//
// The values in order lie in one array. A value that does not belong
// behind the last one in order is appended as it comes (a payload gives its
// values in document order, which is not identifier order), to a list of
// its own that stands in chunks which never move, and the values are put
// in order once, before they are next read: the appended values are
// grouped by path, each path's values, which a payload gives in rising
// order, are sorted only where they are not, and all are merged into the
// array. A value given again for the same identifier replaces the earlier
// one, as if it had been stored in its place.
//
// A read never changes what the values are, only where they lie: iterators
// and keys stay valid until the next value is stored.
class IXOWerte {
public:
    struct Eintrag {
        Eintrag(IXOIdentifier&& key, std::string&& wert) : first(std::move(key)), second(std::move(wert)) {}
        Eintrag(IXOIdentifier&& key, const std::string& wert) : first(std::move(key)), second(wert) {}

        IXOIdentifier first;
        std::string second;
        bool operator==(const Eintrag& other) const { return first == other.first && second == other.second; }
        bool operator!=(const Eintrag& other) const { return !(*this == other); }
    };
    using value_type = Eintrag;
    using const_iterator = std::vector<Eintrag>::const_iterator;
    using iterator = const_iterator;
    using size_type = std::size_t;

    IXOWerte();
    // A copy owns the parts of its keys (see IXOIdentifier).
    IXOWerte(const IXOWerte& other);
    IXOWerte(IXOWerte&& other) noexcept;
    IXOWerte& operator=(const IXOWerte& other);
    IXOWerte& operator=(IXOWerte&& other) noexcept;
    ~IXOWerte();

    const_iterator begin() const {
        ordne();
        return eintraege.begin();
    }
    const_iterator end() const {
        ordne();
        return eintraege.end();
    }
    std::size_t size() const {
        ordne();
        return eintraege.size();
    }
    bool empty() const { return eintraege.empty() && nachlaufLeer(); }

    // The value under the identifier; end() when none is stored. An
    // identifier that is a key of these values is found without a search.
    const_iterator find(const morvelrules_48_0::IIdentifier& identifier) const;
    // The value of an identifier that is a key of these values (one a walk
    // of them handed out), found by its place; null for any other.
    const Eintrag* eigenerEintrag(const morvelrules_48_0::IIdentifier& identifier) const {
        ordne();
        if (eintraege.empty())
            return nullptr;
        const morvelrules_48_0::IIdentifier* erster = &eintraege.front().first;
        const std::uintptr_t abstand =
            reinterpret_cast<std::uintptr_t>(&identifier) - reinterpret_cast<std::uintptr_t>(erster);
        if (abstand >= eintraege.size() * sizeof(Eintrag) || abstand % sizeof(Eintrag) != 0)
            return nullptr;
        const Eintrag& eintrag = eintraege[abstand / sizeof(Eintrag)];
        return static_cast<const morvelrules_48_0::IIdentifier*>(&eintrag.first) == &identifier ? &eintrag
                                                                                               : nullptr;
    }
    std::size_t count(const morvelrules_48_0::IIdentifier& identifier) const {
        return find(identifier) == end() ? 0 : 1;
    }

    // Stores the value under the key, in place of any stored before.
    void setzen(IXOIdentifier key, const std::string& wert);
    // Stores the value only when nothing is stored under the key yet; the
    // flag tells whether it was stored, the pointer points at the value
    // now under the key until the next value is stored or read.
    std::pair<const Eintrag*, bool> emplace(IXOIdentifier key, std::string wert);
    void reserve(std::size_t n) { eintraege.reserve(n); }
    void clear();
    // Puts the values appended out of order in their place now; every read
    // does so first.
    void ordne() const {
        if (!nachlaufLeer())
            ordneNachlauf();
    }

    bool operator==(const IXOWerte& other) const;
    bool operator!=(const IXOWerte& other) const { return !(*this == other); }

private:
    class Zulauf;
    class Kennungen;

    // Stores the value behind the appended ones, where it is made in place.
    template <typename Wert>
    void anhaengen(IXOIdentifier&& key, Wert&& wert);
    // The place among the appended values of the one appended last under
    // the key (the index of identifiers must be kept), Kennungen::kKeine
    // when there is none.
    std::size_t angehaengtUnter(IXOIdentifier& key);
    Zulauf& nachlauf();
    void ordneNachlauf() const;
    bool nachlaufLeer() const;
    const_iterator suche(const morvelrules_48_0::IIdentifier& identifier) const;

    // The values in order, each under its own identifier.
    mutable std::vector<Eintrag> eintraege;
    // The values appended after them, in the order they were stored, with
    // their paths and whether each path's came in order, noted as they
    // come.
    mutable std::unique_ptr<Zulauf> zulauf;
    // Which identifiers the appended values have, kept only while values
    // are stored that must not replace one.
    mutable std::unique_ptr<Kennungen> kennungen;
};

} // namespace tazu::ixo2

#endif
