#ifndef TAZU_IXO2_PLUGIN_DATATYPEDATAPROCESSINGSERVICE_H
#define TAZU_IXO2_PLUGIN_DATATYPEDATAPROCESSINGSERVICE_H

#include <string>

#include "tazuixo2/services/MorvelDataProcessingService.h"
#include "tazuixo2/plugin/DataTypeDefinition.h"

namespace tazu::ixo2 {

// The data-processing service made from a data type's definition: load
// through the meta object's payload reader, process with the data type's
// step list, and, where the definition says so, load through the second
// variant, write the blocks back on transform and print one PDF per block
// from the definition's template with the print classes it registers.
class DataTypeDataProcessingService : public MorvelDataProcessingService {
public:
    DataTypeDataProcessingService(const DataTypeDefinition& definition, plugin2::iface::IHostContext* context);

    int loadNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IResultCollector* collector) override;
    int loadNutzdatenVariant(plugin2::iface::IProcessingRequest& request,
                             plugin2::iface::IResultCollector* collector) override;
    int transformNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten* defdaten,
                           plugin2::iface::IResultCollector* collector) override;
    int processNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten* defdaten,
                         plugin2::iface::IResultCollector& collector) override;
    int printNutzdaten(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten* defdaten,
                       print2::IPrintEngine* engine) override;

protected:
    const DataTypeDefinition& getDefinition() const { return definition; }
    morvelrules_48_0::IIXValidator& getValidator() const { return validator; }
    // "<serviceName>::<operation>", the name of an operation's trace.
    std::string traceName(const char* operation) const;

private:
    const DataTypeDefinition& definition;
    morvelrules_48_0::IIXValidator& validator;
};

}  // namespace tazu::ixo2

#endif
