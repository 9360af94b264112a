#include "refhost/OutputGuard.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tazu::refhost {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a document is read from: standard input's for "-".
bool documentFile(const std::string& document, struct stat& st) {
    return document == "-" ? ::fstat(STDIN_FILENO, &st) == 0 : ::stat(document.c_str(), &st) == 0;
}

bool spares(const std::string& option, const std::string& output, const std::vector<std::string>& documents,
            std::string& error) {
    struct stat written {};
    if (output.empty() || ::stat(output.c_str(), &written) != 0 || !S_ISREG(written.st_mode)) return true;
    for (const std::string& document : documents) {
        struct stat read {};
        if (documentFile(document, read) && sameFile(read, written)) {
            // The document is named where the output names it otherwise.
            const std::string which = document == "-"      ? "the document on standard input"
                                      : document == output ? "a document it reads"
                                                           : "the document " + document;
            error = option + " " + output + " is " + which + ", which is not written over";
            return false;
        }
    }
    return true;
}

}  // namespace

bool outputsSpareTheDocuments(const Options& options, std::string& error) {
    if (options.command != "check" && options.command != "transform" && options.command != "print") return true;
    if (options.command == "print" && !options.pdfNameOnly && !spares("--pdf", options.pdf, options.args, error))
        return false;
    return spares("--log-file", options.logFile, options.args, error);
}

}  // namespace tazu::refhost
