#ifndef TAZU_KAPESTINVSTG_DATAPROCESSINGSERVICE_H
#define TAZU_KAPESTINVSTG_DATAPROCESSINGSERVICE_H

#include "tazuixo2/plugin/DataTypeDataProcessingService.h"

namespace tazu::kapestinvstg {

// The data-processing service of KapEStInvStG: loads with the runtime's
// XML reader for an A12 model and with the XPath payload reader for an
// older one (the meta value "A12DV" decides), processes with the kit's
// step list and prints with the print preparation class that fits the
// application version. Offers neither the second load variant nor
// transform. Made by the getter, deleted by the host; every call brings
// its own reader, steps and context.
class KapEStInvStGDataProcessingService : public ixo2::DataTypeDataProcessingService {
public:
    using DataTypeDataProcessingService::DataTypeDataProcessingService;

    int loadNutzdaten(plugin2::iface::IProcessingRequest& request,
                      plugin2::iface::IResultCollector* collector) override;
    int printNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten* defdaten,
                       print2::IPrintEngine* engine) override;
};

}  // namespace tazu::kapestinvstg

#endif
