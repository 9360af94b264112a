#ifndef TAZU_UTIL_XML_DOCTYPEREFUSED_H
#define TAZU_UTIL_XML_DOCTYPEREFUSED_H

#include <stdexcept>

namespace tazu::util::xml {

// Thrown from the lexical handler when a document type declaration comes:
// such outside documents are refused before any entity could be declared.
class DoctypeRefused : public std::runtime_error {
public:
    DoctypeRefused() : std::runtime_error("DOCTYPE") {}
};

} // namespace tazu::util::xml

#endif
