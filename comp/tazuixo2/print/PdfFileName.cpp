#include "tazuixo2/print/PdfFileName.h"

#include "tazuixo2/print/PrintLog.h"

#include "util/FileApiCodepage.h"
#include "util/StringUtils.h"

namespace tazu::ixo2 {

namespace {

constexpr char kSeparator = '/';

std::string safeTicket(const std::string& ticket) {
    if (ticket == "." || ticket == "..") {
        return std::string(ticket.size(), '_');
    }
    std::string out = ticket;
    for (char& c : out) {
        if (c == '/' || c == '\\' || c == '\0') {
            c = '_';
        }
    }
    return out;
}

} // namespace

bool isAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string buildPdfFileName(const std::string& requestedName, const std::string& ticket, bool nameOnly,
                             bool severalBlocks) {
    const std::string t = safeTicket(ticket);
    if (nameOnly) {
        return t.empty() ? "Uebertragungsprotokoll" : t;
    }
    if (!severalBlocks) {
        return requestedName;
    }
    if (requestedName.find("%t") != std::string::npos) {
        return util::replaceAll(requestedName, "%t", t);
    }
    const auto slash = requestedName.rfind(kSeparator);
    const std::string directory = slash == std::string::npos ? std::string() : requestedName.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? requestedName : requestedName.substr(slash + 1);
    const auto dot = file.rfind('.');
    const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : file.substr(dot);
    return directory + stem + "_" + t + extension;
}

std::string toFileApiCodepage(const std::string& utf8) {
    if (isAscii(utf8)) {
        return utf8;
    }
    const util::FileApiConversion converted = util::convertToFileApiCodepage(utf8);
    const std::string codepage = util::fileApiCodepageName();
    switch (converted.status) {
    case util::FileApiConversion::kFailed:
        print2::businesslogic::printLog(3, "Konvertierung von UTF-8 in die aktuelle " + codepage +
                                               "-Codepage fehlgeschlagen: Es wird der Originalstring beibehalten");
        return utf8;
    case util::FileApiConversion::kReplaced:
        print2::businesslogic::printLog(3, "Problem bei der Konvertierung von UTF-8 in die aktuelle " + codepage +
                                               "-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden "
                                               "und wurde durch einen Unterstrich ersetzt");
        return converted.text;
    default: return converted.text;
    }
}

} // namespace tazu::ixo2
