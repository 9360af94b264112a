#ifndef TAZU_UTIL_ZLIBEXCEPTION_H
#define TAZU_UTIL_ZLIBEXCEPTION_H

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tazu::exception {

// A zlib failure other than running out of memory; keeps zlib's own code.
class ZLibException : public std::runtime_error {
public:
    ZLibException(std::int32_t code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    std::int32_t getCode() const noexcept { return code_; }

private:
    std::int32_t code_;
};

} // namespace tazu::exception

#endif
