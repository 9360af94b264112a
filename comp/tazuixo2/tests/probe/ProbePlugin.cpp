// The probe data type as a plug-in: the frame's services with a step list
// that holds every check and enrichment, so the reference host can drive
// the frame end to end.
#include "ProbeDatenart.h"

#include "tazu/plugin2/iface/PluginExports.h"
#include "tazuixo2/steps/AnreichernAnhaengeDateigroesse.h"
#include "tazuixo2/steps/AnreichernEmpfaenger.h"
#include "tazuixo2/steps/AnreichernMappingInfos.h"
#include "tazuixo2/services/BaseResolverService.h"
#include "tazuixo2/steps/CheckAnhaengeVersion.h"
#include "tazuixo2/steps/CheckCompressedSize.h"
#include "tazuixo2/steps/CheckEingefuegtKennzeichen.h"
#include "tazuixo2/steps/CheckEmpfaenger.h"
#include "tazuixo2/steps/CheckMaxNumSammeldaten.h"
#include "tazuixo2/steps/CheckNdhZusatzInfo.h"
#include "tazuixo2/steps/CheckNutzdatenTickets.h"
#include "tazuixo2/steps/CheckPrintWriteAccess.h"
#include "tazuixo2/steps/CheckTolkDaten.h"
#include "tazuixo2/services/DataProcessingOperations.h"
#include "tazuixo2/validator/IxoValidator.h"
#include "tazuixo2/steps/LoopNutzdaten.h"
#include "tazuixo2/services/MorvelDataProcessingService.h"
#include "tazuixo2/steps/NutzdatenProcessingSteps.h"
#include "tazuixo2/services/PluginRegistration.h"
#include "tazuixo2/services/ProcessingInfoService.h"
#include "tazuixo2/steps/ProcessingSteps.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/services/SelectListService.h"
#include "tazuixo2/services/ServiceGuard.h"

#include <zlib.h>

#include <memory>
#include <vector>

namespace iface = tazu::plugin2::iface;
using namespace tazu::ixo2;

namespace {

const char* const kDatenartId = "Probe_1";

tazu_probe_1::IXValidator_tazu_probe_1& getValidatorInstance() {
    static tazu_probe_1::IXValidator_tazu_probe_1 validator;
    return validator;
}

const SettingsList& settingsList() {
    static const SettingsList list{{"isBetaVersion", "true"},   {"verfahren", "MorvelProbe"},
                                   {"datenArt", "Probe"},         {"allowPrinting", "false"},
                                   {"transformNutzdaten", "true"}, {"allowMultipleData", "3"},
                                   {"maxInputSize", "104857600"}};
    return list;
}

class ProbeProcessingSteps : public IProcessingStep {
public:
    ProbeProcessingSteps(tazu_probe_1::IXValidator_tazu_probe_1& validator, const DataProcessingInfo& info)
        : steps("Probe-Verarbeitung") {
        const morvelrules_48_0::IMetaDatenartVZApp& meta = *validator.getMetaDaten();
        auto block = std::make_unique<NutzdatenProcessingSteps>();
        block->add(std::make_unique<CheckNdhZusatzInfo>());
        block->add(std::make_unique<CheckEmpfaenger>(info));
        block->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
        block->add(std::make_unique<CheckTolkDaten>(meta));
        block->add(std::make_unique<CheckAnhaengeVersion>("2"));
        block->add(std::make_unique<AnreichernAnhaengeDateigroesse>("/Probe/Anhang/"));
        auto validierung = std::make_unique<IxoValidator>(validator);
        validierung->registerFreigabedatumPruefen();
        block->add(std::move(validierung));
        block->add(std::make_unique<AnreichernMappingInfos>(meta));
        steps.add(std::make_unique<CheckCompressedSize>(1000000));
        steps.add(std::make_unique<CheckMaxNumSammeldaten>(info, 0));
        steps.add(std::make_unique<CheckNutzdatenTickets>());
        steps.add(std::make_unique<CheckPrintWriteAccess>());
        steps.add(std::make_unique<LoopNutzdaten>(std::move(block)));
        steps.add(std::make_unique<AnreichernEmpfaenger>());
    }
    int run(iface::IProcessingRequest& request, const ProcessingContext& context,
            iface::IResultCollector& collector) override {
        return steps.run(request, context, collector);
    }

private:
    ProcessingSteps steps;
};

class ProbeDataProcessingService : public MorvelDataProcessingService {
public:
    explicit ProbeDataProcessingService(iface::IHostContext* context)
        : MorvelDataProcessingService(settingsList(), context) {}

    int loadNutzdaten(iface::IProcessingRequest& request, iface::IResultCollector*) override {
        return loadNutzdatenWith(getContext(), request, getValidatorInstance(), true);
    }
    int loadNutzdatenVariant(iface::IProcessingRequest& request, iface::IResultCollector* collector) override {
        return loadNutzdaten(request, collector);
    }
    int transformNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten*, iface::IResultCollector*) override {
        return transformNutzdatenWith(getContext(), request, getValidatorInstance());
    }
    int processNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten* defdaten,
                         iface::IResultCollector& collector) override {
        return guardedCall("processNutzdaten", rc::INTERN, [&] {
            ProbeProcessingSteps steps(getValidatorInstance(), getDataProcessingInfo());
            const ProcessingContext context(getContext(), defdaten);
            return steps.run(request, context, collector);
        });
    }
    int printNutzdaten(iface::IProcessingRequest&, iface::IDefdaten*, tazu::print2::IPrintEngine*) override {
        return rc::NICHT_ANGEBOTEN;
    }
};

const char* const kSchemaText = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>";

} // namespace

extern "C" TAZU_PLUGIN_EXPORT bool tazu_plugin2_initialize(iface::IPluginHost* host) {
    const PluginServiceNames names{kDatenartId, "tazu_plugin_get_selectlistservice_probe_1",
                                   "tazu_plugin_get_processinginformation_service_probe_1",
                                   "tazu_plugin_get_schema_resolver_service_probe_1",
                                   "tazu_plugin_get_dataprocessing_service_probe_1"};
    return initializePlugin(host, getValidatorInstance(), names, versionFromMarker("\u00a7TAZUVERSIONPROD=39, 2, 6, 0"),
                            versionFromMarker("\u00a7TAZUVERSIONFILE=2023, 39, 2, 6"));
}

extern "C" TAZU_PLUGIN_EXPORT void tazu_plugin_get_types(std::list<int>& types) {
    appendPluginType(types);
}

extern "C" TAZU_PLUGIN_EXPORT iface::IMorvelDataProcessingService*
tazu_plugin_get_dataprocessing_service_probe_1(iface::IHostContext* context) {
    return new ProbeDataProcessingService(context);
}

extern "C" TAZU_PLUGIN_EXPORT iface::IProcessingInfoService*
tazu_plugin_get_processinginformation_service_probe_1(iface::IHostContext* context) {
    return fillProcessingInfoService(new ProcessingInfoService(context), settingsList());
}

extern "C" TAZU_PLUGIN_EXPORT iface::ISchemaResolverService*
tazu_plugin_get_schema_resolver_service_probe_1(iface::IHostContext* context) {
    // The probe serves one schema as a zlib stream, made once.
    struct Schema {
        std::vector<unsigned char> stream;
        std::uint32_t plain = 0;
        Schema() {
            const std::size_t length = std::char_traits<char>::length(kSchemaText);
            uLongf size = compressBound(length);
            stream.resize(size);
            compress2(stream.data(), &size, reinterpret_cast<const Bytef*>(kSchemaText), length, 9);
            stream.resize(size);
            plain = static_cast<std::uint32_t>(length);
        }
    };
    static const Schema schema;
    const unsigned char* const streams[] = {schema.stream.data(), nullptr};
    const char* const names[] = {"probe-1.xsd", nullptr};
    const std::uint32_t compressed[] = {static_cast<std::uint32_t>(schema.stream.size()), 0};
    const std::uint32_t plain[] = {schema.plain, 0};
    auto* service = new BaseResolverService(context, "probe-1.xsd", nullptr, "Probe (1.0-39.2-0)");
    service->addSchemas(streams, names, compressed, plain);
    return service;
}

extern "C" TAZU_PLUGIN_EXPORT iface::ISelectListService*
tazu_plugin_get_selectlistservice_probe_1(iface::IHostContext* context) {
    return new SelectListService(getValidatorInstance(), context);
}
