/*
 * Prints a declaration by handing the embedded template, the service's settings and validator and
 * this data type's class registration to the frame's PrintRun, and creates the service object for
 * a definition and a host context.
 */
#include "print/InvStG51FeststellungDataProcessingService.h"

#include "fundsplug_druckvorlage/druckvorlageInvStG51Feststellung.h"
#include "print/Druckklassen.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/services/ServiceGuard.h"
#include "tazuixo2/print/PrintRun.h"

namespace tazu::invstg51feststellung {

namespace iface = tazu::plugin2::iface;

int InvStG51FeststellungDataProcessingService::printNutzdaten(iface::IProcessingRequest& request,
                                                              iface::IDefdaten* defdaten,
                                                              print2::IPrintEngine* engine) {
    return ixo2::guardedCall(traceName("printNutzdaten").c_str(), ixo2::rc::LAUFZEITFEHLER, [&] {
        namespace res = tazu::invstg51feststellung::resources;
        const ixo2::EmbeddedPrintTemplate vorlage{res::druckvorlageInvStG51Feststellung_data,
                                                  res::druckvorlageInvStG51Feststellung_size,
                                                  res::druckvorlageInvStG51Feststellung_plainSize};
        // registriereDruckklassen is passed as a function and not called here, so its signature
        // has to fit what PrintRun expects.
        return ixo2::PrintRun::printNutzdaten(getContext(), request, defdaten, engine, getDefinition().settings,
                                              getValidator(), vorlage, registriereDruckklassen);
    });
}

iface::IMorvelDataProcessingService* erzeugeDataProcessingService(const ixo2::DataTypeDefinition& definition,
                                                                  iface::IHostContext* context) {
    // Each call allocates a new object and keeps no pointer to it here, so releasing it falls to
    // the receiver.
    return new InvStG51FeststellungDataProcessingService(definition, context);
}

}  // namespace tazu::invstg51feststellung
