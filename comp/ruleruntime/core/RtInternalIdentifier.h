#ifndef MORVELRULES_CORE_RTINTERNALIDENTIFIER_H
#define MORVELRULES_CORE_RTINTERNALIDENTIFIER_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ruleruntime/core/SemanticIndexDescription.h"

namespace morvelrules_48_0 {

class IMetaDataValidierung;

// Index markers, one meaning throughout the runtime.
enum IndexMarker : int {
    IndexNotSet = 0,
    IndexCurrent = -1,
    IndexNoUsb = -2,
    IndexSemantic = -4,
    IndexNotFound = -5,
    IndexKeyLayer = -6
};

// The key of every value store inside the runtime: path, one index per
// repetition layer, the Usb number, an optional semantic index and a
// display variant (which takes no part in equality, order or hash).
class RtInternalIdentifier {
public:
    RtInternalIdentifier() = default;
    RtInternalIdentifier(std::string path, std::vector<int> indexes, int usb)
        : usb(usb), indexes(std::move(indexes)), path{std::move(path)} {}
    RtInternalIdentifier(std::string path, std::vector<int> indexes, int usb, std::string displayVariant,
                         SemanticIndexSpec spec)
        : usb(usb), indexes(std::move(indexes)), path{std::move(path)}, spec(std::move(spec)),
          displayVariant(std::move(displayVariant)) {}
    // The first entry of usbAndIndexes is the Usb number.
    static RtInternalIdentifier fromUsbAndIndexes(std::string path, const std::vector<int>& usbAndIndexes,
                                                  std::string displayVariant, SemanticIndexSpec spec);
    RtInternalIdentifier(const RtInternalIdentifier&) = default;
    RtInternalIdentifier(RtInternalIdentifier&&) = default;
    RtInternalIdentifier& operator=(const RtInternalIdentifier&) = default;
    RtInternalIdentifier& operator=(RtInternalIdentifier&&) = default;
    virtual ~RtInternalIdentifier() = default;

    const std::string& getPath() const { return path.get(); }
    const std::vector<int>& getIndexes() const { return indexes; }
    int getUsb() const { return usb; }
    const SemanticIndexSpec& getSpec() const { return spec; }
    const std::string& getDisplayVariant() const { return displayVariant; }
    void setUsb(int value) { usb = value; }
    void setIndexes(std::vector<int> value) { indexes = std::move(value); }
    void setSpec(SemanticIndexSpec value) { spec = std::move(value); }
    void setPath(std::string value) {
        path.own = std::move(value);
        path.borrowed = nullptr;
        pathHashKnown = false;
        storeKey = StoreKey();
    }

    // Makes the identifier one of another position in place, reusing its
    // storage: path, Usb number and display variant as given, no semantic
    // index, and the indexes emptied for the caller to fill.
    std::vector<int>& refill(const std::string& newPath, int newUsb, const std::string& newVariant);
    // The same, with std::hash of the new path worked out by the caller
    // once (a reference's path is hashed when the reference is built), so
    // that hash() need not read the path again.
    std::vector<int>& refill(const std::string& newPath, std::size_t hashOfNewPath, int newUsb,
                             const std::string& newVariant);
    // The same for a reference's path, together with what the value store
    // last made of that path, kept in cell: the store tells its path number
    // through noteStoreKey, into this identifier and into cell, so that the
    // next identifier of the reference carries it from the start. The cell
    // must outlive this identifier's use; copies never take it along.
    std::vector<int>& refill(const std::string& newPath, std::size_t hashOfNewPath, int newUsb,
                             const std::string& newVariant, std::atomic<std::uint64_t>& cell);
    // As the refill with the hash, except that the indexes stay as they
    // are, count and values, for a caller that overwrites every one: an
    // identifier refilled from the same reference keeps its count and is
    // neither emptied nor zeroed.
    std::vector<int>& retarget(const std::string& newPath, std::size_t hashOfNewPath, int newUsb,
                               const std::string& newVariant);
    // The same as the refill with a cell, except that the identifier does
    // not copy the path but reads it where it stands (a reference's own
    // path, which must outlive this identifier's use). A copy of the
    // identifier holds its own path.
    std::vector<int>& refillBorrowing(const std::string& newPath, std::size_t hashOfNewPath, int newUsb,
                                      const std::string& newVariant, std::atomic<std::uint64_t>& cell);
    // As refillBorrowing, the indexes staying as they are (see retarget).
    std::vector<int>& retargetBorrowing(const std::string& newPath, std::size_t hashOfNewPath, int newUsb,
                                        const std::string& newVariant, std::atomic<std::uint64_t>& cell) {
        path.borrowed = &newPath;
        pathHash = hashOfNewPath;
        pathHashKnown = true;
        storeKey.value.store(cell.load(std::memory_order_relaxed), std::memory_order_relaxed);
        storeKey.cell = &cell;
        usb = newUsb;
        if (displayVariant != newVariant) displayVariant.assign(newVariant);
        if (!spec.isNone()) spec = SemanticIndexSpec();
        return indexes;
    }

    // What a value store made of the path (its own serial and the path's
    // number there), 0 when unknown. Only a store reads and writes it; it
    // takes no part in equality, order or hash.
    std::uint64_t getStoreKey() const { return storeKey.value.load(std::memory_order_relaxed); }
    void noteStoreKey(std::uint64_t key) const {
        storeKey.value.store(key, std::memory_order_relaxed);
        if (storeKey.cell != nullptr) storeKey.cell->store(key, std::memory_order_relaxed);
    }

    // std::hash of the path: the one the identifier was filled with when
    // known, worked out otherwise.
    std::size_t getPathHash() const { return pathHashKnown ? pathHash : std::hash<std::string>()(getPath()); }

    std::vector<int> getIndexesWithUsb() const;
    RtInternalIdentifier withIndex(std::size_t position, int value) const;
    RtInternalIdentifier* clone() const { return new RtInternalIdentifier(*this); }

    // Fills unset parts (0) from other; empty on a conflict.
    std::optional<RtInternalIdentifier> completeFrom(const RtInternalIdentifier& other) const;

    std::size_t hash() const;

private:
    // Path, Usb number, display variant and no semantic index; the
    // indexes untouched.
    void retargetCommon(const std::string& newPath, int newUsb, const std::string& newVariant);

    int usb = -2;
    std::vector<int> indexes;
    // The path, held here or read where a refillBorrowing found it. A copy
    // always holds its own; a move keeps what the source had.
    struct PathText {
        std::string own;
        const std::string* borrowed = nullptr;
        PathText() = default;
        explicit PathText(std::string text) : own(std::move(text)) {}
        PathText(const PathText& other) : own(other.get()) {}
        PathText(PathText&& other) noexcept : own(std::move(other.own)), borrowed(other.borrowed) {}
        PathText& operator=(const PathText& other) {
            if (this != &other) {
                own = other.get();
                borrowed = nullptr;
            }
            return *this;
        }
        PathText& operator=(PathText&& other) noexcept {
            own = std::move(other.own);
            borrowed = other.borrowed;
            return *this;
        }
        ~PathText() = default;
        const std::string& get() const { return borrowed != nullptr ? *borrowed : own; }
    };
    PathText path;
    SemanticIndexSpec spec;
    std::string displayVariant;
    // std::hash of path, when known; it goes with the path in every copy.
    std::size_t pathHash = 0;
    bool pathHashKnown = false;
    // What a store made of the path, and the reference's cell the
    // identifier was last filled from. The cell is neither copied nor
    // moved, since a copy may outlive the reference.
    struct StoreKey {
        mutable std::atomic<std::uint64_t> value{0};
        std::atomic<std::uint64_t>* cell = nullptr;
        StoreKey() = default;
        StoreKey(const StoreKey& other) noexcept : value(other.value.load(std::memory_order_relaxed)) {}
        StoreKey& operator=(const StoreKey& other) noexcept {
            value.store(other.value.load(std::memory_order_relaxed), std::memory_order_relaxed);
            cell = nullptr;
            return *this;
        }
        ~StoreKey() = default;
    };
    StoreKey storeKey;
};

bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b);
inline bool operator!=(const RtInternalIdentifier& a, const RtInternalIdentifier& b) { return !(a == b); }
// Path length, index count, Usb, indexes, path bytes, spec: negative, 0
// or positive as a orders before, with or after b.
int compare(const RtInternalIdentifier& a, const RtInternalIdentifier& b);
bool operator<(const RtInternalIdentifier& a, const RtInternalIdentifier& b);

struct RtInternalIdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& id) const { return id.hash(); }
};

// Pattern test: a pattern Usb or index of 0 matches anything.
bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier);
// As above, except that a pattern index 1 also matches an index 0 at a
// layer whose maximum in the meta model is 1.
bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier,
             const IMetaDataValidierung& meta);

// The path up to, not including, its last "/"; the whole path when it
// holds none; empty when the only "/" is the first character.
std::string parentPath(const std::string& path);
// The enclosing group of an identifier; empty for a top-level path.
std::optional<RtInternalIdentifier> makeParentIdentifier(const RtInternalIdentifier& id, const std::string& path);

}  // namespace morvelrules_48_0

namespace std {
template <>
struct hash<morvelrules_48_0::RtInternalIdentifier> {
    size_t operator()(const morvelrules_48_0::RtInternalIdentifier& id) const { return id.hash(); }
};
}  // namespace std

#endif
