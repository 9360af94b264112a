#include "ruleruntime/meta/Entity.h"

#include <stdexcept>

#include "ruleruntime/meta/IIdentifier.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/ITolkDaten.h"
#include "ruleruntime/meta/XMLWriterModus.h"
#include "ruleruntime/meta/XmlText.h"

namespace morvelrules_48_0 {

std::string lastPathSegment(const std::string& path) {
    const auto pos = path.rfind('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

Entity::Entity(std::string fullPath, std::vector<int> indexes, std::string elementName)
    : fullPath(std::move(fullPath)), indexes(std::move(indexes)), elementName(std::move(elementName)) {}

Entity::Entity(const IIdentifier* leafIdentifier)
    : fullPath(leafIdentifier->getPath()),
      leafIdentifier(leafIdentifier),
      indexes(leafIdentifier->getIndices()),
      elementName(lastPathSegment(fullPath)) {}

void Entity::addChild(const IIdentifier* identifier) {
    Entity* node = this;
    const std::string path = identifier->getPath();
    const std::vector<int> idIndexes = identifier->getIndices();
    // Walks down group by group; the loop replaces the recursion so the
    // depth of a path costs no stack.
    for (;;) {
        if (path.find(node->fullPath) == std::string::npos) {
            throw std::invalid_argument("Wrong call to addChild. Fullname: '" + node->fullPath +
                                        "', Child: '" + path + "'.");
        }
        const std::string rest =
            node->fullPath.size() <= path.size() ? path.substr(node->fullPath.size()) : std::string();
        const auto s = rest.size() > 1 ? rest.find('/', 1) : std::string::npos;
        if (s == std::string::npos) {
            const RtInternalIdentifier key(path, idIndexes, identifier->getUsb());
            if (node->children.count(key) == 0) {
                node->sortedChildren.push_back(std::make_unique<Entity>(identifier));
                node->children.emplace(key, node->sortedChildren.back().get());
            }
            return;
        }
        const std::string childPath = node->fullPath + rest.substr(0, s);
        const std::size_t m = node->indexes.size() + 1;
        std::vector<int> idx(m, 0);
        for (std::size_t i = 0; i < m && i < idIndexes.size(); ++i) {
            idx[i] = idIndexes[i];
        }
        const RtInternalIdentifier key(childPath, idx, -2);
        auto found = node->children.find(key);
        if (found == node->children.end()) {
            node->sortedChildren.push_back(
                std::make_unique<Entity>(childPath, idx, lastPathSegment(childPath)));
            found = node->children.emplace(key, node->sortedChildren.back().get()).first;
        }
        node = found->second;
    }
}

void Entity::writeXml(std::ostream& out, const IDaten& daten, const ITolkDaten* tolkDaten,
                      const XMLWriterModus& parameter, bool withTolk) const {
    out << '<' << elementName;
    if (withTolk && tolkDaten != nullptr && isLeaf()) {
        const std::string referenzId = tolkDaten->getReferenzId(leafIdentifier);
        if (!referenzId.empty()) {
            // Attribute values come from the payload: always escaped, so a
            // quote or "<" in them cannot end the attribute or add markup.
            out << " referenzId=\"" << escapeXml(referenzId) << '"';
        }
    }
    out << '>';
    if (isLeaf()) {
        const std::string wert = daten.getWert(leafIdentifier);
        out << (parameter.maskiereWerte ? escapeXml(wert) : wert);
    } else {
        for (const auto& child : sortedChildren) {
            child->writeXml(out, daten, tolkDaten, parameter, withTolk);
        }
    }
    out << "</" << elementName << '>';
}

}  // namespace morvelrules_48_0
