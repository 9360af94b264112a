/*
 * Offers two working operations for this data type: reading a request's payload and running the
 * checks over it. Loading takes an XML reader from the validator's meta object, while processing
 * builds a step list around the same validator. Both run their work inside guardedCall and return
 * an integer result code. The remaining operations answer rc::NICHT_ANGEBOTEN without looking at
 * their arguments.
 */
#include "binding/TolkExtDatenhaltungDataProcessingService.h"

#include <boost/any.hpp>

#include "binding/TolkExtDatenhaltungProcessingSteps.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "tazuixo2/Logging.h"
#include "tazuixo2/ProcessingContext.h"
#include "tazuixo2/ReadNutzdaten.h"
#include "tazuixo2/ResultCodes.h"
#include "tazuixo2/ServiceGuard.h"

namespace tazu::tolk {

using namespace tazu::ixo2;
namespace iface = tazu::plugin2::iface;

namespace {

// The payload reader of the meta object, or null when it offers none.
const morvelrules_48_0::IXMLReader* payloadReader(const morvelrules_48_0::IIXValidator& validator)
{
    const morvelrules_48_0::IMetaDatenartVZApp* meta = validator.getMetaDaten();
    if (meta == nullptr) {
        return nullptr;
    }
    const boost::any& wert = meta->getWert("XMLReader");
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. It matches
    // the stored type exactly, so a reader stored as pointer to const fails here and needs the
    // second attempt below. An empty value fails both and ends in the null return.
    if (const auto* reader = boost::any_cast<morvelrules_48_0::IXMLReader*>(&wert)) {
        return *reader;
    }
    if (const auto* reader = boost::any_cast<const morvelrules_48_0::IXMLReader*>(&wert)) {
        return *reader;
    }
    return nullptr;
}

}  // namespace

TolkExtDatenhaltungDataProcessingService::TolkExtDatenhaltungDataProcessingService(
    morvelrules_48_0::IIXValidator& validator, const SettingsList& settings, iface::IHostContext* context)
    : MorvelDataProcessingService(settings, context), validator(validator)
{
}

// The collector stays unnamed because this method adds nothing to it: a failed read shows in the
// returned code and in the log line.
int TolkExtDatenhaltungDataProcessingService::loadNutzdaten(iface::IProcessingRequest& request,
                                                            iface::IResultCollector*)
{
    return guardedCall("TolkExtDatenhaltungDataProcessingService::loadNutzdaten", rc::UNLESBAR, [&] {
        // Blocks of this data type are plain data blocks, not declarations.
        const int result = readNutzdaten(getContext(), request, payloadReader(validator), false);
        if (result != 0) {
            logLine(4, "Fehler beim Einlesen der Nutzdaten");
        }
        // The reader's code goes back unchanged; the log line above does not replace it.
        return result;
    });
}

int TolkExtDatenhaltungDataProcessingService::loadNutzdatenVariant(iface::IProcessingRequest&,
                                                                   iface::IResultCollector*)
{
    return rc::NICHT_ANGEBOTEN;
}

int TolkExtDatenhaltungDataProcessingService::transformNutzdaten(iface::IProcessingRequest&, iface::IDefdaten*,
                                                                 iface::IResultCollector*)
{
    return rc::NICHT_ANGEBOTEN;
}

int TolkExtDatenhaltungDataProcessingService::processNutzdaten(iface::IProcessingRequest& request,
                                                               iface::IDefdaten* defdaten,
                                                               iface::IResultCollector& collector)
{
    return guardedCall("TolkExtDatenhaltungDataProcessingService::processNutzdaten", rc::INTERN, [&] {
        // The step list is built anew for each call and lives only until the call returns, so no
        // step object carries over to the next request. The validator behind it is shared by all
        // calls. Building inside the lambda keeps the constructor under the guard as well.
        TolkExtDatenhaltungProcessingSteps steps(validator, getDataProcessingInfo());
        const ProcessingContext context(getContext(), defdaten);
        return steps.run(request, context, collector);
    });
}

int TolkExtDatenhaltungDataProcessingService::printNutzdaten(iface::IProcessingRequest&, iface::IDefdaten*,
                                                             print2::IPrintEngine*)
{
    return rc::NICHT_ANGEBOTEN;
}

}  // namespace tazu::tolk
