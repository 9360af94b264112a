#ifndef TAZU_REFHOST_SCHEMAINFLATER_H
#define TAZU_REFHOST_SCHEMAINFLATER_H

#include <cstdint>
#include <string>
#include <vector>

namespace tazu::refhost {

// Largest schema the host inflates (bytes).
inline constexpr std::uint32_t kMaxSchemaSize = 64u * 1024u * 1024u;

// Inflates a zlib stream whose inflated length the plug-in stated. False
// with a message when the stream is damaged, too large, or its length
// differs from the stated one.
bool inflateSchema(const unsigned char* stream, std::uint32_t compressedLength, std::uint32_t inflatedLength,
                   std::string& out, std::string& error);

// The schemaLocation values of the include, import and redefine elements
// of a schema, in document order; empty for a text that is no XML.
std::vector<std::string> schemaLocations(const std::string& xsd);

} // namespace tazu::refhost

#endif
