#include "tazuixo2/plugin/DataTypeDataProcessingService.h"

#include <boost/any.hpp>

#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/print/PrintRun.h"
#include "tazuixo2/services/ServiceGuard.h"
#include "tazuixo2/steps/ProcessingContext.h"
#include "tazuixo2/steps/ProcessingSteps.h"
#include "tazuixo2/steps/ReadNutzdaten.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/steps/WriteNutzdaten.h"

namespace tazu::ixo2 {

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
    if (const auto* reader = boost::any_cast<morvelrules_48_0::IXMLReader*>(&wert)) {
        return *reader;
    }
    if (const auto* reader = boost::any_cast<const morvelrules_48_0::IXMLReader*>(&wert)) {
        return *reader;
    }
    return nullptr;
}

}  // namespace

DataTypeDataProcessingService::DataTypeDataProcessingService(const DataTypeDefinition& definition,
                                                             iface::IHostContext* context)
    : MorvelDataProcessingService(definition.settings, context), definition(definition),
      validator(definition.validator())
{
}

std::string DataTypeDataProcessingService::traceName(const char* operation) const
{
    return std::string(definition.serviceName) + "::" + operation;
}

int DataTypeDataProcessingService::loadNutzdaten(iface::IProcessingRequest& request, iface::IResultCollector*)
{
    return guardedCall(traceName("loadNutzdaten").c_str(), rc::UNLESBAR, [&] {
        const int result = readNutzdaten(getContext(), request, payloadReader(validator), definition.exml);
        if (result != 0) {
            logLine(4, "Fehler beim Einlesen der Nutzdaten");
        }
        return result;
    });
}

int DataTypeDataProcessingService::loadNutzdatenVariant(iface::IProcessingRequest& request,
                                                        iface::IResultCollector* collector)
{
    return definition.loadVariant ? loadNutzdaten(request, collector) : rc::NICHT_ANGEBOTEN;
}

int DataTypeDataProcessingService::transformNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten*,
                                                      iface::IResultCollector*)
{
    if (!definition.transform) {
        return rc::NICHT_ANGEBOTEN;
    }
    return guardedCall(traceName("transformNutzdaten").c_str(), rc::INTERN, [&] {
        const auto* liste = dynamic_cast<const IXONutzdatenListe*>(request.getNutzdaten());
        if (liste == nullptr) {
            logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
            return rc::INKONSISTENT;
        }
        std::string text;
        const int result = writeNutzdaten(getContext(), *validator.getMetaDaten(), *liste, text, true);
        if (result == 0) {
            request.setTransformedXml(text);
        }
        return result;
    });
}

int DataTypeDataProcessingService::processNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten* defdaten,
                                                    iface::IResultCollector& collector)
{
    return guardedCall(traceName("processNutzdaten").c_str(), rc::INTERN, [&] {
        const std::unique_ptr<ProcessingSteps> steps = definition.makeSteps(validator, getDataProcessingInfo());
        const ProcessingContext context(getContext(), defdaten);
        return steps->run(request, context, collector);
    });
}

int DataTypeDataProcessingService::printNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten* defdaten,
                                                  print2::IPrintEngine* engine)
{
    if (definition.druckvorlage.data == nullptr) {
        return rc::NICHT_ANGEBOTEN;
    }
    return guardedCall(traceName("printNutzdaten").c_str(), rc::LAUFZEITFEHLER, [&] {
        return PrintRun::printNutzdaten(getContext(), request, defdaten, engine, definition.settings, validator,
                                        definition.druckvorlage, [this](print2::ObjectFactory& factory) {
                                            if (definition.registerPrintClasses != nullptr) {
                                                definition.registerPrintClasses(factory, validator);
                                            }
                                        });
    });
}

}  // namespace tazu::ixo2
