/*
 * Gives external identifiers value equality and a matching strict order, both read through the
 * getters of path, Usb number and indexes.
 */
#include "ruleruntime/core/RtExternalIdentifier.h"

#include <algorithm>

namespace morvelrules_48_0 {

bool operator==(const RtExternalIdentifier& a, const RtExternalIdentifier& b) {
    return a.getPath() == b.getPath() && a.getUsb() == b.getUsb() && a.getIndices() == b.getIndices();
}

bool operator<(const RtExternalIdentifier& a, const RtExternalIdentifier& b) {
    const int c = a.getPath().compare(b.getPath());
    if (c != 0) return c < 0;
    if (a.getUsb() != b.getUsb()) return a.getUsb() < b.getUsb();
    // At equal path and Usb, {1} sorts before {1, 2}, and {1, 2} before {2}.
    return std::lexicographical_compare(a.getIndices().begin(), a.getIndices().end(), b.getIndices().begin(),
                                        b.getIndices().end());
}

}  // namespace morvelrules_48_0
