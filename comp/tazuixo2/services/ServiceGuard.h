#ifndef TAZU_IXO2_SERVICES_SERVICEGUARD_H
#define TAZU_IXO2_SERVICES_SERVICEGUARD_H

#include "tazuixo2/logging/Logging.h"

#include <exception>
#include <new>

namespace tazu::ixo2 {

// Runs one host-facing operation and answers its code. Nothing may leave
// a plug-in as an exception: whatever escapes the operation is logged at
// level 4 and turned into failureCode.
template <class Operation>
int guardedCall(const char* operationName, int failureCode, Operation&& operation) noexcept {
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        logLine(4, "Interner Fehler: Speichermangel in ", operationName);
    } catch (const std::exception& e) {
        logLine(4, "Interner Fehler: Unerwartete Ausnahme in ", operationName, ": ", e.what());
    } catch (...) {
        logLine(4, "Interner Fehler: Unbekannte Ausnahme in ", operationName);
    }
    return failureCode;
}

} // namespace tazu::ixo2

#endif
