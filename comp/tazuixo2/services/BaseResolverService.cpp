/*
 * Keeps a table from schema file name to a compressed stream and its two lengths, and answers the
 * host's lookups from it. The table is filled through addSchemas or addSchema and then read by
 * resolveSchema. The stream bytes are not copied, so they must stay valid for as long as the
 * service hands them out. The root and second schema names are held apart from the table: naming a
 * schema there does not make it resolvable.
 */
#include "tazuixo2/services/BaseResolverService.h"

namespace tazu::ixo2 {

BaseResolverService::BaseResolverService(plugin2::iface::IHostContext* context, const char* rootSchemaName,
                                         const char* secondSchemaName, const char* description)
    : BasePluginService(context), rootSchemaName(rootSchemaName), secondSchemaName(secondSchemaName),
      description(description) {}

BaseResolverService::~BaseResolverService() = default;

void BaseResolverService::addSchemas(const unsigned char* const* streams, const char* const* names,
                                     const std::uint32_t* compressedLengths, const std::uint32_t* inflatedLengths) {
    if (!streams || !names || !compressedLengths || !inflatedLengths)
        return;
    // Only a null stream ends the loop. A null name before it is passed over by addSchema, and the
    // entries behind it are still read.
    for (std::size_t i = 0; streams[i] != nullptr; ++i)
        addSchema(names[i], streams[i], compressedLengths[i], inflatedLengths[i]);
}

void BaseResolverService::addSchema(const char* name, const unsigned char* stream, std::uint32_t compressedLength,
                                    std::uint32_t inflatedLength) {
    if (name && stream) schemas.emplace(name, Entry{stream, compressedLength, inflatedLength});
}

bool BaseResolverService::getRootSchemaName(std::string& name) const {
    if (!rootSchemaName)
        return false;
    name = rootSchemaName;
    return true;
}

bool BaseResolverService::getSecondSchemaName(std::string& name) const {
    if (!secondSchemaName)
        return false;
    name = secondSchemaName;
    return true;
}

bool BaseResolverService::resolveSchema(const std::string& name, const unsigned char*& stream,
                                        std::uint32_t& inflatedLength, std::uint32_t& compressedLength) const {
    // For an unknown name the inflated length comes back as 0, while stream and compressedLength
    // keep the caller's values.
    inflatedLength = 0;
    const auto it = schemas.find(name);
    if (it == schemas.end())
        return false;
    stream = it->second.stream;
    inflatedLength = it->second.inflated;
    compressedLength = it->second.compressed;
    return true;
}

std::string BaseResolverService::getDescription() const {
    return description ? std::string(description) : std::string("NN");
}

std::string BaseResolverService::getAnnotation() const {
    return std::string();
}

} // namespace tazu::ixo2
