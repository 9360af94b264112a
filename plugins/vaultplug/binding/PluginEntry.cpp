// The front door of vaultplug: initialisation, type list and the four
// service getters the host calls by the names registered here.
#include <exception>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "binding/TolkExtDatenhaltungDataProcessingService.h"
#include "binding/TolkKonstanten.h"
#include "tazu/plugin2/iface/PluginExports.h"
#include "tazuixo2/BaseResolverService.h"
#include "tazuixo2/Logging.h"
#include "tazuixo2/PluginRegistration.h"
#include "tazuixo2/ProcessingInfoService.h"
#include "tazuixo2/SelectListService.h"
#include "tazuixo2/SettingsList.h"
#include "validator/IXValidator_tazu_tolkextdatenhaltungcheck_1.h"

namespace iface = tazu::plugin2::iface;

namespace tazu::tolk {

namespace {

// Built on first use and shared by every service of the process.
tazu_tolkextdatenhaltungcheck_1::IXValidator_tazu_tolkextdatenhaltungcheck_1& getValidatorInstance()
{
    static tazu_tolkextdatenhaltungcheck_1::IXValidator_tazu_tolkextdatenhaltungcheck_1 validator;
    return validator;
}

const ixo2::SettingsList& settingsList()
{
    static const ixo2::SettingsList list([] {
        std::vector<std::pair<std::string, std::string>> paare;
        for (std::size_t i = 0; i < kEinstellungenAnzahl; ++i) {
            paare.emplace_back(kEinstellungen[i].schluessel, kEinstellungen[i].wert);
        }
        return paare;
    }());
    return list;
}

// Runs a getter; nothing may leave the plug-in as an exception, so a
// failure is logged and answered with no service.
template <class Service, class Make>
Service* erzeugeService(const char* getter, Make&& make) noexcept
{
    try {
        return make();
    } catch (const std::exception& e) {
        ixo2::logLine(4, "Interner Fehler: Dienst kann nicht erzeugt werden (", getter, "): ", e.what());
    } catch (...) {
        ixo2::logLine(4, "Interner Fehler: Dienst kann nicht erzeugt werden (", getter, ")");
    }
    return nullptr;
}

}  // namespace

}  // namespace tazu::tolk

using namespace tazu::tolk;

extern "C" TAZU_PLUGIN_EXPORT bool tazu_plugin2_initialize(iface::IPluginHost* host)
{
    const tazu::ixo2::PluginServiceNames names{registrierungsId(), kGetterSelectList, kGetterProcessingInfo,
                                               kGetterSchemaResolver, kGetterDataProcessing};
    // No print template: this data type does not print.
    return tazu::ixo2::initializePlugin(host, getValidatorInstance(), names,
                                        tazu::ixo2::versionFromMarker(kProduktVersionMarkiert),
                                        tazu::ixo2::versionFromMarker(kDateiVersionMarkiert));
}

extern "C" TAZU_PLUGIN_EXPORT void tazu_plugin_get_types(std::list<int>& types)
{
    tazu::ixo2::appendPluginType(types);
}

extern "C" TAZU_PLUGIN_EXPORT iface::IMorvelDataProcessingService*
tazu_plugin_get_dataprocessing_service_tolkextdatenhaltung_check_1(iface::IHostContext* context)
{
    return erzeugeService<iface::IMorvelDataProcessingService>(kGetterDataProcessing, [&] {
        return new TolkExtDatenhaltungDataProcessingService(getValidatorInstance(), settingsList(), context);
    });
}

extern "C" TAZU_PLUGIN_EXPORT iface::IProcessingInfoService*
tazu_plugin_get_processinginformation_service_tolkextdatenhaltung_check_1(iface::IHostContext* context)
{
    return erzeugeService<iface::IProcessingInfoService>(kGetterProcessingInfo, [&] {
        return tazu::ixo2::fillProcessingInfoService(new tazu::ixo2::ProcessingInfoService(context), settingsList());
    });
}

extern "C" TAZU_PLUGIN_EXPORT iface::ISchemaResolverService*
tazu_plugin_get_schema_resolver_service_tolkextdatenhaltung_check_1(iface::IHostContext* context)
{
    return erzeugeService<iface::ISchemaResolverService>(kGetterSchemaResolver, [&] {
        auto service = std::make_unique<tazu::ixo2::BaseResolverService>(context, kRootSchema, nullptr,
                                                                         kSchemaBeschreibung);
        service->addSchemas(kSchemaDaten, kSchemaNamen, kSchemaKomprimiert, kSchemaEntpackt);
        return service.release();
    });
}

extern "C" TAZU_PLUGIN_EXPORT iface::ISelectListService*
tazu_plugin_get_selectlistservice_tolkextdatenhaltung_check_1(iface::IHostContext* context)
{
    return erzeugeService<iface::ISelectListService>(kGetterSelectList, [&] {
        return new tazu::ixo2::SelectListService(getValidatorInstance(), context);
    });
}
