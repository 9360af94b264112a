#ifndef TAZU_REFHOST_PLUGINSERVICES_H
#define TAZU_REFHOST_PLUGINSERVICES_H

#include "refhost/PluginLibrary.h"
#include "tazu/plugin2/iface/IMorvelDataProcessingService.h"
#include "tazu/plugin2/iface/IProcessingInfoService.h"
#include "tazu/plugin2/iface/ISchemaResolverService.h"
#include "tazu/plugin2/iface/ISelectListService.h"
#include "tazuapi/FileCheckAnswer.h"
#include "tazuapi/HostEnvironment.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace tazu::refhost {

// A service could not be made (not registered, getter missing, getter
// answered null).
class ServiceUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes the services of one plug-in through the getters it registered,
// each with a new host context that the service takes over; the file
// objects of each such context answer into fileAnswer where one is given,
// for the caller to ask why a check of theirs refused. The host deletes a
// service through its virtual destructor (unique_ptr).
class PluginServices {
public:
    PluginServices(const PluginLibrary& plugin, host::HostEnvironment& environment,
                   host::SharedFileCheckAnswer fileAnswer = nullptr)
        : plugin_(plugin), environment_(environment), fileAnswer_(std::move(fileAnswer)) {}

    std::unique_ptr<plugin2::iface::IMorvelDataProcessingService> dataProcessing() const;
    std::unique_ptr<plugin2::iface::IProcessingInfoService> processingInfo() const;
    std::unique_ptr<plugin2::iface::ISchemaResolverService> schemaResolver() const;
    std::unique_ptr<plugin2::iface::ISelectListService> selectList() const;

private:
    template <class Service>
    std::unique_ptr<Service> make(int serviceType) const;

    const PluginLibrary& plugin_;
    host::HostEnvironment& environment_;
    const host::SharedFileCheckAnswer fileAnswer_;
};

} // namespace tazu::refhost

#endif
