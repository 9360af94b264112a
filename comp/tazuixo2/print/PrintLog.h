#pragma once

#include <string>

namespace tazu::print2::businesslogic {

// Sends one message of the print preparation to the host logger (levels
// 0 trace ... 4 error). Dropped when the host offers no logger.
void printLog(int level, const std::string& message);

} // namespace tazu::print2::businesslogic
