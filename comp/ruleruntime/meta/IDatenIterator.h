#ifndef MORVELRULES_META_IDATENITERATOR_H
#define MORVELRULES_META_IDATENITERATOR_H

#include <string>

namespace morvelrules_48_0 {

class IIdentifier;

// Walks the values of one data block. It stands on an element until next()
// moves it; hasNext() does not look ahead.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // Owned by the data object; valid as long as the data lives.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace morvelrules_48_0

#endif
