#ifndef TAZU_PATHWALK_UTF8CHARACTER_H
#define TAZU_PATHWALK_UTF8CHARACTER_H

#include "pathwalk/PathWalkApi.h"

#include <cstddef>
#include <string_view>

namespace tazu::pathwalk {

// The length of the valid UTF-8 character at text[at], with its code point
// in cp; 0 where none starts there: an overlong form, a surrogate, a value
// above U+10FFFF, a sequence cut short, or a byte that begins none.
TAZU_PATHWALK_API std::size_t utf8Character(std::string_view text, std::size_t at, char32_t& cp);

}  // namespace tazu::pathwalk

#endif
