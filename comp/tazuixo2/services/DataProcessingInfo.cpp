/*
 * Reads typed values out of the settings list anew on each call, with a default for a missing
 * entry.
 */
#include "tazuixo2/services/DataProcessingInfo.h"

#include "util/Conversions.h"

namespace tazu::ixo2 {

std::uint32_t DataProcessingInfo::allowMultipleData() const {
    const std::string* value = settings.find("allowMultipleData");
    // Only a missing entry gives 1; an empty text still goes to the parser.
    return value ? util::parseUnsigned(*value) : 1u;
}

char DataProcessingInfo::validReceiver() const {
    const std::string* value = settings.find("validReceiver");
    return (value && !value->empty()) ? (*value)[0] : 'F';
}

} // namespace tazu::ixo2
