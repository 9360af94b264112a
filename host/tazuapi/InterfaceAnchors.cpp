// Out-of-line destructors of the host interfaces. Defining them here makes
// libtazuapi the one home of their vtables and typeinfo, so that a class
// made in a plug-in and one made in the host compare equal under
// dynamic_cast and catch.
#include "tazu/plugin2/iface/IDefdaten.h"
#include "tazu/plugin2/iface/IDefdatenFormatierung.h"
#include "tazu/plugin2/iface/IDefdatenPruefziffernverfahren.h"
#include "tazu/plugin2/iface/IFileSystemObject.h"
#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IHostLogger.h"
#include "tazu/plugin2/iface/IMorvelDataProcessingService.h"
#include "tazu/plugin2/iface/INutzdaten.h"
#include "tazu/plugin2/iface/INutzdatenblock.h"
#include "tazu/plugin2/iface/IPluginHost.h"
#include "tazu/plugin2/iface/IProcessingInfoService.h"
#include "tazu/plugin2/iface/IProcessingParameters.h"
#include "tazu/plugin2/iface/IProcessingRequest.h"
#include "tazu/plugin2/iface/IProgress.h"
#include "tazu/plugin2/iface/IResultCollector.h"
#include "tazu/plugin2/iface/IResultEntry.h"
#include "tazu/plugin2/iface/ISchemaResolverService.h"
#include "tazu/plugin2/iface/ISelectListService.h"
#include "tazu/plugin2/iface/ISettingsObject.h"
#include "tazu/plugin2/iface/ITransferHeader.h"
#include "tazu/plugin2/iface/ITransferInfo.h"

namespace tazu::plugin2::iface {

IDefdaten::~IDefdaten() = default;
IDefdatenFormatierung::~IDefdatenFormatierung() = default;
IDefdatenPruefziffernverfahren::~IDefdatenPruefziffernverfahren() = default;
IFileSystemObject::~IFileSystemObject() = default;
IHostContext::~IHostContext() = default;
IHostLogger::~IHostLogger() = default;
IMorvelDataProcessingService::~IMorvelDataProcessingService() = default;
INutzdaten::~INutzdaten() = default;
INutzdatenblock::~INutzdatenblock() = default;
IPluginHost::~IPluginHost() = default;
IProcessingInfoService::~IProcessingInfoService() = default;
IProcessingParameters::~IProcessingParameters() = default;
const std::vector<std::string>& IProcessingParameters::getTeilvalidierungsFelder() const {
    static const std::vector<std::string> none;
    return none;
}
IProcessingRequest::~IProcessingRequest() = default;
IProgress::~IProgress() = default;
IResultCollector::~IResultCollector() = default;
IResultEntry::~IResultEntry() = default;
ISchemaResolverService::~ISchemaResolverService() = default;
ISelectListService::~ISelectListService() = default;
ISettingsObject::~ISettingsObject() = default;
ITransferHeader::~ITransferHeader() = default;
ITransferInfo::~ITransferInfo() = default;

} // namespace tazu::plugin2::iface
