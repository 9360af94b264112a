/*
 * Passes print messages and their level unchanged to the shared logger.
 */
#include "tazuixo2/print/PrintLog.h"

#include "tazuixo2/logging/Logging.h"

namespace tazu::print2::businesslogic {

void printLog(int level, const std::string& message) {
    ixo2::logText(level, message);
}

} // namespace tazu::print2::businesslogic
