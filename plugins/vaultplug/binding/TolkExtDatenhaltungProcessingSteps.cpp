/*
 * Assembles the checks for one request as two nested step lists and delegates running and counting
 * to the outer one. The inner list, handed to LoopNutzdaten, holds the checks for a single block;
 * the outer list surrounds that loop with the steps for the request as a whole.
 */
#include "binding/TolkExtDatenhaltungProcessingSteps.h"

#include <memory>

#include "ruleruntime/meta/IIXValidator.h"
#include "tazuixo2/AnreichernEmpfaenger.h"
#include "tazuixo2/CheckEingefuegtKennzeichen.h"
#include "tazuixo2/CheckEmpfaenger.h"
#include "tazuixo2/CheckMaxNumSammeldaten.h"
#include "tazuixo2/CheckNdhZusatzInfo.h"
#include "tazuixo2/CheckNutzdatenTickets.h"
#include "tazuixo2/CheckTolkDaten.h"
#include "tazuixo2/DataProcessingInfo.h"
#include "tazuixo2/IxoValidator.h"
#include "tazuixo2/LoopNutzdaten.h"
#include "tazuixo2/NutzdatenProcessingSteps.h"

namespace tazu::tolk {

using namespace tazu::ixo2;

// Needs a validator whose getMetaDaten() is not null, because the result is dereferenced at once
// and two of the block checks are built from it.
TolkExtDatenhaltungProcessingSteps::TolkExtDatenhaltungProcessingSteps(morvelrules_48_0::IIXValidator& validator,
                                                                       const DataProcessingInfo& info)
    : verarbeitung("TolkExtDatenhaltungProcessingSteps-Verarbeitung")
{
    const morvelrules_48_0::IMetaDatenartVZApp& meta = *validator.getMetaDaten();

    // The four checks are added ahead of the validation, so IxoValidator comes last for a block.
    auto proBlock = std::make_unique<NutzdatenProcessingSteps>();
    proBlock->add(std::make_unique<CheckNdhZusatzInfo>());
    proBlock->add(std::make_unique<CheckEmpfaenger>(info));
    proBlock->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
    proBlock->add(std::make_unique<CheckTolkDaten>(meta));
    // No application condition: the rules of this data type ask for none.
    proBlock->add(std::make_unique<IxoValidator>(validator));

    verarbeitung.add(std::make_unique<CheckMaxNumSammeldaten>(info, 0));
    verarbeitung.add(std::make_unique<CheckNutzdatenTickets>());
    // Ownership of the block list moves into the loop, so proBlock is null from here on and
    // further block checks must be added above.
    verarbeitung.add(std::make_unique<LoopNutzdaten>(std::move(proBlock)));
    verarbeitung.add(std::make_unique<AnreichernEmpfaenger>());
}

int TolkExtDatenhaltungProcessingSteps::run(plugin2::iface::IProcessingRequest& request,
                                            const ProcessingContext& context,
                                            plugin2::iface::IResultCollector& collector)
{
    return verarbeitung.run(request, context, collector);
}

int TolkExtDatenhaltungProcessingSteps::countSteps(const std::string& name) const
{
    return verarbeitung.countSteps(name);
}

}  // namespace tazu::tolk
