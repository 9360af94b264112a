// The front door of fundsplug: the exports under the names the host calls.
#include "binding/InvStG51FeststellungDefinition.h"
#include "tazuixo2/plugin/PluginExports.h"

TAZU_DATA_TYPE_PLUGIN_EXPORTS(tazu::invstg51feststellung::definition,
                              tazu_plugin_get_dataprocessing_service_invstg51feststellung_4,
                              tazu_plugin_get_processinginformation_service_invstg51feststellung_4,
                              tazu_plugin_get_schema_resolver_service_invstg51feststellung_4,
                              tazu_plugin_get_selectlistservice_invstg51feststellung_4)
