#include "tazuixo2/model/IdentifierParts.h"

#include <algorithm>
#include <stdexcept>

namespace tazu::ixo2 {

namespace {

// A block with a few rows needs no more; the tables grow as rows come.
constexpr std::size_t kFirstSlots = 16;
constexpr std::size_t kFirstPositionBlock = 8;
constexpr std::size_t kLargestPositionBlock = 1024;

inline bool samePosition(const IXOIdentifier::Position& p, const std::vector<int>& indexes, int usb) {
    const std::size_t n = indexes.size();
    return p.usb == usb && p.indexes.size() == n && sameLeadingIndexes(p.indexes.data(), indexes.data(), n) == n;
}

// The place of a path among the recent ones, by its length and two of its
// characters.
inline std::size_t recentPlace(const std::string& text, std::size_t places) {
    const std::size_t n = text.size();
    return n == 0 ? 0
                  : (n * 131 + static_cast<unsigned char>(text[n - 1]) * 7 +
                     static_cast<unsigned char>(text[n / 2])) % places;
}

inline std::size_t hashStart(int usb, std::size_t seed) {
    return seed ^ static_cast<std::size_t>(static_cast<unsigned>(usb)) * 0x9E3779B97F4A7C15ull;
}

inline std::size_t hashStep(std::size_t h, unsigned index) {
    return (h ^ index) * 0x100000001B3ull + (h >> 29);
}

} // namespace

std::size_t positionHash(const std::vector<int>& indexes, int usb, std::size_t seed) {
    std::size_t h = hashStart(usb, seed);
    for (const int i : indexes)
        h = hashStep(h, static_cast<unsigned>(i));
    return h;
}

// A payload's values come row after row under the same few paths and the
// same position: the recent parts are tried here first, in one call.
IXOIdentifier IdentifierParts::keyOf(const morvelrules_48_0::IIdentifier& identifier) {
    const std::vector<int>& indexes = identifier.getIndices();
    if (indexes.empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    Recent& parts = recentParts();
    const IXOIdentifier::Position& at = positionIn(parts, indexes, identifier.getUsb());
    return IXOIdentifier::borrowing(pathIn(parts, identifier.getPath()), at);
}

IXOIdentifier IdentifierParts::keyOfStablePath(const morvelrules_48_0::IIdentifier& identifier) {
    const std::vector<int>& indexes = identifier.getIndices();
    if (indexes.empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    Recent& parts = recentParts();
    const IXOIdentifier::Position& at = positionIn(parts, indexes, identifier.getUsb());
    const std::string& text = identifier.getPath();
    Recent::StableText& seen =
        parts.stableTexts[(reinterpret_cast<std::uintptr_t>(&text) / alignof(std::string)) % parts.stableTexts.size()];
    if (seen.text != &text) {
        seen.text = &text;
        seen.path = &pathIn(parts, text);
    }
    return IXOIdentifier::borrowing(*seen.path, at);
}

IdentifierParts::Recent& IdentifierParts::recentParts() {
    if (!recent)
        recent = std::make_unique<Recent>();
    return *recent;
}

const std::string& IdentifierParts::path(const std::string& text) {
    return pathIn(recentParts(), text);
}

const IXOIdentifier::Position& IdentifierParts::position(const std::vector<int>& indexes, int usb) {
    return positionIn(recentParts(), indexes, usb);
}

inline const std::string& IdentifierParts::pathIn(Recent& parts, const std::string& text) {
    const std::string*& recentPath = parts.paths[recentPlace(text, parts.paths.size())];
    // Inserting looks the text up before it makes a node.
    if (recentPath == nullptr || *recentPath != text)
        recentPath = &*paths.insert(text).first;
    return *recentPath;
}

inline const IXOIdentifier::Position& IdentifierParts::positionIn(Recent& parts, const std::vector<int>& indexes,
                                                                  int usb) {
    const IXOIdentifier::Position*& last =
        indexes.size() < parts.positions.size() ? parts.positions[indexes.size()] : parts.positions[0];
    if (last != nullptr && samePosition(*last, indexes, usb))
        return *last;
    return lookUpPosition(indexes, usb, last);
}

const IXOIdentifier::Position& IdentifierParts::lookUpPosition(const std::vector<int>& indexes, int usb,
                                                               const IXOIdentifier::Position*& recentOne) {
    if (slots.empty())
        slots.resize(kFirstSlots);
    else if (2 * (positionCount + 1) > slots.size())
        grow();
    // A position asked for here is mostly a new row's: it differs from
    // the one of its length used before in the row's index. The slot of
    // the row after it, whose index moves on as far again, is fetched
    // now, so that it is at hand when that row comes instead of in memory.
    const std::size_t n = indexes.size();
    const IXOIdentifier::Position* const before = recentOne;
    std::size_t moved = n;
    unsigned step = 0;
    if (before != nullptr && before->usb == usb && before->indexes.size() == n) {
        moved = sameLeadingIndexes(before->indexes.data(), indexes.data(), n);
        if (moved < n)
            step = static_cast<unsigned>(indexes[moved]) - static_cast<unsigned>(before->indexes[moved]);
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t hash = hashStart(usb, 0);
    std::size_t next = hash;
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned index = static_cast<unsigned>(indexes[k]);
        hash = hashStep(hash, index);
        next = hashStep(next, k == moved ? index + step : index);
    }
    if (moved < n)
        __builtin_prefetch(&slots[next & mask]);
    std::size_t i = hash & mask;
    for (; slots[i].position != nullptr; i = (i + 1) & mask) {
        if (slots[i].hash == hash && samePosition(*slots[i].position, indexes, usb)) {
            recentOne = slots[i].position;
            return *recentOne;
        }
    }
    const IXOIdentifier::Position& added = addPosition(indexes, usb);
    slots[i] = Slot{hash, &added};
    recentOne = &added;
    return added;
}

const IXOIdentifier::Position& IdentifierParts::addPosition(const std::vector<int>& indexes, int usb) {
    if (lastBlockFree == 0) {
        const std::size_t size = positionBlocks.empty() ? kFirstPositionBlock
                                                        : std::min(2 * lastBlockSize, kLargestPositionBlock);
        positionBlocks.push_back(std::make_unique<IXOIdentifier::Position[]>(size));
        lastBlockSize = size;
        lastBlockFree = size;
    }
    IXOIdentifier::Position& added = positionBlocks.back()[lastBlockSize - lastBlockFree];
    added.indexes = indexes;
    added.usb = usb;
    --lastBlockFree;
    ++positionCount;
    return added;
}

void IdentifierParts::grow() {
    std::vector<Slot> wider(2 * slots.size());
    const std::size_t mask = wider.size() - 1;
    for (const Slot& slot : slots) {
        if (slot.position == nullptr)
            continue;
        std::size_t i = slot.hash & mask;
        while (wider[i].position != nullptr)
            i = (i + 1) & mask;
        wider[i] = slot;
    }
    slots.swap(wider);
}

} // namespace tazu::ixo2
