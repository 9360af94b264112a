#ifndef TAZU_IXO2_LOGGING_LOGGING_H
#define TAZU_IXO2_LOGGING_LOGGING_H

#include "tazu/plugin2/iface/IHostLogger.h"

#include <locale>
#include <sstream>
#include <string>

namespace tazu::ixo2 {

// The host logger for this call, or null when the host offers none; on a
// thread with an active LogCapture, that capture.
plugin2::iface::IHostLogger* getLogger();

// Sends one finished text at the level; never throws.
void logText(int level, const std::string& text);

// Composes one message from its parts with the classic locale (no digit
// grouping, whatever the host's locale) and hands it over in one call.
// Without a host logger nothing is composed.
template <class... Parts>
void logLine(int level, const Parts&... parts) {
    try {
        plugin2::iface::IHostLogger* const logger = getLogger();
        if (!logger)
            return;
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream.exceptions(std::ios::badbit);
        (stream << ... << parts);
        logger->log(level, stream.str());
    } catch (...) {
        // Logging never changes the outcome of an operation.
    }
}

} // namespace tazu::ixo2

#endif
