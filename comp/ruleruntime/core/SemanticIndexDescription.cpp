/*
 * Implements a value type that holds either an owned copy of an identifier (kind 1) or a text key
 * (kind 2), with equality, hash and order so that it can serve as a container key. These three
 * must be changed together: specs that compare equal need the same hash.
 */
#include "ruleruntime/core/SemanticIndexDescription.h"

#include <functional>

#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

SemanticIndexSpec::SemanticIndexSpec() = default;

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& id)
    : kind(1), identifier(std::make_unique<RtInternalIdentifier>(id)) {}

SemanticIndexSpec::SemanticIndexSpec(std::string key) : kind(2), key(std::move(key)) {}

// The identifier is cloned, so the copy and its source never share one.
SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : kind(other.kind),
      identifier(other.identifier ? std::make_unique<RtInternalIdentifier>(*other.identifier) : nullptr),
      key(other.key) {}

SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept = default;

// The parameter is already a copy, so copying cannot fail halfway through the assignment and
// self-assignment needs no check.
SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec other) noexcept {
    swap(other);
    return *this;
}

SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
    std::swap(kind, other.kind);
    identifier.swap(other.identifier);
    key.swap(other.key);
}

std::size_t SemanticIndexSpec::hash() const {
    if (kind == 2) return std::hash<std::string>()(key);
    // A moved-from spec keeps kind 1 but has lost its identifier, hence the null test.
    if (kind == 0 || !identifier) return 0;
    return identifier->hash();
}

bool operator==(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    if (a.getKind() != b.getKind()) return false;
    const RtInternalIdentifier* ia = a.getIdentifier();
    const RtInternalIdentifier* ib = b.getIdentifier();
    if ((ia == nullptr) != (ib == nullptr)) return false;
    if (ia != nullptr && !(*ia == *ib)) return false;
    return a.getKey() == b.getKey();
}

// Orders by kind, then identifier with null first, then key.
int compare(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    if (a.getKind() != b.getKind()) return a.getKind() < b.getKind() ? -1 : 1;
    const RtInternalIdentifier* ia = a.getIdentifier();
    const RtInternalIdentifier* ib = b.getIdentifier();
    if (ia != nullptr && ib != nullptr) {
        if (const int byIdentifier = compare(*ia, *ib)) return byIdentifier;
    } else if ((ia == nullptr) != (ib == nullptr)) {
        return ia == nullptr ? -1 : 1;
    }
    return a.getKey().compare(b.getKey());
}

bool operator<(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    return compare(a, b) < 0;
}

}  // namespace morvelrules_48_0
