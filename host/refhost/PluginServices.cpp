#include "refhost/PluginServices.h"

#include "tazu/plugin2/iface/IPluginHost.h"

namespace tazu::refhost {

namespace iface = plugin2::iface;

template <class Service>
std::unique_ptr<Service> PluginServices::make(int serviceType) const {
    using Getter = Service* (*)(iface::IHostContext*);
    const Registration* reg = plugin_.record().find(serviceType);
    if (!reg)
        throw ServiceUnavailable("plug-in " + plugin_.record().name + " registered no service of type " +
                                 std::to_string(serviceType));
    auto getter = reinterpret_cast<Getter>(plugin_.symbol(reg->getterName));
    if (!getter)
        throw ServiceUnavailable("plug-in " + plugin_.record().name + " has no export " + reg->getterName);
    // The context goes to the getter and from there to the service. A
    // getter that answers null made no service to own it: the host keeps
    // the duty to delete it then. A getter that throws may have handed it
    // to a half-built service that deleted it already; the host lets it
    // go rather than risk deleting it twice.
    std::unique_ptr<host::HostContext> context(environment_.newContext(fileAnswer_));
    Service* service = nullptr;
    try {
        service = getter(context.get());
    } catch (...) {
        context.release();
        throw;
    }
    if (!service)
        throw ServiceUnavailable(reg->getterName + " answered no service");
    context.release();
    return std::unique_ptr<Service>(service);
}

std::unique_ptr<iface::IMorvelDataProcessingService> PluginServices::dataProcessing() const {
    return make<iface::IMorvelDataProcessingService>(iface::ServiceDataProcessing);
}

std::unique_ptr<iface::IProcessingInfoService> PluginServices::processingInfo() const {
    return make<iface::IProcessingInfoService>(iface::ServiceProcessingInfo);
}

std::unique_ptr<iface::ISchemaResolverService> PluginServices::schemaResolver() const {
    return make<iface::ISchemaResolverService>(iface::ServiceSchemaResolver);
}

std::unique_ptr<iface::ISelectListService> PluginServices::selectList() const {
    return make<iface::ISelectListService>(iface::ServiceSelectList);
}

} // namespace tazu::refhost
