#ifndef TAZU_UTIL_REGEXMATCHER_H
#define TAZU_UTIL_REGEXMATCHER_H

#include <cstddef>
#include <memory>
#include <string>

struct pcre2_real_match_data_8;

namespace tazu::util {

class Regex;

// One walk over the matches of a pattern in a caller's text. The subject is
// read afresh at every search, so the caller may change it in between (the
// block-text attendant replaces a placeholder and searches again).
class RegexMatcher {
public:
    RegexMatcher(const Regex& regex, const std::string& subject);
    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;

    bool findNext();
    bool findFirst();
    std::string group(std::size_t n) const;
    std::string prefix() const;
    std::string suffix() const;
    bool matchesEntirely();

private:
    std::string cut(std::size_t start, std::size_t end) const;

    const std::string& subject_;
    const Regex& regex_;
    struct MatchDataFree {
        void operator()(pcre2_real_match_data_8* data) const;
    };
    std::unique_ptr<pcre2_real_match_data_8, MatchDataFree> matchData_;
    std::size_t searchOffset_ = 0;
    std::size_t prefixStart_ = 0;
    std::size_t prefixEnd_ = 0;
    std::size_t suffixStart_ = 0;
    bool matched_ = false;
};

} // namespace tazu::util

#endif
