#ifndef TAZU_INVSTG51FESTSTELLUNG_DEFINITION_H
#define TAZU_INVSTG51FESTSTELLUNG_DEFINITION_H

#include <cstdint>
#include <memory>

#include "tazuixo2/steps/ProcessingSteps.h"
#include "tazuixo2/plugin/DataTypeDefinition.h"

namespace tazu::invstg51feststellung {

// What fundsplug declares to the kit: identity, versions, settings,
// schemas, the shared validator, the step list, that its payloads are
// eXML declarations that are written back on transform, and the template
// and print classes it prints with.
const ixo2::DataTypeDefinition& definition();

// The attachments' path prefix and the compressed-size limit the step list
// is built with.
extern const char* const kAnhangPfad;
constexpr std::uint32_t kKomprimiertGrenze = 52420800;

// The step list of one processNutzdaten call.
std::unique_ptr<ixo2::ProcessingSteps> erzeugeVerarbeitung(morvelrules_48_0::IIXValidator& validator,
                                                           const ixo2::DataProcessingInfo& info);

}  // namespace tazu::invstg51feststellung

#endif
