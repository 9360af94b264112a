#ifndef MORVELRULES_FORMATS_RTREGEXMATCHER_H
#define MORVELRULES_FORMATS_RTREGEXMATCHER_H

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "ruleruntime/formats/RtRegex.h"

struct pcre2_real_match_data_8;

namespace morvelrules_48_0 {

// One match attempt of an RtRegex over one subject; both are borrowed and
// must outlive the matcher.
class RtRegexMatcher {
public:
    RtRegexMatcher(const RtRegex& regex, const std::string& subject);
    // Both are borrowed: a temporary would be gone before the first match.
    RtRegexMatcher(const RtRegex& regex, std::string&& subject) = delete;
    RtRegexMatcher(RtRegex&& regex, const std::string& subject) = delete;
    RtRegexMatcher(const RtRegexMatcher&) = delete;
    RtRegexMatcher& operator=(const RtRegexMatcher&) = delete;
    ~RtRegexMatcher();

    bool findNext();
    // Byte offsets of a group of the last match; (0, 0) beyond the group
    // count; the unset marker (npos) as start for a group that did not take part.
    std::pair<std::size_t, std::size_t> groupRange(std::size_t index) const;
    std::string group(std::size_t index) const;
    std::size_t groupCount() const;
    bool matchesWhole();

private:
    const std::string& subject;
    const RtRegex& regex;
    pcre2_real_match_data_8* matchData = nullptr;
    std::size_t position = 0;
    std::pair<std::size_t, std::size_t> vorTreffer{0, 0};
    std::size_t trefferEnde = 0;
    bool hatTreffer = false;
};

}  // namespace morvelrules_48_0

#endif
