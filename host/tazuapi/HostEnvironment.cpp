#include "tazuapi/HostEnvironment.h"

#include "tazuapi/FileSystemObject.h"
#include "tazuapi/HostFactoryTable.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace tazu::host {

namespace iface = plugin2::iface;

namespace {

std::atomic<HostEnvironment*> installed{nullptr};

HostEnvironment* environmentOf(iface::IHostContext* context) {
    auto* hostContext = dynamic_cast<HostContext*>(context);
    return hostContext ? hostContext->getEnvironment() : nullptr;
}

iface::IHostLogger* makeLogger() {
    HostEnvironment* env = installed.load();
    return env ? env->getLogger() : nullptr;
}

iface::ISettingsObject* makeSettings(iface::IHostContext* context) {
    HostEnvironment* env = environmentOf(context);
    return env ? &env->getSettings() : nullptr;
}

iface::IFileSystemObject* makeFileSystem(iface::IHostContext* context) {
    // The object answers into its context's answer, for the host that made
    // the context to ask; an unknown context still gets an object, as the
    // plug-ins cannot tell the difference, whose answers no one asks.
    auto* hostContext = dynamic_cast<HostContext*>(context);
    return new FileSystemObject(hostContext ? hostContext->fileAnswer() : nullptr);
}

iface::IProgress* makeProgress(iface::IHostContext* context) {
    HostEnvironment* env = environmentOf(context);
    if (!env || !env->isProgressEnabled())
        return nullptr;
    return new ProgressObject(env->getProgressSink());
}

template <class F>
iface::UntypedFactory untyped(F f) {
    return reinterpret_cast<iface::UntypedFactory>(f);
}

} // namespace

HostEnvironment::HostEnvironment() : logger_(std::make_unique<HostLogger>()) {
    HostEnvironment* expected = nullptr;
    if (!installed.compare_exchange_strong(expected, this))
        throw std::logic_error("a host environment exists already");
    HostFactoryTable::set(iface::FactoryLogger, untyped(&makeLogger));
    HostFactoryTable::set(iface::FactorySettings, untyped(&makeSettings));
    HostFactoryTable::set(iface::FactoryFileSystem, untyped(&makeFileSystem));
    HostFactoryTable::set(iface::FactoryProgress, untyped(&makeProgress));
}

HostEnvironment::~HostEnvironment() {
    HostFactoryTable::set(iface::FactoryLogger, nullptr);
    HostFactoryTable::set(iface::FactorySettings, nullptr);
    HostFactoryTable::set(iface::FactoryFileSystem, nullptr);
    HostFactoryTable::set(iface::FactoryProgress, nullptr);
    installed.store(nullptr);
}

void HostEnvironment::setLogger(std::unique_ptr<HostLogger> logger) {
    logger_ = std::move(logger);
}

HostContext* HostEnvironment::newContext(SharedFileCheckAnswer fileAnswer) {
    return new HostContext(this, std::move(fileAnswer));
}

HostEnvironment* HostEnvironment::current() {
    return installed.load();
}

} // namespace tazu::host
