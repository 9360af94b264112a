#ifndef TAZU_IXO2_READEREXCEPTION_H
#define TAZU_IXO2_READEREXCEPTION_H

#include <exception>
#include <string>

namespace tazu::ixo2 {

// The error that ends a read of the XPath payload reader: the result code
// the load answers and the message it logs.
class ReaderException : public std::exception {
public:
    ReaderException(int code, std::string message) : code(code), message(std::move(message)) {}

    int getCode() const { return code; }
    const std::string& getMessage() const { return message; }

private:
    int code;
    std::string message;
};

}  // namespace tazu::ixo2

#endif
