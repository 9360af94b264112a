/*
 * Keeps values in a map ordered by identifier and renders identifiers as indexed path texts.
 * addWert fills the map with the help of the positions in letzte, getWert searches it and
 * createIterator walks it. As letzte points into werte, both assignments drop the hints along with
 * the old map.
 */
#include "ruleruntime/meta/DatenImpl.h"

#include <iterator>
#include <locale>
#include <sstream>
#include <vector>

#include "ruleruntime/meta/DatenIteratorImpl.h"

namespace morvelrules_48_0 {

std::string DatenImpl::getWert(const IIdentifier* identifier) const {
    const auto it = werte.find(RtExternalIdentifier(*identifier));
    // An unknown identifier reads like a stored empty value.
    return it == werte.end() ? std::string() : it->second;
}

std::string DatenImpl::getXPath(const IIdentifier* identifier) const {
    const std::string& path = identifier->getPath();
    const std::vector<int>& indexes = identifier->getIndices();
    std::vector<std::string> segments;
    std::string::size_type start = 0;
    for (;;) {
        const auto pos = path.find('/', start);
        segments.push_back(path.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    std::ostringstream out;
    // The classic locale keeps digit grouping out of the numbers: 1000 stays "1000".
    out.imbue(std::locale::classic());
    out << "/[";
    if (identifier->getUsb() != -2) out << identifier->getUsb();
    out << "]/";
    // An identifier without indexes does not come from a payload; it shows
    // empty brackets instead of reading past the vector.
    const auto indexAt = [&indexes](std::size_t i) -> std::string {
        std::ostringstream s;
        s.imbue(std::locale::classic());
        if (i < indexes.size()) s << indexes[i];
        return s.str();
    };
    // The first segment takes the first index and the last segment the last one; those between get
    // theirs only if the counts match. "A/B/C" with 1,2,3 and Usb -2 gives "/[]/A[1]/B[2]/C[3]",
    // with 1,3 it gives "/[]/A[1]/B[]/C[3]".
    out << segments[0] << '[' << indexAt(0) << ']';
    if (segments.size() >= 2) {
        out << '/';
        const bool oneIndexPerSegment = segments.size() == indexes.size();
        for (std::size_t i = 1; i + 1 < segments.size(); ++i) {
            out << segments[i] << '[' << (oneIndexPerSegment ? indexAt(i) : std::string()) << "]/";
        }
        out << segments.back() << '[' << (indexes.empty() ? std::string() : indexAt(indexes.size() - 1))
            << ']';
    }
    return out.str();
}

IDatenIterator* DatenImpl::createIterator() const {
    // The iterator reads this object's map directly, so the object must outlive it.
    return new DatenIteratorImpl(*this);
}

DatenImpl& DatenImpl::operator=(const DatenImpl& other) {
    if (this != &other) {
        werte = other.werte;
        letzte.clear();
    }
    return *this;
}

DatenImpl& DatenImpl::operator=(DatenImpl&& other) noexcept {
    if (this != &other) {
        werte = std::move(other.werte);
        letzte.clear();
        // These hints now point at entries held by this map and must not guide inserts into the
        // other one.
        other.letzte.clear();
    }
    return *this;
}

void DatenImpl::addWert(const IIdentifier* identifier, const std::string& wert) {
    const std::string& path = identifier->getPath();
    const auto last = letzte.find(path);
    if (last == letzte.end()) {
        // If the identifier is already present, emplace yields the existing entry, so the hint is
        // valid either way.
        const auto stored = werte.emplace(RtExternalIdentifier(*identifier), wert).first;
        letzte.emplace(path, stored);
        return;
    }
    // The hint only saves the search: an identifier that belongs elsewhere
    // is still put in its place, and one already present keeps its value.
    const std::size_t before = werte.size();
    const auto stored = werte.emplace_hint(std::next(last->second), RtExternalIdentifier(*identifier), wert);
    // An unchanged size means a duplicate. After indexes 1, 2 and again 1 the hint stays at 2,
    // where 3 will follow.
    if (werte.size() != before) last->second = stored;
}

}  // namespace morvelrules_48_0
