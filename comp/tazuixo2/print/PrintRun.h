#pragma once

#include "tazuixo2/print/EmbeddedPrintTemplate.h"
#include "tazuixo2/services/SettingsList.h"

#include "ruleruntime/meta/IIXValidator.h"
#include "tazu/plugin2/iface/IDefdaten.h"
#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IProcessingRequest.h"
#include "tazu/print2/IPrintEngine.h"
#include "tazu/print2/ObjectFactory.h"

#include <cstddef>
#include <functional>
#include <string>

namespace tazu::ixo2 {

// The print operation of a printing data type: one PDF per data block
// through the host's print engine.
class PrintRun {
public:
    using ClassRegistration = std::function<void(print2::ObjectFactory&)>;

    // Chooses the template, registers the data type's print classes and
    // prints every block; 0 or the result code of the first failure.
    static int printNutzdaten(plugin2::iface::IHostContext* context, plugin2::iface::IProcessingRequest& request,
                              plugin2::iface::IDefdaten* definitionsdaten, print2::IPrintEngine* engine,
                              const SettingsList& settings, const morvelrules_48_0::IIXValidator& validator,
                              const EmbeddedPrintTemplate& embedded, const ClassRegistration& registerClasses);

    // The engine is called once per block; the first call that fails ends
    // the run with its code, later blocks are not printed.
    static int printAllBlocks(plugin2::iface::IHostContext* context, plugin2::iface::IProcessingRequest& request,
                              print2::IPrintEngine& engine, print2::ObjectFactory& factory,
                              plugin2::iface::IDefdaten* definitionsdaten, const SettingsList& settings,
                              const std::string& templateText, const morvelrules_48_0::IIXValidator& validator);

    // The shared print classes after the data type's fixation class:
    // BasicIteratorAttendant, PropertyPublisherAttendant, the two
    // conditions and BlockVariableAttendant, under their class names.
    static void registerStandardClasses(print2::ObjectFactory& factory);
};

} // namespace tazu::ixo2
