#ifndef TAZU_PLUGIN2_IFACE_ISCHEMARESOLVERSERVICE_H
#define TAZU_PLUGIN2_IFACE_ISCHEMARESOLVERSERVICE_H

#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IfaceApi.h"

#include <cstdint>
#include <string>

namespace tazu::plugin2::iface {

// Service type 7: the XML schemas of the data type, each a zlib stream
// (RFC 1950) that the host inflates. Made by the plug-in's getter, deleted
// by the host.
class TAZU_IFACE_API ISchemaResolverService {
public:
    virtual ~ISchemaResolverService();
    // False (name unchanged) when the data type has none.
    virtual bool getRootSchemaName(std::string& name) const = 0;
    virtual bool getSecondSchemaName(std::string& name) const = 0;
    // The schema of that file name: the stream stays owned by the plug-in
    // and valid while it is loaded. inflatedLength is 0 when not found.
    virtual bool resolveSchema(const std::string& name, const unsigned char*& stream, std::uint32_t& inflatedLength,
                               std::uint32_t& compressedLength) const = 0;
    virtual std::string getDescription() const = 0;
    virtual std::string getAnnotation() const = 0;

    virtual IHostContext* getContext() = 0;
    virtual const IHostContext* getContext() const = 0;
};

} // namespace tazu::plugin2::iface

#endif
