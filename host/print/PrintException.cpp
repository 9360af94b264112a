/*
 * Carries a message with a source file name and line; what() points into the stored message, which
 * the exception owns.
 */
#include "tazu/print2/PrintException.h"

#include <utility>

namespace tazu::print2 {

PrintException::PrintException(std::string message, std::string sourceFile, int line)
    : message_(std::move(message)), sourceFile_(std::move(sourceFile)), line_(line) {}

PrintException::~PrintException() = default;

const char* PrintException::what() const noexcept {
    return message_.c_str();
}

} // namespace tazu::print2
