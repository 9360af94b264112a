#include "util/RegexMatcher.h"

#include <pcre2.h>

#include <new>

#include "util/Regex.h"

namespace tazu::util {

void RegexMatcher::MatchDataFree::operator()(pcre2_real_match_data_8* data) const {
    pcre2_match_data_free(data);
}

RegexMatcher::RegexMatcher(const Regex& regex, const std::string& subject)
    : subject_(subject), regex_(regex),
      matchData_(pcre2_match_data_create_from_pattern(regex.code(), nullptr)) {
    if (matchData_ == nullptr) throw std::bad_alloc();
}

bool RegexMatcher::findNext() {
    // The subject may have shrunk since the last search.
    if (searchOffset_ > subject_.size()) return false;
    const int rc = pcre2_match(regex_.code(), reinterpret_cast<PCRE2_SPTR>(subject_.data()),
                               subject_.size(), searchOffset_, 0, matchData_.get(), nullptr);
    if (rc < 1) return false;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_.get());
    prefixStart_ = searchOffset_;
    prefixEnd_ = ovector[0];
    suffixStart_ = ovector[1];
    // A match of length zero would find itself again; step one byte on so
    // that a walk always ends.
    searchOffset_ = (ovector[1] == ovector[0]) ? ovector[1] + 1 : ovector[1];
    matched_ = true;
    return true;
}

bool RegexMatcher::findFirst() {
    searchOffset_ = 0;
    return findNext();
}

std::string RegexMatcher::cut(std::size_t start, std::size_t end) const {
    const std::size_t size = subject_.size();
    if (start > size) start = size;
    if (end > size) end = size;
    if (end <= start) return std::string();
    return subject_.substr(start, end - start);
}

std::string RegexMatcher::group(std::size_t n) const {
    if (!matched_ || n >= pcre2_get_ovector_count(matchData_.get())) return std::string();
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_.get());
    if (ovector[2 * n] == PCRE2_UNSET || ovector[2 * n + 1] == PCRE2_UNSET) return std::string();
    return cut(ovector[2 * n], ovector[2 * n + 1]);
}

std::string RegexMatcher::prefix() const { return cut(prefixStart_, prefixEnd_); }

std::string RegexMatcher::suffix() const { return cut(suffixStart_, subject_.size()); }

bool RegexMatcher::matchesEntirely() {
    searchOffset_ = 0;
    if (!findNext()) return false;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_.get());
    return ovector[0] == 0 && ovector[1] == subject_.size();
}

} // namespace tazu::util
