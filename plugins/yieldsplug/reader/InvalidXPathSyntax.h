#ifndef TAZU_IXO2_INVALIDXPATHSYNTAX_H
#define TAZU_IXO2_INVALIDXPATHSYNTAX_H

#include <stdexcept>
#include <string>

namespace tazu::ixo2 {

// An XPath outside the syntax of the XPath mapping, or a lookup with an
// XPath that is not concrete; the text is the message.
class InvalidXPathSyntax : public std::runtime_error {
public:
    explicit InvalidXPathSyntax(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tazu::ixo2

#endif
