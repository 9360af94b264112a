/*
 * Maps each finding kind to a fixed string; a value outside the enumerators, which a cast can
 * make, falls past the switch to "error".
 */
#include "tazuapi/Finding.h"

namespace tazu::host {

const char* findingKindName(FindingKind kind) {
    switch (kind) {
    case FindingKind::Error:
        return "error";
    case FindingKind::Hint:
        return "hint";
    case FindingKind::CodedError:
        return "coded error";
    case FindingKind::BlockError:
        return "block error";
    case FindingKind::FormalError:
        return "formal error";
    }
    return "error";
}

} // namespace tazu::host
