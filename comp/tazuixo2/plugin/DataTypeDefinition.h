#ifndef TAZU_IXO2_PLUGIN_DATATYPEDEFINITION_H
#define TAZU_IXO2_PLUGIN_DATATYPEDEFINITION_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "tazuixo2/plugin/EmbeddedSchema.h"
#include "tazuixo2/print/EmbeddedPrintTemplate.h"
#include "tazuixo2/ruleset/RuleCatalog.h"
#include "tazuixo2/services/SettingsList.h"

namespace morvelrules_48_0 {
class IIXValidator;
}
namespace tazu::plugin2::iface {
class IHostContext;
class IMorvelDataProcessingService;
}  // namespace tazu::plugin2::iface
namespace tazu::print2 {
class ObjectFactory;
}

// What a data-type plug-in declares about itself; the kit makes its
// exports, its four services and its registration from it. A plug-in keeps
// one definition as a function-local static, built on first use and only
// read afterwards.
namespace tazu::ixo2 {

class DataProcessingInfo;
class ProcessingSteps;
struct DataTypeDefinition;

// The resolver's root schema, description and schemas (a table of `count`
// entries).
struct EmbeddedSchemas {
    const char* rootSchema;
    const char* description;
    const EmbeddedSchema* table;
    std::size_t count;
};

struct Setting {
    const char* key;
    const char* value;
};

// The data type's step list for one processNutzdaten call.
using StepListFactory = std::unique_ptr<ProcessingSteps> (*)(morvelrules_48_0::IIXValidator& validator,
                                                            const DataProcessingInfo& info);

// Registers the print classes a data type's template names in the factory
// of one print run; the validator's meta values may choose among them.
using PrintClassRegistration = void (*)(print2::ObjectFactory& factory,
                                        const morvelrules_48_0::IIXValidator& validator);

// A data-processing service of the data type's own; null: the kit's.
using DataProcessingFactory = plugin2::iface::IMorvelDataProcessingService* (*)(const DataTypeDefinition& definition,
                                                                               plugin2::iface::IHostContext* context);

struct DataTypeDefinition {
    // The data-type identifier of every registration.
    std::string registrationId;
    // The version texts behind their markers ("§TAZUVERSIONPROD=39, 2, 6, 0").
    const char* productVersionMarker;
    const char* fileVersionMarker;
    SettingsList settings;
    EmbeddedSchemas schemas;
    // The validator instance shared by every service of the process.
    morvelrules_48_0::IIXValidator& (*validator)();
    StepListFactory makeSteps;
    // The name the service's trace lines carry ("<Name>::loadNutzdaten").
    const char* serviceName;
    // Whether the payloads are read as eXML declarations.
    bool exml = false;
    // Whether the second load variant loads as the first does, and whether
    // the data blocks are written back on transform; otherwise both answer
    // that the data type does not offer them.
    bool loadVariant = false;
    bool transform = false;
    // Template file name and version of a data type that prints; empty:
    // no "Druckvorlage-Information" in the registration.
    std::string druckvorlageDatei{};
    std::string druckvorlageVersion{};
    // The embedded template and the class registration the kit's service
    // prints with; without a template the service does not offer print.
    EmbeddedPrintTemplate druckvorlage{};
    PrintClassRegistration registerPrintClasses = nullptr;
    DataProcessingFactory makeDataProcessing = nullptr;
};

}  // namespace tazu::ixo2

#endif
