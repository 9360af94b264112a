/*
 * Describes the data type to the plug-in kit in a single constant object: names, settings,
 * schemas, print template and the functions that supply the validator, the processing steps and
 * the service. The definition stores functions rather than finished objects, so the validator
 * comes into being on the first call for it, and steps and services are made on request. The steps
 * refer to the validator and its meta data, which therefore have to live longer than any chain
 * built here.
 */
#include "binding/KapEStInvStGDefinition.h"

#include "binding/CheckVersion.h"
#include "binding/KapEStInvStGDataProcessingService.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "tazuixo2/steps/AnreichernEmpfaenger.h"
#include "tazuixo2/steps/CheckEingefuegtKennzeichen.h"
#include "tazuixo2/steps/CheckEmpfaenger.h"
#include "tazuixo2/steps/CheckMaxNumSammeldaten.h"
#include "tazuixo2/steps/CheckNdhZusatzInfo.h"
#include "tazuixo2/steps/CheckNutzdatenTickets.h"
#include "tazuixo2/steps/CheckPrintWriteAccess.h"
#include "tazuixo2/steps/CheckTolkDaten.h"
#include "tazuixo2/services/DataProcessingInfo.h"
#include "tazuixo2/validator/IxoValidator.h"
#include "tazuixo2/steps/LoopNutzdaten.h"
#include "tazuixo2/steps/NutzdatenProcessingSteps.h"
#include "print/Druckklassen.h"
#include "validator/IXValidator_tazu_kapestinvstg_jahresvers_2024.h"
#include "yieldsplug_druckvorlage/druckvorlageKapEStInvStG2024.h"
#include "yieldsplug_resources/kapestSchemaNutzdaten.h"
#include "yieldsplug_resources/kapestSchemaNutzdatenart.h"
#include "yieldsplug_resources/kapestSchemaTransfer.h"

#include <iterator>

namespace tazu::kapestinvstg {

using namespace tazu::ixo2;

namespace {

// A function-local static: created on the first call, even if several threads arrive together, and
// then the same object for everyone. No state of a single request may be kept in it.
morvelrules_48_0::IIXValidator& validatorInstance() {
    static tazu_kapestinvstg_jahresvers_2024::IXValidator_tazu_kapestinvstg_jahresvers_2024 validator;
    return validator;
}

// Hands out a raw pointer that the caller owns. The service gets the definition by reference,
// which holds because definition() answers a static object.
plugin2::iface::IMorvelDataProcessingService* erzeugeService(const DataTypeDefinition& def,
                                                             plugin2::iface::IHostContext* context) {
    return new KapEStInvStGDataProcessingService(def, context);
}

namespace res = tazu::kapestinvstg::resources;

// The payload, declaration and transfer schemas of the annual return, in
// the resolver's order.
const EmbeddedSchema kSchemas[] = {
    embeddedSchema("KapEStInvStG_Jahresvers-2024-Nutzdaten.xsd", res::kapestSchemaNutzdaten_data,
                   res::kapestSchemaNutzdaten_size, res::kapestSchemaNutzdaten_plainSize),
    embeddedSchema("KapEStInvStG_Jahresvers-2024.xsd", res::kapestSchemaNutzdatenart_data,
                   res::kapestSchemaNutzdatenart_size, res::kapestSchemaNutzdatenart_plainSize),
    embeddedSchema("morvel11_KapEStInvStG_2024_extern.xsd", res::kapestSchemaTransfer_data,
                   res::kapestSchemaTransfer_size, res::kapestSchemaTransfer_plainSize),
};

}  // namespace

// Builds a new chain for each call, in two levels: steps for the whole request, and among them a
// loop that applies the inner chain to the data blocks. Steps are added in the order in which they
// are meant to run.
std::unique_ptr<ProcessingSteps> erzeugeVerarbeitung(morvelrules_48_0::IIXValidator& validator,
                                                     const DataProcessingInfo& info) {
    // CheckVersion keeps this reference, so the validator must outlive the returned steps;
    // validatorInstance() does.
    const morvelrules_48_0::IMetaDatenartVZApp& meta = *validator.getMetaDaten();

    auto proBlock = std::make_unique<NutzdatenProcessingSteps>();
    proBlock->add(std::make_unique<CheckNdhZusatzInfo>());
    proBlock->add(std::make_unique<CheckEmpfaenger>(info));
    proBlock->add(std::make_unique<CheckTolkDaten>(meta));
    proBlock->add(std::make_unique<CheckVersion>(meta));
    proBlock->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
    // Added last, so the rules come after the checks of header data and version.
    proBlock->add(std::make_unique<IxoValidator>(validator));

    auto verarbeitung = std::make_unique<ProcessingSteps>("KapEStInvStG-Verarbeitung");
    verarbeitung->add(std::make_unique<CheckMaxNumSammeldaten>(info, 0));
    verarbeitung->add(std::make_unique<CheckNutzdatenTickets>());
    verarbeitung->add(std::make_unique<CheckPrintWriteAccess>());
    // The loop takes over the inner chain. proBlock is empty from here on, so further block steps
    // have to be added above.
    verarbeitung->add(std::make_unique<LoopNutzdaten>(std::move(proBlock)));
    verarbeitung->add(std::make_unique<AnreichernEmpfaenger>());
    return verarbeitung;
}

const DataTypeDefinition& definition() {
    // The lambda lets the object be filled field by field and still be const; it runs once, on the
    // first call.
    static const DataTypeDefinition d = [] {
        // The values are matched to the members by position, so their order must follow
        // DataTypeDefinition. The transfer schema's name repeats the one in kSchemas, and both
        // have to change together.
        DataTypeDefinition def{
            "KapEStInvStG_2024",
            "\xC2\xA7TAZUVERSIONPROD=39, 2, 4, 0",
            "\xC2\xA7TAZUVERSIONFILE=2023, 39, 2, 4",
            SettingsList{
                {"verfahren", "MorvelKapESt"},
                {"datenArt", "KapEStInvStG"},
                {"allowNonAuthenticatedTransmission", "false"},
                {"allowAuthenticatedTransmission", "true"},
                {"allowPrinting", "true"},
                {"validateXmlFull", "true"},
            },
            {"morvel11_KapEStInvStG_2024_extern.xsd", "KapEStInvStG (2.0-39.2-1)", kSchemas, std::size(kSchemas)},
            validatorInstance,
            erzeugeVerarbeitung,
            "KapEStInvStGDataProcessingService",
        };
        // The blocks are plain declarations, not eXML ones; there is no
        // second load variant and no transform.
        def.druckvorlageDatei = "2024_kapestinvstg_jahresvers.xml";
        def.druckvorlageVersion = "2.0";
        namespace vorlage = tazu::kapestinvstg::resources;
        // Points at the embedded template with its stored and its inflated size; the data is not
        // copied here.
        def.druckvorlage = {vorlage::druckvorlageKapEStInvStG2024_data, vorlage::druckvorlageKapEStInvStG2024_size,
                            vorlage::druckvorlageKapEStInvStG2024_plainSize};
        def.registerPrintClasses = registriereDruckklassen;
        def.makeDataProcessing = erzeugeService;  // its own service: the payload reader by model
        return def;
    }();
    // The reference stays valid until the program ends, so services may keep it.
    return d;
}

}  // namespace tazu::kapestinvstg
