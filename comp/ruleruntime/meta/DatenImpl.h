#ifndef MORVELRULES_META_DATENIMPL_H
#define MORVELRULES_META_DATENIMPL_H

#include <map>
#include <string>
#include <unordered_map>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/IDaten.h"

namespace morvelrules_48_0 {

// An in-memory value store, for checks of single values outside a
// validation run (and for anyone who needs a plain IDaten).
class DatenImpl : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    DatenImpl() = default;
    // The copies start without hints: those point into the source's map.
    DatenImpl(const DatenImpl& other) : werte(other.werte) {}
    DatenImpl(DatenImpl&& other) noexcept : werte(std::move(other.werte)) { other.letzte.clear(); }
    DatenImpl& operator=(const DatenImpl& other);
    DatenImpl& operator=(DatenImpl&& other) noexcept;

    std::string getWert(const IIdentifier* identifier) const override;
    std::string getXPath(const IIdentifier* identifier) const override;
    IDatenIterator* createIterator() const override;
    // The first value stored under an identifier stays.
    void addWert(const IIdentifier* identifier, const std::string& wert) override;

    const Werte& getWerte() const { return werte; }

private:
    Werte werte;
    // Per path the value stored last. A payload delivers the values of one
    // path in rising index order, so the next one usually belongs right
    // after it and the insert needs no search through the whole map.
    std::unordered_map<std::string, Werte::iterator> letzte;
};

}  // namespace morvelrules_48_0

#endif
