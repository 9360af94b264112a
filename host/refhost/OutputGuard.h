#ifndef TAZU_REFHOST_OUTPUTGUARD_H
#define TAZU_REFHOST_OUTPUTGUARD_H

#include "refhost/Options.h"

#include <string>

namespace tazu::refhost {

// False with a one-line reason where an output path of the command line
// (--pdf, --log-file) reaches one of the documents it reads: the same file
// after links, by device and inode. Asked before anything is written, so
// that a document is never printed or logged over.
bool outputsSpareTheDocuments(const Options& options, std::string& error);

}  // namespace tazu::refhost

#endif
