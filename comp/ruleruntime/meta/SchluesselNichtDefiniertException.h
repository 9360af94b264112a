#ifndef MORVELRULES_META_SCHLUESSELNICHTDEFINIERTEXCEPTION_H
#define MORVELRULES_META_SCHLUESSELNICHTDEFINIERTEXCEPTION_H

#include <stdexcept>
#include <string>

namespace morvelrules_48_0 {

class IMetaEntity;

// A meta entity was asked for a key it does not accept.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& key, const IMetaEntity* entity);
    const std::string& getSchluessel() const { return key; }
    const IMetaEntity* getEntity() const { return entity; }

private:
    std::string key;
    const IMetaEntity* entity;
};

}  // namespace morvelrules_48_0

#endif
