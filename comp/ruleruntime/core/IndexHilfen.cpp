/*
 * Cuts ranges out of index vectors, flattens an identifier's Usb number and indexes into integer
 * keys, and turns external identifiers into internal ones.
 */
#include "ruleruntime/core/IndexHilfen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ruleruntime/meta/IIdentifier.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/formats/RtStrings.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {

void subVector(const std::vector<int>& source, std::size_t from, std::size_t to, std::vector<int>& out) {
    const std::size_t n = source.size();
    if (from > n || from > to) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(n) + ") are incompatible.");
    }
    // source and out must be different vectors, since this clear would empty the source before the
    // copy.
    out.clear();
    // A start right at the end gives nothing, not zeros: for {4, 5, 6}, from 3 to 5 gives {},
    // while from 2 to 5 gives {6, 0, 0}.
    if (from == n || from == to) return;
    out.assign(source.begin() + static_cast<std::ptrdiff_t>(from),
               source.begin() + static_cast<std::ptrdiff_t>(std::min(to, n)));
    out.resize(to - from, 0);
}

std::vector<int> sliceIndices(const std::vector<int>& v, std::size_t from, std::size_t to) {
    const std::size_t e = std::min(to, v.size());
    if (e <= from) return {};
    return std::vector<int>(v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(e));
}

// Appends without clearing, so whatever out already holds stays in front of the key.
void fullIndexKey(const RtInternalIdentifier& id, std::vector<int>& out) {
    out.push_back(id.getUsb());
    out.insert(out.end(), id.getIndexes().begin(), id.getIndexes().end());
}

void parentIndexKey(const RtInternalIdentifier& id, std::vector<int>& out) {
    out.push_back(id.getUsb());
    const std::vector<int>& indizes = id.getIndexes();
    // Usb 2 with {4, 7} gives {2, 4}; without indexes the key is the Usb number alone, as in
    // fullIndexKey.
    if (!indizes.empty()) out.insert(out.end(), indizes.begin(), indizes.end() - 1);
}

bool isAbsolutePath(const RtInternalIdentifier& id) { return RtStrings::startsWith(id.getPath(), "/"); }

RtInternalIdentifier toInternalIdentifier(const IIdentifier& extern_, const IMetaDataValidierung& meta) {
    return RtInternalIdentifier(meta.getUniqueName(extern_.getPath()), extern_.getIndices(), extern_.getUsb());
}

bool equalIndicesFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t k) {
    // k equal to the size is refused as well, so two empty vectors count as different.
    if (a.size() != b.size() || k >= a.size()) return false;
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(k), a.end(), b.begin() + static_cast<std::ptrdiff_t>(k));
}

}  // namespace morvelrules_48_0
