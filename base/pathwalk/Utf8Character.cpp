/*
 * Decodes one UTF-8 character by taking the length and the first bits from the lead byte, adding
 * six bits from each continuation byte, and checking the range of the result at the end.
 */
#include "pathwalk/Utf8Character.h"

namespace tazu::pathwalk {

std::size_t utf8Character(std::string_view text, std::size_t at, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t least = 0;  // below it, the form is an overlong one
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        cp = lead & 0x1f;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        cp = lead & 0x0f;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        cp = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    // at has to be below text.size(), as text[at] has been read by now, so the difference cannot
    // wrap.
    if (text.size() - at < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xc0) != 0x80) return 0;
        // The bytes 0xc2 0xa7 start as 0x02; shifted by six and joined with 0x27 this gives 0xa7.
        // A return of 0 from here on leaves partial bits in cp.
        cp = (cp << 6) | (next & 0x3f);
    }
    if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return length;
}

}  // namespace tazu::pathwalk
