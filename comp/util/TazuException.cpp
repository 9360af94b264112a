#include "util/TazuException.h"

#include <utility>

namespace tazu::exception {

TazuException::TazuException(std::string message, std::int32_t code)
    : code_(code), message_(std::move(message)) {}

TazuException::TazuException(std::int32_t code, std::string message)
    : code_(code), message_(std::move(message)) {}

TazuException::TazuException(std::int32_t code, const char* message)
    : code_(code), message_(message ? message : "") {}

TazuException::TazuException(const char* message, std::int32_t code)
    : code_(code), message_(message ? message : "") {}

const char* TazuException::what() const noexcept { return message_.c_str(); }

} // namespace tazu::exception
