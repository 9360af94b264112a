#include "ruleruntime/formats/LegalCharTester.h"

#include "ruleruntime/formats/Utf8Text.h"

namespace morvelrules_48_0 {

bool LegalCharTester::isLegal(const std::string& wert) const {
    std::size_t pos = 0;
    while (pos < wert.size()) {
        const std::size_t vorher = pos;
        const std::uint16_t einheit = decodeUtf8Char(pos, wert);
        // An undecodable byte leaves the position where it was.
        if (pos == vorher) return false;
        if (zeichen == nullptr || zeichen->count(static_cast<char16_t>(einheit)) == 0) return false;
    }
    return true;
}

}  // namespace morvelrules_48_0
