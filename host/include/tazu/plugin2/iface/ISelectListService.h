#ifndef TAZU_PLUGIN2_IFACE_ISELECTLISTSERVICE_H
#define TAZU_PLUGIN2_IFACE_ISELECTLISTSERVICE_H

#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IfaceApi.h"
#include "tazu/plugin2/iface/XmlNamespaces.h"

#include <string>

namespace tazu::plugin2::iface {

// Service type 1: the value lists of open enumerations as an XML document.
// Made by the plug-in's getter, deleted by the host.
class TAZU_IFACE_API ISelectListService {
public:
    virtual ~ISelectListService();
    // feldkennung empty: every list of the data type. 0, 610001008 (no
    // list) or 610001032.
    virtual int getSelectList(const std::string& feldkennung, std::string& xml) = 0;

    virtual IHostContext* getContext() = 0;
    virtual const IHostContext* getContext() const = 0;
};

} // namespace tazu::plugin2::iface

#endif
