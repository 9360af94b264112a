#ifndef MORVELRULES_CORE_METATEXT_H
#define MORVELRULES_CORE_METATEXT_H

#include <string>

namespace morvelrules_48_0 {

class IMetaEntity;

// A text property of a meta entity ("UniqueName", "PfadName"); the empty
// text when the entity is null, lacks the key or holds no text under it.
std::string metaText(const IMetaEntity* entity, const std::string& key);

}  // namespace morvelrules_48_0

#endif
