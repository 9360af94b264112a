#ifndef TAZU_KAPESTINVSTG_DATAPROCESSINGSERVICE_H
#define TAZU_KAPESTINVSTG_DATAPROCESSINGSERVICE_H

#include "reader/XPathMapping.h"
#include "tazuixo2/plugin/DataTypeDataProcessingService.h"

namespace tazu::kapestinvstg {

// The data-processing service of KapEStInvStG: loads with the runtime's
// XML reader for an A12 model and with the XPath payload reader for an
// older one (the meta value "A12DV" decides); processes and prints as the
// kit's service does. Offers neither the second load variant nor
// transform. Made by the getter, deleted by the host; every call brings
// its own reader, steps and context.
class KapEStInvStGDataProcessingService : public ixo2::DataTypeDataProcessingService {
public:
    KapEStInvStGDataProcessingService(const ixo2::DataTypeDefinition& definition,
                                      plugin2::iface::IHostContext* context);

    int loadNutzdaten(plugin2::iface::IProcessingRequest& request,
                      plugin2::iface::IResultCollector* collector) override;

private:
    // Handed to the XPath reader; this data type maps no XPath, so every
    // value of an older payload is kept under its own XPath.
    const ixo2::XPathMapping mapping;
};

}  // namespace tazu::kapestinvstg

#endif
