#ifndef TAZU_UTIL_XML_WRONGENCODINGEXCEPTION_H
#define TAZU_UTIL_XML_WRONGENCODINGEXCEPTION_H

#include <stdexcept>
#include <string>

namespace tazu::util::xml {

// The XML declaration names another encoding than the one expected.
class WrongEncodingException : public std::runtime_error {
public:
    explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tazu::util::xml

#endif
