#ifndef TAZU_IXO2_LOGGING_SCOPETRACER_H
#define TAZU_IXO2_LOGGING_SCOPETRACER_H

#include "tazu/plugin2/iface/IHostLogger.h"

namespace tazu::ixo2 {

// Writes "{{ Einstieg >>name<<" when constructed and "}} Ausstieg >>name<<"
// on every way out of the traced scope, exceptions included.
class ScopeTracer {
public:
    // name must outlive the tracer (a string literal in practice).
    ScopeTracer(int level, const char* name);
    ~ScopeTracer();
    ScopeTracer(const ScopeTracer&) = delete;
    ScopeTracer& operator=(const ScopeTracer&) = delete;

private:
    plugin2::iface::IHostLogger* const logger;
    const int level;
    const char* const name;
};

} // namespace tazu::ixo2

#endif
