#ifndef TAZU_IXO2_SERVICES_DATAPROCESSINGOPERATIONS_H
#define TAZU_IXO2_SERVICES_DATAPROCESSINGOPERATIONS_H

#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IProcessingRequest.h"

namespace tazu::ixo2 {

// The load and transform operations every data-processing service shares.
// Neither throws: whatever escapes is logged and answered with a code
// (loading 610301006, transforming 610001032).

// The payload reader of the meta value "XMLReader", or null.
const morvelrules_48_0::IXMLReader* getXmlReader(const morvelrules_48_0::IIXValidator& validator);

// readNutzdaten with the validator's payload reader.
int loadNutzdatenWith(plugin2::iface::IHostContext* context, plugin2::iface::IProcessingRequest& request,
                      const morvelrules_48_0::IIXValidator& validator, bool exml) noexcept;

// Writes the request's data list back and hands the text to the request;
// 610001017 when the request holds no list of the frame.
int transformNutzdatenWith(plugin2::iface::IHostContext* context, plugin2::iface::IProcessingRequest& request,
                           const morvelrules_48_0::IIXValidator& validator) noexcept;

} // namespace tazu::ixo2

#endif
