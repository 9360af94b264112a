/*
 * Runs pdftotext through runCommand and folds its output in one pass, keeping the exit status.
 */
#include "PdfLayoutText.h"

namespace tazu::testsupport {

ProgramRun pdfLayoutText(const std::string& pdf) {
    const ProgramRun run = runCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    ProgramRun folded{run.exitStatus, std::string()};
    for (const char c : run.output) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
        if (!blank) {
            // Leading white space is dropped, while a trailing run still leaves one blank: "\n a
            // b\f" becomes "a b ".
            folded.output += c;
        } else if (!folded.output.empty() && folded.output.back() != ' ') {
            folded.output += ' ';
        }
    }
    return folded;
}

}  // namespace tazu::testsupport
