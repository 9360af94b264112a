/*
 * Passes the host context to the base, which owns it, and builds the settings view from the given
 * list.
 */
#include "tazuixo2/services/MorvelDataProcessingService.h"

namespace tazu::ixo2 {

MorvelDataProcessingService::MorvelDataProcessingService(const SettingsList& settings,
                                                         plugin2::iface::IHostContext* context)
    : BasePluginService(context), info(settings) {}

MorvelDataProcessingService::~MorvelDataProcessingService() = default;

} // namespace tazu::ixo2
