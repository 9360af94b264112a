/*
 * Splits an XPath of the mapping's syntax into names and index specs, two lists that stay equally
 * long, and builds the bracket-free step path used as a lookup key. Any deviation throws, so a
 * constructed object holds at least one step. The name check used while parsing also serves
 * isStepName, which keeps both in agreement on what a name is.
 */
#include "reader/ParsedXPath.h"

#include <limits>

#include "reader/InvalidXPathSyntax.h"
#include "ruleruntime/formats/NamesInMessages.h"

namespace tazu::ixo2 {

namespace {

bool istNamenszeichen(char c, bool attribut) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 'A' && c <= (attribut ? 'T' : 'Z')) return true;
    return (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

// One pass over the text, the syntax
//   (/name[index])+ (/@attribute)?   index: %?[1-9][0-9]* or *
// checked on the way, free of a regular-expression engine.
ParsedXPath::ParsedXPath(const std::string& text) {
    const auto ungueltig = [&] {
        return InvalidXPathSyntax("Ungueltiger XPath: " + morvelrules_48_0::cutPathNames(text));
    };
    std::size_t pos = 0;
    const std::size_t n = text.size();
    while (pos < n) {
        if (text[pos] != '/') throw ungueltig();
        ++pos;
        const bool attributSchritt = pos < n && text[pos] == '@';
        if (attributSchritt) {
            // An attribute needs an element before it: "/@c" is refused, "/A[1]/@c" passes.
            if (names.empty()) throw ungueltig();
            ++pos;
        }
        const std::size_t nameAnfang = pos;
        while (pos < n && istNamenszeichen(text[pos], attributSchritt)) ++pos;
        if (pos == nameAnfang) throw ungueltig();
        const std::string name = text.substr(nameAnfang, pos - nameAnfang);
        if (attributSchritt) {
            // The scan stops at the first character not allowed in an attribute name, so
            // "/A[1]/@aX" ends before the X and is refused here.
            if (pos != n) throw ungueltig();
            attribute = true;
            names.push_back(name);
            // The default spec is the fixed index 1, so an attribute step leaves isConcrete
            // unaffected.
            specs.push_back(IndexSpec{});
            stepPath += "/@" + name;
            break;
        }
        if (pos >= n || text[pos] != '[') throw ungueltig();
        ++pos;
        IndexSpec spec;
        if (pos < n && text[pos] == '*') {
            spec.number = 0;
            ++pos;
        } else {
            if (pos < n && text[pos] == '%') {
                spec.placeholder = true;
                ++pos;
            }
            // Refuses a leading zero, which keeps a written "[0]" apart from the number 0 that
            // marks the wildcard, and also refuses "%" without a number.
            if (pos >= n || text[pos] < '1' || text[pos] > '9') throw ungueltig();
            // Wider than int, because a value still in range can leave it with the next digit; the
            // check follows each digit, so this type cannot overflow.
            long long zahl = 0;
            while (pos < n && text[pos] >= '0' && text[pos] <= '9') {
                zahl = zahl * 10 + (text[pos] - '0');
                // An index beyond the range of int is as unusable as a
                // malformed one.
                if (zahl > std::numeric_limits<int>::max()) throw ungueltig();
                ++pos;
            }
            spec.number = static_cast<int>(zahl);
        }
        if (pos >= n || text[pos] != ']') throw ungueltig();
        ++pos;
        names.push_back(name);
        specs.push_back(spec);
        stepPath += "/" + name;
    }
    // Reached without a step only for an empty text, which never enters the loop.
    if (names.empty()) throw ungueltig();
}

bool ParsedXPath::isStepName(const std::string& name, bool attribute) {
    if (name.empty()) return false;
    for (const char c : name) {
        if (!istNamenszeichen(c, attribute)) return false;
    }
    return true;
}

bool ParsedXPath::isConcrete() const {
    for (const IndexSpec& s : specs) {
        if (s.placeholder || s.number == 0) return false;
    }
    return true;
}

}  // namespace tazu::ixo2
