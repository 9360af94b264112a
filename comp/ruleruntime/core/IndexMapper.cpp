/*
 * Hands out dense internal numbers from one counter shared by all paths and translates them back.
 * If the meta model names Usb index fields, lookups go by container, keyed by first path segment
 * and first index; otherwise one global pair of maps decides. registerUsbValue fills the maps from
 * the data and toInternalIndex adds what is still unknown, so the order of calls decides the
 * numbers. The way back adds nothing and answers 1 for an unknown number.
 */
#include "ruleruntime/core/IndexMapper.h"

#include <algorithm>
#include <stdexcept>

#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/RuntimeText.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {

// Per container implies a meta model, which is why registerUsbValue can use meta unchecked after
// its first branch.
IndexMapper::IndexMapper(const IMetaDataValidierung* meta)
    : perContainer(meta != nullptr && !meta->getUsbIndexFeldNamen().empty()), meta(meta) {}

std::string IndexMapper::segmentOf(const std::string& path) const {
    return firstPathSegment(meta != nullptr ? meta->getPfadName(path) : path);
}

std::optional<std::string> IndexMapper::usbScopeOf(const std::string& path) const {
    if (meta == nullptr || meta->getMaxUsb(path) == -2) return std::nullopt;
    return segmentOf(path);
}

// For segment A and first index 0 the key is A$1 with the flag and A$0 without it; an identifier
// without indexes counts as 0.
std::string IndexMapper::keyOf(const RtInternalIdentifier& id, bool firstIndexZeroAsOne) const {
    const std::string segment = segmentOf(id.getPath());
    if (!perContainer) return segment;
    int first = id.getIndexes().empty() ? 0 : id.getIndexes().front();
    if (first == 0 && firstIndexZeroAsOne) first = 1;
    return segment + "$" + intToString(first);
}

int IndexMapper::toInternalIndex(const RtInternalIdentifier& id) {
    const int u = id.getUsb();
    if (keepsUsb(u) || meta == nullptr || meta->getMaxUsb(id.getPath()) == -2) return u;
    const std::string key = keyOf(id, true);
    // -1 can stand for not found because the counter hands out numbers from 1 upwards.
    int r = -1;
    if (perContainer) {
        const auto k = usbToInternalByKey.find(key);
        if (k != usbToInternalByKey.end()) {
            const auto e = k->second.find(u);
            if (e != k->second.end()) r = e->second;
        }
    } else {
        const auto e = externalToInternal.find(u);
        if (e != externalToInternal.end()) r = e->second;
    }
    if (r == -1) {
        r = ++counter;
        if (!perContainer) {
            internalToExternal[r] = u;
            externalToInternal[u] = r;
        }
    }
    // In global mode the number may come from another key, so this key's maps can still lack it;
    // an existing entry is kept.
    std::map<int, int>& byUsb = usbToInternalByKey[key];
    if (byUsb.find(u) == byUsb.end()) {
        internalToUsbByKey[key][r] = u;
        byUsb[u] = r;
    }
    return r;
}

int IndexMapper::toExternalIndex(const RtInternalIdentifier& id) const {
    const int u = id.getUsb();
    if (u == 0 || u == -2) return u;
    if (perContainer) {
        const auto k = internalToUsbByKey.find(keyOf(id, false));
        if (k == internalToUsbByKey.end()) return 1;
        const auto e = k->second.find(u);
        return e == k->second.end() ? 1 : e->second;
    }
    const auto e = internalToExternal.find(u);
    return e == internalToExternal.end() ? 1 : e->second;
}

void IndexMapper::registerPair(const std::string& key, int usb, int external) {
    int r = 0;
    // The internal number follows the external value, not the key: value 7 at Usb 1 in one
    // container and Usb 2 in another shares one internal number, and each key leads back to its
    // own Usb number.
    const auto e = externalToInternal.find(external);
    if (e == externalToInternal.end()) {
        r = ++counter;
        externalToInternal[external] = r;
        internalToExternal[r] = external;
    } else {
        r = e->second;
    }
    internalToUsbByKey[key][r] = usb;
    usbToInternalByKey[key][usb] = r;
}

void IndexMapper::registerUsbValue(const RtInternalIdentifier& id, const std::string& valueText) {
    const int u = id.getUsb();
    if (!perContainer) {
        registerPair(keyOf(id, false), u, u);
        return;
    }
    const std::vector<std::string>& names = meta->getUsbIndexFeldNamen();
    if (std::find(names.begin(), names.end(), id.getPath()) == names.end()) return;
    const std::string key = keyOf(id, false);
    std::size_t used = 0;
    int d = 0;
    try {
        d = std::stoi(valueText, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoi stops at the first foreign character, so "12a" uses 2 of 3 characters and is refused;
    // empty text needs its own test, as 0 used would match its size.
    if (valueText.empty() || used != valueText.size()) {
        throw std::runtime_error("Der Wert '" + valueText + "' ist keine ganze Zahl.");
    }
    // A value known only from another container falls through to registerPair; one known in this
    // container keeps its first Usb number.
    const auto e = externalToInternal.find(d);
    if (e != externalToInternal.end()) {
        const auto k = internalToUsbByKey.find(key);
        if (k != internalToUsbByKey.end() && k->second.count(e->second) > 0) {
            // The same index value twice in one container.
            if (k->second.at(e->second) != u) duplicateUsbIndexValue = true;
            return;
        }
    }
    registerPair(key, u, d);
}

std::string IndexMapper::formatExternalIndex(int internal) const {
    const auto e = internalToExternal.find(internal);
    return e == internalToExternal.end() ? "0" : intToString(e->second);
}

void IndexMapper::toInternalIdentifiers(const std::set<RtInternalIdentifier>& in, std::set<RtInternalIdentifier>& out) {
    // New numbers are given out in the set's order, and out keeps what it already holds.
    for (const RtInternalIdentifier& id : in) {
        RtInternalIdentifier copy(id.getPath(), id.getIndexes(), toInternalIndex(id));
        out.insert(std::move(copy));
    }
}

}  // namespace morvelrules_48_0
