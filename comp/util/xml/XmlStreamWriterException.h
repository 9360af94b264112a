/*
 * The error type for writer misuse; as a std::runtime_error it is also caught by handlers for that
 * base.
 */
#ifndef TAZU_UTIL_XML_XMLSTREAMWRITEREXCEPTION_H
#define TAZU_UTIL_XML_XMLSTREAMWRITEREXCEPTION_H

#include <stdexcept>
#include <string>

namespace tazu::util::xml {

class XmlStreamWriterException : public std::runtime_error {
public:
    explicit XmlStreamWriterException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tazu::util::xml

#endif
