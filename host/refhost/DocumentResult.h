#pragma once

#include "tazuapi/Finding.h"

#include <optional>
#include <string>
#include <vector>

namespace tazu::refhost {

// Result code of a document the host itself could not hand to a plug-in
// (unreadable file, no fitting plug-in, an exception out of the plug-in).
inline constexpr int kHostFailure = -1;

// What processing one transfer document gave.
struct DocumentResult {
    std::string file;
    int result = kHostFailure;
    std::string error; // why the host failed, or empty
    std::string plugin;
    std::vector<host::Finding> findings;
    std::optional<std::string> empfaengerId;
    std::optional<std::string> empfaenger;
};

// 0 for 0; 1 for errors (610001002) or hints (610001003); 2 otherwise.
int exitStatusOf(int result);

// A short description of the frame's result codes; empty when unknown.
std::string describeResult(int result);

} // namespace tazu::refhost
