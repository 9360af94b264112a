// The front door of vaultplug: initialisation, type list and the four
// service getters the host calls by the names registered here.
#include <list>
#include <utility>
#include <vector>

#include "binding/TolkExtDatenhaltungDataProcessingService.h"
#include "binding/TolkKonstanten.h"
#include "tazu/plugin2/iface/PluginExports.h"
#include "tazuixo2/BaseResolverService.h"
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
    return new TolkExtDatenhaltungDataProcessingService(getValidatorInstance(), settingsList(), context);
}

extern "C" TAZU_PLUGIN_EXPORT iface::IProcessingInfoService*
tazu_plugin_get_processinginformation_service_tolkextdatenhaltung_check_1(iface::IHostContext* context)
{
    return tazu::ixo2::fillProcessingInfoService(new tazu::ixo2::ProcessingInfoService(context), settingsList());
}

extern "C" TAZU_PLUGIN_EXPORT iface::ISchemaResolverService*
tazu_plugin_get_schema_resolver_service_tolkextdatenhaltung_check_1(iface::IHostContext* context)
{
    auto* service = new tazu::ixo2::BaseResolverService(context, kRootSchema, nullptr, kSchemaBeschreibung);
    service->addSchemas(kSchemaDaten, kSchemaNamen, kSchemaKomprimiert, kSchemaEntpackt);
    return service;
}

extern "C" TAZU_PLUGIN_EXPORT iface::ISelectListService*
tazu_plugin_get_selectlistservice_tolkextdatenhaltung_check_1(iface::IHostContext* context)
{
    return new tazu::ixo2::SelectListService(getValidatorInstance(), context);
}
