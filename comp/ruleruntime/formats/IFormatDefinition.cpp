/*
 * Supplies the fallbacks for formats that do not override them: an empty default value, and a
 * conversion that returns its input in either direction.
 */
#include "ruleruntime/formats/IFormatDefinition.h"

namespace morvelrules_48_0 {

std::string IFormatDefinition::getDefaultValue(const IMetaDataValidierung&, const DarstellungsInformation&) const {
    return std::string();
}

std::string IFormatDefinition::convert(const std::string& wert, const DarstellungsEinstellungen&, bool,
                                       const IDefdatenSteuernummer*) const {
    return wert;
}

}  // namespace morvelrules_48_0
