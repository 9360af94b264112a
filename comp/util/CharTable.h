/*
 * Declares the constant character table and its size constants; extern keeps one shared definition
 * for all including files.
 */
#ifndef TAZU_UTIL_CHARTABLE_H
#define TAZU_UTIL_CHARTABLE_H

#include <cstddef>

#include "util/Utf8.h"

namespace tazu::util::utf8str {

constexpr std::size_t kCharTableSize = 651;
constexpr std::size_t kDirectSlots = 0x200;
constexpr std::size_t kEndMark = 649;
extern const CharInfo kCharTable[kCharTableSize];

} // namespace tazu::util::utf8str

#endif
