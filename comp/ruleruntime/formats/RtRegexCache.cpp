#include "ruleruntime/formats/RtRegexCache.h"

#include <unordered_map>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

namespace morvelrules_48_0 {

namespace {

// Node-based map: the address of an entry never changes once inserted, so
// callers use the returned reference after the lock is released.
struct RegexCache {
    boost::mutex mutex;
    std::unordered_map<std::string, RtRegex> entries;
};

RegexCache& cache() {
    static RegexCache instance;
    return instance;
}

}  // namespace

const RtRegex& getCachedRegex(const std::string& pattern) {
    RegexCache& c = cache();
    boost::lock_guard<boost::mutex> lock(c.mutex);
    auto it = c.entries.find(pattern);
    if (it == c.entries.end()) {
        RtRegex compiled(pattern);  // throws before anything is inserted
        it = c.entries.emplace(pattern, std::move(compiled)).first;
    }
    return it->second;
}

}  // namespace morvelrules_48_0
