// The definition-data reader on arbitrary text: a table or a runtime_error.
#include "tazuapi/DefdatenTable.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto table =
            tazu::host::DefdatenTable::parse(std::string(reinterpret_cast<const char*>(data), size));
        for (const auto& land : table.laender())
            (void)table.findMethod(land.kuerzel, 100);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
