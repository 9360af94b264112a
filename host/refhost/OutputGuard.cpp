#include "refhost/OutputGuard.h"

#include "pathwalk/PathWalk.h"
#include "pathwalk/ShownName.h"
#include "tazuapi/InputDocuments.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <utility>
#include <vector>

namespace tazu::refhost {

namespace {

using Kind = pathwalk::PathEnd::Kind;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The regular file, FIFO or pipe a document is read from: standard
// input's for "-"; a path as the open that reads it follows it (a stat
// does not wait for a FIFO's writer).
bool documentFile(const std::string& document, struct stat& st) {
    const int found = document == "-" ? ::fstat(STDIN_FILENO, &st) : ::stat(document.c_str(), &st);
    return found == 0 && host::isDocumentFile(st);
}

// The regular file the walk of an output path reached: the file at its
// end, or the file a caller's descriptor it names holds open.
bool reachedFile(const pathwalk::PathEnd& end, struct stat& st) {
    if (end.kind != Kind::File && end.kind != Kind::CallerDescriptor) return false;
    if (!S_ISREG(end.st.st_mode)) return false;
    st = end.st;
    return true;
}

// The file the walk of an output path reached that a document may be
// read from: a regular file or a FIFO at its end, or the one a caller's
// descriptor it names holds open.
bool reachedDocumentFile(const pathwalk::PathEnd& end, struct stat& st) {
    if (end.kind != Kind::File && end.kind != Kind::Fifo && end.kind != Kind::CallerDescriptor) return false;
    if (!host::isDocumentFile(end.st)) return false;
    st = end.st;
    return true;
}

// The output paths of the command line, by option, in the order their
// refusals name them. --pdf with --pdf-name-only names no file.
std::vector<std::pair<std::string, std::string>> outputPaths(const Options& options) {
    std::vector<std::pair<std::string, std::string>> paths;
    if (options.command == "print" && !options.pdfNameOnly && !options.pdf.empty())
        paths.emplace_back("--pdf", options.pdf);
    if (options.command == "schema" && !options.output.empty()) paths.emplace_back("--output", options.output);
    if (!options.logFile.empty()) paths.emplace_back("--log-file", options.logFile);
    return paths;
}

bool spares(const std::string& option, const std::string& output, const std::vector<std::string>& documents,
            std::string& error) {
    pathwalk::PathEnd end;
    std::string refused;
    struct stat written {};
    // A path the walk refuses is refused by the write, with the walk's reason.
    if (!pathwalk::walkPath(output, "create", end, refused) || !reachedDocumentFile(end, written)) return true;
    for (const std::string& document : documents) {
        struct stat read {};
        if (documentFile(document, read) && sameFile(read, written)) {
            // The document is named where the output names it otherwise.
            const std::string which = document == "-"      ? "the document on standard input"
                                      : document == output ? "a document it reads"
                                                           : "the document " + pathwalk::shownName(document);
            error = option + " " + pathwalk::shownName(output) + " is " + which + ", which is not written over";
            return false;
        }
    }
    return true;
}

bool oneFile(const pathwalk::PathEnd& a, const pathwalk::PathEnd& b) {
    struct stat x {};
    struct stat y {};
    if (reachedFile(a, x) && reachedFile(b, y)) return sameFile(x, y);
    return a.kind == Kind::Missing && b.kind == Kind::Missing && a.name == b.name &&
           sameFile(a.folderStat, b.folderStat);
}

// Whether print's --pdf reaches the file standard output writes into:
// descriptor 1 itself (/dev/stdout, /dev/fd/1, a link to one), or the
// same file, FIFO or pipe by another name. A device is written into by
// anyone without harm: --pdf /dev/null beside "> /dev/null" is no such
// path.
bool pdfIsStandardOutput(const Options& options) {
    if (options.command != "print" || options.pdfNameOnly) return false;
    pathwalk::PathEnd end;
    std::string error;
    if (!pathwalk::walkPath(options.pdf, "create", end, error)) return false;
    if (end.kind == Kind::CallerDescriptor && end.descriptor == STDOUT_FILENO) return true;
    struct stat out {};
    if (::fstat(STDOUT_FILENO, &out) != 0 || S_ISCHR(out.st_mode) || S_ISBLK(out.st_mode)) return false;
    switch (end.kind) {
        case Kind::File:
        case Kind::Fifo:
        case Kind::CallerDescriptor:
            return sameFile(end.st, out);
        default:
            return false;
    }
}

}  // namespace

bool isDocumentCommand(const std::string& command) {
    return command == "check" || command == "transform" || command == "print";
}

void recordInputDocuments(const Options& options) {
    if (!isDocumentCommand(options.command)) return;
    for (const std::string& document : options.args) {
        struct stat st {};
        if (documentFile(document, st)) host::addInputDocument(st);
    }
}

bool outputsSpareTheDocuments(const Options& options, std::string& error) {
    if (!isDocumentCommand(options.command)) return true;
    for (const auto& [option, path] : outputPaths(options))
        if (!spares(option, path, options.args, error)) return false;
    return true;
}

bool outputsAreApart(const Options& options, std::string& error) {
    const auto paths = outputPaths(options);
    std::vector<pathwalk::PathEnd> ends(paths.size());
    std::vector<bool> walked(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string refused;
        walked[i] = pathwalk::walkPath(paths[i].second, "create", ends[i], refused);
    }
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t j = i + 1; j < paths.size(); ++j)
            if (walked[i] && walked[j] && oneFile(ends[i], ends[j])) {
                error = paths[i].first + " " + pathwalk::shownName(paths[i].second) + " and " + paths[j].first + " " +
                        pathwalk::shownName(paths[j].second) + " are one file, which cannot take both outputs";
                return false;
            }
    return true;
}

std::ostream& reportStream(const Options& options) {
    if (options.command == "transform" || pdfIsStandardOutput(options)) return std::cerr;
    return std::cout;
}

}  // namespace tazu::refhost
