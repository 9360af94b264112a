/*
 * Declares the data type to the kit in one static record that holds its identity, settings and
 * schemas, the getter of the shared validator and the factory of the step list. The factory takes
 * the metadata from the validator it is given, so the checks and the rules work from the same
 * description.
 */
#include "binding/TolkDefinition.h"

#include "binding/TolkKonstanten.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "tazuixo2/steps/AnreichernEmpfaenger.h"
#include "tazuixo2/steps/CheckEingefuegtKennzeichen.h"
#include "tazuixo2/steps/CheckEmpfaenger.h"
#include "tazuixo2/steps/CheckMaxNumSammeldaten.h"
#include "tazuixo2/steps/CheckNdhZusatzInfo.h"
#include "tazuixo2/steps/CheckNutzdatenTickets.h"
#include "tazuixo2/steps/CheckTolkDaten.h"
#include "tazuixo2/services/DataProcessingInfo.h"
#include "tazuixo2/validator/IxoValidator.h"
#include "tazuixo2/steps/LoopNutzdaten.h"
#include "tazuixo2/steps/NutzdatenProcessingSteps.h"
#include "validator/IXValidator_tazu_tolkextdatenhaltungcheck_1.h"

namespace tazu::tolk {

using namespace tazu::ixo2;

namespace {

// Built on first use and shared by every service of the process.
morvelrules_48_0::IIXValidator& validatorInstance()
{
    // Initialised once even if several threads arrive first together; callers share this one
    // object.
    static tazu_tolkextdatenhaltungcheck_1::IXValidator_tazu_tolkextdatenhaltungcheck_1 validator;
    return validator;
}

SettingsList einstellungen()
{
    SettingsList::Pairs paare;
    for (std::size_t i = 0; i < kEinstellungenAnzahl; ++i) {
        paare.emplace_back(kEinstellungen[i].schluessel, kEinstellungen[i].wert);
    }
    return SettingsList(paare);
}

}  // namespace

std::unique_ptr<ProcessingSteps> erzeugeVerarbeitung(morvelrules_48_0::IIXValidator& validator,
                                                     const DataProcessingInfo& info)
{
    const morvelrules_48_0::IMetaDatenartVZApp& meta = *validator.getMetaDaten();

    // Filled completely before it is moved into LoopNutzdaten below; after the move the pointer is
    // null and takes no more steps.
    auto proBlock = std::make_unique<NutzdatenProcessingSteps>();
    proBlock->add(std::make_unique<CheckNdhZusatzInfo>());
    proBlock->add(std::make_unique<CheckEmpfaenger>(info));
    proBlock->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
    proBlock->add(std::make_unique<CheckTolkDaten>(meta));
    // No application condition: the rules of this data type ask for none.
    proBlock->add(std::make_unique<IxoValidator>(validator));

    // A new list on each call, owned by the caller. It keeps references to neither local pointer,
    // only to what the steps were given.
    auto verarbeitung = std::make_unique<ProcessingSteps>("TolkExtDatenhaltungProcessingSteps-Verarbeitung");
    verarbeitung->add(std::make_unique<CheckMaxNumSammeldaten>(info, 0));
    verarbeitung->add(std::make_unique<CheckNutzdatenTickets>());
    verarbeitung->add(std::make_unique<LoopNutzdaten>(std::move(proBlock)));
    verarbeitung->add(std::make_unique<AnreichernEmpfaenger>());
    return verarbeitung;
}

const DataTypeDefinition& definition()
{
    // The settings are copied once, on the first call. The validator getter is stored and not
    // called, so asking for the definition does not itself build the validator.
    static const DataTypeDefinition d{
        registrierungsId(),
        kProduktVersionMarkiert,
        kDateiVersionMarkiert,
        einstellungen(),
        {kRootSchema, kSchemaBeschreibung, kSchemas, kSchemaAnzahl},
        validatorInstance,
        erzeugeVerarbeitung,
        "TolkExtDatenhaltungDataProcessingService",
    };
    return d;
}

}  // namespace tazu::tolk
