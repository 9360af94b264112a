#include "tazuixo2/print/PdfFileName.h"

#include "tazuixo2/logging/Logging.h"
#include "util/FileApiCodepage.h"
#include "util/StringUtils.h"

#include <algorithm>

namespace tazu::ixo2 {

std::string safeTicket(const std::string& ticket) {
    std::string out;
    out.reserve(ticket.size());
    for (const char c : ticket) {
        const auto byte = static_cast<unsigned char>(c);
        const bool refused = byte < 0x20 || byte == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' ||
                             c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        out += refused ? '_' : c;
    }
    // "." and ".." (and any run of dots) would name a directory.
    if (!out.empty() && std::all_of(out.begin(), out.end(), [](char c) { return c == '.'; }))
        out.assign(out.size(), '_');
    return out;
}

std::string buildPdfFileName(const std::string& requestedName, const std::string& ticket, bool nameOnly,
                             bool severalBlocks) {
    const std::string safe = safeTicket(ticket);
    if (nameOnly)
        return safe.empty() ? std::string("Uebertragungsprotokoll") : safe;
    // On this platform '/' is the path separator (as in util::Path), so the
    // requested name is kept as given; a '\\' still counts as a separator
    // when the stem is looked for.
    const std::string& path = requestedName;
    if (!severalBlocks)
        return path;
    if (path.find("%t") != std::string::npos)
        return util::replaceAll(path, "%t", safe);
    const std::size_t slash = path.find_last_of("/\\");
    const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : file.substr(dot);
    return directory + stem + "_" + safe + extension;
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string toFileApiCodepage(const std::string& utf8) {
    if (isAscii(utf8))
        return utf8;
    const util::FileApiConversion conversion = util::convertToFileApiCodepage(utf8);
    const std::string name = util::fileApiCodepageName();
    if (conversion.status == util::FileApiConversion::kFailed) {
        logLine(3, "Konvertierung von UTF-8 in die aktuelle ", name,
                "-Codepage fehlgeschlagen: Es wird der Originalstring beibehalten");
        return utf8;
    }
    if (conversion.status == util::FileApiConversion::kReplaced)
        logLine(3, "Problem bei der Konvertierung von UTF-8 in die aktuelle ", name,
                "-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden und wurde durch einen "
                "Unterstrich ersetzt");
    return conversion.text;
}

} // namespace tazu::ixo2
