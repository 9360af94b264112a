/*
 * Fetches the logger once and keeps it, so the entry and exit lines go to the same place even if a
 * capture starts or ends in between.
 */
#include "tazuixo2/logging/ScopeTracer.h"

#include "tazuixo2/logging/Logging.h"

#include <string>

namespace tazu::ixo2 {

ScopeTracer::ScopeTracer(int level, const char* name) : logger(getLogger()), level(level), name(name) {
    if (!logger)
        return;
    try {
        logger->log(level, std::string("{{ Einstieg >>") + name + "<<");
    } catch (...) {
    }
}

ScopeTracer::~ScopeTracer() {
    if (!logger)
        return;
    // An exception leaving a destructor would end the program, so a failing logger is swallowed
    // here.
    try {
        logger->log(level, std::string("}} Ausstieg >>") + name + "<<");
    } catch (...) {
    }
}

} // namespace tazu::ixo2
