#ifndef TAZU_UTIL_TAZUEXCEPTION_H
#define TAZU_UTIL_TAZUEXCEPTION_H

#include <cstdint>
#include <exception>
#include <string>

namespace tazu::exception {

// The library's own exception: a result code the caller can hand on to the
// host unchanged, plus a German message. Deliberately not a runtime_error so
// that callers can tell it apart from the per-component error classes.
class TazuException : public std::exception {
public:
    static constexpr std::int32_t kDefaultCode = 610001001;

    explicit TazuException(std::string message, std::int32_t code = kDefaultCode);
    TazuException(std::int32_t code, std::string message);
    TazuException(std::int32_t code, const char* message);
    explicit TazuException(const char* message, std::int32_t code = kDefaultCode);
    ~TazuException() override = default;

    const char* what() const noexcept override;
    std::int32_t getCode() const noexcept { return code_; }
    const std::string& getMessage() const noexcept { return message_; }

private:
    std::int32_t code_;
    std::string message_;
};

} // namespace tazu::exception

#endif
