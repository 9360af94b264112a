#ifndef TAZU_KAPESTINVSTG_DEFINITION_H
#define TAZU_KAPESTINVSTG_DEFINITION_H

#include <memory>

#include "tazuixo2/steps/ProcessingSteps.h"
#include "tazuixo2/plugin/DataTypeDefinition.h"

namespace tazu::kapestinvstg {

// What yieldsplug declares to the kit: identity, versions, settings,
// schemas, the shared validator, the step list, the print template and its
// own data-processing service.
const ixo2::DataTypeDefinition& definition();

// The step list "KapEStInvStG-Verarbeitung" of one processNutzdaten call.
std::unique_ptr<ixo2::ProcessingSteps> erzeugeVerarbeitung(morvelrules_48_0::IIXValidator& validator,
                                                           const ixo2::DataProcessingInfo& info);

}  // namespace tazu::kapestinvstg

#endif
