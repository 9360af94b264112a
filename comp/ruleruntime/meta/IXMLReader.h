#ifndef MORVELRULES_META_IXMLREADER_H
#define MORVELRULES_META_IXMLREADER_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ruleruntime/meta/IEventFedRead.h"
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
    // The same for a payload held in a string.
    void read(const std::string& text, LeseZiel& ziel, ILogger* logger,
              std::vector<LeseMeldung>* meldungen) const {
        read(text.data(), text.size(), ziel, logger, meldungen);
    }
    // A read into the target that takes the payload's parse events from
    // the caller's parse instead of parsing bytes; null when this reader
    // reads bytes only (the caller then calls read).
    virtual std::unique_ptr<IEventFedRead> readFed(LeseZiel& /*ziel*/, ILogger* /*logger*/,
                                                   std::vector<LeseMeldung>* /*meldungen*/) const {
        return nullptr;
    }
};

}  // namespace morvelrules_48_0

#endif
