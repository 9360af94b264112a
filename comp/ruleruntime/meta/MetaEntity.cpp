/*
 * Stores values in a vector whose slots match the sorted order of a fixed key set. A read or write
 * first turns the key into its place by binary search and then uses that slot, so entities of one
 * kind share the key set and hold only their values. Keys outside the set raise an exception that
 * names the owner, except in findAnnotation, which returns null.
 */
#include "ruleruntime/meta/MetaEntity.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ruleruntime/meta/SchluesselNichtDefiniertException.h"

namespace morvelrules_48_0 {

// The set is moved into the member first, so sorted must read this->keys; the parameter of the
// same name is empty by then.
MetaEntity::PermittedKeys::PermittedKeys(std::set<std::string> keys)
    : keys(std::move(keys)), sorted(this->keys.begin(), this->keys.end()) {}

std::size_t MetaEntity::PermittedKeys::placeOf(const std::string& key) const {
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), key);
    return it != sorted.end() && *it == key ? static_cast<std::size_t>(it - sorted.begin()) : kNone;
}

MetaEntity::PermittedKeys MetaEntity::permittedKeysOf(const char* const* keys) {
    std::set<std::string> permitted;
    for (const char* const* k = keys; k != nullptr && *k != nullptr; ++k) {
        permitted.insert(*k);
    }
    return PermittedKeys(std::move(permitted));
}

// Slots are created once, one empty any per key, so a permitted key that was never set reads as
// empty and does not throw.
MetaEntity::MetaEntity(const PermittedKeys& permittedKeys)
    : permittedKeys(&permittedKeys), properties(permittedKeys.size()) {}

const std::set<std::string>& MetaEntity::getSchluessel() const {
    return permittedKeys->all();
}

const std::string& MetaEntity::getName() const {
    static const std::string name("MetaEntity");
    return name;
}

std::size_t MetaEntity::placeOf(const std::string& key) const {
    const std::size_t place = permittedKeys->placeOf(key);
    if (place == PermittedKeys::kNone) {
        throw SchluesselNichtDefiniertException(key, owner);
    }
    return place;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
    return properties[placeOf(key)];
}

void MetaEntity::setWert(const std::string& key, const boost::any& value) {
    properties[placeOf(key)] = value;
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
    // An unset value or one of another type counts as having no annotations, so the result is an
    // empty any.
    const AnnotationMap* annotations = boost::any_cast<AnnotationMap>(&getWert(key));
    if (annotations == nullptr) {
        return boost::any();
    }
    const auto it = annotations->find(*name);
    return it == annotations->end() ? boost::any() : boost::any(it->second);
}

const std::string* MetaEntity::findAnnotation(const std::string& name) const {
    static const std::string kAnnotation = "Annotation";
    const std::size_t place = permittedKeys->placeOf(kAnnotation);
    if (place == PermittedKeys::kNone) {
        return nullptr;
    }
    // The returned text lies inside the stored map; setting "Annotation" again invalidates the
    // pointer.
    const AnnotationMap* annotations = boost::any_cast<AnnotationMap>(&properties[place]);
    if (annotations == nullptr) {
        return nullptr;
    }
    const auto it = annotations->find(name);
    return it == annotations->end() ? nullptr : &it->second;
}

}  // namespace morvelrules_48_0
