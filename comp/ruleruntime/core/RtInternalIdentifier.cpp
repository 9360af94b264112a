/*
 * Builds, refills, compares and matches the runtime's internal identifiers. The refill and
 * retarget variants rewrite an existing object in place and hand back its index vector for the
 * caller to fill; they also keep the cached path hash and store key in step with the path.
 * Equality, order and hash use path, Usb, indexes and spec, while the pattern tests ignore the
 * spec and treat 0 in the pattern as a wildcard.
 */
#include "ruleruntime/core/RtInternalIdentifier.h"

#include <cstdint>

#include <cstring>
#include <functional>
#include <type_traits>

#include "ruleruntime/formats/HashMix.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {

// Containers of identifiers move them when they grow.
static_assert(std::is_nothrow_move_constructible_v<RtInternalIdentifier>);

// {3, 1, 2} gives Usb 3 and indexes {1, 2}; an empty vector gives Usb -2 and no indexes.
RtInternalIdentifier RtInternalIdentifier::fromUsbAndIndexes(std::string path, const std::vector<int>& usbAndIndexes,
                                                             std::string displayVariant, SemanticIndexSpec spec) {
    const int usb = usbAndIndexes.empty() ? -2 : usbAndIndexes.front();
    std::vector<int> indexes;
    if (usbAndIndexes.size() > 1) indexes.assign(usbAndIndexes.begin() + 1, usbAndIndexes.end());
    return RtInternalIdentifier(std::move(path), std::move(indexes), usb, std::move(displayVariant),
                                std::move(spec));
}

std::vector<int>& RtInternalIdentifier::refill(const std::string& newPath, std::size_t hashOfNewPath, int newUsb,
                                               const std::string& newVariant) {
    std::vector<int>& out = refill(newPath, newUsb, newVariant);
    // Must equal std::hash of newPath: hash() uses it unchecked, and a different value would give
    // equal identifiers different hashes.
    pathHash = hashOfNewPath;
    pathHashKnown = true;
    return out;
}

std::vector<int>& RtInternalIdentifier::refill(const std::string& newPath, std::size_t hashOfNewPath, int newUsb,
                                               const std::string& newVariant, std::atomic<std::uint64_t>& cell) {
    std::vector<int>& out = refill(newPath, hashOfNewPath, newUsb, newVariant);
    // The inner refill has detached any cell, so the new one is attached only after it. The cell's
    // value replaces whatever key was held, even with 0 when no store has noted one yet.
    storeKey.value.store(cell.load(std::memory_order_relaxed), std::memory_order_relaxed);
    storeKey.cell = &cell;
    return out;
}

std::vector<int>& RtInternalIdentifier::retarget(const std::string& newPath, std::size_t hashOfNewPath, int newUsb,
                                                 const std::string& newVariant) {
    // Detached first, since a later noteStoreKey would otherwise write the new path's key into the
    // cell of the reference used before.
    storeKey.cell = nullptr;
    retargetCommon(newPath, newUsb, newVariant);
    pathHash = hashOfNewPath;
    pathHashKnown = true;
    return indexes;
}

std::vector<int>& RtInternalIdentifier::refillBorrowing(const std::string& newPath, std::size_t hashOfNewPath,
                                                        int newUsb, const std::string& newVariant,
                                                        std::atomic<std::uint64_t>& cell) {
    std::vector<int>& out = retargetBorrowing(newPath, hashOfNewPath, newUsb, newVariant, cell);
    // Empties the vector but keeps its capacity, so refilling to the same count needs no
    // allocation.
    out.clear();
    return out;
}

void RtInternalIdentifier::retargetCommon(const std::string& newPath, int newUsb, const std::string& newVariant) {
    // A borrowed path may have been another than the one held here, and
    // the store key and hash were that one's.
    if (path.borrowed != nullptr || path.own != newPath) {
        path.borrowed = nullptr;
        path.own.assign(newPath);
        pathHashKnown = false;
        // A key belongs to one path; 0 marks it unknown. When the held path is already the new
        // one, this block is skipped and key and hash stay valid.
        storeKey.value.store(0, std::memory_order_relaxed);
    }
    usb = newUsb;
    if (displayVariant != newVariant) displayVariant.assign(newVariant);
    if (!spec.isNone()) spec = SemanticIndexSpec();
}

std::vector<int>& RtInternalIdentifier::refill(const std::string& newPath, int newUsb, const std::string& newVariant) {
    storeKey.cell = nullptr;
    retargetCommon(newPath, newUsb, newVariant);
    indexes.clear();
    return indexes;
}

std::vector<int> RtInternalIdentifier::getIndexesWithUsb() const {
    std::vector<int> v;
    v.reserve(indexes.size() + 1);
    v.push_back(usb);
    v.insert(v.end(), indexes.begin(), indexes.end());
    return v;
}

// The copy keeps path, hash and store key, as the path does not change. A position past the end
// leaves the indexes as they are, but the semantic index is dropped in either case.
RtInternalIdentifier RtInternalIdentifier::withIndex(std::size_t position, int value) const {
    RtInternalIdentifier r(*this);
    if (position < r.indexes.size()) r.indexes[position] = value;
    r.spec = SemanticIndexSpec();
    return r;
}

// Merges layer by layer: {0, 2} completed from {3, 2, 7} gives {3, 2}, as surplus layers of other
// are ignored. {1, 2} from {3, 2} is a conflict, because both sides are set and differ. An other
// with fewer layers also yields nothing. Paths are not compared, so the caller must pair
// identifiers that belong together.
std::optional<RtInternalIdentifier> RtInternalIdentifier::completeFrom(const RtInternalIdentifier& other) const {
    if (other.indexes.size() < indexes.size()) return std::nullopt;
    bool changed = false;
    int newUsb = usb;
    if (other.usb != 0 && other.usb != usb) {
        // Only 0 counts as unset here; a Usb of -2 conflicts with any other nonzero number.
        if (usb != 0) return std::nullopt;
        newUsb = other.usb;
        changed = true;
    }
    std::vector<int> newIndexes(indexes);
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (other.indexes[i] != 0 && other.indexes[i] != indexes[i]) {
            if (indexes[i] != 0) return std::nullopt;
            newIndexes[i] = other.indexes[i];
            changed = true;
        }
    }
    if (!changed) return *this;
    return RtInternalIdentifier(getPath(), std::move(newIndexes), newUsb, displayVariant, spec);
}

std::size_t RtInternalIdentifier::hash() const {
    // Both branches give the same value for the same path, so a cached and an uncached identifier
    // that are equal land in the same bucket.
    std::uint64_t seed = pathHashKnown ? pathHash : std::hash<std::string>()(getPath());
    for (const int i : indexes) foldHash(seed, static_cast<unsigned>(i));
    foldHash(seed, static_cast<unsigned>(usb));
    if (!spec.isNone()) foldHash(seed, spec.hash());
    return static_cast<std::size_t>(mixBits(seed));
}

bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    return a.getUsb() == b.getUsb() && a.getIndexes() == b.getIndexes() && a.getPath() == b.getPath() &&
           a.getSpec() == b.getSpec();
}

int compare(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    // Lengths and numbers are compared before the path bytes, so the order is not alphabetical:
    // "/b" comes before "/aa".
    if (a.getPath().size() != b.getPath().size()) return a.getPath().size() < b.getPath().size() ? -1 : 1;
    if (a.getIndexes().size() != b.getIndexes().size()) return a.getIndexes().size() < b.getIndexes().size() ? -1 : 1;
    if (a.getUsb() != b.getUsb()) return a.getUsb() < b.getUsb() ? -1 : 1;
    for (std::size_t i = 0; i < a.getIndexes().size(); ++i) {
        if (a.getIndexes()[i] != b.getIndexes()[i]) return a.getIndexes()[i] < b.getIndexes()[i] ? -1 : 1;
    }
    // Reading a's length from both paths is in bounds because the first test has already returned
    // for unequal lengths.
    const int c = std::memcmp(a.getPath().data(), b.getPath().data(), a.getPath().size());
    if (c != 0) return c;
    return compare(a.getSpec(), b.getSpec());
}

bool operator<(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    return compare(a, b) < 0;
}

// The wildcard works on the pattern's side only: pattern {0, 2} matches {5, 2}, but pattern {5, 2}
// does not match {0, 2}.
bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& id) {
    if (pattern.getUsb() != 0 && pattern.getUsb() != id.getUsb()) return false;
    if (pattern.getPath() != id.getPath()) return false;
    if (pattern.getIndexes().size() != id.getIndexes().size()) return false;
    for (std::size_t i = 0; i < pattern.getIndexes().size(); ++i) {
        const int p = pattern.getIndexes()[i];
        if (p != 0 && p != id.getIndexes()[i]) return false;
    }
    return true;
}

bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& id, const IMetaDataValidierung& meta) {
    if (pattern.getPath() != id.getPath()) return false;
    if (pattern.getIndexes().size() != id.getIndexes().size()) return false;
    if (pattern.getUsb() != 0 && pattern.getUsb() != id.getUsb()) return false;
    const std::vector<long>* maxima = nullptr;
    for (std::size_t i = 0; i < pattern.getIndexes().size(); ++i) {
        const int p = pattern.getIndexes()[i];
        const int v = id.getIndexes()[i];
        if (p == 0 || p == v) continue;
        if (p == 1 && v == 0) {
            // Looked up at most once per call, and only when a 1 meets a 0, so ordinary matches
            // never touch the meta model.
            if (maxima == nullptr) maxima = &meta.getMaxIndices(pattern.getPath());
            if (i < maxima->size() && (*maxima)[i] == 1) continue;
        }
        return false;
    }
    return true;
}

// "/A/B" gives "/A", and "/A" gives an empty string, which makeParentIdentifier takes as having no
// parent.
std::string parentPath(const std::string& path) {
    const std::size_t p = path.rfind('/');
    if (p == std::string::npos) return path;
    return path.substr(0, p);
}

// The parent path comes from the path argument, not from id, which supplies only indexes and Usb.
// The last index is dropped, {2, 3} becoming {2}, but a single index is kept. Display variant and
// semantic index are not carried over.
std::optional<RtInternalIdentifier> makeParentIdentifier(const RtInternalIdentifier& id, const std::string& path) {
    const std::string p = parentPath(path);
    if (p.empty()) return std::nullopt;
    std::vector<int> indexes(id.getIndexes());
    if (indexes.size() > 1) indexes.pop_back();
    return RtInternalIdentifier(p, std::move(indexes), id.getUsb());
}

}  // namespace morvelrules_48_0
