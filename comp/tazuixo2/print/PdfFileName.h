#pragma once

#include <string>

namespace tazu::ixo2 {

// The name of the PDF of one data block. name-only: the ticket itself
// ("Uebertragungsprotokoll" for an empty ticket). Otherwise the requested
// name; with several blocks every "%t" becomes the ticket, or, without
// "%t", "_" + ticket goes between stem and extension. A ticket never steers
// the name into another directory: separators and "." / ".." in it are
// replaced by '_'.
std::string buildPdfFileName(const std::string& requestedName, const std::string& ticket, bool nameOnly,
                             bool severalBlocks);

// The ticket in the code page of the file API; unchanged when it is ASCII
// or cannot be converted (logged at level 3).
std::string toFileApiCodepage(const std::string& utf8);

bool isAscii(const std::string& text);

} // namespace tazu::ixo2
