#ifndef TAZU_IXO2_PLUGIN_LEGALEZEICHEN_H
#define TAZU_IXO2_PLUGIN_LEGALEZEICHEN_H

#include <cstddef>

namespace tazu::ixo2 {

// The characters a payload of every data type may carry, as UTF-16 code
// units in ascending order; a data type's MetaTables name them.
extern const char16_t kLegaleZeichen[];
extern const std::size_t kLegaleZeichenAnzahl;

}  // namespace tazu::ixo2

#endif
