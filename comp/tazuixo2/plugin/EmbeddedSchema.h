#ifndef TAZU_IXO2_PLUGIN_EMBEDDEDSCHEMA_H
#define TAZU_IXO2_PLUGIN_EMBEDDEDSCHEMA_H

#include <cstdint>

namespace tazu::ixo2 {

// One schema a data type's resolver serves: its name and its compressed
// stream with the stream's size and the size of the plain text. A table of
// them ends with an entry whose stream is null.
struct EmbeddedSchema {
    const char* name;
    const unsigned char* data;
    std::uint32_t compressedSize;
    std::uint32_t plainSize;
};

}  // namespace tazu::ixo2

#endif
