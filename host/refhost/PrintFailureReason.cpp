/*
 * Shortens an engine failure to the reason shown in a report, and quotes it if it would not fit
 * one plain line.
 */
#include "refhost/PrintFailureReason.h"

#include "pathwalk/ShownName.h"

#include <algorithm>

namespace tazu::refhost {

namespace {

// The engine's leads for a PDF it could not make or finish.
constexpr const char* kWriteLeads[] = {"PDF-Datei kann nicht angelegt werden: ",
                                       "PDF-Datei kann nicht geschrieben werden: "};

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
// pass for a control character.
bool holdsControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

}  // namespace

std::string printFailureReason(const std::string& failure) {
    std::string reason = failure;
    for (const std::string lead : kWriteLeads) {
        // Position 0 restricts the match to the start of the text.
        if (reason.rfind(lead, 0) == 0) {
            reason.erase(0, lead.size());
            break;
        }
    }
    return holdsControlCharacter(reason) ? pathwalk::shownName(reason) : reason;
}

}  // namespace tazu::refhost
