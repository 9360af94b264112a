// The front door of vaultplug: the exports under the names the host calls.
#include "binding/TolkDefinition.h"
#include "tazuixo2/plugin/PluginExports.h"

TAZU_DATA_TYPE_PLUGIN_EXPORTS(tazu::tolk::definition,
                              tazu_plugin_get_dataprocessing_service_tolkextdatenhaltung_check_1,
                              tazu_plugin_get_processinginformation_service_tolkextdatenhaltung_check_1,
                              tazu_plugin_get_schema_resolver_service_tolkextdatenhaltung_check_1,
                              tazu_plugin_get_selectlistservice_tolkextdatenhaltung_check_1)
