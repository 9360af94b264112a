#ifndef MORVELRULES_META_ENTITY_H
#define MORVELRULES_META_ENTITY_H

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

class IDaten;
class IIdentifier;
class ITolkDaten;
class XMLWriterModus;

// One node of the element tree the payload writer rebuilds from the
// identifiers of the values: a group, or a leaf that carries one value.
class Entity {
public:
    // A group node.
    Entity(std::string fullPath, std::vector<int> indexes, std::string elementName);
    // A leaf node for the value under the identifier (borrowed from the data).
    explicit Entity(const IIdentifier* leafIdentifier);
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Inserts the value below this node, creating the groups on the way.
    // Throws std::invalid_argument when the path does not lie below this node.
    void addChild(const IIdentifier* identifier);

    void writeXml(std::ostream& out, const IDaten& daten, const ITolkDaten* tolkDaten,
                  const XMLWriterModus& parameter, bool withTolk) const;

    bool isLeaf() const { return leafIdentifier != nullptr; }
    const std::string& getFullPath() const { return fullPath; }
    const std::vector<int>& getIndexes() const { return indexes; }
    const std::string& getElementName() const { return elementName; }
    std::vector<std::unique_ptr<Entity>>& getSortedChildren() { return sortedChildren; }
    const std::vector<std::unique_ptr<Entity>>& getSortedChildren() const { return sortedChildren; }
    // The last index, 0 for a node without indexes.
    int lastIndex() const { return indexes.empty() ? 0 : indexes.back(); }

private:
    std::string fullPath;
    std::map<RtInternalIdentifier, Entity*> children;
    std::vector<std::unique_ptr<Entity>> sortedChildren;
    const IIdentifier* leafIdentifier = nullptr;
    std::vector<int> indexes;
    std::string elementName;
};

// The last segment of a path: the text after its last "/".
std::string lastPathSegment(const std::string& path);

}  // namespace morvelrules_48_0

#endif
