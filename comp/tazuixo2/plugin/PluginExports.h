#ifndef TAZU_IXO2_PLUGIN_PLUGINEXPORTS_H
#define TAZU_IXO2_PLUGIN_PLUGINEXPORTS_H

#include <list>

#include "tazu/plugin2/iface/PluginExports.h"
#include "tazuixo2/plugin/DataTypeServices.h"

// Emits the six C exports of a data-type plug-in: initialisation, the type
// list and the four service getters, each under the name given here, which
// is also the name registered with the host. definition names a function
// answering the plug-in's DataTypeDefinition. Used once per plug-in, at
// global scope.
#define TAZU_DATA_TYPE_PLUGIN_EXPORTS(definition, dataProcessingGetter, processingInfoGetter,                \
                                      schemaResolverGetter, selectListGetter)                                \
    extern "C" TAZU_PLUGIN_EXPORT bool tazu_plugin2_initialize(::tazu::plugin2::iface::IPluginHost* host)    \
    {                                                                                                        \
        return ::tazu::ixo2::kit::initialize(definition(),                                                  \
                                             ::tazu::ixo2::PluginServiceNames{definition().registrationId,   \
                                                                              #selectListGetter,             \
                                                                              #processingInfoGetter,         \
                                                                              #schemaResolverGetter,         \
                                                                              #dataProcessingGetter},        \
                                             host);                                                          \
    }                                                                                                        \
    extern "C" TAZU_PLUGIN_EXPORT void tazu_plugin_get_types(std::list<int>& types)                         \
    {                                                                                                        \
        ::tazu::ixo2::appendPluginType(types);                                                               \
    }                                                                                                        \
    extern "C" TAZU_PLUGIN_EXPORT ::tazu::plugin2::iface::IMorvelDataProcessingService* dataProcessingGetter( \
        ::tazu::plugin2::iface::IHostContext* context)                                                       \
    {                                                                                                        \
        return ::tazu::ixo2::kit::dataProcessingService(definition(), #dataProcessingGetter, context);       \
    }                                                                                                        \
    extern "C" TAZU_PLUGIN_EXPORT ::tazu::plugin2::iface::IProcessingInfoService* processingInfoGetter(     \
        ::tazu::plugin2::iface::IHostContext* context)                                                       \
    {                                                                                                        \
        return ::tazu::ixo2::kit::processingInfoService(definition(), #processingInfoGetter, context);       \
    }                                                                                                        \
    extern "C" TAZU_PLUGIN_EXPORT ::tazu::plugin2::iface::ISchemaResolverService* schemaResolverGetter(     \
        ::tazu::plugin2::iface::IHostContext* context)                                                       \
    {                                                                                                        \
        return ::tazu::ixo2::kit::schemaResolverService(definition(), #schemaResolverGetter, context);       \
    }                                                                                                        \
    extern "C" TAZU_PLUGIN_EXPORT ::tazu::plugin2::iface::ISelectListService* selectListGetter(             \
        ::tazu::plugin2::iface::IHostContext* context)                                                       \
    {                                                                                                        \
        return ::tazu::ixo2::kit::selectListService(definition(), #selectListGetter, context);               \
    }

// Emits the validator factory pair ErzeugeIXValidator_<datatype> and
// ReleaseIXValidator_<datatype> for the validator class; used inside the
// data type's namespace.
#define TAZU_VALIDATOR_EXPORTS(ValidatorClass, erzeuge, release)                                   \
    TAZU_PLUGIN_EXPORT ::morvelrules_48_0::IIXValidator* erzeuge() { return new ValidatorClass(); } \
    TAZU_PLUGIN_EXPORT void release(::morvelrules_48_0::IIXValidator* validator) { delete validator; }

#endif
