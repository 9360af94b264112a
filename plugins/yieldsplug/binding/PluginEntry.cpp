// The front door of yieldsplug: the exports under the names the host calls.
// The schema resolver's getter carries only the year.
#include "binding/KapEStInvStGDefinition.h"
#include "tazuixo2/plugin/PluginExports.h"

TAZU_DATA_TYPE_PLUGIN_EXPORTS(tazu::kapestinvstg::definition, tazu_plugin_get_dataprocessing_service_kapestinvstg_2024,
                              tazu_plugin_get_processinginformation_service_kapestinvstg_2024,
                              tazu_plugin_get_schema_resolver_2024, tazu_plugin_get_selectlistservice_kapestinvstg_2024)
