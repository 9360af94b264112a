/*
 * Writes XML's five special characters as entities in one pass over the bytes, so the ampersand of
 * an entity just written is not escaped a second time.
 */
#include "ruleruntime/meta/XmlText.h"

namespace morvelrules_48_0 {

std::string escapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace morvelrules_48_0
