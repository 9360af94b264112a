#ifndef TAZU_PLUGIN2_IFACE_IRESULTCOLLECTOR_H
#define TAZU_PLUGIN2_IFACE_IRESULTCOLLECTOR_H

#include "tazu/plugin2/iface/IResultEntry.h"
#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>
#include <vector>

namespace tazu::plugin2::iface {

// Collects the findings of one processing call. Host-owned.
class TAZU_IFACE_API IResultCollector {
public:
    // A new, empty entry owned by the caller; never null.
    virtual IResultEntry* createEntry() = 0;
    // A finding of a block-level check, with the host's error code.
    virtual void addCodedError(const std::string& ticket, int code, const std::string& text) = 0;
    // A block that must not be processed (e.g. beyond the allowed count).
    virtual void addBlockError(const std::string& ticket, int code) = 0;
    // A formal error with every field of an entry at once, in the order of
    // the IResultEntry setters. Empty texts count as not set; indexfelder
    // holds "name=value" texts.
    virtual void addFormalError(const std::string& ticket, const std::string& feldpfad,
                                const std::string& letzterIndex, const std::string& ersterIndex,
                                const std::string& vordruckZeilennummer, const std::vector<std::string>& indexfelder,
                                const std::string& usb, const std::string& privateKennnummer,
                                const std::string& regelId, const std::string& meldungsId,
                                const std::string& meldungstext) = 0;
    // Copy the entry; the caller keeps and deletes it. Only entries made
    // by this collector's createEntry are accepted.
    virtual void addError(const IResultEntry& entry) = 0;
    virtual void addHint(const IResultEntry& entry) = 0;

protected:
    virtual ~IResultCollector();
};

} // namespace tazu::plugin2::iface

#endif
