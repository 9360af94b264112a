#ifndef TAZU_PLUGIN2_IFACE_IPROCESSINGREQUEST_H
#define TAZU_PLUGIN2_IFACE_IPROCESSINGREQUEST_H

#include "tazu/plugin2/iface/INutzdaten.h"
#include "tazu/plugin2/iface/IProcessingParameters.h"
#include "tazu/plugin2/iface/IfaceApi.h"

#include <cstddef>
#include <string>

namespace tazu::plugin2::iface {

// One case the host hands to a data-processing service. Host-owned.
class TAZU_IFACE_API IProcessingRequest {
public:
    // The whole transfer document, UTF-8.
    virtual const std::string& getTransferXml() const = 0;
    virtual IProcessingParameters& getParameters() const = 0;
    // The list set by setNutzdaten, or null before a load.
    virtual INutzdaten* getNutzdaten() const = 0;
    // Takes over the list; a list set before is deleted.
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
    // Start and length of the text between the DatenTeil tags; the start
    // points into getTransferXml(). Null and 0 before a load.
    virtual void getDatenTeil(const char*& start, std::size_t& length) const = 0;
    virtual void setDatenTeil(const char* start, std::size_t length) = 0;
    virtual void setTransformedXml(const std::string& xml) = 0;

protected:
    virtual ~IProcessingRequest();
};

} // namespace tazu::plugin2::iface

#endif
