#ifndef TAZU_IXO2_SERVICES_BASEPLUGINSERVICE_H
#define TAZU_IXO2_SERVICES_BASEPLUGINSERVICE_H

#include "tazu/plugin2/iface/IHostContext.h"

#include <memory>

namespace tazu::ixo2 {

// Common base of the four services: holds the host context the getter
// received and deletes it with the service.
template <class Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(plugin2::iface::IHostContext* context) : context(context) {}
    ~BasePluginService() override = default;
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;

    plugin2::iface::IHostContext* getContext() override { return context.get(); }
    const plugin2::iface::IHostContext* getContext() const override { return context.get(); }

private:
    const std::unique_ptr<plugin2::iface::IHostContext> context;
};

} // namespace tazu::ixo2

#endif
