#ifndef TAZU_PLUGIN2_IFACE_IMORVELDATAPROCESSINGSERVICE_H
#define TAZU_PLUGIN2_IFACE_IMORVELDATAPROCESSINGSERVICE_H

#include "tazu/plugin2/iface/IDefdaten.h"
#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IProcessingRequest.h"
#include "tazu/plugin2/iface/IResultCollector.h"
#include "tazu/plugin2/iface/IfaceApi.h"

namespace tazu::print2 {
class IPrintEngine;
}

namespace tazu::plugin2::iface {

// Service type 2: works on the cases of one data type. Every operation
// answers a result code, 0 for success; 610001863 when the data type does
// not offer it. Made by the plug-in's getter, deleted by the host.
class TAZU_IFACE_API IMorvelDataProcessingService {
public:
    virtual ~IMorvelDataProcessingService();

    // Reads the transfer document into the request's data list. The
    // collector is the host's, for completeness; loading reports by code.
    virtual int loadNutzdaten(IProcessingRequest& request, IResultCollector* collector) = 0;
    virtual int loadNutzdatenVariant(IProcessingRequest& request, IResultCollector* collector) = 0;
    // Writes the loaded data blocks back; the text goes to the request.
    // defdaten and collector are passed for completeness and not read.
    virtual int transformNutzdaten(IProcessingRequest& request, IDefdaten* defdaten, IResultCollector* collector) = 0;
    // Checks the loaded data; findings go to the collector.
    virtual int processNutzdaten(IProcessingRequest& request, IDefdaten* defdaten, IResultCollector& collector) = 0;
    // One PDF per data block through the host's print engine.
    virtual int printNutzdaten(IProcessingRequest& request, IDefdaten* defdaten, print2::IPrintEngine* engine) = 0;

    virtual IHostContext* getContext() = 0;
    virtual const IHostContext* getContext() const = 0;
};

} // namespace tazu::plugin2::iface

#endif
