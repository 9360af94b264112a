/*
 * Walks the stored values in map order, starting on the first, so a loop reads the current entry
 * before it calls next.
 */
#include "ruleruntime/meta/DatenIteratorImpl.h"

namespace morvelrules_48_0 {

DatenIteratorImpl::DatenIteratorImpl(const DatenImpl& daten)
    : position(daten.getWerte().begin()), end(daten.getWerte().end()) {}

bool DatenIteratorImpl::hasNext() const {
    return position != end;
}

void DatenIteratorImpl::next() {
    if (position != end) ++position;
}

const IIdentifier* DatenIteratorImpl::getIdentifier() const {
    // Points at the key inside the map, not at a copy; null once the end is reached.
    return position == end ? nullptr : &position->first;
}

std::string DatenIteratorImpl::getWert() const {
    return position == end ? std::string() : position->second;
}

}  // namespace morvelrules_48_0
