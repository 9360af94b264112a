#ifndef MORVELRULES_CORE_SEMANTICINDEXDESCRIPTION_H
#define MORVELRULES_CORE_SEMANTICINDEXDESCRIPTION_H

#include <cstddef>
#include <memory>
#include <string>

namespace morvelrules_48_0 {

class RtInternalIdentifier;

// How a layer marked -4 is addressed: kind 0 not at all, kind 1 by the
// value of another field, kind 2 by a literal key text.
class SemanticIndexSpec {
public:
    SemanticIndexSpec();
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
    explicit SemanticIndexSpec(std::string key);
    SemanticIndexSpec(const SemanticIndexSpec& other);
    SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
    SemanticIndexSpec& operator=(SemanticIndexSpec other) noexcept;
    virtual ~SemanticIndexSpec();

    int getKind() const { return kind; }
    bool isNone() const { return kind == 0; }
    bool isIdentifier() const { return kind == 1; }
    bool isKey() const { return kind == 2; }
    const std::string& getKey() const { return key; }
    // Null unless kind 1.
    const RtInternalIdentifier* getIdentifier() const { return identifier.get(); }

    std::size_t hash() const;
    void swap(SemanticIndexSpec& other) noexcept;

private:
    int kind = 0;
    std::unique_ptr<RtInternalIdentifier> identifier;
    std::string key;
};

bool operator==(const SemanticIndexSpec& a, const SemanticIndexSpec& b);
inline bool operator!=(const SemanticIndexSpec& a, const SemanticIndexSpec& b) { return !(a == b); }
// Negative, 0 or positive as a orders before, with or after b: kind,
// identifier (none first), then key, descending nested identifiers once.
int compare(const SemanticIndexSpec& a, const SemanticIndexSpec& b);
bool operator<(const SemanticIndexSpec& a, const SemanticIndexSpec& b);

}  // namespace morvelrules_48_0

#endif
