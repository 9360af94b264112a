#pragma once

#include "tazu/print2/PrintException.h"

namespace tazu::print2 {

// Raised by the print data view when a print class asks for something the
// data cannot answer; ends the PDF.
class AbortPrintException : public PrintException {
public:
    using PrintException::PrintException;
};

} // namespace tazu::print2
