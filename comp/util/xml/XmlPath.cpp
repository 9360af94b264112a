/*
 * Parses path text into steps, writes steps back as text and matches a pattern against a path. A
 * match is full, absent, or "inside" when the path goes on below what the pattern matched. Two
 * routes lead there: a plain walk along both step lists, and a recursion with a result table when
 * either side holds a gap. The gap count, kept current as steps come and go, picks the route.
 */
#include "util/xml/XmlPath.h"

#include "util/Conversions.h"

namespace tazu::util::xml {

// "/a[1]//c" splits at the slashes into "", "a[1]", "" and "c", which gives element a at position
// 1, a gap and element c. Empty text and "/" give a path without steps.
XmlPath::XmlPath(const std::string& text) {
    if (text.empty() || text == "/") return;
    std::size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        const auto slash = text.find('/', start);
        const std::size_t end = slash == std::string::npos ? text.size() : slash;
        const std::string segment = text.substr(start, end - start);
        const bool atEnd = slash == std::string::npos;
        if (segment.empty()) {
            // A leading "/" changes nothing, a trailing one adds nothing;
            // every other empty segment is a gap.
            if (!first && !atEnd) push(std::string(), -1, XmlPathStep::kGap);
        } else if (segment[0] == '@') {
            push(segment.substr(1), -1, XmlPathStep::kAttribute);
        } else {
            const auto open = segment.find('[');
            const auto close = open == std::string::npos ? std::string::npos : segment.find(']', open);
            // Without a closing bracket the segment is kept whole as the name, bracket included.
            if (close != std::string::npos)
                push(segment.substr(0, open), parseInt(segment.substr(open + 1, close - open - 1)),
                     XmlPathStep::kElement);
            else
                push(segment, -1, XmlPathStep::kElement);
        }
        first = false;
        if (atEnd) break;
        start = end + 1;
    }
}

// Steps must come and go through push and pop alone, since a wrong gaps_ would send a pattern with
// gaps down the plain walk.
void XmlPath::push(const std::string& name, std::int32_t index, XmlPathStep::Kind kind) {
    steps_.push_back(XmlPathStep{name, index, kind});
    if (kind == XmlPathStep::kGap) ++gaps_;
}

void XmlPath::pop() {
    if (steps_.empty()) return;
    if (steps_.back().kind == XmlPathStep::kGap) --gaps_;
    steps_.pop_back();
}

std::string XmlPath::toString() const {
    std::string out;
    for (const auto& step : steps_) {
        switch (step.kind) {
        case XmlPathStep::kGap: out += "//"; break;
        case XmlPathStep::kAttribute: out += "/@" + step.name; break;
        case XmlPathStep::kElement:
            out += "/" + step.name;
            if (step.index != -1) out += "[" + tazu::util::toString(step.index) + "]";
            break;
        }
    }
    return out;
}

namespace {

// The recursion of the matching rules with a table of results already
// found, so that several gaps against a deep path stay polynomial.
class GapMatcher {
public:
    GapMatcher(const std::vector<XmlPathStep>& pattern, const std::vector<XmlPathStep>& path)
        : pattern_(pattern), path_(path), memo_((pattern.size() + 1) * (path.size() + 1), -1) {}

    // The end checks come before the table lookup, so compute runs only with both positions in
    // range. A pattern used up first means inside, a path used up first means no match.
    int match(std::size_t p, std::size_t c) {
        const bool patternDone = p >= pattern_.size();
        const bool pathDone = c >= path_.size();
        if (patternDone && pathDone) return XmlPath::kFull;
        if (patternDone) return XmlPath::kInside;
        if (pathDone) return XmlPath::kNoMatch;
        signed char& slot = memo_[p * (path_.size() + 1) + c];
        if (slot < 0) slot = static_cast<signed char>(compute(p, c));
        return slot;
    }

private:
    int best(int a, int b) const { return a > b ? a : b; }

    int compute(std::size_t p, std::size_t c) {
        const XmlPathStep& ps = pattern_[p];
        const XmlPathStep& cs = path_[c];
        // The gap can take this level and go on, take it as its last, or take none; the largest
        // result wins, as kFull > kInside > kNoMatch. For "a//c" against a/b/c the gap takes b,
        // then c matches: kFull.
        if (ps.kind == XmlPathStep::kGap)
            return best(best(match(p, c + 1), match(p + 1, c + 1)), match(p + 1, c));
        if (cs.kind == XmlPathStep::kGap)
            return best(best(match(p + 1, c), match(p + 1, c + 1)), match(p, c + 1));
        if (ps.index != -1 && cs.index != -1 && ps.index != cs.index) return XmlPath::kNoMatch;
        if (ps.kind != cs.kind || ps.name != cs.name) return XmlPath::kNoMatch;
        return match(p + 1, c + 1);
    }

    const std::vector<XmlPathStep>& pattern_;
    const std::vector<XmlPathStep>& path_;
    std::vector<signed char> memo_;
};

} // namespace

int XmlPath::matches(const XmlPath& pattern, const XmlPath& current) {
    // Most patterns hold no gap: then matching is a walk along both lists.
    if (pattern.gaps_ != 0 || current.gaps_ != 0) return GapMatcher(pattern.steps_, current.steps_).match(0, 0);
    // Only the common length is compared. "/a/b" against /a[1]/b[2]/c[1] agrees in two steps and
    // is shorter, so the result is kInside; "/a/b[1]" fails at its second step, because 1 and 2
    // differ.
    const std::size_t n = pattern.steps_.size() < current.steps_.size() ? pattern.steps_.size()
                                                                        : current.steps_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const XmlPathStep& ps = pattern.steps_[i];
        const XmlPathStep& cs = current.steps_[i];
        if (ps.index != -1 && cs.index != -1 && ps.index != cs.index) return kNoMatch;
        if (ps.kind != cs.kind || ps.name != cs.name) return kNoMatch;
    }
    if (pattern.steps_.size() == current.steps_.size()) return kFull;
    return pattern.steps_.size() < current.steps_.size() ? kInside : kNoMatch;
}

XmlPath operator+(const XmlPath& first, const XmlPath& second) {
    XmlPath out = first;
    for (const auto& step : second.steps()) out.push(step.name, step.index, step.kind);
    return out;
}

} // namespace tazu::util::xml
