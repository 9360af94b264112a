#ifndef MORVELRULES_META_IXMLREADER_H
#define MORVELRULES_META_IXMLREADER_H

#include <cstddef>
#include <string>
#include <vector>

#include "ruleruntime/meta/IPayloadBytes.h"
#include "ruleruntime/meta/LeseMeldung.h"
#include "ruleruntime/meta/LeseZiel.h"

namespace morvelrules_48_0 {

class ILogger;

// Reads the payload of one data block into the frame's data objects.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
    // Reads the length bytes at data, which need not end with a NUL and
    // are only looked at during the call. Throws std::runtime_error for an
    // empty payload and XMLException for one that cannot be parsed;
    // non-fatal findings go to meldungen.
    virtual void read(const char* data, std::size_t length, LeseZiel& ziel, ILogger* logger,
                      std::vector<LeseMeldung>* meldungen) const = 0;
    // The same for a payload whose bytes may still be arriving. This form
    // waits for all of them and reads them as above; a reader that can
    // parse while they arrive does so.
    virtual void read(const IPayloadBytes& bytes, LeseZiel& ziel, ILogger* logger,
                      std::vector<LeseMeldung>* meldungen) const {
        std::size_t known = 0;
        for (std::size_t more = bytes.waitBeyond(known); more != known; more = bytes.waitBeyond(known))
            known = more;
        read(bytes.data(), known, ziel, logger, meldungen);
    }
    // The same for a payload held in a string.
    void read(const std::string& text, LeseZiel& ziel, ILogger* logger,
              std::vector<LeseMeldung>* meldungen) const {
        read(text.data(), text.size(), ziel, logger, meldungen);
    }
};

}  // namespace morvelrules_48_0

#endif
