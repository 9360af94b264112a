#ifndef TAZU_REFHOST_PRINTFAILUREREASON_H
#define TAZU_REFHOST_PRINTFAILUREREASON_H

#include <string>

namespace tazu::refhost {

// The report's reason for a print the engine failed, from the failure the
// engine handed over with its code (its error line's text): where it says
// that the PDF cannot be created or written, what follows that lead, which
// names the file ("cannot write /dev/full: No space left on device", or
// "out.pdf: no font face found for 'DejaVu Sans'"); any other failure (the
// template, a print class) as it stands. A text that holds a control
// character is quoted whole, as its log line is, so that the reason stays
// one line. Empty for an empty failure.
std::string printFailureReason(const std::string& failure);

}  // namespace tazu::refhost

#endif
