#ifndef MORVELRULES_META_IXMLWRITER_H
#define MORVELRULES_META_IXMLWRITER_H

#include <map>
#include <string>

#include "ruleruntime/meta/XMLWriterModus.h"

namespace morvelrules_48_0 {

class IDaten;
class ITolkDaten;
class ILogger;

// Additional data of a write-back; the payload writer only accepts none.
using XMLZusatzDaten = std::map<std::string, std::string>;

// Writes the values of one data block back as payload XML.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
    // zusatzDaten and tolkDaten may be null. Throws std::invalid_argument
    // for data it cannot write.
    virtual std::string write(const IDaten* daten, const XMLZusatzDaten* zusatzDaten,
                              const ITolkDaten* tolkDaten, const XMLWriterModus& parameter,
                              ILogger* logger) const = 0;
};

}  // namespace morvelrules_48_0

#endif
