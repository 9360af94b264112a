#ifndef TAZU_TAZUAPI_FINDING_H
#define TAZU_TAZUAPI_FINDING_H

#include "tazu/plugin2/iface/IfaceApi.h"
#include "tazuapi/ResultEntry.h"

#include <optional>
#include <string>

namespace tazu::host {

enum class FindingKind { Error, Hint, CodedError, BlockError, FormalError };

// "error", "hint", "coded error", "block error", "formal error".
TAZU_IFACE_API const char* findingKindName(FindingKind kind);

// One finding as the collector keeps it.
struct TAZU_IFACE_API Finding {
    FindingKind kind = FindingKind::Error;
    EntryFields fields;              // error, hint, formal error; ticket for all
    std::optional<int> code;         // coded and block errors
    std::optional<std::string> text; // coded errors
};

} // namespace tazu::host

#endif
