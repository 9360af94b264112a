#pragma once

#include <string>

namespace tazu::print2 {

// The text of a legal-form key; "Schlüssel unbekannt" for keys not listed.
std::string rechtsformTextOf(int key);

} // namespace tazu::print2
