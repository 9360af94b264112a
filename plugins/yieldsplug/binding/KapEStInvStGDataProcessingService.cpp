/*
 * Loads the payload of a request with one of two readers, chosen on each call by the validator's
 * meta data, and answers the reader's result code. Everything else is left to the base service.
 * The meta value is read inside the guarded call, because the cast throws if it is not a bool.
 */
#include "binding/KapEStInvStGDataProcessingService.h"

#include <boost/any.hpp>

#include "reader/XPathReader.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ReadNutzdaten.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/services/ServiceGuard.h"

namespace tazu::kapestinvstg {

namespace iface = tazu::plugin2::iface;

KapEStInvStGDataProcessingService::KapEStInvStGDataProcessingService(const ixo2::DataTypeDefinition& definition,
                                                                     iface::IHostContext* context)
    : DataTypeDataProcessingService(definition, context) {}

int KapEStInvStGDataProcessingService::loadNutzdaten(iface::IProcessingRequest& request, iface::IResultCollector*) {
    return ixo2::guardedCall(traceName("loadNutzdaten").c_str(), ixo2::rc::UNLESBAR, [&] {
        const bool a12dv = boost::any_cast<bool>(getValidator().getMetaDaten()->getWert("A12DV"));
        if (!a12dv) {
            // Several blocks are accepted only for a limit above 1: a limit of 1 gives false, 2
            // gives true.
            ixo2::XPathReader reader(getContext(), getDataProcessingInfo().allowMultipleData() > 1);
            return reader.readMorvelData(request, mapping);
        }
        // The blocks are plain declarations, not eXML ones; the field paths
        // begin with the document element of the payload.
        const morvelrules_48_0::EXMLReader reader(true);
        // The reader is a local object handed over by address, so it serves this one call only.
        const int result = ixo2::readNutzdaten(getContext(), request, &reader, false);
        if (result != 0) {
            ixo2::logLine(4, "Fehler beim Einlesen der Nutzdaten");
        }
        return result;
    });
}

}  // namespace tazu::kapestinvstg
