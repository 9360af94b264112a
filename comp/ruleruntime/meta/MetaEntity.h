#ifndef MORVELRULES_META_METAENTITY_H
#define MORVELRULES_META_METAENTITY_H

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "ruleruntime/meta/IMetaEntity.h"

namespace morvelrules_48_0 {

// The key store behind every meta entity: a fixed set of permitted keys
// and the values set so far.
class MetaEntity : public IMetaEntity {
public:
    // The keys an entity of one kind permits, each with its place among
    // them, where the entity keeps its value.
    class PermittedKeys {
    public:
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

        explicit PermittedKeys(std::set<std::string> keys);
        const std::set<std::string>& all() const { return keys; }
        std::size_t size() const { return sorted.size(); }
        // kNone for a key not permitted.
        std::size_t placeOf(const std::string& key) const;

    private:
        std::set<std::string> keys;
        std::vector<std::string> sorted;  // the same keys, in their order
    };

    // The keys of a list of NUL-terminated texts ended by a null pointer.
    static PermittedKeys permittedKeysOf(const char* const* keys);

    // permittedKeys: shared by every entity of a kind (a model has hundreds
    // of fields), not owned; it outlives the entity.
    explicit MetaEntity(const PermittedKeys& permittedKeys);

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    // Throws SchluesselNichtDefiniertException for a key not permitted.
    const boost::any& getWert(const std::string& key) const override;
    void setWert(const std::string& key, const boost::any& value);

    // The parameterised read of "Annotation": one text parameter, the
    // annotation's name; an empty any when the entity does not carry it.
    boost::any getAnnotationWert(const std::string& key, const MetaParameter& params) const;
    // The value of the annotation of that name, without the parameter list
    // and the any; null when the entity does not carry it.
    const std::string* findAnnotation(const std::string& name) const;

    // The entity whose permitted-key errors name it (the owning meta class).
    void setOwner(const IMetaEntity* owner) { this->owner = owner; }

private:
    // The key's place; throws for a key not permitted.
    std::size_t placeOf(const std::string& key) const;

    const PermittedKeys* permittedKeys;
    // One per permitted key, at its place; empty while unset.
    std::vector<boost::any> properties;
    const IMetaEntity* owner = this;
};

// Reads a typed value of an entity; the fallback when the key is unset or
// holds another type.
template <typename T>
T metaWertOder(const boost::any& value, T fallback) {
    const T* held = boost::any_cast<T>(&value);
    return held != nullptr ? *held : fallback;
}

}  // namespace morvelrules_48_0

#endif
