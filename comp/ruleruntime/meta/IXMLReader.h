#ifndef MORVELRULES_META_IXMLREADER_H
#define MORVELRULES_META_IXMLREADER_H

#include <string>
#include <vector>

#include "ruleruntime/meta/LeseMeldung.h"
#include "ruleruntime/meta/LeseZiel.h"

namespace morvelrules_48_0 {

class ILogger;

// Reads the payload of one data block into the frame's data objects.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
    // Throws std::runtime_error for an empty payload and XMLException for
    // one that cannot be parsed; non-fatal findings go to meldungen.
    virtual void read(const std::string& text, LeseZiel& ziel, ILogger* logger,
                      std::vector<LeseMeldung>* meldungen) const = 0;
};

}  // namespace morvelrules_48_0

#endif
