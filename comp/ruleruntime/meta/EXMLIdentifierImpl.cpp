#include "ruleruntime/meta/EXMLIdentifierImpl.h"

#include <utility>

namespace morvelrules_48_0 {

EXMLIdentifierImpl::EXMLIdentifierImpl(std::string path, std::vector<int> indexes)
    : path(std::move(path)), indexes(std::move(indexes)) {}

const std::string& EXMLIdentifierImpl::getPath() const {
    return path;
}

const std::vector<int>& EXMLIdentifierImpl::getIndices() const {
    return indexes;
}

void EXMLIdentifierImpl::assign(const std::string& newPath, const std::vector<int>& newIndexes) {
    path = newPath;
    indexes = newIndexes;
}

int EXMLIdentifierImpl::getUsb() const {
    return -2;
}

IIdentifier* EXMLIdentifierImpl::clone() const {
    return new EXMLIdentifierImpl(*this);
}

}  // namespace morvelrules_48_0
