#ifndef TAZU_IXO2_PRINT_CONFIGURATIONTEXT_H
#define TAZU_IXO2_PRINT_CONFIGURATIONTEXT_H

#include <string>

#include "tazu/print2/SimplyTypedMap.h"

namespace tazu::ixo2 {

// The text of a variable of a print run's configuration ("absender.
// vertreter.ueberschrift"); empty when the configuration has none.
inline std::string configurationText(const print2::SimplyTypedMap& configuration, const std::string& name) {
    std::string value;
    configuration.getStringVariable(name, value);
    return value;
}

}  // namespace tazu::ixo2

#endif
