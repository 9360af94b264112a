#ifndef TAZU_INVSTG51FESTSTELLUNG_DATAPROCESSINGSERVICE_H
#define TAZU_INVSTG51FESTSTELLUNG_DATAPROCESSINGSERVICE_H

#include "tazuixo2/plugin/DataTypeDataProcessingService.h"

namespace tazu::invstg51feststellung {

// The kit's data-processing service with the fund print: one PDF per data
// block from the embedded template, with the fund's print classes. Made
// by the getter, deleted by the host.
class InvStG51FeststellungDataProcessingService : public ixo2::DataTypeDataProcessingService {
public:
    using DataTypeDataProcessingService::DataTypeDataProcessingService;

    int printNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten* defdaten,
                       print2::IPrintEngine* engine) override;
};

// The definition's factory of the service.
plugin2::iface::IMorvelDataProcessingService* erzeugeDataProcessingService(const ixo2::DataTypeDefinition& definition,
                                                                           plugin2::iface::IHostContext* context);

}  // namespace tazu::invstg51feststellung

#endif
