/*
 * Turns the admitted set into a bit table once, then tests each decoded character with a single
 * lookup.
 */
#include "ruleruntime/formats/LegalCharTester.h"

#include "ruleruntime/formats/Utf8Text.h"

namespace morvelrules_48_0 {

LegalCharTester::LegalCharTester(const LegalCharSet* zeichen) : bits(65536 / 64, 0) {
    if (zeichen == nullptr) return;
    for (const char16_t c : *zeichen) {
        const auto einheit = static_cast<std::uint16_t>(c);
        // The upper ten bits pick the word and the lower six the bit: 'A' (65) is bit 1 of word 1.
        bits[einheit >> 6] |= std::uint64_t{1} << (einheit & 63);
    }
}

bool LegalCharTester::isLegal(const std::string& wert) const {
    std::size_t pos = 0;
    while (pos < wert.size()) {
        const auto byte = static_cast<unsigned char>(wert[pos]);
        if (byte < 0x80) {
            if (!admits(byte)) return false;
            ++pos;
            continue;
        }
        const std::size_t vorher = pos;
        const std::uint16_t einheit = decodeUtf8Char(pos, wert);
        // An undecodable byte leaves the position where it was.
        if (pos == vorher) return false;
        if (!admits(einheit)) return false;
    }
    return true;
}

}  // namespace morvelrules_48_0
