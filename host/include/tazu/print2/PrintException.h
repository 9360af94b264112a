#ifndef TAZU_PRINT2_PRINTEXCEPTION_H
#define TAZU_PRINT2_PRINTEXCEPTION_H

#include "tazu/print2/PrintApi.h"

#include <exception>
#include <string>

namespace tazu::print2 {

// Raised by print classes when a precondition of the run is missing; the
// engine lets it pass to the caller of createPdf.
class TAZU_PRINT_API PrintException : public std::exception {
public:
    PrintException(std::string message, std::string sourceFile, int line);
    ~PrintException() override;

    const char* what() const noexcept override;
    const std::string& getMessage() const noexcept { return message_; }
    const std::string& getSourceFile() const noexcept { return sourceFile_; }
    int getLine() const noexcept { return line_; }

private:
    std::string message_;
    std::string sourceFile_;
    int line_;
};

} // namespace tazu::print2

#endif
