#ifndef TAZU_IXO2_PRINT_PDFFILENAME_H
#define TAZU_IXO2_PRINT_PDFFILENAME_H

#include <string>

namespace tazu::ixo2 {

// The name of the PDF of one data block.
//   nameOnly: the ticket alone ("Uebertragungsprotokoll" when empty);
//   otherwise the requested name as given; with several
//   blocks the ticket replaces every "%t", or is appended to the stem
//   after an underscore.
// The ticket comes from the transfer document: before it becomes part of
// a name it is made harmless (see safeTicket), so it can never lead the
// file into another directory.
std::string buildPdfFileName(const std::string& requestedName, const std::string& ticket, bool nameOnly,
                             bool severalBlocks);

// The ticket as one plain file-name component: path separators, drive
// colons, control characters and the characters file systems refuse
// become '_', and a name of dots only ("." or "..") is replaced as well.
std::string safeTicket(const std::string& ticket);

// The text in the code page of the file API; ASCII stays unchanged. A
// character the code page lacks becomes '_' (logged at level 3); a failed
// conversion keeps the input.
std::string toFileApiCodepage(const std::string& utf8);

bool isAscii(const std::string& text);

} // namespace tazu::ixo2

#endif
