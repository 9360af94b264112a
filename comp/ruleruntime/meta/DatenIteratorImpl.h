/*
 * Declares a forward iterator over the values of a DatenImpl, whose map it reads in place.
 */
#ifndef MORVELRULES_META_DATENITERATORIMPL_H
#define MORVELRULES_META_DATENITERATORIMPL_H

#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/IDatenIterator.h"

namespace morvelrules_48_0 {

class DatenIteratorImpl : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const DatenImpl& daten);

    bool hasNext() const override;
    void next() override;
    const IIdentifier* getIdentifier() const override;
    std::string getWert() const override;

private:
    // Both refer to the map of the DatenImpl, so assigning to or destroying that object ends their
    // use.
    DatenImpl::Werte::const_iterator position;
    DatenImpl::Werte::const_iterator end;
};

}  // namespace morvelrules_48_0

#endif
