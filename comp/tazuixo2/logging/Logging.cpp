#include "tazuixo2/logging/Logging.h"

#include "tazuixo2/logging/LogCapture.h"

#include "tazu/plugin2/iface/HostFactories.h"

#include <atomic>

namespace tazu::ixo2 {

namespace iface = plugin2::iface;

namespace {

// The factory is kept once the host offered one. While there is none we
// ask again on the next call: a host installs its factories once, but
// asking costs nothing and keeps a plug-in that logged before the host
// was ready from staying silent for good.
std::atomic<iface::LoggerFactory> keptFactory{nullptr};

iface::LoggerFactory loggerFactory() {
    iface::LoggerFactory factory = keptFactory.load();
    if (!factory) {
        factory = iface::getFactory<iface::LoggerFactory>(iface::FactoryLogger);
        if (factory)
            keptFactory.store(factory);
    }
    return factory;
}

} // namespace

iface::IHostLogger* getLogger() {
    if (LogCapture* capture = LogCapture::current())
        return capture->isEnabled() ? capture : nullptr;
    const iface::LoggerFactory factory = loggerFactory();
    return factory ? factory() : nullptr;
}

void logText(int level, const std::string& text) {
    try {
        if (iface::IHostLogger* logger = getLogger())
            logger->log(level, text);
    } catch (...) {
    }
}

} // namespace tazu::ixo2
