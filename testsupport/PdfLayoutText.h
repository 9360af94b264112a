#ifndef TAZU_TESTSUPPORT_PDFLAYOUTTEXT_H
#define TAZU_TESTSUPPORT_PDFLAYOUTTEXT_H
// A printout's text as the page lays it out, for tests that read a PDF
// back: `pdftotext -layout`, every run of white space one blank, so that
// a table row reads "line label value".
#include <string>

#include "ReferenceHost.h"

namespace tazu::testsupport {

// pdftotext's exit status and the text with its white space folded.
ProgramRun pdfLayoutText(const std::string& pdf);

}  // namespace tazu::testsupport

#endif
