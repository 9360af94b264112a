#ifndef TAZU_UTIL_XML_XMLPATH_H
#define TAZU_UTIL_XML_XMLPATH_H

#include <cstdint>
#include <string>
#include <vector>

namespace tazu::util::xml {

struct XmlPathStep {
    enum Kind : std::int32_t { kElement = 0, kAttribute = 1, kGap = 2 };
    std::string name;
    std::int32_t index = -1; // 1-based position among same-named siblings; -1 none
    Kind kind = kElement;

    bool operator==(const XmlPathStep& o) const {
        return name == o.name && index == o.index && kind == o.kind;
    }
};

// The path of an element or attribute, and the patterns matched against it:
// "/a[1]/b", "@id", "a//c" (a gap matches any number of levels).
class XmlPath {
public:
    enum Match { kNoMatch = 0, kInside = 1, kFull = 2 };

    XmlPath() = default;
    // Throws boost::bad_lexical_cast when a position is no number.
    explicit XmlPath(const std::string& text);

    void push(const std::string& name, std::int32_t index, XmlPathStep::Kind kind);
    void pop();
    std::string toString() const;

    const std::vector<XmlPathStep>& steps() const { return steps_; }
    std::size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }
    bool operator==(const XmlPath& o) const { return steps_ == o.steps_; }

    static int matches(const XmlPath& pattern, const XmlPath& current);
    static bool isFullMatch(const XmlPath& pattern, const XmlPath& current) {
        return matches(pattern, current) == kFull;
    }

private:
    std::vector<XmlPathStep> steps_;
    std::size_t gaps_ = 0; // gap steps held, so matching knows its fast path
};

XmlPath operator+(const XmlPath& first, const XmlPath& second);

} // namespace tazu::util::xml

#endif
