#include "reader/ParsedXPath.h"

#include <stdexcept>

#include "reader/InvalidXPathSyntax.h"
#include "util/Regex.h"
#include "util/RegexMatcher.h"

namespace tazu::ixo2 {

namespace {

const util::Regex& syntax()
{
    static const util::Regex regex("(/[a-zA-Z\\d_-]+\\[(%?[1-9][0-9]*|\\*)\\])+(/@[a-zA-T\\d_-]+)?$", true);
    return regex;
}

// An index beyond the range of int is as unusable as a malformed one.
int indexZahl(const std::string& digits, const std::string& text)
{
    try {
        return std::stoi(digits);
    } catch (const std::out_of_range&) {
        throw InvalidXPathSyntax("Ungueltiger XPath: " + text);
    }
}

}  // namespace

ParsedXPath::ParsedXPath(const std::string& text)
{
    util::RegexMatcher matcher(syntax(), text);
    if (!matcher.matchesEntirely()) throw InvalidXPathSyntax("Ungueltiger XPath: " + text);
    // The syntax holds: every step starts at a '/', an element step ends
    // with its bracket.
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t next = text.find('/', pos + 1);
        const std::string step = text.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
        if (step[0] == '@') {
            attribute = true;
            names.push_back(step.substr(1));
            specs.push_back(IndexSpec{});
            stepPath += "/" + step;
        } else {
            const std::size_t bracket = step.find('[');
            const std::string name = step.substr(0, bracket);
            const std::string index = step.substr(bracket + 1, step.size() - bracket - 2);
            IndexSpec spec;
            if (index == "*") {
                spec.number = 0;
            } else if (index[0] == '%') {
                spec.placeholder = true;
                spec.number = indexZahl(index.substr(1), text);
            } else {
                spec.number = indexZahl(index, text);
            }
            names.push_back(name);
            specs.push_back(spec);
            stepPath += "/" + name;
        }
        pos = next == std::string::npos ? text.size() : next;
    }
}

bool ParsedXPath::isConcrete() const
{
    for (const IndexSpec& s : specs) {
        if (s.placeholder || s.number == 0) return false;
    }
    return true;
}

}  // namespace tazu::ixo2
