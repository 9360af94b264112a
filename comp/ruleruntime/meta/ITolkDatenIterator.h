/*
 * Steps through pairs of identifier and reference id; the virtual destructor lets the caller of
 * ITolkDaten::createIterator delete the object through this interface.
 */
#ifndef MORVELRULES_META_ITOLKDATENITERATOR_H
#define MORVELRULES_META_ITOLKDATENITERATOR_H

#include <string>

namespace morvelrules_48_0 {

class IIdentifier;

class ITolkDatenIterator {
public:
    virtual ~ITolkDatenIterator() = default;
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getReferenzId() const = 0;
};

}  // namespace morvelrules_48_0

#endif
