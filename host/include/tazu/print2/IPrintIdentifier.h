#ifndef TAZU_PRINT2_IPRINTIDENTIFIER_H
#define TAZU_PRINT2_IPRINTIDENTIFIER_H

#include "tazu/print2/PrintApi.h"

#include <string>
#include <vector>

namespace tazu::plugin2::iface {

// The address of one printed value: path, one index per repetition layer,
// Usb number. Implemented by the plug-in's own identifier class; the host
// never deletes it through this interface.
class TAZU_PRINT_API IPrintIdentifier {
public:
    virtual const std::string& getPath() const = 0;
    virtual const std::vector<int>& getIndices() const = 0;
    virtual int getUsb() const = 0;
    virtual const std::string& getIndexLieferung() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

} // namespace tazu::plugin2::iface

#endif
