#ifndef TAZU_PRINT2_IPRINTDATENITERATOR_H
#define TAZU_PRINT2_IPRINTDATENITERATOR_H

#include "tazu/print2/IPrintIdentifier.h"
#include "tazu/print2/PrintApi.h"

#include <string>

namespace tazu::plugin2::iface {

// Walks the values of one data block in the block's order. The caller
// owns the iterator; the block must outlive it.
class TAZU_PRINT_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;
    // True while the iterator stands on a value (no look-ahead).
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace tazu::plugin2::iface

#endif
