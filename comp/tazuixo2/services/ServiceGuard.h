#ifndef TAZU_IXO2_SERVICES_SERVICEGUARD_H
#define TAZU_IXO2_SERVICES_SERVICEGUARD_H

#include "tazuixo2/logging/Logging.h"

#include <exception>
#include <new>

namespace tazu::ixo2 {

// How the guard's log lines begin, followed by the operation's name (and
// the exception's text where there is one).
inline constexpr const char* kGuardSpeichermangel = "Interner Fehler: Speichermangel in ";
inline constexpr const char* kGuardUnerwarteteAusnahme = "Interner Fehler: Unerwartete Ausnahme in ";
inline constexpr const char* kGuardUnbekannteAusnahme = "Interner Fehler: Unbekannte Ausnahme in ";

// Runs one host-facing operation and answers its code. Nothing may leave
// a plug-in as an exception: whatever escapes the operation is logged at
// level 4 and turned into failureCode.
template <class Operation>
int guardedCall(const char* operationName, int failureCode, Operation&& operation) noexcept {
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        logLine(4, kGuardSpeichermangel, operationName);
    } catch (const std::exception& e) {
        logLine(4, kGuardUnerwarteteAusnahme, operationName, ": ", e.what());
    } catch (...) {
        logLine(4, kGuardUnbekannteAusnahme, operationName);
    }
    return failureCode;
}

} // namespace tazu::ixo2

#endif
