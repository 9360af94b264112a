#ifndef TAZU_PLUGIN2_IFACE_IPROCESSINGINFOSERVICE_H
#define TAZU_PLUGIN2_IFACE_IPROCESSINGINFOSERVICE_H

#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::plugin2::iface {

// Service type 4: the plug-in's settings ("allowPrinting", "maxInputSize",
// ...). Made by the plug-in's getter, deleted by the host.
class TAZU_IFACE_API IProcessingInfoService {
public:
    virtual ~IProcessingInfoService();
    // True and the value when the key is set; false leaves value unchanged.
    virtual bool getValue(const std::string& key, std::string& value) const = 0;
    // Adds a setting; a key set before keeps its first value.
    virtual void setValue(const std::string& key, const std::string& value) = 0;

    virtual IHostContext* getContext() = 0;
    virtual const IHostContext* getContext() const = 0;
};

} // namespace tazu::plugin2::iface

#endif
