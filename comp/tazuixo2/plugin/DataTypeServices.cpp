#include "tazuixo2/plugin/DataTypeServices.h"

#include <exception>
#include <memory>

#include "ruleruntime/meta/IIXValidator.h"
#include "tazuixo2/services/BaseResolverService.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/services/ProcessingInfoService.h"
#include "tazuixo2/services/SelectListService.h"
#include "tazuixo2/plugin/DataTypeDataProcessingService.h"

namespace tazu::ixo2::kit {

namespace iface = tazu::plugin2::iface;

namespace {

// Runs a getter; nothing may leave the plug-in as an exception, so a
// failure is logged and answered with no service.
template <class Make>
auto makeService(const char* getter, Make&& make) noexcept -> decltype(make())
{
    try {
        return make();
    } catch (const std::exception& e) {
        logLine(4, "Interner Fehler: Dienst kann nicht erzeugt werden (", getter, "): ", e.what());
    } catch (...) {
        logLine(4, "Interner Fehler: Dienst kann nicht erzeugt werden (", getter, ")");
    }
    return nullptr;
}

}  // namespace

bool initialize(const DataTypeDefinition& definition, const PluginServiceNames& getters,
                iface::IPluginHost* host) noexcept
{
    try {
        const std::string druckvorlage =
            definition.druckvorlageDatei.empty()
                ? std::string()
                : buildDruckvorlageInfo(definition.druckvorlageDatei, definition.druckvorlageVersion);
        return initializePlugin(host, definition.validator(), getters,
                                versionFromMarker(definition.productVersionMarker),
                                versionFromMarker(definition.fileVersionMarker), druckvorlage);
    } catch (const std::exception& e) {
        logLine(4, "Interner Fehler: Initialisierung fehlgeschlagen: ", e.what());
    } catch (...) {
        logLine(4, "Interner Fehler: Initialisierung fehlgeschlagen");
    }
    return false;
}

iface::IMorvelDataProcessingService* dataProcessingService(const DataTypeDefinition& definition, const char* getter,
                                                            iface::IHostContext* context) noexcept
{
    return makeService(getter, [&]() -> iface::IMorvelDataProcessingService* {
        if (definition.makeDataProcessing != nullptr) {
            return definition.makeDataProcessing(definition, context);
        }
        return new DataTypeDataProcessingService(definition, context);
    });
}

iface::IProcessingInfoService* processingInfoService(const DataTypeDefinition& definition, const char* getter,
                                                     iface::IHostContext* context) noexcept
{
    return makeService(getter, [&]() -> iface::IProcessingInfoService* {
        return fillProcessingInfoService(new ProcessingInfoService(context), definition.settings);
    });
}

iface::ISchemaResolverService* schemaResolverService(const DataTypeDefinition& definition, const char* getter,
                                                     iface::IHostContext* context) noexcept
{
    return makeService(getter, [&]() -> iface::ISchemaResolverService* {
        const EmbeddedSchemas& s = definition.schemas;
        auto service = std::make_unique<BaseResolverService>(context, s.rootSchema, nullptr, s.description);
        for (std::size_t i = 0; s.table != nullptr && i < s.count; ++i)
            service->addSchema(s.table[i].name, s.table[i].data, s.table[i].compressedSize, s.table[i].plainSize);
        return service.release();
    });
}

iface::ISelectListService* selectListService(const DataTypeDefinition& definition, const char* getter,
                                             iface::IHostContext* context) noexcept
{
    return makeService(getter, [&]() -> iface::ISelectListService* {
        return new SelectListService(definition.validator(), context);
    });
}

}  // namespace tazu::ixo2::kit
