#ifndef TAZU_IXO2_PRINT_EMBEDDEDPRINTTEMPLATE_H
#define TAZU_IXO2_PRINT_EMBEDDEDPRINTTEMPLATE_H

#include <cstddef>

namespace tazu::ixo2 {

// A data type's embedded print template: a zlib stream and the exact size
// of the inflated text. The bytes are the plug-in's static data; a null
// stream means the data type has no template of its own.
struct EmbeddedPrintTemplate {
    const unsigned char* data = nullptr;
    std::size_t compressedSize = 0;
    std::size_t plainSize = 0;
};

}  // namespace tazu::ixo2

#endif
