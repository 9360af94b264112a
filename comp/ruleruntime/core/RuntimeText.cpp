/*
 * Path helpers that work purely on the position of the slashes and never check whether a path
 * exists.
 */
#include "ruleruntime/core/RuntimeText.h"

#include <algorithm>

namespace morvelrules_48_0 {

int pathDepth(const std::string& path) { return static_cast<int>(std::count(path.begin(), path.end(), '/')); }

int parentLevelCount(const std::string& path) { return pathDepth(path) - 1; }

// The search starts at 1 to skip the leading slash: "/FB/AT/EK" with 1 gives "/FB/AT". Too large
// an n returns the whole path.
std::string pathPrefix(const std::string& path, int n) {
    std::size_t p = path.find('/', 1);
    for (int i = 0; i < n && p != std::string::npos; ++i) p = path.find('/', p + 1);
    return p == std::string::npos ? path : path.substr(0, p);
}

std::string firstPathSegment(const std::string& path) {
    const std::size_t start = (!path.empty() && path[0] == '/') ? 1 : 0;
    const std::size_t end = path.find('/', start);
    return path.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace morvelrules_48_0
