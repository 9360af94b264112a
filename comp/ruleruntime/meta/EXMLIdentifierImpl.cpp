/*
 * Builds identifiers that start out referring to their own path and indexes.
 */
#include "ruleruntime/meta/EXMLIdentifierImpl.h"

#include <utility>

namespace morvelrules_48_0 {

EXMLIdentifierImpl::EXMLIdentifierImpl(std::string path, std::vector<int> indexes)
    : ownPath(std::move(path)), ownIndexes(std::move(indexes)), path(&ownPath), indexes(&ownIndexes) {}

// Copying the pointers would leave the copy tied to the source or the reader's texts; going
// through the getters copies what they currently refer to.
EXMLIdentifierImpl::EXMLIdentifierImpl(const EXMLIdentifierImpl& other)
    : EXMLIdentifierImpl(other.getPath(), other.getIndices()) {}

int EXMLIdentifierImpl::getUsb() const {
    // DatenImpl::getXPath shows this value as empty brackets.
    return -2;
}

IIdentifier* EXMLIdentifierImpl::clone() const {
    return new EXMLIdentifierImpl(*this);
}

}  // namespace morvelrules_48_0
