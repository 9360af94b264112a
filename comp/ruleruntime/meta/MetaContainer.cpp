/*
 * Builds one container of the model as keyed values in a MetaEntity plus typed child lists. The
 * constructor stores the scalar values and the names of the wanted index fields; addFeld and
 * addKindContainer then collect the children. schliesseListenAb puts the collected lists under
 * their keys, so it has to run after the last child was added. setMaxIndices reads the parent's
 * list, so parents must be set before their children.
 */
#include "ruleruntime/meta/MetaContainer.h"

#include <algorithm>

#include "ruleruntime/meta/IMetaFeld.h"

namespace morvelrules_48_0 {

namespace {
const char* const kContainerKeys[] = {"Name",     "PfadName", "ContainerListe", "FelderListe",
                                      "MaxIndices", "MaxIndex", "MaxUSB",       "USBIndexFeld",
                                      "IndexFields", "Annotation", nullptr};

const MetaEntity::PermittedKeys& permittedKeys() {
    static const MetaEntity::PermittedKeys keys = MetaEntity::permittedKeysOf(kContainerKeys);
    return keys;
}

std::string afterLastSlash(const std::string& path) {
    // "/A/B" gives "B"; a path without a slash is returned whole.
    const auto pos = path.rfind('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}
}  // namespace

MetaContainer::MetaContainer(const ContainerBeschreibung& b, const AnnotationMap& annotationen)
    : entity(permittedKeys()) {
    entity.setOwner(this);
    const std::string pfad = b.pfadName;
    entity.setWert("Name", afterLastSlash(pfad));
    entity.setWert("PfadName", pfad);
    // Stored as long because any_cast needs the exact type; a limit that is not given leaves its
    // key unset.
    if (b.maxIndex != 0) entity.setWert("MaxIndex", static_cast<long>(b.maxIndex));
    if (b.maxUsb != -1) entity.setWert("MaxUSB", static_cast<long>(b.maxUsb));
    // A typed null keeps the value readable as const IMetaFeld* until setWert replaces it.
    entity.setWert("USBIndexFeld", static_cast<const IMetaFeld*>(nullptr));
    // The value is a pointer to the member list, so fields that addFeld appends later show up
    // without storing it again. A copied container would point into the other object's list.
    entity.setWert("IndexFields", static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder));
    const std::string namen = b.indexFelder != nullptr ? b.indexFelder : "";
    if (!namen.empty()) {
        std::string::size_type start = 0;
        for (;;) {
            const auto pos = namen.find(',', start);
            // For "a,b" the first round takes substr(0, 1) and the second, with no comma left,
            // takes the rest from 2. Spaces are not trimmed.
            indexFeldNamen.push_back(namen.substr(start, pos == std::string::npos ? pos : pos - start));
            if (pos == std::string::npos) break;
            start = pos + 1;
        }
    }
    if (!annotationen.empty()) entity.setWert("Annotation", annotationen);
}

const std::set<std::string>& MetaContainer::getSchluessel() const {
    return entity.getSchluessel();
}

const std::string& MetaContainer::getName() const {
    return boost::any_cast<const std::string&>(entity.getWert("Name"));
}

const boost::any& MetaContainer::getWert(const std::string& key) const {
    return entity.getWert(key);
}

boost::any MetaContainer::getWertParams(const std::string& key, const MetaParameter& params) const {
    // Only annotations are evaluated with the parameters; for other keys params has no effect.
    if (key == "Annotation") {
        return entity.getAnnotationWert(key, params);
    }
    return getWert(key);
}

void MetaContainer::addKindContainer(const IMetaContainer* container) {
    kindContainer.push_back(container);
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
    felder.push_back(feld);
    const std::string name = metaWertOder<std::string>(feld->getWert("Name"), "");
    const std::string pfad = metaWertOder<std::string>(feld->getWert("PfadName"), "");
    // The description may name an index field by its plain name or by its full path, so either
    // match counts.
    if (std::find_if(indexFeldNamen.begin(), indexFeldNamen.end(), [&](const std::string& n) {
            return n == name || n == pfad;
        }) != indexFeldNamen.end()) {
        indexFelder.push_back(feld);
    }
}

void MetaContainer::setMaxIndices(const MetaContainer* parent, long maxIndex) {
    std::vector<long> liste;
    if (parent != nullptr) {
        liste = metaWertOder<std::vector<long>>(parent->getWert("MaxIndices"), {});
    }
    // With a parent list of {1, 5} and maxIndex 3 the result is {1, 5, 3}, one limit per nesting
    // level from the outside in.
    liste.push_back(maxIndex);
    entity.setWert("MaxIndices", liste);
}

void MetaContainer::setUsbIndexFeldPfad(const std::string& pfad) {
    usbIndexFeldPfad = pfad;
}

const std::string& MetaContainer::getUsbIndexFeldPfad() const {
    return usbIndexFeldPfad;
}

void MetaContainer::schliesseListenAb() {
    entity.setWert("ContainerListe", kindContainer);
    entity.setWert("FelderListe", felder);
}

void MetaContainer::setWert(const std::string& key, const boost::any& value) {
    entity.setWert(key, value);
}

}  // namespace morvelrules_48_0
