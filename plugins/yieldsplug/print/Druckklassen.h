#ifndef TAZU_KAPESTINVSTG_DRUCKKLASSEN_H
#define TAZU_KAPESTINVSTG_DRUCKKLASSEN_H

#include <string>

namespace morvelrules_48_0 {
class IIXValidator;
}
namespace tazu::print2 {
class ObjectFactory;
}

namespace tazu::kapestinvstg {

// The print preparation class of a print run: an older model reads its
// payload through the XPath reader and prints with the oldest generation;
// an A12 model chooses by its application version ("6" and "7", "8", "9"
// and "10", anything else the current class).
const char* druckklasseFuer(bool a12dv, const std::string& appVersion);

// Registers the class druckklasseFuer chooses by the meta values "A12DV"
// and "AppVersion" under its name, then the shared print classes the
// template uses (without the block-variable attendant).
void registriereDruckklassen(print2::ObjectFactory& factory, const morvelrules_48_0::IIXValidator& validator);

}  // namespace tazu::kapestinvstg

#endif
