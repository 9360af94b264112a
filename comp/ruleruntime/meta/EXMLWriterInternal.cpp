/*
 * Builds payload XML from a flat list of path-and-index values by grouping them into trees of
 * entities, one tree per top-level path and first index. The write fills the trees from the
 * iterator, orders them by the model's lists, checks the repetition indexes and then prints them
 * into two streams, one for the main part and one for Anhaenge. Root attributes go in last, on the
 * finished text. The trees and the cached lists are members that are not cleared, so an object
 * serves one write.
 */
#include "ruleruntime/meta/EXMLWriterInternal.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <boost/any.hpp>

#include "ruleruntime/meta/IIdentifier.h"
#include "ruleruntime/meta/AnnotationAnswer.h"
#include "ruleruntime/meta/EntityComparator.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/IDatenIterator.h"
#include "ruleruntime/meta/IMetaContainer.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/IMetaFeld.h"
#include "ruleruntime/meta/ITolkDaten.h"
#include "ruleruntime/meta/XmlText.h"

namespace morvelrules_48_0 {

namespace {

const char* const kAnhaenge = "Anhaenge";

// The held type must be exactly T: any_cast converts nothing, so an int 1 asked for as bool gives
// the fallback, just as an empty value does. A wrong type in the meta data therefore shows up as a
// default, not as an error.
template <typename T>
T valueOr(const boost::any& value, T fallback) {
    const T* held = boost::any_cast<T>(&value);
    return held != nullptr ? *held : fallback;
}

std::string attributeText(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + escapeXml(value) + "\"";
}

// Inserts the attributes before the first ">" of a written element.
void insertAttributes(std::string& xml, const std::string& attributes) {
    const auto pos = xml.find('>');
    if (pos != std::string::npos) {
        xml.insert(pos, attributes);
    }
}

std::string firstSegment(const std::string& path) {
    const std::string::size_type start = path.empty() || path[0] != '/' ? 0 : 1;
    const auto end = path.find('/', start);
    return path.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

EXMLWriterInternal::EXMLWriterInternal(const IMetaDatenartVZApp& meta)
    : meta(meta),
      rootGroupLevelAsRoot(valueOr<bool>(meta.getWert("eXMLRootGroupLevelAsRoot"), false)),
      rootElementName(text("eXMLRootElementName")),
      anhaengeVersion(text("AnhaengeVersion")),
      tolkAnnotation(false),
      appVersion(text("AppVersion")) {
    const boost::any tolk = meta.getWertParams("Annotation", MetaParameter{std::string("TOLK_DV")});
    // The frame admits retrieval data on the same condition, and what it
    // admitted must be written back.
    tolkAnnotation = isAnnotationGiven(tolk);
}

std::string EXMLWriterInternal::text(const std::string& key) const {
    return valueOr<std::string>(meta.getWert(key), std::string());
}

// Container paths and transient fields are left out quietly, while a path the model does not know
// ends the write with an exception. The container lookup comes first, since a container without a
// field entry would otherwise count as unknown.
bool EXMLWriterInternal::isWrittenField(const IIdentifier& id) const {
    const std::string path = id.getPath();
    const boost::any container = meta.getWertParams("MetaContainer", MetaParameter{path});
    if (valueOr<const IMetaContainer*>(container, nullptr) != nullptr) {
        return false;  // containers carry no values in this model
    }
    const IMetaFeld* feld =
        valueOr<const IMetaFeld*>(meta.getWertParams("MetaFeld", MetaParameter{path}), nullptr);
    if (feld == nullptr) {
        throw std::invalid_argument("The field identifier '" + path +
                                    "' is not modelled in the meta data.");
    }
    return !valueOr<bool>(feld->getWert("TransientField"), false);
}

void EXMLWriterInternal::fillCaches(const std::string& path) {
    if (containerListCache.count(path) != 0) {
        return;
    }
    // Both entries are created before the model is asked, so a path without a container is
    // remembered with two empty lists and not looked up again.
    std::vector<std::string>& containers = containerListCache[path];
    std::vector<std::string>& fields = fieldListCache[path];
    const IMetaContainer* container = valueOr<const IMetaContainer*>(
        meta.getWertParams("MetaContainer", MetaParameter{path}), nullptr);
    if (container == nullptr) {
        return;
    }
    for (const IMetaFeld* f : valueOr<std::vector<const IMetaFeld*>>(
             container->getWert("FelderListe"), std::vector<const IMetaFeld*>())) {
        fields.push_back(valueOr<std::string>(f->getWert("PfadName"), std::string()));
    }
    for (const IMetaContainer* c : valueOr<std::vector<const IMetaContainer*>>(
             container->getWert("ContainerListe"), std::vector<const IMetaContainer*>())) {
        containers.push_back(valueOr<std::string>(c->getWert("PfadName"), std::string()));
    }
}

const std::vector<std::string>& EXMLWriterInternal::containerList(const std::string& path) {
    fillCaches(path);
    return containerListCache[path];
}

const std::vector<std::string>& EXMLWriterInternal::fieldList(const std::string& path) {
    fillCaches(path);
    return fieldListCache[path];
}

// Takes the siblings of one parent, sorts the children of each by the model and calls itself on
// them, so repetitions are counted anew below every parent.
void EXMLWriterInternal::sortAndCheck(std::vector<Entity*>& nodes) {
    std::map<std::string, std::vector<int>> lastIndexes;
    for (Entity* e : nodes) {
        lastIndexes[e->getFullPath()].push_back(e->lastIndex());
        if (!e->isLeaf()) {
            auto& children = e->getSortedChildren();
            std::stable_sort(children.begin(), children.end(),
                             EntityComparator(containerList(e->getFullPath()),
                                              fieldList(e->getFullPath())));
            std::vector<Entity*> childNodes;
            childNodes.reserve(children.size());
            for (auto& c : children) childNodes.push_back(c.get());
            sortAndCheck(childNodes);
        }
    }
    for (const auto& entry : lastIndexes) {
        // The largest last index must equal the number of siblings with that path: 1, 2, 3 pass (3
        // and 3), 1 and 3 fail (3 against 2). The lower bound of 1 lets a lone element with index
        // 0 pass.
        const int m = std::max(1, *std::max_element(entry.second.begin(), entry.second.end()));
        if (static_cast<std::size_t>(m) != entry.second.size()) {
            throw std::invalid_argument("The given data contains gaps (see " + entry.first + ").");
        }
    }
}

std::string EXMLWriterInternal::write(const IDaten& daten, const ITolkDaten* tolkDaten,
                                      const XMLWriterModus& parameter) {
    {
        const std::unique_ptr<IDatenIterator> it(daten.createIterator());
        for (; it && it->hasNext(); it->next()) {
            const IIdentifier* id = it->getIdentifier();
            if (!isWrittenField(*id)) {
                continue;
            }
            const std::string path = id->getPath();
            // Searching from position 1 skips the leading slash: '/A/B/C' has the top path '/A',
            // and '/A' is its own. With indexes 2, 1, 3 the value goes into the tree of '/A' with
            // index 2.
            const auto second = path.find('/', 1);
            const std::string topPath = second == std::string::npos ? path : path.substr(0, second);
            const std::vector<int> indexes = id->getIndices();
            const std::vector<int> topIndexes{indexes.empty() ? 0 : indexes.front()};
            // The last argument is the same for every key, so only top path and first index can
            // tell two trees apart.
            const RtInternalIdentifier key(topPath, topIndexes, -2);
            auto found = topEntities.find(key);
            if (found == topEntities.end()) {
                const std::string segment = firstSegment(path);
                // Only the printed name is replaced; the entity keeps its real path, by which it
                // is later recognised as Anhaenge or main part.
                const std::string name =
                    rootGroupLevelAsRoot && segment != kAnhaenge ? rootElementName : segment;
                found = topEntities.emplace(key, std::make_unique<Entity>(topPath, topIndexes, name))
                            .first;
            }
            found->second->addChild(id);
        }
    }

    std::vector<std::string> topContainers;
    for (const IMetaContainer* c : valueOr<std::vector<const IMetaContainer*>>(
             meta.getWert("ContainerListe"), std::vector<const IMetaContainer*>())) {
        topContainers.push_back(valueOr<std::string>(c->getWert("PfadName"), std::string()));
    }
    std::vector<Entity*> top;
    for (auto& entry : topEntities) top.push_back(entry.second.get());
    const std::vector<std::string> none;
    std::stable_sort(top.begin(), top.end(), EntityComparator(topContainers, none));
    sortAndCheck(top);

    const std::string specVersion = text("eXMLSchemaSpecificationVersion");
    // With an empty version or 1.8 the top-level Anhaenge element itself is printed. Any other
    // version, say 1.9, prints its first child of the same name instead, without the outer
    // element.
    const bool innerAnhaenge = !specVersion.empty() && specVersion != "1.8";
    std::ostringstream mainText;
    std::ostringstream anhaengeText;
    for (const Entity* node : top) {
        if (lastPathSegment(node->getFullPath()) == kAnhaenge) {
            if (innerAnhaenge) {
                for (const auto& child : node->getSortedChildren()) {
                    if (lastPathSegment(child->getFullPath()) == kAnhaenge) {
                        child->writeXml(anhaengeText, daten, tolkDaten, parameter, tolkAnnotation);
                        break;
                    }
                }
            } else {
                node->writeXml(anhaengeText, daten, tolkDaten, parameter, tolkAnnotation);
            }
        } else {
            node->writeXml(mainText, daten, tolkDaten, parameter, tolkAnnotation);
        }
    }

    std::string tolkAttributes;
    if (tolkAnnotation && tolkDaten != nullptr) {
        const std::string tolkId = tolkDaten->getTolkId();
        const std::string verifikationsId = tolkDaten->getVerifikationsId();
        if (!tolkId.empty()) tolkAttributes += attributeText("tolkId", tolkId);
        if (!verifikationsId.empty()) tolkAttributes += attributeText("verifikationsId", verifikationsId);
    }
    const std::string dvlNamespace = text("DVLNamespace");
    const std::string xmlnsAttribute = dvlNamespace.empty() ? std::string() : attributeText("xmlns", dvlNamespace);
    const std::string versionAttribute = attributeText("version", appVersion);

    std::string mainXml = mainText.str();
    // With the flag set, the group already carries the root element's name, so its own start tag
    // takes the attributes. If no main value was printed there is no such tag, and the other
    // branch writes a root element without content.
    if (rootGroupLevelAsRoot && !mainXml.empty()) {
        insertAttributes(mainXml, xmlnsAttribute + versionAttribute + tolkAttributes);
    } else {
        mainXml = "<" + rootElementName + xmlnsAttribute + versionAttribute + tolkAttributes + ">" +
                  mainXml + "</" + rootElementName + ">";
    }
    std::string anhaengeXml = anhaengeText.str();
    if (!anhaengeXml.empty()) {
        // An Anhaenge element taken from inside the outer one gets a namespace of its own; one
        // printed from the top level shares that of the main part.
        const std::string nsAttribute =
            innerAnhaenge ? attributeText("xmlns", text("AnhaengeNamespace")) : xmlnsAttribute;
        insertAttributes(anhaengeXml, nsAttribute + attributeText("version", anhaengeVersion));
    }
    // With attachments the text holds two elements side by side and no common root, so it parses
    // as one document only inside a frame such as the one EXMLReader adds for wrapInNutzdaten.
    return mainXml + anhaengeXml;
}

}  // namespace morvelrules_48_0
