#ifndef TAZU_IXO2_SERVICES_BASERESOLVERSERVICE_H
#define TAZU_IXO2_SERVICES_BASERESOLVERSERVICE_H

#include "tazu/plugin2/iface/ISchemaResolverService.h"
#include "tazuixo2/services/BasePluginService.h"

#include <cstdint>
#include <map>
#include <string>

namespace tazu::ixo2 {

// Serves the embedded schemas of a data type by file name, each as a zlib
// stream with its lengths; the host inflates them.
class BaseResolverService : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    // The names may be null; the texts must outlive the service.
    BaseResolverService(plugin2::iface::IHostContext* context, const char* rootSchemaName,
                        const char* secondSchemaName, const char* description);
    ~BaseResolverService() override;

    // Four parallel tables, read until the first null stream; a name given
    // twice keeps its first entry.
    void addSchemas(const unsigned char* const* streams, const char* const* names,
                    const std::uint32_t* compressedLengths, const std::uint32_t* inflatedLengths);
    // One schema; a name given before keeps its first entry, a null name
    // or stream is passed over.
    void addSchema(const char* name, const unsigned char* stream, std::uint32_t compressedLength,
                   std::uint32_t inflatedLength);

    bool getRootSchemaName(std::string& name) const override;
    bool getSecondSchemaName(std::string& name) const override;
    bool resolveSchema(const std::string& name, const unsigned char*& stream, std::uint32_t& inflatedLength,
                       std::uint32_t& compressedLength) const override;
    // "NN" when none was given.
    std::string getDescription() const override;
    std::string getAnnotation() const override;

private:
    struct Entry {
        const unsigned char* stream;
        std::uint32_t compressed;
        std::uint32_t inflated;
    };
    const char* const rootSchemaName;
    const char* const secondSchemaName;
    const char* const description;
    std::map<std::string, Entry> schemas;
};

} // namespace tazu::ixo2

#endif
