#ifndef TAZU_PLUGIN2_IFACE_ITRANSFERINFO_H
#define TAZU_PLUGIN2_IFACE_ITRANSFERINFO_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::plugin2::iface {

// What the host knows about the transmission of the case; printed on the
// protocol pages.
class TAZU_IFACE_API ITransferInfo {
public:
    // Text used in output file names.
    virtual const std::string& getBezeichnung() const = 0;
    // Transmission time as 14 digits YYYYMMDDhhmmss; empty before sending.
    virtual const std::string& getUebermittlungszeitpunkt() const = 0;
    virtual const std::string& getHerstellerId() const = 0;
    virtual const std::string& getTestmerker() const = 0;
    virtual const std::string& getHashcode() const = 0;
    // The transmission kind as the host names it.
    virtual const std::string& getVersandart() const = 0;
    virtual bool isSigniert() const = 0;

protected:
    virtual ~ITransferInfo();
};

} // namespace tazu::plugin2::iface

#endif
