#ifndef MORVELRULES_CORE_INDEXHILFEN_H
#define MORVELRULES_CORE_INDEXHILFEN_H

#include <vector>

namespace morvelrules_48_0 {

class IIdentifier;
class IMetaDataValidierung;
class RtInternalIdentifier;

// Small helpers over index vectors and identifiers shared by the runtime.

// out = source[from, min(to, n)) filled with zeros up to to - from entries;
// std::invalid_argument when from lies beyond the vector or after to.
void subVector(const std::vector<int>& source, std::size_t from, std::size_t to, std::vector<int>& out);
// The elements from "from" up to min(to, size); nothing when that is empty.
std::vector<int> sliceIndices(const std::vector<int>& v, std::size_t from, std::size_t to);
// The key number followed by every index.
void fullIndexKey(const RtInternalIdentifier& id, std::vector<int>& out);
// The same without the last index.
void parentIndexKey(const RtInternalIdentifier& id, std::vector<int>& out);
bool isAbsolutePath(const RtInternalIdentifier& id);
// The path becomes the unique name of the field (or stays a container path).
RtInternalIdentifier toInternalIdentifier(const IIdentifier& extern_, const IMetaDataValidierung& meta);
// Same size, k below it, and equal from position k on.
bool equalIndicesFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t k);

}  // namespace morvelrules_48_0

#endif
