/*
 * Declares the service through which a host loads and checks payloads of one data type, as
 * overrides of the operations of the common base class. Settings and host context go to that base
 * class, and this class adds the validator, which both loading and processing use.
 */
#ifndef TAZU_TOLK_TOLKEXTDATENHALTUNGDATAPROCESSINGSERVICE_H
#define TAZU_TOLK_TOLKEXTDATENHALTUNGDATAPROCESSINGSERVICE_H

#include "tazuixo2/MorvelDataProcessingService.h"

namespace morvelrules_48_0 {
class IIXValidator;
}

namespace tazu::tolk {

// Loads and processes TolkExtDatenhaltungCheck cases. The data type is
// neither printed nor written back, and has no second load variant.
class TolkExtDatenhaltungDataProcessingService : public ixo2::MorvelDataProcessingService {
public:
    TolkExtDatenhaltungDataProcessingService(morvelrules_48_0::IIXValidator& validator,
                                             const ixo2::SettingsList& settings,
                                             plugin2::iface::IHostContext* context);

    int loadNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IResultCollector* collector) override;
    int loadNutzdatenVariant(plugin2::iface::IProcessingRequest& request,
                             plugin2::iface::IResultCollector* collector) override;
    int transformNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten* defdaten,
                           plugin2::iface::IResultCollector* collector) override;
    // Findings go into the collector, which is a reference here and so must exist, whereas the
    // other operations take it as a pointer.
    int processNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten* defdaten,
                         plugin2::iface::IResultCollector& collector) override;
    int printNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten* defdaten,
                       print2::IPrintEngine* engine) override;

private:
    // Not owned: the validator must outlive this service, since every load and every processing
    // run reaches through this reference.
    morvelrules_48_0::IIXValidator& validator;
};

}  // namespace tazu::tolk

#endif
