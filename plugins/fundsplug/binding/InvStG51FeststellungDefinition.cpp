/*
 * Describes the data type to the plug-in kit and builds the list of steps that checks a transfer.
 * definition() fills one static description that names the embedded schemas, the shared validator
 * and erzeugeVerarbeitung; the last two are passed as functions, so neither is called while the
 * description is put together. The step list has two levels: the outer steps stand around
 * LoopNutzdaten, which is given the inner list with the formal check. The order of the add calls
 * is the order of the list, so moving a line changes the processing.
 */
#include "binding/InvStG51FeststellungDefinition.h"

#include "fundsplug_resources/fondsSchemaAnhaenge.h"
#include "fundsplug_resources/fondsSchemaNutzdaten.h"
#include "fundsplug_resources/fondsSchemaNutzdatenart.h"
#include "fundsplug_resources/fondsSchemaTransfer.h"
#include "fundsplug_druckvorlage/druckvorlageInvStG51Feststellung.h"
#include "print/Druckklassen.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "tazuixo2/steps/AnreichernAnhaengeDateigroesse.h"
#include "tazuixo2/steps/AnreichernEmpfaenger.h"
#include "tazuixo2/steps/AnreichernMappingInfos.h"
#include "tazuixo2/steps/CheckAnhaengeVersion.h"
#include "tazuixo2/steps/CheckCompressedSize.h"
#include "tazuixo2/steps/CheckContent.h"
#include "tazuixo2/steps/CheckEingefuegtKennzeichen.h"
#include "tazuixo2/steps/CheckEmpfaenger.h"
#include "tazuixo2/steps/CheckMaxNumSammeldaten.h"
#include "tazuixo2/steps/CheckNdhZusatzInfo.h"
#include "tazuixo2/steps/CheckNutzdatenTickets.h"
#include "tazuixo2/steps/CheckPrintWriteAccess.h"
#include "tazuixo2/steps/CheckTolkDaten.h"
#include "tazuixo2/services/DataProcessingInfo.h"
#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/validator/IxoValidator.h"
#include "tazuixo2/steps/LoopNutzdaten.h"
#include "tazuixo2/steps/NutzdatenProcessingSteps.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "validator/IXValidator_tazu_invstg51feststellung_4.h"

#include <iterator>

namespace tazu::invstg51feststellung {

using namespace tazu::ixo2;

// A const object is local to its source by default; the extern declaration in the header included
// above gives this one external linkage. The trailing slash belongs to the prefix.
const char* const kAnhangPfad = "/Anhaenge/Anhaenge/Anhang/";

namespace {

morvelrules_48_0::IIXValidator& validatorInstance()
{
    // Created at the first call and kept until the program ends. Each caller gets the same object,
    // so any state it holds is shared between them.
    static tazu_invstg51feststellung_4::IXValidator_tazu_invstg51feststellung_4 validator;
    return validator;
}

namespace res = tazu::invstg51feststellung::resources;

// The declaration's schema, the transfer and payload schemas around it and
// the attachments' schema, in the resolver's order.
const EmbeddedSchema kSchemas[] = {
    embeddedSchema("InvStG51Feststellung-4.xsd", res::fondsSchemaNutzdatenart_data, res::fondsSchemaNutzdatenart_size,
                   res::fondsSchemaNutzdatenart_plainSize),
    embeddedSchema("morvel11_InvStG51Feststellung_4_extern.xsd", res::fondsSchemaTransfer_data,
                   res::fondsSchemaTransfer_size, res::fondsSchemaTransfer_plainSize),
    embeddedSchema("Anhaenge-simple-2.xsd", res::fondsSchemaAnhaenge_data, res::fondsSchemaAnhaenge_size,
                   res::fondsSchemaAnhaenge_plainSize),
    embeddedSchema("InvStG51Feststellung-4-Nutzdaten.xsd", res::fondsSchemaNutzdaten_data,
                   res::fondsSchemaNutzdaten_size, res::fondsSchemaNutzdaten_plainSize),
};

}  // namespace

std::unique_ptr<ProcessingSteps> erzeugeVerarbeitung(morvelrules_48_0::IIXValidator& validator,
                                                     const DataProcessingInfo& info)
{
    // Taken from the validator that was passed in, so the steps below work with the metadata that
    // belongs to the rules IxoValidator is given.
    const morvelrules_48_0::IMetaDatenartVZApp& meta = *validator.getMetaDaten();

    // The inner list has to be complete before the outer one is built: it is moved into
    // LoopNutzdaten below, and proBlock is null from then on.
    auto proBlock = std::make_unique<NutzdatenProcessingSteps>();
    proBlock->add(std::make_unique<CheckNdhZusatzInfo>());
    proBlock->add(std::make_unique<CheckContent>("EmpfaengerId", &IXODaten::getEmpfaengerId, "F", rc::EMPFAENGER));
    proBlock->add(std::make_unique<CheckEmpfaenger>(info));
    proBlock->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
    proBlock->add(std::make_unique<CheckTolkDaten>(meta));
    proBlock->add(std::make_unique<CheckAnhaengeVersion>("2"));
    proBlock->add(std::make_unique<AnreichernAnhaengeDateigroesse>(kAnhangPfad));
    // Held in a variable of its concrete type because registerFreigabedatumPruefen has to be
    // called before the step is handed over; after the move the pointer is null.
    auto validierung = std::make_unique<IxoValidator>(validator);
    validierung->registerFreigabedatumPruefen();
    proBlock->add(std::move(validierung));
    proBlock->add(std::make_unique<AnreichernMappingInfos>(meta));

    auto verarbeitung = std::make_unique<ProcessingSteps>("InvStG51Feststellung-Verarbeitung");
    // This limit comes from the constant in the header. The setting "maxCompressedSize" in
    // definition() is a separate value, and changing one leaves the other as it is.
    verarbeitung->add(std::make_unique<CheckCompressedSize>(kKomprimiertGrenze));
    verarbeitung->add(std::make_unique<CheckMaxNumSammeldaten>(info, 0));
    verarbeitung->add(std::make_unique<CheckNutzdatenTickets>());
    verarbeitung->add(std::make_unique<CheckPrintWriteAccess>());
    verarbeitung->add(std::make_unique<LoopNutzdaten>(std::move(proBlock)));
    verarbeitung->add(std::make_unique<AnreichernEmpfaenger>());
    return verarbeitung;
}

const DataTypeDefinition& definition()
{
    // The lambda runs once, at the first call. It lets def be filled in step by step while the
    // finished d stays const.
    static const DataTypeDefinition d = [] {
        // The version texts begin with the two UTF-8 bytes of the section sign; the hex escape
        // ends at the T, which is no hex digit. The schema count is taken from kSchemas, so a new
        // schema needs only its row there.
        DataTypeDefinition def{
            "InvStG51Feststellung_4",
            "\xC2\xA7TAZUVERSIONPROD=39, 2, 6, 0",
            "\xC2\xA7TAZUVERSIONFILE=2023, 39, 2, 6",
            SettingsList{
                {"verfahren", "MorvelErklaerung"},
                {"datenArt", "InvStG51Feststellung"},
                {"allowNonAuthenticatedTransmission", "false"},
                {"allowAuthenticatedTransmission", "true"},
                {"allowPrinting", "true"},
                {"transformNutzdaten", "true"},
                {"allowTransportSchluessel", "false"},
                {"validateXmlFull", "true"},
                {"maxInputSize", "104857600"},
                {"allowEchtfall", "false"},
                {"maxCompressedSize", "52428800"},
            },
            {"morvel11_InvStG51Feststellung_4_extern.xsd", "InvStG51Feststellung (1.4-39.2-0)", kSchemas,
             std::size(kSchemas)},
            validatorInstance,
            erzeugeVerarbeitung,
            "InvStG51FeststellungDataProcessingService",
        };
        def.exml = true;
        def.loadVariant = true;
        def.transform = true;
        def.druckvorlageDatei = "4_invstg51feststellung.xml";
        def.druckvorlageVersion = "1.4";
        namespace vorlage = tazu::invstg51feststellung::resources;
        // Data, size and plain size describe one embedded resource and have to be exchanged
        // together.
        def.druckvorlage = {vorlage::druckvorlageInvStG51Feststellung_data,
                            vorlage::druckvorlageInvStG51Feststellung_size,
                            vorlage::druckvorlageInvStG51Feststellung_plainSize};
        def.registerPrintClasses = registriereDruckklassen;
        return def;
    }();
    return d;
}

}  // namespace tazu::invstg51feststellung
