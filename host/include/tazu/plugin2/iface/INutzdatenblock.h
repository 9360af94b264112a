#ifndef TAZU_PLUGIN2_IFACE_INUTZDATENBLOCK_H
#define TAZU_PLUGIN2_IFACE_INUTZDATENBLOCK_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>
#include <vector>

namespace tazu::plugin2::iface {

// One data block of a request.
class TAZU_IFACE_API INutzdatenblock {
public:
    virtual ~INutzdatenblock();
    // The header values of the block; element 0 is the NutzdatenTicket,
    // which is all the host reads from it.
    virtual const std::vector<std::string>& getHeader() const = 0;
};

} // namespace tazu::plugin2::iface

#endif
