#include "ruleruntime/core/MetaText.h"

#include "ruleruntime/meta/IMetaEntity.h"

namespace morvelrules_48_0 {

std::string metaText(const IMetaEntity* entity, const std::string& key) {
    if (entity == nullptr) return std::string();
    try {
        const boost::any& v = entity->getWert(key);
        if (const std::string* s = boost::any_cast<std::string>(&v)) return *s;
        if (const char* const* c = boost::any_cast<const char*>(&v)) return *c != nullptr ? *c : "";
    } catch (const std::exception&) {
    }
    return std::string();
}

}  // namespace morvelrules_48_0
