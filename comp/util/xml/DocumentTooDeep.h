#ifndef TAZU_UTIL_XML_DOCUMENTTOODEEP_H
#define TAZU_UTIL_XML_DOCUMENTTOODEEP_H

#include <cstddef>
#include <stdexcept>

namespace tazu::util::xml {

// Deepest element nesting a query pass reads, the payload reader's limit
// for a payload applied to the whole document. Xerces' prefix lookup takes
// time in the square of the depth, so the pass refuses a deeper document
// at its first element too deep, before that time is spent.
inline constexpr std::size_t kMaxElementDepth = 512;

// Thrown from the content handler at the first element beyond
// kMaxElementDepth; reported like any other unreadable document.
class DocumentTooDeep : public std::runtime_error {
public:
    DocumentTooDeep() : std::runtime_error("too deep") {}
};

} // namespace tazu::util::xml

#endif
