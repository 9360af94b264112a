#include "ruleruntime/meta/MetaEntity.h"

#include <stdexcept>

#include "ruleruntime/meta/SchluesselNichtDefiniertException.h"

namespace morvelrules_48_0 {

namespace {
const boost::any& keinWert() {
    static const boost::any empty;
    return empty;
}
}  // namespace

MetaEntity::PermittedKeys MetaEntity::permittedKeysOf(const char* const* keys) {
    PermittedKeys permitted;
    for (const char* const* k = keys; k != nullptr && *k != nullptr; ++k) {
        permitted.insert(*k);
    }
    return permitted;
}

MetaEntity::MetaEntity(const PermittedKeys& permittedKeys) : permittedKeys(&permittedKeys) {}

const std::set<std::string>& MetaEntity::getSchluessel() const {
    return *permittedKeys;
}

const std::string& MetaEntity::getName() const {
    static const std::string name("MetaEntity");
    return name;
}

void MetaEntity::checkKey(const std::string& key) const {
    if (permittedKeys->count(key) == 0) {
        throw SchluesselNichtDefiniertException(key, owner);
    }
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
    checkKey(key);
    const auto it = properties.find(key);
    return it == properties.end() ? keinWert() : it->second;
}

void MetaEntity::setWert(const std::string& key, const boost::any& value) {
    checkKey(key);
    properties[key] = value;
}

boost::any MetaEntity::getAnnotationWert(const std::string& key, const MetaParameter& params) const {
    if (params.size() != 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    }
    const std::string* name = boost::any_cast<std::string>(&params[0]);
    if (name == nullptr) {
        throw std::runtime_error(
            "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
    }
    const AnnotationMap* annotations = boost::any_cast<AnnotationMap>(&getWert(key));
    if (annotations == nullptr) {
        return boost::any();
    }
    const auto it = annotations->find(*name);
    return it == annotations->end() ? boost::any() : boost::any(it->second);
}

const std::string* MetaEntity::findAnnotation(const std::string& name) const {
    const auto wert = properties.find("Annotation");
    if (wert == properties.end()) {
        return nullptr;
    }
    const AnnotationMap* annotations = boost::any_cast<AnnotationMap>(&wert->second);
    if (annotations == nullptr) {
        return nullptr;
    }
    const auto it = annotations->find(name);
    return it == annotations->end() ? nullptr : &it->second;
}

}  // namespace morvelrules_48_0
