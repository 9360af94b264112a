#ifndef TAZU_REFHOST_OUTPUTGUARD_H
#define TAZU_REFHOST_OUTPUTGUARD_H

#include "refhost/Options.h"

#include <ostream>
#include <string>

namespace tazu::refhost {

// What is asked of the output paths of the command line (--pdf, --output,
// --log-file) before anything is written. Each is judged by the walk its
// write takes (host::walkPath): links are followed, or refused, under the
// same rules, so that what is judged is what would be written.

// Whether command reads documents (check, transform, print), whose
// outputs and refusals these are.
bool isDocumentCommand(const std::string& command);

// Records the files that check, transform and print read their documents
// from (standard input's for "-") as documents being read, so that no
// output of the run, whatever name it is made with, is written over one
// (host::addInputDocument). Regular files, FIFOs and pipes: an output
// written into the FIFO a document comes from would wait for a reader, or
// be read back as the document; a device is no document.
void recordInputDocuments(const Options& options);

// False with a one-line reason where an output path reaches one of the
// documents the command reads: the same regular file, FIFO or pipe, by
// device and inode.
bool outputsSpareTheDocuments(const Options& options, std::string& error);

// False with a one-line reason where two output paths of the command line
// reach one file: the same regular file (a caller's descriptor of it as
// well), or the same missing name in the same folder. A FIFO or a device
// is no such file: two outputs may well both write into /dev/null.
bool outputsAreApart(const Options& options, std::string& error);

// Where the report of a document command goes: standard output, but
// standard error where standard output carries an output of the run
// (transform's XML, print's PDF). Asked before the run: a PDF that
// replaces the file standard output writes into is a new file by then.
std::ostream& reportStream(const Options& options);

}  // namespace tazu::refhost

#endif
