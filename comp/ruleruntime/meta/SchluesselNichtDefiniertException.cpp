/*
 * Puts the rejected key into a German message and keeps the entity pointer without owning it, so
 * the entity must outlive its use.
 */
#include "ruleruntime/meta/SchluesselNichtDefiniertException.h"

namespace morvelrules_48_0 {

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& key,
                                                                     const IMetaEntity* entity)
    : std::runtime_error("Unbekannter Schluessel '" + key +
                         "' beim Zugriff auf die Metadatenschnittstelle."),
      key(key),
      entity(entity) {}

}  // namespace morvelrules_48_0
