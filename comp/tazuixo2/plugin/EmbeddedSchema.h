#ifndef TAZU_IXO2_PLUGIN_EMBEDDEDSCHEMA_H
#define TAZU_IXO2_PLUGIN_EMBEDDEDSCHEMA_H

#include <cstddef>
#include <cstdint>

namespace tazu::ixo2 {

// One schema a data type's resolver serves: its name and its compressed
// stream with the stream's size and the size of the plain text.
struct EmbeddedSchema {
    const char* name;
    const unsigned char* data;
    std::uint32_t compressedSize;
    std::uint32_t plainSize;
};

// The entry of an embedded resource, from the sizes its generated header
// declares.
inline EmbeddedSchema embeddedSchema(const char* name, const unsigned char* data, std::size_t compressedSize,
                                     std::size_t plainSize) {
    return {name, data, static_cast<std::uint32_t>(compressedSize), static_cast<std::uint32_t>(plainSize)};
}

}  // namespace tazu::ixo2

#endif
