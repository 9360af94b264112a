#ifndef TAZU_PLUGIN2_IFACE_ITRANSFERHEADER_H
#define TAZU_PLUGIN2_IFACE_ITRANSFERHEADER_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::plugin2::iface {

// The receiver of the transfer header, which the plug-in may rewrite
// (receiver enrichment). The host sends what it holds at the end.
class TAZU_IFACE_API ITransferHeader {
public:
    virtual void setEmpfaengerId(const std::string& id) = 0;
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
    virtual const std::string& getEmpfaengerId() const = 0;
    virtual const std::string& getEmpfaenger() const = 0;

protected:
    virtual ~ITransferHeader();
};

} // namespace tazu::plugin2::iface

#endif
