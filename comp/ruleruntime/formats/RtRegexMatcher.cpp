// Runs a compiled pattern over a borrowed subject and keeps the group offsets for reading
// afterwards. findNext() starts at the stored position and moves it to the end of the match;
// group() and groupRange() then read the shared match data, so they need a successful findNext()
// or matchesWhole() first.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "ruleruntime/formats/RtRegexMatcher.h"

#include <pcre2.h>

#include <new>

namespace morvelrules_48_0 {

RtRegexMatcher::RtRegexMatcher(const RtRegex& r, const std::string& s) : subject(s), regex(r) {
    if (regex.code() != nullptr) {
        // Sized from the pattern, so there is room for each of its groups.
        matchData = pcre2_match_data_create_from_pattern(regex.code(), nullptr);
        if (matchData == nullptr) throw std::bad_alloc();
    }
}

RtRegexMatcher::~RtRegexMatcher() {
    if (matchData != nullptr) pcre2_match_data_free(matchData);
}

bool RtRegexMatcher::findNext() {
    // A position equal to the size is allowed, as an empty match can still occur there.
    if (matchData == nullptr || position > subject.size()) return false;
    const int rc = pcre2_match(regex.code(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                               position, 0, matchData, nullptr);
    if (rc <= 0) return false;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(matchData);
    vorTreffer = {position, ov[0]};
    position = ov[1];
    trefferEnde = ov[1];
    hatTreffer = true;
    return true;
}

std::pair<std::size_t, std::size_t> RtRegexMatcher::groupRange(std::size_t index) const {
    if (!hatTreffer || index >= groupCount()) return {0, 0};
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(matchData);
    // Offsets lie in pairs: group 1 has its start at index 2 and its end at 3.
    return {ov[2 * index], ov[2 * index + 1]};
}

std::string RtRegexMatcher::group(std::size_t index) const {
    const auto range = groupRange(index);
    // An unset group is caught before substr, which would throw on that start offset.
    if (range.first == PCRE2_UNSET || range.second < range.first || range.second > subject.size()) {
        return std::string();
    }
    return subject.substr(range.first, range.second - range.first);
}

std::size_t RtRegexMatcher::groupCount() const {
    // The count includes group 0, the whole match: two capture groups give 3.
    return matchData != nullptr ? pcre2_get_ovector_count(matchData) : 0;
}

bool RtRegexMatcher::matchesWhole() {
    // Rewinding makes the answer independent of earlier findNext() calls.
    position = 0;
    hatTreffer = false;
    if (!findNext()) return false;
    const auto whole = groupRange(0);
    return whole.first == 0 && whole.second == subject.size();
}

}  // namespace morvelrules_48_0
