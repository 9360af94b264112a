#ifndef TAZU_TOLK_TOLKDEFINITION_H
#define TAZU_TOLK_TOLKDEFINITION_H

#include <memory>

#include "tazuixo2/steps/ProcessingSteps.h"
#include "tazuixo2/plugin/DataTypeDefinition.h"

namespace tazu::tolk {

// What vaultplug declares to the kit: identity, settings, schemas, the
// shared validator and the step list. No print template: this data type
// does not print.
const ixo2::DataTypeDefinition& definition();

// The step list of one processNutzdaten call.
std::unique_ptr<ixo2::ProcessingSteps> erzeugeVerarbeitung(morvelrules_48_0::IIXValidator& validator,
                                                           const ixo2::DataProcessingInfo& info);

}  // namespace tazu::tolk

#endif
